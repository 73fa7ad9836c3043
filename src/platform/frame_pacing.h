// How frames are paced on a display of a given refresh rate. The game updates 60 times a second:
// on a display that refreshes at a whole multiple of 60 Hz (within 1 %), the display's vertical
// blank paces it, each frame presented once per 60 Hz step; on any other display, or when the
// rate is unknown (0), a timer paces it and each frame is presented once.
#pragma once

struct FramePacing {
  bool useVsync = false;
  int presentsPerFrame = 1;
};

FramePacing PacingForRefreshRate(double refreshRate);
