// An input script (--input) through the parser. A script that parses also survives the trip
// through the recorder's line format: written out line by line and read back, it holds the same
// keys and buttons from the same frames, and the line in force at a frame is found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_script.h"

namespace {

bool SameLine(const InputScriptLine& first, const InputScriptLine& second) {
  std::vector<int> firstKeys = first.KeyCodes();
  std::vector<int> secondKeys = second.KeyCodes();
  std::sort(firstKeys.begin(), firstKeys.end());
  std::sort(secondKeys.begin(), secondKeys.end());
  return first.frame == second.frame && first.padBits == second.padBits && firstKeys == secondKeys &&
         first.pressedLabel == second.pressedLabel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  std::string error;
  if (!ParseInputScript(text, script, error)) {
    // One short printable line, whatever bytes the script held.
    if (error.rfind("line ", 0) != 0 || error.size() > 300) std::abort();
    for (const char letter : error) {
      if (letter < 0x20 || letter > 0x7E) std::abort();
    }
    return 0;
  }
  std::string written;
  for (const InputScriptLine& line : script.lines) {
    written += FormatInputScriptLine(line.frame, line.KeyCodes(), line.padBits, line.pressedLabel) + "\n";
  }
  InputScript readBack;
  if (!ParseInputScript(written, readBack, error) || readBack.lines.size() != script.lines.size()) std::abort();
  for (size_t index = 0; index < script.lines.size(); ++index) {
    if (!SameLine(script.lines[index], readBack.lines[index])) std::abort();
    const int frame = script.lines[index].frame;
    if (InputScriptLineAt(script, frame) != &script.lines[index]) std::abort();
    if (index == 0 && frame > 0 && InputScriptLineAt(script, frame - 1) != nullptr) std::abort();
  }
  return 0;
}
