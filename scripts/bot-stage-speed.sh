#!/usr/bin/env bash
# How fast the bot plays each stage without drawing: seed 1, NORMAL (or DIFFICULTY=2, 3 from the
# environment), up to the stage's 10800 frames, CPU (user + sys) of the whole run with its start-up.
#   scripts/bot-stage-speed.sh [runs per stage, default 7] [program] [program to compare]
# The programs default to build/fulgorama and take the data of build/data. Given a second
# program, the two run in turns, so that a machine whose speed drifts affects both alike. For each
# stage it prints the frames played, the fastest and the median CPU, the median CPU per 10800
# frames and how many times faster than real time (60 frames a second) the median run is.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
program=${2:-build/fulgorama}
other=${3:-}
data=build/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/home

options() { echo --headless --no-draw --data "$data" --bot --seed 1 --stage "$1" --difficulty "${DIFFICULTY:-1}" --max-frames 10800; }

# CPU seconds (user + sys) of one run of program $1 on stage $2, from the shell's own account of
# its children, to the millisecond.
cpu() {
  ( "$1" $(options "$2") >/dev/null 2>&1 || true; times ) | tail -n 1 |
    awk '{ total = 0; for (i = 1; i <= 2; i++) { split($i, part, /[ms]/); total += part[1] * 60 + part[2] } printf "%.3f\n", total }'
}

# Fastest and median of the numbers on standard input.
summary() { sort -n | awk '{v[NR] = $1} END {printf "%s %s\n", v[1], v[int((NR + 1) / 2)]}'; }

report() {  # name, frames, fastest, median
  awk -v name="$1" -v frames="$2" -v fastest="$3" -v median="$4" 'BEGIN {
    printf "  %-8s fastest %.3f s  median %.3f s  median per 10800 frames %.3f s  %4.0f x real time\n",
      name, fastest, median, median * 10800 / frames, frames / 60 / median }'
}

for stage in 1 2 3 4 5 6 7; do
  # The frames come from one traced run: its trace has a line a frame.
  if ! "$program" $(options "$stage") --trace "$work/trace.jsonl" >/dev/null 2>"$work/errors"; then
    echo "stage $stage: $program failed:" >&2
    cat "$work/errors" >&2
    exit 1
  fi
  frames=$(wc -l < "$work/trace.jsonl")
  : > "$work/a"
  : > "$work/b"
  for ((run = 0; run < runs; run++)); do
    cpu "$program" "$stage" >> "$work/a"
    if [ -n "$other" ]; then cpu "$other" "$stage" >> "$work/b"; fi
  done
  echo "stage $stage, $frames frames"
  read -r fastest median < <(summary < "$work/a")
  report "$(basename "$program")" "$frames" "$fastest" "$median"
  if [ -n "$other" ]; then
    read -r fastest median < <(summary < "$work/b")
    report "$(basename "$other")" "$frames" "$fastest" "$median"
  fi
done
