// Writing a small file so that it is either wholly the old one or wholly the new one, whatever
// happens meanwhile: the new contents go to a fresh file beside it, which then takes its place.
#pragma once

#include <string>

// Makes the file's folder (and its missing parents, private to the player) when needed, writes
// `contents` to a new uniquely named file in that folder (created exclusively, never through a
// link), flushes it to the disk and renames it over `path`. A link at `path` is replaced, not
// followed. False with `problem` saying why; no temporary file is left behind either way.
bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem);
