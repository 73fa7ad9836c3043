/*
 * Builds the settings folder from XDG_CONFIG_HOME, else HOME, each used only when it begins with a
 * slash.
 */
#include "platform/config_folder.h"

#include <cstdlib>

std::string UserConfigFolder() {
  if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); configHome != nullptr && configHome[0] == '/') {
    return std::string(configHome) + "/fulgorama";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return std::string(home) + "/.config/fulgorama";
  return {};
}
