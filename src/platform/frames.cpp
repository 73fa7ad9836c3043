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
  Uint64 lastPresent = 0;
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
    if (request.frame == core.presentedFrames && !SaveBackBuffer(request.path)) {
      PlatformWarning("cannot save the screenshot " + request.path);
    }
  }
}

// Holds the game while the window is in the background: no updates, no sound.
void WaitWhileUnfocused() {
  PauseAllSound(true);
  SDL_Event event;
  while (focusLost && !core.closed && SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) core.closed = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) core.closed = true;
    HandleControllerEvent(event);
  }
  focusLost = false;
  PauseAllSound(false);
  pacing.nextDeadline = SDL_GetPerformanceCounter() + pacing.ticksPerFrame;
}

// Pumping SDL's events costs system calls (its device watch) several times a frame. A headless run
// that reads no device gains nothing from them, so it drains the queue only now and then.
constexpr int kQuietRunEventInterval = 60;

bool EventsDue() { return ReadsInputDevices() || core.presentedFrames % kQuietRunEventInterval == 0; }

}  // namespace

void InitFramePacing() {
  focusLost = false;
  ChoosePacing();
}

bool SaveBackBuffer(const std::string& path) {
  if (core.renderer == nullptr || core.backBuffer == nullptr) return false;
  std::vector<unsigned int> pixels(static_cast<size_t>(kGameWidth) * kGameHeight);  // black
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
  const bool isBmp = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".bmp") == 0 ||
                                          path.compare(path.size() - 4, 4, ".BMP") == 0);
  if (!isBmp) return WritePng(path, pixels, kGameWidth, kGameHeight);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kGameWidth, kGameHeight, 32,
                                                            kGameWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  SDL_Surface* bgr = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGR24, 0);
  SDL_FreeSurface(surface);
  if (bgr == nullptr) return false;
  const bool saved = SDL_SaveBMP(bgr, path.c_str()) == 0;
  SDL_FreeSurface(bgr);
  return saved;
}

void PresentFrame() {
  if (core.renderer == nullptr) return;
  ++core.presentedFrames;
  SaveRequestedScreenshots();
  if (!core.run.headless) {
    const Uint64 before = SDL_GetPerformanceCounter();
    for (int copy = 0; copy < pacing.presentsPerFrame; ++copy) ShowBackBuffer();
    if (pacing.useVsync) {
      // Some drivers accept vsync and then do not wait; the timer keeps such machines at 60.
      const Uint64 elapsed = SDL_GetPerformanceCounter() - before;
      pacing.earlyVsyncFrames = elapsed * 2 < pacing.ticksPerFrame ? pacing.earlyVsyncFrames + 1 : 0;
      if (pacing.earlyVsyncFrames >= kEarlyVsyncLimit) {
        pacing.useVsync = false;
        pacing.presentsPerFrame = 1;
        SDL_RenderSetVSync(core.renderer, 0);
        pacing.nextDeadline = SDL_GetPerformanceCounter() + pacing.ticksPerFrame;
      }
    } else {
      WaitForDeadline();
    }
    pacing.lastPresent = SDL_GetPerformanceCounter();
    // Pictures not drawn yet are decoded a few at a time in the frame's spare time, so that none
    // has to be decoded in the middle of a busy frame later.
    DecodePendingImages(SDL_GetPerformanceFrequency() * kDecodeMillisecondsPerFrame / 1000);
  }
  RestoreSelectedTarget();
  if (EventsDue()) SDL_PumpEvents();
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
  return core.closed ? 1 : 0;
}
