/*
 * Builds the controls page's lines. There is one line per bound action, from the current key
 * labels and pad bindings, then fixed lines for keys that cannot be rebound, a hint naming the
 * Lock key and button, and the closing BACK line.
 */
#include "ui/controls_page.h"

#include "input/input_state.h"
#include "input/key_bindings.h"
#include "input/options_key.h"
#include "ui/key_names.h"
#include "ui/settings.h"

namespace {

// The key configuration shows the first pad button as 1; so does this page.
constexpr int kShownPadNumberOffset = 4;

// Pad button 5 shows as BUTTON 1.
std::string PadButtonName(int padButton) { return "BUTTON " + std::to_string(padButton - kShownPadNumberOffset); }

std::string PadOf(const BoundActionInfo& action) {
  // Buttons past the configurable ones have no pad binding to name, so the line gives the d-pad
  // and stick instead.
  if (action.button >= Button::ConfigurableCount) return "D-PAD, STICK";
  return PadButtonName(input.padButton[action.button]);
}

}  // namespace

std::vector<ControlsLine> ControlsLines() {
  std::vector<ControlsLine> lines;
  for (int action = 0; action < BoundAction::Count; ++action) {
    const BoundActionInfo& info = kBoundActions[action];
    lines.push_back({info.screenName, KeyNameOnScreen(settings.keys.label[action]), PadOf(info)});
  }
  lines.push_back({"QUIT", "ESCAPE", "-"});
  lines.push_back({"FULL SCREEN", "F11, ALT+ENTER", "-"});
  lines.push_back({"SCREENSHOT", "F12", "-"});
  lines.push_back({"OPTIONS", kOptionsKeyName, "-"});
  const std::string lockKey = KeyNameOnScreen(settings.keys.label[BoundAction::Lock]);
  lines.push_back({"HOLD " + lockKey + " (" + PadButtonName(input.padButton[Button::Lock]) + ") TO HURRY THE STORY", "",
                   ""});
  lines.push_back({"BACK", "", ""});
  return lines;
}
