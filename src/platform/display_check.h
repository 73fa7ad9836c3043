// Whether a windowed run has a screen to show its window on. Without one SDL falls back to a
// driver that draws nowhere, and the game would run unseen and silent; it says so and stops
// instead. A video driver the user chose (SDL_VIDEODRIVER) is taken as it is.
#pragma once

#include <string>

// Before SDL starts: why there is no display to reach ("neither DISPLAY nor WAYLAND_DISPLAY is
// set"), or empty.
std::string NoDisplayBeforeStart();
// After SDL's video has started: why the driver it took shows nothing, or empty.
std::string NoDisplayAfterStart();

// The one line a windowed start without a display gives, after "fulgorama: ".
std::string NoDisplayMessage(const std::string& why);
