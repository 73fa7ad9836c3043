// Which key each of the game's key codes is read from, by the label printed on the key. By default
// a code is read from the key marked as its key on a US keyboard, so an AZERTY player's Z is the
// key marked Z, not the one where a US keyboard has it. Cursor keys are cursor keys everywhere.
#include <algorithm>
#include <iterator>
#include <string>

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

namespace {

constexpr int kKeyCodeLimit = 256;

int labelOfKeyCode[kKeyCodeLimit] = {};
bool labelsSet = false;

// SDL's names follow the US keyboard, and its name table answers without the video system.
int UsLabelOfScancode(SDL_Scancode scancode) {
  const SDL_Keycode named = SDL_GetKeyFromName(SDL_GetScancodeName(scancode));
  return named != SDLK_UNKNOWN ? named : SDL_SCANCODE_TO_KEYCODE(scancode);
}

void SetLabelsOnce() {
  if (!labelsSet) ResetKeyLabels();
}

}  // namespace

void ResetKeyLabels() {
  std::fill(std::begin(labelOfKeyCode), std::end(labelOfKeyCode), 0);
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    labelOfKeyCode[kKeyCodeTable[index].keyCode] = UsLabelOfScancode(kKeyCodeTable[index].scancode);
  }
  labelsSet = true;
}

void SetKeyLabelOfKeyCode(int keyCode, int label) {
  if (keyCode <= 0 || keyCode >= kKeyCodeLimit || ScancodeForKeyCode(keyCode) == SDL_SCANCODE_UNKNOWN) return;
  SetLabelsOnce();
  labelOfKeyCode[keyCode] = label;
}

int KeyLabelOfKeyCode(int keyCode) {
  if (keyCode < 0 || keyCode >= kKeyCodeLimit) return 0;
  SetLabelsOnce();
  return labelOfKeyCode[keyCode];
}

int KeyLabelFromName(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  return SDL_GetKeyFromName(name);
}

const char* KeyLabelName(int label) {
  // SDL keeps the name of a character key in one buffer that its next call overwrites.
  static std::string name;
  name = label != 0 ? SDL_GetKeyName(label) : "";
  return name.c_str();
}
