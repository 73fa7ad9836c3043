// The controls page of the options screen: every action with its keyboard key and pad button as
// they are now, the keys that keep their own jobs, and how to hurry the story.
#pragma once

#include <string>
#include <vector>

struct ControlsLine {
  std::string action;    // Shift-JIS, as drawn
  std::string keyboard;
  std::string pad;
};

// The lines in the order the page shows them; the last one is "BACK".
std::vector<ControlsLine> ControlsLines();
