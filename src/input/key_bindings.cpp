/*
 * Keeps one key label per bindable action and hands them to the platform. DefaultKeyBindings turns
 * each action's default key name from kBoundActions into a label, BindKey changes one action by
 * swapping keys with whichever action held the new one, and ApplyKeyBindings maps each action's
 * fixed key code to its chosen label, so a changed KeyBindings takes effect only once applied.
 */
#include "input/key_bindings.h"

#include <initializer_list>

#include "input/input_state.h"
#include "input/options_key.h"
#include "platform/platform.h"

const BoundActionInfo kBoundActions[BoundAction::Count] = {
    {"fire", "FIRE", KeyCode::Z, Button::Fire, "Z"},
    {"lock", "LOCK", KeyCode::X, Button::Lock, "X"},
    {"special", "SPECIAL", KeyCode::C, Button::Special, "C"},
    {"switch", "SWITCH", KeyCode::A, Button::Switch, "A"},
    {"pause", "PAUSE", KeyCode::Space, Button::Pause, "Space"},
    {"up", "UP", KeyCode::Up, Button::Up, "Up"},
    {"down", "DOWN", KeyCode::Down, Button::Down, "Down"},
    {"left", "LEFT", KeyCode::Left, Button::Left, "Left"},
    {"right", "RIGHT", KeyCode::Right, Button::Right, "Right"},
};

KeyBindings DefaultKeyBindings() {
  KeyBindings keys;
  for (int action = 0; action < BoundAction::Count; ++action) {
    keys.label[action] = KeyLabelFromName(kBoundActions[action].defaultKey);
  }
  return keys;
}

bool KeyCanBeBound(int label) {
  if (label == 0) return false;
  for (const char* reserved : {"Escape", kOptionsKeyName, "F11", "F12"}) {
    if (label == KeyLabelFromName(reserved)) return false;
  }
  return true;
}

int ActionOfKey(const KeyBindings& keys, int label) {
  for (int action = 0; action < BoundAction::Count; ++action) {
    if (keys.label[action] == label) return action;
  }
  return -1;
}

void BindKey(KeyBindings& keys, int action, int label) {
  if (action < 0 || action >= BoundAction::Count || !KeyCanBeBound(label)) return;
  const int holder = ActionOfKey(keys, label);
  // With Fire on Z and Lock on X, binding X to Fire gives Lock Z and Fire X. When the action
  // already has the key, holder is the action itself and nothing changes.
  if (holder >= 0) keys.label[holder] = keys.label[action];
  keys.label[action] = label;
}

void ApplyKeyBindings(const KeyBindings& keys) {
  for (int action = 0; action < BoundAction::Count; ++action) {
    SetKeyLabelOfKeyCode(kBoundActions[action].keyCode, keys.label[action]);
  }
}
