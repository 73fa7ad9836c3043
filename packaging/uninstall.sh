#!/bin/sh
# Uninstalls the Fulgorama this script belongs to: removes every file install_manifest.txt (beside
# this script) lists, then each folder install_folders.txt lists, deepest first, where it is empty.
# The install wrote both lists, so nothing else is needed; the build folder may be long gone.
#   sh <prefix>/share/fulgorama/uninstall.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
manifest="$here/install_manifest.txt"
folders="$here/install_folders.txt"
if [ ! -r "$manifest" ] || [ ! -r "$folders" ]; then
  echo "uninstall.sh: cannot read $manifest and $folders; nothing removed" >&2
  exit 1
fi
# Both lists are read before anything goes: they are among the files removed.
files=$(cat "$manifest")
made=$(cat "$folders")
printf '%s\n' "$files" | while IFS= read -r file; do
  if [ -n "$file" ]; then rm -f -- "$file"; fi
done
# A folder that holds something else (a player's file, another program's) stays.
printf '%s\n' "$made" | while IFS= read -r folder; do
  if [ -n "$folder" ] && [ -d "$folder" ]; then rmdir -- "$folder" 2>/dev/null || true; fi
done
