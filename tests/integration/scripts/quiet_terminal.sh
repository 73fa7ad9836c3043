#!/usr/bin/env bash
# Runs the game in a real X window (Xvfb) on a machine that offers it no sound device, for a few
# frames, and prints what the game wrote to stderr. Exit 77 when Xvfb is not installed.
set -u
game=$1
command -v Xvfb >/dev/null || exit 77

# Xvfb picks a free display itself and writes its number to the pipe.
exec {displayPipe}< <(Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r -t 60 -u "$displayPipe" serverLine || { echo "the X server did not start"; exit 77; }
read -r -t 60 -u "$displayPipe" number || { echo "the X server did not start"; exit 77; }
server=${serverLine#pid }
trap 'kill $server 2>/dev/null' EXIT
export DISPLAY=:$number

# Every sound system the platform may try finds nothing: no sound server, no ALSA card.
unset SDL_AUDIODRIVER
export PULSE_SERVER=unix:/nonexistent/fulgorama-no-sound PIPEWIRE_REMOTE=/nonexistent/fulgorama-no-sound
export ALSA_CARD=FulgoramaNoSuchCard JACK_NO_START_SERVER=1
# Mesa keeps allocations until exit; in a sanitizer build the leak check belongs to the headless tests.
ASAN_OPTIONS=detect_leaks=0 "$game" --seed 1 --max-frames 20 2>&1 >/dev/null
