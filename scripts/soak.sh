#!/usr/bin/env bash
# The long soak: a build with AddressSanitizer and UndefinedBehaviorSanitizer, in which the game
# checks its invariants after every frame, and the bot playing every stage at every difficulty to
# its end plus one whole game on NORMAL from the title to the ending (or to giving up).
#   scripts/soak.sh [seed, default 2] [parallel runs, default 2]
# With seeds 2 to 5 the bot's whole game reaches the ending; with seed 1 its party runs out of time
# on stage 7.
# builds build-asan/ and prints one line per run and the totals. A run fails on a sanitizer report,
# a broken invariant or a nonzero exit status.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-2}
jobs=${2:-2}
build=build-asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFULGORAMA_SANITIZE=ON \
  -DFULGORAMA_BUILD_TESTS=OFF -DFULGORAMA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --target fulgorama data_images data_sounds data_maps >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/leak_suppressions.txt
export XDG_DATA_HOME=$work/home
export SOAK_BUILD=$build SOAK_SEED=$seed SOAK_WORK=$work

# One run: name, then the game's options. Writes its line to $work/<name>.result.
play() {
  local name=$1; shift
  local status=0
  nice -n 10 "$SOAK_BUILD/fulgorama" --headless --no-draw --bot --seed "$SOAK_SEED" --data "$SOAK_BUILD/data" \
    --trace "$SOAK_WORK/$name.jsonl" "$@" >/dev/null 2>"$SOAK_WORK/$name.err" || status=$?
  local played last
  played=$(wc -l <"$SOAK_WORK/$name.jsonl")
  last=$(tail -n 1 "$SOAK_WORK/$name.jsonl" | grep -o '"screen":"[a-z]*","scene":[0-9]*,"stage":[0-9]*' || true)
  if [[ $status -ne 0 || -s $SOAK_WORK/$name.err ]]; then
    { echo "$name: FAILED (status $status, $played frames)"; sed 's/^/    /' "$SOAK_WORK/$name.err" | head -n 40; } \
      >"$SOAK_WORK/$name.result"
  else
    echo "$name: ok, $played frames, ended at $last" >"$SOAK_WORK/$name.result"
  fi
  echo "$played" >"$SOAK_WORK/$name.frames"
  rm -f "$SOAK_WORK/$name.jsonl"
  cat "$SOAK_WORK/$name.result"
}
export -f play

{
  echo "whole-game-normal"
  for stage in 1 2 3 4 5 6 7; do
    for difficulty in 1 2 3; do echo "stage$stage-difficulty$difficulty --stage $stage --difficulty $difficulty"; done
  done
} | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

runs=$(ls "$work"/*.result | wc -l)
failed=$(grep -l FAILED "$work"/*.result | wc -l || true)
frames=$(cat "$work"/*.frames | awk '{ total += $1 } END { print total }')
echo "soak: $runs runs, $frames frames, $failed failed"
[[ $failed -eq 0 ]]
