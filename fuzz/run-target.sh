#!/usr/bin/env bash
# Runs one fuzz target for a few seconds on its committed corpus, as the test suite does:
#   run-target.sh TARGET CORPUS SECONDS [LIBFUZZER OPTIONS...]
# New inputs go to a temporary folder, so the committed seeds never change. An input that makes
# the target fail is kept in the build folder (fuzz-findings/) and named in the output.
set -euo pipefail
target=$1
corpus=$(cd "$2" && pwd)
seconds=$3
shift 3
findings="$(cd "$(dirname "$target")" && pwd)/fuzz-findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 "$@" \
  -artifact_prefix="$findings/$(basename "$target")-" "$work" "$corpus"
