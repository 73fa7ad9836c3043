// The eleven logical buttons, sampled once per frame from the keyboard and the first pad.
// Press edges belong to the consumers: each keeps the button's latch (act when held and latch 0,
// then set the latch; a release clears it).
#pragma once

namespace Button {
constexpr int Fire = 0;
constexpr int Lock = 1;
constexpr int Special = 2;
constexpr int Switch = 3;
constexpr int Spare = 4;
constexpr int Pause = 5;
constexpr int Escape = 6;
constexpr int Up = 7;
constexpr int Down = 8;
constexpr int Left = 9;
constexpr int Right = 10;
constexpr int Count = 11;
constexpr int ConfigurableCount = 6;  // Fire .. Pause can also come from a pad button
}  // namespace Button

// DirectInput key codes of the keys the game reads.
namespace KeyCode {
constexpr int Escape = 1;
constexpr int A = 30;
constexpr int S = 31;
constexpr int Z = 44;
constexpr int X = 45;
constexpr int C = 46;
constexpr int Space = 57;
constexpr int Up = 200;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int Down = 208;
}  // namespace KeyCode

// Pad state word bits of the directions.
namespace PadBit {
constexpr int Down = 1;
constexpr int Left = 2;
constexpr int Right = 4;
constexpr int Up = 8;
}  // namespace PadBit

// The pad buttons of Fire .. Pause after a reset: the first four pad buttons, the third shared.
constexpr int kDefaultPadButton[Button::ConfigurableCount] = {5, 6, 7, 7, 7, 8};

struct InputState {
  int held[Button::Count] = {};
  int latch[Button::Count] = {};
  // 1-based bit number into the pad word for Fire .. Pause; 5 is the pad's first button.
  int padButton[Button::ConfigurableCount] = {};
};

extern InputState input;

// Called by ReadInput once a frame's input is sampled (the frame trace hooks in here).
using InputSampledHook = void (*)();
void SetInputSampledHook(InputSampledHook hook);

// Clears every held and latch and restores the default pad buttons.
void ResetInput();
// Samples the keyboard and the first pad into every held; never touches latches or padButton.
void ReadInput();

// The latch protocol of every press-edge consumer: true in the frame a press starts (held with the
// latch clear; the latch is then set), false while it stays held; a released button clears its latch.
bool TakePress(int button);
