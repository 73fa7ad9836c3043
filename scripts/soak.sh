#!/usr/bin/env bash
# The long soak: a build with AddressSanitizer and UndefinedBehaviorSanitizer, in which the game
# checks its invariants after every frame, and the bot playing every stage at every difficulty to
# its end plus one whole game on NORMAL from the title to the ending (or to giving up).
#   scripts/soak.sh [seed]        builds build-asan/ and prints one line per run and the totals
# A run fails on a sanitizer report, a broken invariant or a nonzero exit status.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
build=build-asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFULGORAMA_SANITIZE=ON \
  -DFULGORAMA_BUILD_TESTS=OFF -DFULGORAMA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --target fulgorama data_images data_sounds data_maps >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/leak_suppressions.txt
export XDG_DATA_HOME=$work/home

runs=0 failed=0 frames=0
play() {  # name, then the game's options
  local name=$1; shift
  local status=0
  nice -n 10 "$build/fulgorama" --headless --no-draw --bot --seed "$seed" --data "$build/data" \
    --trace "$work/$name.jsonl" "$@" >/dev/null 2>"$work/$name.err" || status=$?
  local played
  played=$(wc -l <"$work/$name.jsonl")
  local last
  last=$(tail -n 1 "$work/$name.jsonl" | grep -o '"screen":"[a-z]*","scene":[0-9]*,"stage":[0-9]*' || true)
  runs=$((runs + 1))
  frames=$((frames + played))
  if [[ $status -ne 0 || -s $work/$name.err ]]; then
    failed=$((failed + 1))
    echo "$name: FAILED (status $status, $played frames)"
    sed 's/^/    /' "$work/$name.err" | head -n 40
  else
    echo "$name: ok, $played frames, ended at $last"
  fi
  rm -f "$work/$name.jsonl"
}

for stage in 1 2 3 4 5 6 7; do
  for difficulty in 1 2 3; do
    play "stage$stage-difficulty$difficulty" --stage "$stage" --difficulty "$difficulty"
  done
done
play whole-game-normal
echo "soak: $runs runs, $frames frames, $failed failed"
[[ $failed -eq 0 ]]
