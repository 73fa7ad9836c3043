// Which screen is showing, for the frame trace: the title, the difficulty select, the key
// configuration, a stage, a dialogue box, or the options.
#pragma once

namespace Screen {
constexpr int Title = 0;
constexpr int Difficulty = 1;
constexpr int KeyConfig = 2;
constexpr int Stage = 3;
constexpr int Dialogue = 4;
constexpr int Options = 5;
}  // namespace Screen

extern int currentScreen;

const char* ScreenName(int screen);
