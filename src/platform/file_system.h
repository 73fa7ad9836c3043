// Plain files and folders of the machine: reading a file whole, making a folder with its parents,
// and the player's own folder for the game. No SDL here; game code may use these as it uses the
// standard file streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The whole file into `bytes`. False when it is not a plain file or cannot be read to its end
// (errno then tells why); `bytes` is left as it was.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes);
// Reads at most the first `count` bytes of a regular file into `start`, and its whole size. False
// with errno set when it is no regular file or cannot be read.
bool ReadFileStart(const std::string& path, std::size_t count, std::vector<unsigned char>& start,
                   std::uint64_t& fileSize);

// Makes the folder and any missing parents. True when it exists afterwards; false with errno set.
bool MakeFolders(const std::string& folder);

// The player's own folder for this game: $XDG_DATA_HOME/fulgorama, else
// $HOME/.local/share/fulgorama. Only an absolute path counts for either variable (the XDG rule
// for XDG_DATA_HOME; HOME follows it, so no folder ever depends on where the game was started):
// a relative or empty one is ignored like an unset one. Empty when neither gives a folder.
std::string UserDataFolder();

// Why UserDataFolder is empty, worded to stand in a message to the player.
constexpr const char* kNoUserDataFolder =
    "neither XDG_DATA_HOME nor HOME names an absolute folder for the player's files";
