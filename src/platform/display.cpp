// The window's size and full screen, chosen by the game's options before or after start-up.
#include <algorithm>

#include "platform/platform.h"
#include "platform/platform_core.h"

namespace {

// Window scales run from 1 to this; SetWindowScale and FittingWindowScale both clamp into that
// range.
constexpr int kLargestWindowScale = 3;

FullscreenToggledHook fullscreenToggledHook = nullptr;

// Only a shown window is resized or switched; without one the setters just store the options'
// choice, which IsFullscreen then reports.
bool ShowsWindow() { return core.window != nullptr && !core.run.headless; }

void ResizeWindowToScale() {
  const int scale = FittingWindowScale(core.windowScale);
  SDL_SetWindowSize(core.window, kGameWidth * scale, kGameHeight * scale);
  SDL_SetWindowPosition(core.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

int FittingWindowScale(int wanted) {
  wanted = std::clamp(wanted, 1, kLargestWindowScale);
  if (core.run.headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) return wanted;
  const int display = core.window != nullptr ? std::max(SDL_GetWindowDisplayIndex(core.window), 0) : 0;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(display, &room) != 0) return wanted;
  // Steps down one scale at a time until the picture fits the usable bounds of the window's
  // display (display 0 without a window); scale 1 is kept even when too large. Headless, without
  // video, or when the bounds cannot be read, the clamped wish is returned untouched.
  int scale = wanted;
  while (scale > 1 && (kGameWidth * scale > room.w || kGameHeight * scale > room.h)) --scale;
  return scale;
}

void SetWindowScale(int scale) {
  core.windowScale = std::clamp(scale, 1, kLargestWindowScale);
  if (ShowsWindow() && !IsFullscreen()) ResizeWindowToScale();
}

int WindowScale() { return core.windowScale; }

void SetFullscreen(int fullscreen) {
  core.windowed = fullscreen == 0;
  // core.windowed is stored first so a choice made before the window exists is kept; a window
  // already in the wanted mode is left alone.
  if (!ShowsWindow() || (IsFullscreen() != 0) == (fullscreen != 0)) return;
  SDL_SetWindowFullscreen(core.window, fullscreen != 0 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back in a window, it takes the size the options chose, which may have changed meanwhile.
  if (fullscreen == 0) ResizeWindowToScale();
}

int IsFullscreen() {
  if (!ShowsWindow()) return core.windowed ? 0 : 1;
  return (SDL_GetWindowFlags(core.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP ? 1 : 0;
}

int LargestFittingWindowScale() { return FittingWindowScale(kLargestWindowScale); }

void SetPictureScaling(int mode) { core.pictureScaling = mode == 1 ? 1 : 0; }

void SetFullscreenToggledHook(FullscreenToggledHook hook) { fullscreenToggledHook = hook; }

void NotifyFullscreenToggled() {
  if (fullscreenToggledHook != nullptr) fullscreenToggledHook(IsFullscreen());
}
