// Showing frames: the 640 x 480 back buffer scaled into the window, paced at 60 updates a second,
// and the window's messages.
#include <cmath>
#include <string>
#include <vector>

#include "platform/frame_pacing.h"
#include "platform/picture_fit.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/platform_internal.h"
#include "platform/stop_signals.h"

namespace {

constexpr double kFramesPerSecond = 60.0;
// Behind by more than this many frames, the pace starts again from now instead of racing to catch up.
constexpr int kMaximumCatchUpFrames = 3;
// Frames in a row that vsync returned far too early before the timer takes over.
constexpr int kEarlyVsyncLimit = 20;
// Time each frame of a window may spend decoding pictures that have not been drawn yet.
constexpr Uint64 kDecodeMillisecondsPerFrame = 4;

struct Pacing {
  bool useVsync = false;
  int presentsPerFrame = 1;  // a 120 Hz display shows each frame twice
  Uint64 ticksPerFrame = 0;
  Uint64 nextDeadline = 0;
  int earlyVsyncFrames = 0;
};

Pacing pacing;
bool focusLost = false;

double DisplayRefreshRate() {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(core.window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
  return mode.refresh_rate;
}

void ChoosePacing() {
  pacing.ticksPerFrame = static_cast<Uint64>(SDL_GetPerformanceFrequency() / kFramesPerSecond);
  pacing.nextDeadline = SDL_GetPerformanceCounter() + pacing.ticksPerFrame;
  pacing.earlyVsyncFrames = 0;
  pacing.useVsync = false;
  pacing.presentsPerFrame = 1;
  if (core.run.headless) return;
  const FramePacing chosen = PacingForRefreshRate(DisplayRefreshRate());
  if (chosen.useVsync && SDL_RenderSetVSync(core.renderer, 1) == 0) {
    pacing.useVsync = true;
    pacing.presentsPerFrame = chosen.presentsPerFrame;
  } else {
    SDL_RenderSetVSync(core.renderer, 0);
  }
}

void WaitForDeadline() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  if (now + pacing.ticksPerFrame * kMaximumCatchUpFrames < pacing.nextDeadline ||
      now > pacing.nextDeadline + pacing.ticksPerFrame * kMaximumCatchUpFrames) {
    pacing.nextDeadline = now;  // far behind (or the clock jumped): start again from now
  }
  while (now < pacing.nextDeadline) {
    const Uint64 remainingMs = (pacing.nextDeadline - now) * 1000 / frequency;
    if (remainingMs > 2) {
      SDL_Delay(static_cast<Uint32>(remainingMs - 1));
    } else {
      SDL_Delay(0);
    }
    now = SDL_GetPerformanceCounter();
  }
  pacing.nextDeadline += pacing.ticksPerFrame;
}

// Copies the back buffer into the window, placed and scaled as the options chose.
void ShowBackBuffer() {
  SDL_SetRenderTarget(core.renderer, nullptr);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(core.renderer, &outputWidth, &outputHeight);
  const PictureArea area = FitPicture(outputWidth, outputHeight, core.pictureScaling);
  SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, 255);
  SDL_RenderClear(core.renderer);
  const SDL_Rect target = {area.x, area.y, area.width, area.height};
  SDL_SetTextureScaleMode(core.backBuffer, area.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderCopy(core.renderer, core.backBuffer, nullptr, &target);
  SDL_RenderPresent(core.renderer);
}

void RestoreSelectedTarget() {
  if (const ImageRecord* target = FindImage(core.selectedTarget); target != nullptr && target->isRenderTarget) {
    SDL_SetRenderTarget(core.renderer, target->texture);
  } else {
    SDL_SetRenderTarget(core.renderer, core.backBuffer);
  }
}

void SaveRequestedScreenshots() {
  for (const ScreenshotRequest& request : core.run.screenshots) {
    if (request.frame != core.presentedFrames) continue;
    if (const std::string problem = SaveScreenshot(request.path); !problem.empty()) {
      PlatformWarning("cannot save the screenshot " + request.path + ": " + problem);
    }
  }
}

// How often a game waiting in the background looks whether a stop signal came.
constexpr int kStopSignalCheckMilliseconds = 100;

// Holds the game while the window is in the background: no updates, no sound.
void WaitWhileUnfocused() {
  PauseAllSound(true);
  SDL_Event event;
  while (focusLost && !core.closed && StopSignalNumber() == 0) {
    if (SDL_WaitEventTimeout(&event, kStopSignalCheckMilliseconds) == 0) continue;
    if (event.type == SDL_QUIT) core.closed = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) core.closed = true;
    HandleControllerEvent(event);
  }
  focusLost = false;
  PauseAllSound(false);
  pacing.nextDeadline = SDL_GetPerformanceCounter() + pacing.ticksPerFrame;
}

// Shows the frame once for each display refresh it stands for; the ticks that took.
Uint64 ShowFrame() {
  const Uint64 before = SDL_GetPerformanceCounter();
  for (int copy = 0; copy < pacing.presentsPerFrame; ++copy) ShowBackBuffer();
  return SDL_GetPerformanceCounter() - before;
}

// Some drivers accept vsync and then do not wait; after enough such frames in a row the timer
// takes over and keeps the machine at 60.
void FallBackFromVsyncThatDoesNotWait(Uint64 showTicks) {
  pacing.earlyVsyncFrames = showTicks * 2 < pacing.ticksPerFrame ? pacing.earlyVsyncFrames + 1 : 0;
  if (pacing.earlyVsyncFrames < kEarlyVsyncLimit) return;
  pacing.useVsync = false;
  pacing.presentsPerFrame = 1;
  SDL_RenderSetVSync(core.renderer, 0);
  pacing.nextDeadline = SDL_GetPerformanceCounter() + pacing.ticksPerFrame;
}

// With vsync the presents themselves waited for the display; otherwise the timer waits.
void KeepPace(Uint64 showTicks) {
  if (pacing.useVsync) {
    FallBackFromVsyncThatDoesNotWait(showTicks);
  } else {
    WaitForDeadline();
  }
}

// Pictures not drawn yet are decoded a few at a time in the frame's spare time, so that none has
// to be decoded in the middle of a busy frame later.
void DecodePendingImagesInSpareTime() {
  DecodePendingImages(SDL_GetPerformanceFrequency() * kDecodeMillisecondsPerFrame / 1000);
}

// Pumping SDL's events costs system calls (its device watch) several times a frame. A headless run
// that reads no device gains nothing from them, so it drains the queue only now and then.
constexpr int kQuietRunEventInterval = 60;

bool EventsDue() { return ReadsInputDevices() || core.presentedFrames % kQuietRunEventInterval == 0; }

void PumpEventsWhenDue() {
  if (EventsDue()) SDL_PumpEvents();
}

}  // namespace

void InitFramePacing() {
  focusLost = false;
  ChoosePacing();
}

bool ReadBackBuffer(std::vector<unsigned int>& pixels) {
  if (core.renderer == nullptr || core.backBuffer == nullptr) return false;
  pixels.assign(static_cast<size_t>(kGameWidth) * kGameHeight, 0);  // black
  // Without drawing the back buffer is a single pixel that nothing is drawn into: the picture is
  // the black it starts as.
  if (!PlatformNoDraw()) {
    SDL_SetRenderTarget(core.renderer, core.backBuffer);
    const int result = SDL_RenderReadPixels(core.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                            kGameWidth * 4);
    RestoreSelectedTarget();
    if (result != 0) return false;
  }
  for (unsigned int& pixel : pixels) pixel &= 0x00FFFFFFu;
  return true;
}

// The end of a frame, in order: the screenshots asked for; in a window the picture shown, the pace
// kept and pictures decoded in the time to spare; drawing back on the game's target; the window's
// events, when due; and this frame's input.
void PresentFrame() {
  if (core.renderer == nullptr) return;
  ++core.presentedFrames;
  SaveRequestedScreenshots();
  if (!core.run.headless) {
    const Uint64 showTicks = ShowFrame();
    KeepPace(showTicks);
    DecodePendingImagesInSpareTime();
  }
  RestoreSelectedTarget();
  PumpEventsWhenDue();
  SampleFrameInput();
}

int PumpMessages() {
  if (core.renderer == nullptr) return 1;
  SDL_Event event;
  while (EventsDue() && SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        core.closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) core.closed = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !core.run.headless) focusLost = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
        if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ChoosePacing();
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat != 0) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_F11 ||
            (event.key.keysym.scancode == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0)) {
          ToggleFullscreen();
        } else if (event.key.keysym.scancode == SDL_SCANCODE_F12) {
          SaveUserScreenshot();
        }
        break;
      default:
        HandleControllerEvent(event);
        break;
    }
  }
  if (focusLost && !core.closed) WaitWhileUnfocused();
  if (core.run.maxFrames > 0 && core.presentedFrames >= core.run.maxFrames) return 1;
  return core.closed || StopSignalNumber() != 0 ? 1 : 0;
}
