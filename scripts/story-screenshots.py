#!/usr/bin/env python3
"""Pictures of every story box in one language, as the game draws them: the opening, both ways of
the time over with the game-over boxes, and the ending with the staff pages and the closing line.
For a translator to look at each box on screen.

    scripts/story-screenshots.py LANGUAGE OUTPUT_DIR [--build build]

Each scene is played headless twice: once without drawing, to find the frame each box opens in
from the frame trace, then drawn, with a --screenshot of each box. The pictures are named by scene
and box (opening-01.png ...); with ImageMagick's montage installed, sheet-N.png shows the boxes'
windows twelve at a time. Needs a normal build (fulgorama and the generated data)."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSIONS = os.path.join(ROOT, "tests", "golden", "sessions")


def taps(first, count, every=4):
    """An input script that taps Z every few frames from `first` on."""
    lines = []
    for tap in range(count):
        frame = first + tap * every
        lines += [f"{frame} z", f"{frame + 2}"]
    return "\n".join(lines) + "\n"


# name, options, input script (text), frames
SCENES = [
    ("opening", ["--seed", "1", "--stage", "1", "--difficulty", "1"], taps(4, 45), 190),
    # Standing at stage 2's start with Lock held, no trooper comes; the clock runs out at frame
    # 10800. The seed picks the way: 1 the blinding flash, 2 the short one.
    ("time-over-blinding", ["--seed", "1", "--stage", "2", "--difficulty", "1"], "5 x\n10790\n" + taps(10800, 12), 10850),
    ("time-over-short", ["--seed", "2", "--stage", "2", "--difficulty", "1"], "5 x\n10790\n" + taps(10800, 12), 10850),
    # The bot's clear of stage 7, then Z taps through the ending.
    ("ending", ["--seed", "1", "--stage", "7", "--difficulty", "1"], None, 7680),
]


def run(game, data, language, options, script, frames, trace, shots=()):
    command = [game, "--headless", "--data", data, "--language", language, "--input", script,
               "--max-frames", str(frames), "--trace", trace] + options
    if not shots:
        command.append("--no-draw")
    for frame, path in shots:
        command += ["--screenshot", f"{frame}:{path}"]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_AUDIODRIVER="dummy"))


def box_openings(trace):
    """The frame each box of the scene opens in, with its rows: a new box is a change of the
    dialogue field. The scene ends where the title comes back."""
    openings = []
    last = None
    with open(trace, encoding="utf-8") as lines:
        for number, line in enumerate(lines, start=1):
            frame = json.loads(line)
            if openings and frame["screen"] == "title":
                break
            box = frame.get("dialogue")
            if box is not None and box != last:
                openings.append((number, box))
            last = box
    return openings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("language")
    parser.add_argument("output")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    arguments = parser.parse_args()
    game = os.path.join(arguments.build, "fulgorama")
    data = os.path.join(arguments.build, "data")
    if not os.access(game, os.X_OK):
        sys.exit(f"story-screenshots: no game at {game}; build it first")
    os.makedirs(arguments.output, exist_ok=True)
    pictures = []
    with tempfile.TemporaryDirectory() as work:
        for name, options, script_text, frames in SCENES:
            script = os.path.join(work, name + ".input")
            if script_text is None:
                shutil.copy(os.path.join(SESSIONS, "ending_stage7_bot.input"), script)
            else:
                with open(script, "w") as file:
                    file.write(script_text)
            trace = os.path.join(work, name + ".jsonl")
            run(game, data, arguments.language, options, script, frames, trace)
            openings = box_openings(trace)
            # The frame after the box opens: the picture of a frame is taken once it is drawn.
            shots = [(frame + 1, os.path.join(arguments.output, f"{name}-{index:02d}.png"))
                     for index, (frame, _) in enumerate(openings, start=1)]
            run(game, data, arguments.language, options, script, frames, os.path.join(work, "drawn.jsonl"), shots)
            for (frame, box), (_, path) in zip(openings, shots):
                print(f"{os.path.basename(path)}  frame {frame}: {' / '.join(row for row in box['rows'] if row)}")
                pictures.append(path)
    montage = shutil.which("montage")
    if montage:
        for sheet, start in enumerate(range(0, len(pictures), 12), start=1):
            # The box's window only: (80, 176) to (560, 304).
            subprocess.run([montage] + [p + "[480x128+80+176]" for p in pictures[start:start + 12]] +
                           ["-tile", "2x6", "-geometry", "+4+4", "-background", "gray30",
                            os.path.join(arguments.output, f"sheet-{sheet}.png")], check=True)


if __name__ == "__main__":
    main()
