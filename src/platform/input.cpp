// Keyboard and first pad. Each presented frame takes one snapshot of both, from the devices or
// from the input script, so that a whole frame sees one consistent state and a recorded session
// replays exactly.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/input_record.h"
#include "platform/input_script.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/platform_internal.h"

namespace {

constexpr int kKeyCodeLimit = 256;
constexpr int kStickThreshold = 16384;  // half way: a resting stick never walks

struct FrameInput {
  bool keys[kKeyCodeLimit] = {};
  int pad = 0;
  int pressedLabel = 0;  // the label of the first key that went down since the last snapshot
};

FrameInput frameInput;
// Keys pressed since the last snapshot, by label and by place: a tap shorter than a frame still
// reads as held for one frame. More keys than this in one frame are read from the keyboard alone.
constexpr int kTappedKeyLimit = 32;
struct TappedKey {
  int label;
  SDL_Scancode scancode;
};
TappedKey tappedKeys[kTappedKeyLimit] = {};
int tappedKeyCount = 0;
int firstPressedLabel = 0;

int SDLCALL WatchKeyPresses(void*, SDL_Event* event) {
  if (event->type == SDL_KEYMAPCHANGED) ForgetKeyboardLayout();
  if (event->type != SDL_KEYDOWN) return 1;
  const int label = event->key.keysym.sym;
  if (tappedKeyCount < kTappedKeyLimit) tappedKeys[tappedKeyCount++] = {label, event->key.keysym.scancode};
  if (event->key.repeat == 0 && firstPressedLabel == 0) firstPressedLabel = label;
  return 1;
}

void ForgetKeyPresses() {
  tappedKeyCount = 0;
  firstPressedLabel = 0;
}

// A key code's key was tapped: its label, or, for a code read by place, its place.
bool Tapped(int label, SDL_Scancode scancode) {
  for (int index = 0; index < tappedKeyCount; ++index) {
    if (tappedKeys[index].label == label) return true;
    if (scancode != SDL_SCANCODE_UNKNOWN && SDL_GetScancodeFromKey(label) == SDL_SCANCODE_UNKNOWN &&
        tappedKeys[index].scancode == scancode) {
      return true;
    }
  }
  return false;
}
SDL_GameController* controller = nullptr;
PhysicalInputSource physicalInputSource = nullptr;
bool keyChoiceWanted = false;
std::vector<int> lastRecordedKeys;
int lastRecordedPad = 0;

void OpenFirstController() {
  if (controller != nullptr) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index)) {
      controller = SDL_GameControllerOpen(index);
      if (controller != nullptr) return;
    }
  }
}

void LoadControllerMappings() {
  // The community mapping file, when the player or the data folder provides one.
  AddPadMappingsFromFile("gamecontrollerdb.txt");
  if (const std::string folder = UserDataFolder(); !folder.empty()) {
    AddPadMappingsFromFile(folder + "/gamecontrollerdb.txt");
  }
}

int ReadControllerBits() {
  if (controller == nullptr) return 0;
  int bits = 0;
  const int stickX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int stickY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > kStickThreshold) bits |= 1;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stickX < -kStickThreshold) bits |= 2;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stickX > kStickThreshold) bits |= 4;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -kStickThreshold) bits |= 8;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX && button < 27; ++button) {
    // The d-pad is read as the four directions above and never as buttons, so it can neither be
    // assigned to an action nor fire one.
    if (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) continue;
    if (SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button))) {
      bits |= 16 << button;
    }
  }
  return bits;
}

void ReadDevices(FrameInput& state) {
  int count = 0;
  const Uint8* keyboard = SDL_GetKeyboardState(&count);
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    const int keyCode = kKeyCodeTable[index].keyCode;
    const int label = KeyLabelOfKeyCode(keyCode);
    if (label == 0) continue;
    const SDL_Scancode scancode = ScancodeOfKeyCode(keyCode);
    state.keys[keyCode] = (scancode != SDL_SCANCODE_UNKNOWN && scancode < count && keyboard[scancode] != 0) ||
                          Tapped(label, scancode);
  }
  state.pressedLabel = firstPressedLabel;
  ForgetKeyPresses();
  state.pad = ReadControllerBits();
}

void ReadScript(FrameInput& state) {
  const InputScriptLine* line = InputScriptLineAt(core.run.inputScript, core.presentedFrames);
  if (line == nullptr) return;
  const std::vector<int>& scriptable = ScriptableKeyCodes();
  for (std::size_t index = 0; index < scriptable.size(); ++index) {
    if ((line->keyMask & (1u << index)) != 0) state.keys[scriptable[index]] = true;
  }
  state.pad = line->padBits;
  if (line->frame == core.presentedFrames) state.pressedLabel = line->pressedLabel;
}

void ReadSource(FrameInput& state) {
  PhysicalInput held;
  physicalInputSource(held);
  for (int index = 0; index < held.keyCount && index < kPhysicalInputKeyLimit; ++index) {
    const int keyCode = held.keyCodes[index];
    if (keyCode >= 0 && keyCode < kKeyCodeLimit) state.keys[keyCode] = true;
  }
  state.pad = held.padBits;
}

void RecordFrame(const FrameInput& state) {
  if (!InputRecordOpen()) return;
  std::vector<int> keys;
  for (int keyCode : ScriptableKeyCodes()) {
    if (state.keys[keyCode]) keys.push_back(keyCode);
  }
  const int pad = state.pad & 0xFFFFF;  // directions and the sixteen buttons a script can name
  // A pressed key counts only while the game waits for one.
  const int pressed = keyChoiceWanted ? state.pressedLabel : 0;
  // Before the first line nothing is held, so only changes from that need a line.
  if (keys == lastRecordedKeys && pad == lastRecordedPad && pressed == 0) return;
  WriteInputRecordLine(FormatInputScriptLine(core.presentedFrames, keys, pad, pressed));
  lastRecordedKeys = keys;
  lastRecordedPad = pad;
}

}  // namespace

void InitInput() {
  frameInput = FrameInput{};
  ForgetKeyPresses();
  ResetKeyLabels();
  keyChoiceWanted = false;
  SDL_AddEventWatch(WatchKeyPresses, nullptr);
  LoadControllerMappings();
  OpenFirstController();
  lastRecordedKeys.clear();
  lastRecordedPad = 0;
}

void ShutdownInput() {
  SDL_DelEventWatch(WatchKeyPresses, nullptr);
  if (controller != nullptr) SDL_GameControllerClose(controller);
  controller = nullptr;
}

void HandleControllerEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller != nullptr) {
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    if (joystick != nullptr && SDL_JoystickInstanceID(joystick) == event.cdevice.which) {
      SDL_GameControllerClose(controller);
      controller = nullptr;
      OpenFirstController();
    }
  }
}

void SampleFrameInput() {
  FrameInput state;
  if (physicalInputSource != nullptr) {
    ReadSource(state);
  } else if (core.run.useInputScript) {
    ReadScript(state);
  } else {
    ReadDevices(state);
  }
  frameInput = state;
  RecordFrame(frameInput);
}

void SetPhysicalInputSource(PhysicalInputSource source) { physicalInputSource = source; }

void SetKeyChoiceWanted(int wanted) { keyChoiceWanted = wanted != 0; }

bool ReadsInputDevices() { return !core.run.headless || (physicalInputSource == nullptr && !core.run.useInputScript); }

int IsKeyDown(int keyCode) {
  if (keyCode < 0 || keyCode >= kKeyCodeLimit) return 0;
  return frameInput.keys[keyCode] ? 1 : 0;
}

int ReadPadState(int) { return frameInput.pad; }

int PressedKeyLabel() { return frameInput.pressedLabel; }
