/*
 * Holds which screen is showing and names it for the trace. Any number without its own name, the
 * title included, is reported as "title".
 */
#include "app/state/screen.h"

int currentScreen = Screen::Title;

const char* ScreenName(int screen) {
  switch (screen) {
    case Screen::Difficulty: return "difficulty";
    case Screen::KeyConfig: return "keyconfig";
    case Screen::Stage: return "stage";
    case Screen::Dialogue: return "dialogue";
    case Screen::Options: return "options";
    default: return "title";
  }
}
