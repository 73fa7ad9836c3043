#!/usr/bin/env bash
# The long runs behind the figures in docs/fuzzing.md: each named target runs for SECONDS (600 by
# default) under nice, two at a time, on a corpus kept in build-fuzz/long/<target> that starts
# from the committed seeds and grows. Logs go to build-fuzz/long/<target>.log.
#   fuzz/run-long.sh [-s SECONDS] TARGET...
set -euo pipefail
seconds=600
if [[ ${1:-} == -s ]]; then
  seconds=$2
  shift 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/../build-fuzz" && pwd)
mkdir -p "$build/long"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$here/leak_suppressions.txt"
run_one() {
  local target=$1 seconds=$2 here=$3 build=$4
  local corpus="$build/long/$target"
  local options=()
  [[ $target == fuzz_map_file ]] && options+=(-max_len=1300000)
  # SDL's controller layer keeps allocations from one start to the next, which makes libFuzzer scan
  # for leaks after every input: three quarters of the time. The ten-second test run keeps the check.
  [[ $target == fuzz_controller_mappings ]] && options+=(-detect_leaks=0)
  mkdir -p "$corpus"
  cp -n "$here/corpus/$target/"* "$corpus/"
  nice -n 10 "$build/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    "${options[@]}" -artifact_prefix="$build/long/$target-" "$corpus" >"$build/long/$target.log" 2>&1 || true
  echo "$target finished: $(grep -c . "$build/long/$target.log") log lines"
}
export -f run_one
printf '%s\n' "$@" | xargs -P2 -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$here" "$build"
