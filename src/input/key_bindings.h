// The keyboard keys of the actions a player may choose keys for, named by what is printed on them
// (key labels, platform.h). The game reads each action through a key code of its own (Fire is
// code 44, the default Z) whichever key the player chose: binding a key tells the platform which
// key that code is read from, so input scripts and the bot, which hold key codes, mean the same
// actions with any keys.
#pragma once

namespace BoundAction {
constexpr int Fire = 0;
constexpr int Lock = 1;
constexpr int Special = 2;
constexpr int Switch = 3;
constexpr int Pause = 4;
constexpr int Up = 5;
constexpr int Down = 6;
constexpr int Left = 7;
constexpr int Right = 8;
constexpr int Count = 9;
}  // namespace BoundAction

struct BoundActionInfo {
  const char* settingName;  // its key in the settings file: "fire"
  const char* screenName;   // as the options screen names it: "FIRE"
  int keyCode;              // the key code the game reads the action through
  int button;               // the logical button (input_state.h)
  const char* defaultKey;   // the key it has until the player chooses another: "Z"
};

extern const BoundActionInfo kBoundActions[BoundAction::Count];

struct KeyBindings {
  int label[BoundAction::Count] = {};  // a key label per action; no two the same
  bool operator==(const KeyBindings&) const = default;
};

// Z, X, C, A, Space and the cursor keys.
KeyBindings DefaultKeyBindings();

// Escape, F1 (the options key), F11 and F12 keep their own jobs; 0 is no key at all.
bool KeyCanBeBound(int label);

// The action that has the key, or -1.
int ActionOfKey(const KeyBindings& keys, int label);

// Gives the action the key. An action that had it takes the action's old key in exchange, so no
// action is ever left without a key and no key serves two. A key that cannot be bound changes nothing.
void BindKey(KeyBindings& keys, int action, int label);

// From now on the game reads each action from its key.
void ApplyKeyBindings(const KeyBindings& keys);
