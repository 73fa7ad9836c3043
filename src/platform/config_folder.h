// The player's folder for the game's settings: $XDG_CONFIG_HOME/fulgorama, else
// $HOME/.config/fulgorama. As for the data folder (file_system.h), only an absolute path counts for
// either variable; a relative or empty one is ignored like an unset one. Empty when neither gives one.
#pragma once

#include <string>

std::string UserConfigFolder();

// Why UserConfigFolder is empty, worded to stand in a message to the player.
constexpr const char* kNoUserConfigFolder =
    "neither XDG_CONFIG_HOME nor HOME names an absolute folder for the player's settings";
