// Input scripts: which keys and pad buttons are held from which frame on. Read by --input,
// written by --record, so that a recorded session replays exactly.
//
//   # comment
//   30 z right        from frame 30 Z and cursor right are held
//   45 pad1 pad-up    from frame 45 only the first pad button and pad up
//   60                from frame 60 nothing
//   61 key:106        in frame 61 the key marked J is pressed (while the options wait for a key)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 16 bytes a line. A script is held whole; its frames rise line by line, so the largest script the
// game reads (16 MiB, kInputScriptFile) holds at most 2.2 million lines: about 52 MB with the
// text, more while the list of lines grows. Measured with such a script (one frame number a
// line): 79 MB more than the same run without one (`/usr/bin/time -v build/fulgorama --headless
// --no-draw --max-frames 2 --input FILE`).
struct InputScriptLine {
  int frame = 0;
  int padBits = 0;            // pad state word held from this frame on
  int pressedLabel = 0;       // the key (its label, SDL's key code) pressed in this line's frame only
  std::uint16_t keyMask = 0;  // bit i: the i-th of ScriptableKeyCodes() is held from this frame on

  // The DirectInput key codes held, in the order ScriptableKeyCodes lists them.
  std::vector<int> KeyCodes() const;
};

struct InputScript {
  std::vector<InputScriptLine> lines;  // frames strictly increasing
};

// Parses a whole script. On failure returns false and sets error to "line N: what is wrong".
bool ParseInputScript(std::string_view text, InputScript& script, std::string& error);

// The line in force at the given frame, or nullptr before the first line.
const InputScriptLine* InputScriptLineAt(const InputScript& script, int frame);

// One script line for the given state, with tokens in a fixed order ("120 z right pad1 key:106").
std::string FormatInputScriptLine(int frame, const std::vector<int>& keyCodes, int padBits, int pressedLabel = 0);

// The key codes that scripts can name, in the order FormatInputScriptLine writes them.
const std::vector<int>& ScriptableKeyCodes();
