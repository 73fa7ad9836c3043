// The settings file's text: a comment line, then one "name = value" a line.
//
//   # Fulgorama's settings ...
//   music_volume = 3
//   display = fullscreen
//   key_fire = J
//
// Blank lines and lines starting with '#' are passed over. A line that cannot be used (an unknown
// name, a value out of range, a key that another action already has in the file) is left out on
// its own; every other line still counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/settings.h"

struct SettingsLineProblem {
  int line = 0;  // 1-based
  std::string what;
};

// Why the bytes cannot be a settings file at all (too long, a zero byte, not UTF-8), or empty.
std::string SettingsTextDamage(std::string_view text);

// Reads the lines over `read`, which holds the defaults to start from.
void ParseSettingsText(std::string_view text, Settings& read, std::vector<SettingsLineProblem>& problems);

std::string FormatSettingsText(const Settings& written);
