#include "ui/save_data.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

const char* const kButtonNames[Button::ConfigurableCount] = {"Fire", "Lock", "Special", "Switch", "Spare", "Pause"};

void SetProblem(std::string* problem, const std::string& text) {
  if (problem != nullptr) *problem = text;
}

std::string ReadFailure(std::FILE* file) {
  if (std::ferror(file) != 0 && errno != 0) return std::string("cannot be read: ") + std::strerror(errno);
  return "cannot be read";
}

bool IsRegularFile(std::FILE* file) {
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

// The file's length, or -1 when it cannot be told.
long FileLength(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

// Why the file cannot be read as a save file (not a plain file, or shorter than the fields), or empty.
std::string ShapeProblem(std::FILE* file) {
  if (!IsRegularFile(file)) return "is not a plain file";
  const long length = FileLength(file);
  if (length >= 0 && length < kSaveFileMinimumSize) {
    return "is " + std::to_string(length) + " bytes long, shorter than the " +
           std::to_string(kSaveFileMinimumSize) + " bytes of a save file";
  }
  return {};
}

bool ReadInt(std::FILE* file, long offset, std::int32_t& value) {
  unsigned char bytes[4];
  if (std::fseek(file, offset, SEEK_SET) != 0) return false;
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
  const std::uint32_t word = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                             static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  value = static_cast<std::int32_t>(word);
  return true;
}

// Zero bytes from the file's end up to the end of the record, so that a short file becomes a
// whole record with every byte it had kept. True when there was nothing to add or it was added.
bool CompleteRecord(std::FILE* file) {
  const long length = FileLength(file);
  if (length < 0 || length >= kSaveFileMinimumSize) return true;
  const unsigned char zeros[kSaveFileMinimumSize] = {};
  const auto missing = static_cast<size_t>(kSaveFileMinimumSize - length);
  return std::fwrite(zeros, 1, missing, file) == missing;
}

bool WriteInt(std::FILE* file, long offset, std::int32_t value) {
  const std::uint32_t word = static_cast<std::uint32_t>(value);
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
      static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
  if (std::fseek(file, offset, SEEK_SET) != 0) return false;
  return std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

}  // namespace

int ReadSaveData(std::FILE* file, std::string* problem) {
  SetProblem(problem, "");
  errno = 0;
  // Every field is read before any is taken: a short or failing file replaces nothing.
  if (const std::string shape = ShapeProblem(file); !shape.empty()) {
    SetProblem(problem, shape);
    std::fclose(file);
    return SaveReadResult::Damaged;
  }
  std::int32_t marker = 0;
  std::int32_t stored[kSavedButtonCount] = {};
  bool readAll = ReadInt(file, kSaveMarkerOffset, marker);
  for (int field = 1; readAll && marker != 0 && field <= kSavedButtonCount; ++field) {
    readAll = ReadInt(file, SavedButtonOffset(field), stored[field - 1]);
  }
  if (!readAll) {
    SetProblem(problem, ReadFailure(file));
    std::fclose(file);
    return SaveReadResult::Damaged;
  }
  std::fclose(file);
  if (marker == 0) return SaveReadResult::NoAssignment;

  std::string refused;
  for (int field = 1; field <= kSavedButtonCount; ++field) {
    const int button = kSavedButtonOrder[field - 1];
    const std::int32_t value = stored[field - 1];
    if (value < kLowestPadButton || value > kHighestPadButton) {
      if (!refused.empty()) refused += ", ";
      refused += std::string(kButtonNames[button]) + " " + std::to_string(value);
      input.padButton[button] = kDefaultPadButton[button];
    } else {
      input.padButton[button] = value;
    }
  }
  if (!refused.empty()) {
    SetProblem(problem, "holds numbers that are no pad button (" + refused + "; a pad button is " +
                            std::to_string(kLowestPadButton) + " to " + std::to_string(kHighestPadButton) +
                            "); those actions keep their default buttons");
  }
  return SaveReadResult::Assigned;
}

int WriteSaveData(std::FILE* file, std::string* problem) {
  SetProblem(problem, "");
  errno = 0;
  // Only a plain file is ours to write; a short one (an empty file, say) is completed first, since
  // the fields sit at fixed offsets and a short write would leave them unreadable.
  if (!IsRegularFile(file)) {
    SetProblem(problem, "is not a plain file; left as it is");
    std::fclose(file);
    return -1;
  }
  bool wroteAll = CompleteRecord(file);
  // The marker goes last, so a write that stops half-way never marks stale fields as valid.
  for (int field = 1; wroteAll && field <= kSavedButtonCount; ++field) {
    wroteAll = WriteInt(file, SavedButtonOffset(field), input.padButton[kSavedButtonOrder[field - 1]]);
  }
  if (wroteAll) wroteAll = WriteInt(file, kSaveMarkerOffset, 1);
  // The bytes may sit in the stream's buffer until now: only a clean flush and close count.
  if (wroteAll) wroteAll = std::fflush(file) == 0;
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!wroteAll || !closed) {
    const int error = writeError != 0 ? writeError : errno;
    SetProblem(problem, std::string("could not be written") + (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    return -1;
  }
  return 0;
}
