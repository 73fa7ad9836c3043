// Plain files and folders of the machine: reading a file whole, making a folder with its parents,
// and the player's own folder for the game. No SDL here; game code may use these as it uses the
// standard file streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_kinds.h"

// Opens a file to read without ever waiting (a pipe or a device is opened without blocking) and
// checks what was opened before a byte is read: only a plain file of at most the kind's limit is
// kept. Returns the descriptor and tells the file's size; -1 with errno set otherwise (EISDIR,
// ENODEV for what is not a plain file, EFBIG for one over the limit), and `refusal` (when given)
// then says why in words that follow the file's name ("is not a plain file but a pipe"); it is
// left empty for a missing or unreadable file, whose errno says enough.
int OpenFileToRead(const std::string& path, const FileKind& kind, std::uint64_t& size, std::string* refusal = nullptr);

// The whole file into `bytes`, opened as OpenFileToRead does. False when it is refused or cannot
// be read to its end (errno then tells why, `refusal` as above); `bytes` is left as it was. A file
// that grows while it is read is read on, up to the limit.
bool ReadWholeFile(const std::string& path, const FileKind& kind, std::vector<unsigned char>& bytes,
                   std::string* refusal = nullptr);
// Reads at most the first `count` bytes of the file into `start`, and its whole size. False as
// for ReadWholeFile.
bool ReadFileStart(const std::string& path, const FileKind& kind, std::size_t count, std::vector<unsigned char>& start,
                   std::uint64_t& fileSize, std::string* refusal = nullptr);

// Makes the folder and any missing parents with the given mode. True when it exists afterwards;
// false with errno set.
bool MakeFolders(const std::string& folder, unsigned int mode = 0755);

// The player's own folder for this game: $XDG_DATA_HOME/fulgorama, else
// $HOME/.local/share/fulgorama. Only an absolute path counts for either variable (the XDG rule
// for XDG_DATA_HOME; HOME follows it, so no folder ever depends on where the game was started):
// a relative or empty one is ignored like an unset one. Empty when neither gives a folder.
std::string UserDataFolder();

// Why UserDataFolder is empty, worded to stand in a message to the player.
constexpr const char* kNoUserDataFolder =
    "neither XDG_DATA_HOME nor HOME names an absolute folder for the player's files";
