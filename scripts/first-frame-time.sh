#!/usr/bin/env bash
# Milliseconds from launch to the first picture each program shows in a window, Fulgorama and
# Chocolate Doom (with Freedoom) in turns, on an Xvfb screen of its own:
#   scripts/first-frame-time.sh [rounds, default 10] [program, default build/fulgorama]
# Needs xvfb, chocolate-doom and freedoom (Debian packages) and a C compiler. Each program's
# SDL_RenderPresent calls are timed by a small preloaded library (first-frame/present_clock.c).
# Fulgorama's first present is its title; Chocolate Doom's first is the black clear of its new
# window, so its second counts. Both start as a player starts them, sound included. Prints one line
# a round and the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
program=$(realpath "${2:-build/fulgorama}")
data=$(realpath build/data)
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -shared -fPIC -O2 -o "$work/present_clock.so" scripts/first-frame/present_clock.c -ldl
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
mkdir -p "$HOME"

# Milliseconds from $1 (launch) to the Nth present in the log.
nth_present() { awk -v t="$1" -v n="$2" '$2 == n { printf "%.0f", ($1 - t) * 1000 }' "$work/present.log"; }

# Starts a program, waits for its Nth present and ends it.
first_picture() {  # N, command...
  local n=$1 start pid
  shift
  rm -f "$work/present.log"
  start=$(date +%s.%N)
  PRESENT_LOG=$work/present.log LD_PRELOAD=$work/present_clock.so "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 1000); do
    [[ -f $work/present.log ]] && [[ $(wc -l < "$work/present.log") -ge $n ]] && break
    sleep 0.01
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  nth_present "$start" "$n"
}

for round in $(seq 1 "$rounds"); do
  ours=$(first_picture 1 "$program" --data "$data" --max-frames 30)
  doom=$(first_picture 2 /usr/games/chocolate-doom -iwad /usr/share/games/doom/freedoom1.wad -window)
  echo "round $round fulgorama $ours ms chocolate-doom $doom ms"
done | tee "$work/rounds.txt"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ours=$(awk '{ print $4 }' "$work/rounds.txt" | median)
doom=$(awk '{ print $7 }' "$work/rounds.txt" | median)
echo "median fulgorama $ours ms chocolate-doom $doom ms ratio $(awk -v a="$ours" -v b="$doom" 'BEGIN { printf "%.2f", a / b }')"
