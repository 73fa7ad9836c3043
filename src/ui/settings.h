// The player's settings: the volumes, the window or full screen, the scaling of the picture and the
// keyboard keys. They live around the game and never change its rules: a run that reads no
// settings file plays exactly as it always has. The pad buttons stay in save_data.dat.
#pragma once

#include <string>

#include "input/key_bindings.h"

constexpr int kLargestWindowScaleSetting = 3;

struct Settings {
  int musicVolume = 10;  // 0..10
  int soundVolume = 10;  // 0..10
  int fullscreen = 0;    // 1: full screen; 0: a window of windowScale times the picture
  int windowScale = 1;   // 1..3
  int fillScaling = 0;   // 0 sharp (whole multiples), 1 fill (the largest 4:3 picture)
  KeyBindings keys;
  std::string language;  // the story's language ("ja", "en"); empty: the locale chooses
  bool operator==(const Settings&) const = default;
};

// The settings in force.
extern Settings settings;

Settings DefaultSettings();

// The window, the full screen and the scaling; before start-up they choose how the game opens.
void ApplyDisplaySettings(const Settings& chosen);
// The volumes, heard at once, and the keys.
void ApplySoundAndKeySettings(const Settings& chosen);
