/*
 * Holds the game's one InputState and fills it each frame: ReadInput merges keys and the first
 * pad's state word into held, TakePress turns held into press edges through latch, and ResetInput
 * clears both and restores the default pad buttons. The sampled hook runs at the end of ReadInput,
 * after every held is written.
 */
#include "input/input_state.h"

#include "platform/platform.h"

InputState input;

namespace {

InputSampledHook inputSampledHook = nullptr;

// Only the entries Fire to Pause are read; the other buttons name their keys in ReadInput itself.
constexpr int kButtonKey[Button::Count] = {
    KeyCode::Z,     KeyCode::X,  KeyCode::C,    KeyCode::A,    KeyCode::S,     KeyCode::Space,
    KeyCode::Escape, KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
};

// A pad button number outside 1..32 can only come from a damaged save file; it never reads as held.
bool PadButtonHeld(int pad, int padButton) {
  if (padButton < 1 || padButton > 32) return false;
  // Pad button 5 gives mask 1 << 4 = 16, the bit just above the four direction bits 1, 2, 4 and 8.
  const unsigned int mask = 1u << (padButton - 1);
  return (static_cast<unsigned int>(pad) & mask) == mask;
}

}  // namespace

void SetInputSampledHook(InputSampledHook hook) { inputSampledHook = hook; }

void ResetInput() {
  for (int button = 0; button < Button::Count; ++button) {
    input.held[button] = 0;
    input.latch[button] = 0;
  }
  for (int button = 0; button < Button::ConfigurableCount; ++button) {
    input.padButton[button] = kDefaultPadButton[button];
  }
}

void ReadInput() {
  const int pad = ReadPadState(1);
  for (int button = Button::Fire; button <= Button::Pause; ++button) {
    if (IsKeyDown(kButtonKey[button]) == 1) {
      input.held[button] = 1;
    } else {
      input.held[button] = PadButtonHeld(pad, input.padButton[button]) ? 1 : 0;
    }
  }
  // Escape comes from the keyboard alone; each direction is held when either its key or its pad
  // bit is.
  input.held[Button::Escape] = IsKeyDown(KeyCode::Escape) == 1 ? 1 : 0;
  input.held[Button::Up] = (IsKeyDown(KeyCode::Up) == 1 || (pad & PadBit::Up) != 0) ? 1 : 0;
  input.held[Button::Down] = (IsKeyDown(KeyCode::Down) == 1 || (pad & PadBit::Down) != 0) ? 1 : 0;
  input.held[Button::Left] = (IsKeyDown(KeyCode::Left) == 1 || (pad & PadBit::Left) != 0) ? 1 : 0;
  input.held[Button::Right] = (IsKeyDown(KeyCode::Right) == 1 || (pad & PadBit::Right) != 0) ? 1 : 0;
  if (inputSampledHook != nullptr) inputSampledHook();
}

bool TakePress(int button) {
  if (input.held[button] == 0) {
    input.latch[button] = 0;
    return false;
  }
  if (input.latch[button] == 1) return false;
  input.latch[button] = 1;
  return true;
}
