// The keys of the actions: the defaults, the swap that leaves every action a key of its own, the
// keys that keep their own jobs, and the key codes the game reads each action through.
#include "input/key_bindings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "input/input_state.h"
#include "platform/platform.h"

namespace {

// Turns a key name into the label that KeyBindings stores and BindKey takes, so the expected
// tables below can be written as names.
int Key(const char* name) { return KeyLabelFromName(name); }

// Fills the labels in action order, so the first name goes to action 0, which the button table
// below shows is Fire.
KeyBindings Bindings(std::initializer_list<const char*> names) {
  KeyBindings keys;
  int action = 0;
  for (const char* name : names) keys.label[action++] = Key(name);
  return keys;
}

TEST(KeyBindingsTest, TheDefaultsAreTheKeysTheGameHasAlwaysHad) {
  EXPECT_EQ(DefaultKeyBindings(), Bindings({"Z", "X", "C", "A", "Space", "Up", "Down", "Left", "Right"}));
  // Each action is read through the key code of its default key, the one scripts and the bot hold.
  const int codes[] = {KeyCode::Z,  KeyCode::X,    KeyCode::C,    KeyCode::A,    KeyCode::Space,
                       KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};
  const int buttons[] = {Button::Fire, Button::Lock, Button::Special, Button::Switch, Button::Pause,
                         Button::Up,   Button::Down, Button::Left,    Button::Right};
  // Both tables follow the action order; the setting name in each message tells which action
  // failed.
  for (int action = 0; action < BoundAction::Count; ++action) {
    EXPECT_EQ(kBoundActions[action].keyCode, codes[action]) << kBoundActions[action].settingName;
    EXPECT_EQ(kBoundActions[action].button, buttons[action]) << kBoundActions[action].settingName;
  }
}

TEST(KeyBindingsTest, AKeyTakenElsewhereSwapsPlaces) {
  struct Case {
    const char* what;
    int action;
    const char* key;
    KeyBindings expected;
  };
  // A free key only replaces the action's own key, while a key held by another action swaps the
  // two. For example, Pause to Left gives Pause the Left key and gives the Left action Space,
  // Pause's old key. An action's own key leaves the defaults as they were.
  const Case cases[] = {
      {"a free key", BoundAction::Fire, "J", Bindings({"J", "X", "C", "A", "Space", "Up", "Down", "Left", "Right"})},
      {"Lock's key to Fire", BoundAction::Fire, "X",
       Bindings({"X", "Z", "C", "A", "Space", "Up", "Down", "Left", "Right"})},
      {"a direction's key to Pause", BoundAction::Pause, "Left",
       Bindings({"Z", "X", "C", "A", "Left", "Up", "Down", "Space", "Right"})},
      {"its own key again", BoundAction::Special, "C", DefaultKeyBindings()},
      {"the unused S", BoundAction::Right, "S", Bindings({"Z", "X", "C", "A", "Space", "Up", "Down", "Left", "S"})},
  };
  for (const Case& entry : cases) {
    KeyBindings keys = DefaultKeyBindings();
    BindKey(keys, entry.action, Key(entry.key));
    EXPECT_EQ(keys, entry.expected) << entry.what;
    // If every action still has a key of its own after the bind, the set of labels holds exactly
    // Count entries.
    const std::set<int> distinct(std::begin(keys.label), std::end(keys.label));
    EXPECT_EQ(distinct.size(), static_cast<size_t>(BoundAction::Count)) << entry.what;
  }
}

TEST(KeyBindingsTest, EscapeTheOptionsKeyF11AndF12KeepTheirJobs) {
  // Each reserved key is refused by KeyCanBeBound, and BindKey leaves the bindings as they were
  // when given one.
  for (const char* reserved : {"Escape", "F1", "F11", "F12"}) {
    EXPECT_FALSE(KeyCanBeBound(Key(reserved))) << reserved;
    KeyBindings keys = DefaultKeyBindings();
    BindKey(keys, BoundAction::Fire, Key(reserved));
    EXPECT_EQ(keys, DefaultKeyBindings()) << reserved;
  }
  EXPECT_FALSE(KeyCanBeBound(0));
  for (const char* allowed : {"F2", "Return", "Left Shift", "Keypad 0", "Tab", "J"}) {
    EXPECT_TRUE(KeyCanBeBound(Key(allowed))) << allowed;
  }
  KeyBindings keys = DefaultKeyBindings();
  // Action indices below zero or equal to Count are ignored rather than written past the label
  // array.
  BindKey(keys, -1, Key("J"));
  BindKey(keys, BoundAction::Count, Key("J"));
  EXPECT_EQ(keys, DefaultKeyBindings()) << "no such action";
}

TEST(KeyBindingsTest, AppliedKeysAreWhatTheGameReadsEachActionFrom) {
  KeyBindings keys = DefaultKeyBindings();
  BindKey(keys, BoundAction::Fire, Key("J"));
  BindKey(keys, BoundAction::Up, Key("W"));
  // Applying ties each action's fixed key code to its bound label. After Fire moves to J, reading
  // Z's code gives J, and Lock, which was not rebound, still reads X.
  ApplyKeyBindings(keys);
  EXPECT_EQ(KeyLabelOfKeyCode(KeyCode::Z), Key("J"));
  EXPECT_EQ(KeyLabelOfKeyCode(KeyCode::Up), Key("W"));
  EXPECT_EQ(KeyLabelOfKeyCode(KeyCode::X), Key("X"));
  // Applying the defaults again undoes the change to the game's shared key state that the lines
  // above made.
  ApplyKeyBindings(DefaultKeyBindings());
  EXPECT_EQ(KeyLabelOfKeyCode(KeyCode::Z), Key("Z"));
  EXPECT_EQ(KeyLabelOfKeyCode(KeyCode::Up), Key("Up"));
}

}  // namespace
