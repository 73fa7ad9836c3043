#!/usr/bin/env bash
# Opens the game in a real X window (Xvfb), sends keys with xdotool and leaves the recorded input
# in $2. Exit 77 when Xvfb or xdotool is not installed.
set -u
game=$1
record=$2
screenshot=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

display=:$((100 + $$ % 400))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp -ardelay 60000 -arinterval 60000 >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "the X server did not start"; exit 77; }

# Mesa keeps allocations until exit; in a sanitizer build the leak check belongs to the headless tests.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --seed 1 --record "$record" --max-frames 100000 --screenshot "5:$screenshot" &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name 'Fulgorama Ver1.0' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { kill $game_pid; echo "no window appeared"; exit 1; }
sleep 1.5
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool keydown x; sleep 0.4; xdotool keyup x
sleep 0.3
xdotool keydown Right; sleep 0.4; xdotool keyup Right
sleep 0.3
xdotool key Escape
for _ in $(seq 200); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $game_pid 2>/dev/null; then kill $game_pid; echo "the game did not quit on Escape"; exit 1; fi
wait $game_pid
