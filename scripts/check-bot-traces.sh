#!/usr/bin/env bash
# Records or checks the bot's frame traces of every stage at NORMAL and HARD with seeds 1 to 5,
# and at HARDEST with seed 1: a change meant to keep behaviour must leave all 77 byte-identical.
#   scripts/check-bot-traces.sh record DIR [program]   write the traces' SHA-256 sums to DIR
#   scripts/check-bot-traces.sh check DIR [program]    compare against them; exit 1 on a difference
# The program defaults to build/fulgorama with the data of build/data. Record with the program
# before the change (a build of the earlier commit), then check with the one after it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
dir=${2:-}
program=${3:-build/fulgorama}
if [[ "$mode" != record && "$mode" != check || -z "$dir" ]]; then
  echo "usage: $0 record|check DIR [program]" >&2
  exit 2
fi
data=build/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/home

runs() {
  for stage in 1 2 3 4 5 6 7; do
    for difficulty in 1 2; do
      for seed in 1 2 3 4 5; do echo "$stage $difficulty $seed"; done
    done
    echo "$stage 3 1"
  done
}

sums=$work/sums
while read -r stage difficulty seed; do
  name="stage$stage-difficulty$difficulty-seed$seed"
  "$program" --headless --no-draw --data "$data" --bot --seed "$seed" --stage "$stage" \
    --difficulty "$difficulty" --trace "$work/$name.jsonl" >/dev/null 2>&1 || true
  echo "$(sha256sum < "$work/$name.jsonl" | cut -d' ' -f1) $name" >> "$sums"
  rm -f "$work/$name.jsonl"
done < <(runs)

if [[ "$mode" == record ]]; then
  mkdir -p "$dir"
  cp "$sums" "$dir/bot-traces.sha256"
  echo "recorded $(wc -l < "$sums") bot traces in $dir/bot-traces.sha256"
  exit 0
fi

if diff "$dir/bot-traces.sha256" "$sums" > "$work/diff"; then
  echo "all $(wc -l < "$sums") bot traces identical"
else
  echo "bot traces that differ:"
  grep '^>' "$work/diff" | awk '{print "  " $3}'
  exit 1
fi
