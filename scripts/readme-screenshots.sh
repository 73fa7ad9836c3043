#!/usr/bin/env bash
# Makes the screenshots at the top of README.md with the game's own --screenshot, replaying the
# session docs/screenshots/session.txt headless (software rendering: the same pixels everywhere),
# and checks that each frame still shows what its name says.
#   scripts/readme-screenshots.sh [build folder [output folder]]
# By default: build/ and docs/screenshots/. Run it again whenever the game's look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}
game=$build/fulgorama
session=docs/screenshots/session.txt
if [[ ! -x $game ]]; then
  echo "readme-screenshots: no game at $game; build it first (cmake --build $build)" >&2
  exit 1
fi
mkdir -p "$out"
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

# frame:name of each screenshot
shots=(10:title 150:dialogue 530:fight)
arguments=()
for shot in "${shots[@]}"; do arguments+=(--screenshot "${shot%%:*}:$out/${shot#*:}.png"); done
"$game" --headless --seed 7 --data "$build/data" --input "$session" --max-frames 530 --trace "$trace" \
  "${arguments[@]}"

# The trace line of a frame: {"frame":N,"screen":"...",...
frame_line() { grep -m1 "^{\"frame\":$1," "$trace"; }
problem=""
frame_line 10 | grep -q '"screen":"title"' || problem+=" frame 10 is not the title;"
frame_line 150 | grep -q '"screen":"dialogue"' || problem+=" frame 150 is not a dialogue box;"
fight=$(frame_line 530)
troopers=$(sed -n 's/.*"enemyTypes":{"1":\([0-9]*\).*/\1/p' <<<"$fight")
grep -q '"screen":"stage"' <<<"$fight" && [[ ${troopers:-0} -ge 10 ]] ||
  problem+=" frame 530 is no fight (troopers: ${troopers:-0});"
if [[ -n $problem ]]; then
  echo "readme-screenshots: the session no longer shows what the README says:$problem" >&2
  echo "adjust $session or the frame numbers in $0" >&2
  exit 1
fi
echo "readme-screenshots: wrote ${shots[*]#*:} into $out"
