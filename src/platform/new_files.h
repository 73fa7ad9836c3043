// Writing files without trusting what already lies at their names: a new file is only ever made
// where nothing is (never through a link, never over another program's file), every write is
// checked, and a file is replaced whole by renaming a finished copy over it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// Makes a new file for reading and writing; -1 with errno set (EEXIST) when anything, a link
// included, is already there.
int CreateNewFile(const std::string& path, mode_t mode);

// The name of the `attempt`-th temporary file for `path`, in the same folder and unique to this
// process: "<path>.<process id>-<attempt>.new".
std::string TemporaryNameBeside(const std::string& path, int attempt);

// Makes a new temporary file beside `path` (see TemporaryNameBeside), taking the next attempt
// while a name is taken. Its name goes to `temporary`; -1 with errno set when none can be made.
int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& temporary);

// Writes every byte, going on after a short write; false with errno set when the system refuses.
bool WriteAllBytes(int descriptor, const void* bytes, std::size_t count);

// Makes a rename in the folder of `path` last through a power cut. False with errno set.
bool SyncFolderOf(const std::string& path);
