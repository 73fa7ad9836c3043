// Which key each of the game's key codes is read from, by the label printed on the key. By default
// a code is read from the key marked as its key on a US keyboard, so an AZERTY player's Z is the
// key marked Z, not the one where a US keyboard has it. Cursor keys are cursor keys everywhere. A
// label the player's layout has on no key (a Latin letter on a Cyrillic layout) is read where a US
// keyboard has it, so the game never loses a key to the layout.
#include <algorithm>
#include <iterator>
#include <string>

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

namespace {

constexpr int kKeyCodeLimit = 256;

struct KeyLabels {
  int labelOfKeyCode[kKeyCodeLimit] = {};
  bool set = false;
  // The key each code is read from on the present layout; worked out again when a label or the
  // layout changes.
  SDL_Scancode scancodeOfKeyCode[kKeyCodeLimit] = {};
  bool scancodesKnown = false;
};

KeyLabels keyLabels;

// SDL's names follow the US keyboard, and its name table answers without the video system.
int UsLabelOfScancode(SDL_Scancode scancode) {
  const SDL_Keycode named = SDL_GetKeyFromName(SDL_GetScancodeName(scancode));
  return named != SDLK_UNKNOWN ? named : SDL_SCANCODE_TO_KEYCODE(scancode);
}

void SetLabelsOnce() {
  if (!keyLabels.set) ResetKeyLabels();
}

// Where a US keyboard has the label, or nothing.
SDL_Scancode UsScancodeOfLabel(int label) {
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    if (UsLabelOfScancode(kKeyCodeTable[index].scancode) == label) return kKeyCodeTable[index].scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

void WorkOutScancodes() {
  std::fill(std::begin(keyLabels.scancodeOfKeyCode), std::end(keyLabels.scancodeOfKeyCode), SDL_SCANCODE_UNKNOWN);
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    const int keyCode = kKeyCodeTable[index].keyCode;
    const int label = keyLabels.labelOfKeyCode[keyCode];
    if (label == 0) continue;
    SDL_Scancode scancode = SDL_GetScancodeFromKey(label);
    if (scancode == SDL_SCANCODE_UNKNOWN) scancode = UsScancodeOfLabel(label);
    keyLabels.scancodeOfKeyCode[keyCode] = scancode;
  }
  keyLabels.scancodesKnown = true;
}

}  // namespace

void ResetKeyLabels() {
  std::fill(std::begin(keyLabels.labelOfKeyCode), std::end(keyLabels.labelOfKeyCode), 0);
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    keyLabels.labelOfKeyCode[kKeyCodeTable[index].keyCode] = UsLabelOfScancode(kKeyCodeTable[index].scancode);
  }
  keyLabels.set = true;
  keyLabels.scancodesKnown = false;
}

void ForgetKeyboardLayout() { keyLabels.scancodesKnown = false; }

SDL_Scancode ScancodeOfKeyCode(int keyCode) {
  if (keyCode < 0 || keyCode >= kKeyCodeLimit) return SDL_SCANCODE_UNKNOWN;
  SetLabelsOnce();
  if (!keyLabels.scancodesKnown) WorkOutScancodes();
  return keyLabels.scancodeOfKeyCode[keyCode];
}

void SetKeyLabelOfKeyCode(int keyCode, int label) {
  if (keyCode <= 0 || keyCode >= kKeyCodeLimit || ScancodeForKeyCode(keyCode) == SDL_SCANCODE_UNKNOWN) return;
  SetLabelsOnce();
  keyLabels.labelOfKeyCode[keyCode] = label;
  keyLabels.scancodesKnown = false;
}

int KeyLabelOfKeyCode(int keyCode) {
  if (keyCode < 0 || keyCode >= kKeyCodeLimit) return 0;
  SetLabelsOnce();
  return keyLabels.labelOfKeyCode[keyCode];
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
