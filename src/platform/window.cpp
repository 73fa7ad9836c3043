// The window, the renderer and the settings made before start-up.
#include <unistd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/display_check.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/platform_internal.h"

PlatformCore core;

namespace {

void LoadWindowIcon() {
  // The icon sits in the data folder; without it the window keeps the desktop's default.
  constexpr const char* kIconFile = "icon.bmp";
  struct stat status {};
  if (stat(kIconFile, &status) != 0 && errno == ENOENT) return;
  std::string problem;
  std::string refusal;
  SDL_Surface* icon = LoadBmpSurface(kIconFile, problem, &refusal);
  if (icon == nullptr) {
    const std::string why = refusal.empty() ? "" : ": it " + refusal;
    PlatformWarning(problem.empty()
                        ? std::string("cannot read ") + kIconFile + why + "; the window keeps the default icon"
                        : std::string(kIconFile) + ": not a picture the game can use (" + problem +
                              "); the window keeps the default icon");
    return;
  }
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 255, 0));
  SDL_SetWindowIcon(core.window, icon);
  SDL_FreeSurface(icon);
}

// Whether the machine has a graphics processor to render with: a DRM render node. Without one,
// OpenGL would run on the processor through Mesa's llvmpipe, whose start-up (LLVM) costs far more
// than SDL's own software renderer, which draws this game's frames as fast.
bool HasRenderNode() {
  for (int node = 128; node < 136; ++node) {
    if (access(("/dev/dri/renderD" + std::to_string(node)).c_str(), F_OK) == 0) return true;
  }
  return false;
}

}  // namespace

void PlatformWarning(const std::string& message) { std::fprintf(stderr, "fulgorama: %s\n", message.c_str()); }

SDL_Renderer* PlatformRenderer() { return core.renderer; }
bool PlatformNoDraw() { return core.run.headless && core.run.noDraw; }

int DrawsPixels() { return PlatformNoDraw() ? 0 : 1; }

void ConfigurePlatformRun(const PlatformRunOptions& options) { core.run = options; }
int PresentedFrameCount() { return core.presentedFrames; }

void SetWindowTitle(const char* title) {
  core.windowTitle = title != nullptr ? title : "";
  if (core.window != nullptr) SDL_SetWindowTitle(core.window, core.windowTitle.c_str());
}

void SetWindowed(int windowed) { core.windowed = windowed != 0; }
void SetImageSampling(ImageSampling sampling) { core.nearestSampling = sampling == ImageSampling::Nearest; }

void SetColorKey(int red, int green, int blue) {
  core.colorKeyRed = red;
  core.colorKeyGreen = green;
  core.colorKeyBlue = blue;
}

int InitPlatform() {
  if (core.renderer != nullptr) return 0;
  if (!core.run.headless) {
    if (const std::string why = NoDisplayBeforeStart(); !why.empty()) {
      PlatformWarning(NoDisplayMessage(why));
      return -1;
    }
  }
  if (core.run.headless) {
    // No window on screen: SDL's dummy video driver unless the caller chose one, and the software
    // renderer, which draws the same pixels everywhere.
    setenv("SDL_VIDEODRIVER", std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Pads plugged in while running are watched through udev, which costs two system calls
    // every time events are pumped; headless runs take their pad from a script or a virtual
    // one, which needs neither udev nor the HID drivers.
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 0);
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  } else {
    // The game reads keys and never typed text, so X's input method need not read the locale's
    // whole table of compose sequences when the window opens (a third of a windowed start).
    setenv("XCOMPOSEFILE", "/dev/null", 0);
  }
  if (!core.run.headless && std::getenv("SDL_RENDER_DRIVER") == nullptr && !HasRenderNode()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer draws into the window's own surface, not into an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // The game pauses itself while in the background; a pad must still read in a hidden window.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    PlatformWarning(std::string("cannot start the video system: ") + SDL_GetError());
    return -1;
  }
  if (!core.run.headless) {
    if (const std::string why = NoDisplayAfterStart(); !why.empty()) {
      PlatformWarning(NoDisplayMessage(why));
      SDL_Quit();
      return -1;
    }
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // without pads the game still runs

  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (core.run.headless) windowFlags = SDL_WINDOW_HIDDEN;
  if (!core.windowed && !core.run.headless) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A headless run never shows its frames in the window, so its window is a single pixel: the
  // pixels of a full-size one would be allocated and cleared for nothing.
  const int startScale = FittingWindowScale(core.windowScale);
  const int windowWidth = core.run.headless ? 1 : kGameWidth * startScale;
  const int windowHeight = core.run.headless ? 1 : kGameHeight * startScale;
  core.window = SDL_CreateWindow(core.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 windowWidth, windowHeight, windowFlags);
  if (core.window == nullptr) {
    PlatformWarning(std::string("cannot open the window: ") + SDL_GetError());
    SDL_Quit();
    return -1;
  }
  core.renderer = SDL_CreateRenderer(core.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (core.renderer == nullptr) {
    // A machine without working acceleration still gets the software renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    core.renderer = SDL_CreateRenderer(core.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (core.renderer == nullptr) {
    PlatformWarning(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(core.window);
    core.window = nullptr;
    SDL_Quit();
    return -1;
  }
  SDL_RendererInfo rendererInfo;
  core.softwareRenderer = SDL_GetRendererInfo(core.renderer, &rendererInfo) == 0 &&
                          (rendererInfo.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Without drawing nothing ever reaches the back buffer (its screenshots are black without
  // reading it), so it is a single pixel too: a full one is 1.2 MB allocated and cleared.
  core.backBuffer = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      PlatformNoDraw() ? 1 : kGameWidth, PlatformNoDraw() ? 1 : kGameHeight);
  if (core.backBuffer == nullptr) {
    PlatformWarning(std::string("cannot create the frame buffer: ") + SDL_GetError());
    ShutdownPlatform();
    return -1;
  }
  SDL_SetTextureBlendMode(core.backBuffer, SDL_BLENDMODE_NONE);
  core.selectedTarget = -2;
  SDL_SetRenderTarget(core.renderer, core.backBuffer);
  SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, 255);
  SDL_RenderClear(core.renderer);

  if (!core.run.headless) {
    SDL_SetWindowMinimumSize(core.window, kGameWidth, kGameHeight);
    LoadWindowIcon();
  }
  core.closed = false;
  core.presentedFrames = 0;
  InitFramePacing();
  InitInput();
  InitText();
  InitSound(core.run.headless);
  return 0;
}

void ShutdownPlatform() {
  ShutdownSound();
  ShutdownText();
  ShutdownInput();
  CloseArchives();
  DestroyAllImages();
  if (core.backBuffer != nullptr) SDL_DestroyTexture(core.backBuffer);
  core.backBuffer = nullptr;
  if (core.renderer != nullptr) SDL_DestroyRenderer(core.renderer);
  core.renderer = nullptr;
  if (core.window != nullptr) SDL_DestroyWindow(core.window);
  core.window = nullptr;
  SDL_Quit();
}

void ToggleFullscreen() {
  if (core.window == nullptr || core.run.headless) return;
  SetFullscreen(IsFullscreen() != 0 ? 0 : 1);
  NotifyFullscreenToggled();
}

void SaveUserScreenshot() {
  const std::string folder = UserDataFolder();
  if (folder.empty()) {
    PlatformWarning(std::string("the screenshot is not saved: ") + kNoUserDataFolder);
    return;
  }
  if (!MakeFolders(folder + "/screenshots")) {
    PlatformWarning("cannot make the folder " + folder + "/screenshots: " + std::strerror(errno));
    return;
  }
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::string path;
  const std::string problem = SaveNewScreenshot(folder + "/screenshots", std::string("fulgorama-") + stamp, path);
  if (problem.empty()) {
    std::fprintf(stderr, "fulgorama: screenshot saved to %s\n", path.c_str());
  } else {
    PlatformWarning("cannot save the screenshot to " + path + ": " + problem);
  }
}
