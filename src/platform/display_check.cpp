/*
 * Gives why a windowed start has no screen, or an empty string when it has one: before SDL starts
 * only the display variables are checked, after it the driver SDL took, and NoDisplayMessage wraps
 * either reason for the player.
 */
#include "platform/display_check.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

std::string NoDisplayBeforeStart() {
  // A variable set to the empty string counts as unset.
  if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string NoDisplayAfterStart() {
  if (IsSet("SDL_VIDEODRIVER")) return {};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return "no video driver started";
  // The two drivers SDL falls back to when no screen answers: they draw into memory only.
  if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    return std::string("no screen answered (SDL fell back to its \"") + driver + "\" driver)";
  }
  return {};
}

std::string NoDisplayMessage(const std::string& why) {
  return "no display: " + why + "; use --headless for runs without a window";
}
