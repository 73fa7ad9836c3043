// How this run of the program meets the machine: a visible window or headless, drawing or not,
// physical input or a script, and the frames to save. Set before InitPlatform.
#pragma once

#include <string>
#include <vector>

#include "platform/input_script.h"

struct ScreenshotRequest {
  int frame = 0;
  std::string path;  // .png or .bmp
};

struct PlatformRunOptions {
  bool headless = false;  // no window on screen, no audio device, frames not paced
  bool noDraw = false;    // with headless: draw calls do no pixel work
  int maxFrames = 0;      // after this many presented frames PumpMessages reports a close; 0 = no limit
  bool useInputScript = false;
  InputScript inputScript;  // physical input, when useInputScript is set
  std::vector<ScreenshotRequest> screenshots;
};

void ConfigurePlatformRun(const PlatformRunOptions& options);

// Frames presented since InitPlatform; frame N is the N-th presented frame, counting from 1.
int PresentedFrameCount();
