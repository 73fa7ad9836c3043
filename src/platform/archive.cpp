// Data files: read from the data folders Data01, Data02, Data03, or from the zip archive of the
// same name ("Data01.dat") when the folder is not there. Archive entries may be AES encrypted under
// the archive key. The key is kept in memory only: it is never printed, logged or written anywhere.
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>

namespace {

constexpr const char* kDataFolders[] = {"Data01", "Data02", "Data03"};

// The settings the game makes before InitPlatform; applied on the first read after a change.
struct ArchiveSettings {
  bool useArchives = true;
  std::string extension = "dat";
  std::string keyFromGame;
  bool applied = false;
};

struct OpenArchive {
  std::string folder;  // "Data01"
  std::string fileName;  // "Data01.dat", the name every message gives
  zip_t* zip = nullptr;
  bool openAttempted = false;
  bool problemReported = false;
  bool missingReported = false;  // neither the folder nor the archive is there
};

struct ArchiveState {
  bool useArchives = true;
  std::string extension = "dat";
  std::string key;
  OpenArchive archives[std::size(kDataFolders)];
};

ArchiveSettings settings;
ArchiveState state;

// Overwrites a key before its memory is given back.
void WipeKey(std::string& key) {
  volatile char* bytes = key.data();
  for (std::size_t i = 0; i < key.size(); ++i) bytes[i] = 0;
  key.clear();
}

// The key in force: the environment overrides the build's default, which overrides the game's.
std::string ChooseKey(const std::string& keyFromGame) {
  const char* fromEnvironment = std::getenv("FULGORAMA_ARCHIVE_KEY");
  if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') return fromEnvironment;
#ifdef FULGORAMA_DEFAULT_ARCHIVE_KEY
  if (FULGORAMA_DEFAULT_ARCHIVE_KEY[0] != '\0') return FULGORAMA_DEFAULT_ARCHIVE_KEY;
#endif
  return keyFromGame;
}

void ReportArchiveProblem(OpenArchive& archive, const std::string& what) {
  if (archive.problemReported) return;
  archive.problemReported = true;
  PlatformWarning(archive.fileName + ": " + what);
}

void CloseOne(OpenArchive& archive) {
  if (archive.zip != nullptr) zip_discard(archive.zip);  // read only: nothing to write back
  archive = OpenArchive{};
}

void ApplySettingsIfChanged() {
  if (settings.applied) return;
  ConfigureArchives(settings.useArchives, settings.extension, settings.keyFromGame);
}

// Splits "Data01/sub/file.bmp" into the data folder's index and the entry name "sub/file.bmp".
// Only clean relative paths qualify: no empty, "." or ".." component, no leading slash.
bool SplitDataPath(std::string_view path, std::size_t& folderIndex, std::string& entryName) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view first = path.substr(0, slash);
  bool found = false;
  for (std::size_t i = 0; i < std::size(kDataFolders); ++i) {
    if (first == kDataFolders[i]) {
      folderIndex = i;
      found = true;
    }
  }
  if (!found) return false;
  std::string_view rest = path.substr(slash + 1);
  if (rest.empty()) return false;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view component = rest.substr(start, end - start);
    if (component.empty() || component == "." || component == "..") return false;
    start = end + 1;
  }
  entryName.assign(rest);
  return true;
}

bool IsDataFolderPath(std::string_view path) {
  for (const char* folder : kDataFolders) {
    const std::size_t length = std::strlen(folder);
    if (path.size() > length && path.substr(0, length) == folder && path[length] == '/') return true;
  }
  return false;
}

bool OpenIfNeeded(OpenArchive& archive) {
  if (archive.openAttempted) return archive.zip != nullptr;
  archive.openAttempted = true;
  int errorCode = 0;
  archive.zip = zip_open(archive.fileName.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
  if (archive.zip == nullptr) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    ReportArchiveProblem(archive, std::string("cannot open the data archive (") + zip_error_strerror(&error) +
                                      "); its files will be missing");
    zip_error_fini(&error);
    return false;
  }
  if (!state.key.empty() && zip_set_default_password(archive.zip, state.key.c_str()) != 0) {
    ReportArchiveProblem(archive, "cannot apply the archive key; encrypted files will be missing");
  }
  return true;
}

void ReportEntryError(OpenArchive& archive, zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOPASSWD:
      ReportArchiveProblem(archive,
                           "the data archive is encrypted and no archive key is set (FULGORAMA_ARCHIVE_KEY); "
                           "its files will be missing");
      break;
    case ZIP_ER_WRONGPASSWD:
      ReportArchiveProblem(archive,
                           "the archive key does not fit this data archive (see FULGORAMA_ARCHIVE_KEY); "
                           "its files will be missing");
      break;
    default:
      ReportArchiveProblem(archive, std::string("the data archive is damaged (") +
                                        zip_error_strerror(error) + "); some of its files will be missing");
      break;
  }
}

// A missing entry is not an archive problem: the caller decides whether a missing file matters.
bool ReadArchiveEntry(OpenArchive& archive, const std::string& entryName, const FileKind& kind,
                      std::vector<unsigned char>& bytes) {
  if (!OpenIfNeeded(archive)) return false;
  const zip_int64_t index = zip_name_locate(archive.zip, entryName.c_str(), ZIP_FL_ENC_RAW);
  if (index < 0) return false;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
      (stat.valid & ZIP_STAT_SIZE) == 0) {
    ReportEntryError(archive, zip_get_error(archive.zip));
    return false;
  }
  // Sizes come from the archive's directory; a damaged one must not make us allocate gigabytes.
  if (stat.size > kind.sizeLimit) {
    ReportArchiveProblem(archive, "the data archive is damaged (an entry claims an impossible size); "
                                  "some of its files will be missing");
    return false;
  }
  // libzip leaks memory when it opens an entry it then cannot decode: ask first.
  if (((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
       zip_encryption_method_supported(stat.encryption_method, 0) == 0) ||
      ((stat.valid & ZIP_STAT_COMP_METHOD) != 0 && zip_compression_method_supported(stat.comp_method, 0) == 0)) {
    ReportArchiveProblem(archive, "the data archive is damaged (an entry is stored in a way this game cannot read); "
                                  "some of its files will be missing");
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive.zip, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr) {
    ReportEntryError(archive, zip_get_error(archive.zip));
    return false;
  }
  std::vector<unsigned char> contents;
  try {
    contents.resize(static_cast<std::size_t>(stat.size));
  } catch (const std::bad_alloc&) {
    zip_fclose(file);
    PlatformWarning("cannot read " + archive.fileName + ": its entry " + entryName + " (" + std::to_string(stat.size) +
                    " bytes) cannot be held in memory");
    return false;
  }
  zip_uint64_t done = 0;
  bool failed = false;
  while (done < stat.size) {
    const zip_int64_t count = zip_fread(file, contents.data() + done, stat.size - done);
    if (count <= 0) {
      failed = true;
      break;
    }
    done += static_cast<zip_uint64_t>(count);
  }
  // Reading one byte past the end makes libzip finish the entry's checks (CRC, authentication code).
  unsigned char extra = 0;
  if (!failed && zip_fread(file, &extra, 1) != 0) failed = true;
  if (failed) ReportEntryError(archive, zip_file_get_error(file));
  zip_fclose(file);
  if (failed) return false;
  bytes = std::move(contents);
  return true;
}

}  // namespace

void SetUseArchives(int useArchives) {
  settings.useArchives = useArchives != 0;
  settings.applied = false;
}

void SetArchiveExtension(const char* extension) {
  settings.extension = extension != nullptr ? extension : "";
  settings.applied = false;
}

void SetArchiveKey(const char* key) {
  WipeKey(settings.keyFromGame);
  settings.keyFromGame = key != nullptr ? key : "";
  settings.applied = false;
}

void ConfigureArchives(bool useArchives, const std::string& extension, const std::string& keyFromGame) {
  CloseArchives();
  state.useArchives = useArchives;
  state.extension = extension;
  if (!state.extension.empty() && state.extension.front() == '.') state.extension.erase(0, 1);
  state.key = ChooseKey(keyFromGame);
  for (std::size_t i = 0; i < std::size(kDataFolders); ++i) {
    state.archives[i].folder = kDataFolders[i];
    state.archives[i].fileName = std::string(kDataFolders[i]) + "." + state.extension;
  }
  settings.applied = true;
}

bool ReadDataFile(const std::string& path, const FileKind& kind, std::vector<unsigned char>& bytes,
                  std::string* refusal) {
  ApplySettingsIfChanged();
  if (refusal != nullptr) refusal->clear();
  if (!IsDataFolderPath(path)) return ReadWholeFile(path, kind, bytes, refusal);

  std::size_t folderIndex = 0;
  std::string entryName;
  if (!SplitDataPath(path, folderIndex, entryName)) return false;

  // A folder that exists replaces its archive completely: developers edit data in the folders.
  std::error_code error;
  if (std::filesystem::is_directory(kDataFolders[folderIndex], error)) return ReadWholeFile(path, kind, bytes, refusal);
  if (!state.useArchives || state.extension.empty()) return false;
  OpenArchive& archive = state.archives[folderIndex];
  if (!std::filesystem::is_regular_file(archive.fileName, error)) return false;
  return ReadArchiveEntry(archive, entryName, kind, bytes);
}

bool ReadDataFileStart(const std::string& path, const FileKind& kind, std::size_t count,
                       std::vector<unsigned char>& start, std::uint64_t& fileSize) {
  ApplySettingsIfChanged();
  if (!IsDataFolderPath(path)) return ReadFileStart(path, kind, count, start, fileSize);
  std::size_t folderIndex = 0;
  std::string entryName;
  if (!SplitDataPath(path, folderIndex, entryName)) return false;
  std::error_code error;
  // An archive's entry is only known good once read to its end.
  if (!std::filesystem::is_directory(kDataFolders[folderIndex], error)) return false;
  return ReadFileStart(path, kind, count, start, fileSize);
}

bool DataArchiveProblemReported(const std::string& path) {
  std::size_t folderIndex = 0;
  std::string entryName;
  return SplitDataPath(path, folderIndex, entryName) && state.archives[folderIndex].problemReported;
}

void ReportUnreadableDataFile(const std::string& path, const std::string& refusal) {
  std::size_t folderIndex = 0;
  std::string entryName;
  const std::string unreadable = "cannot read " + path + (refusal.empty() ? "" : ": it " + refusal);
  if (!SplitDataPath(path, folderIndex, entryName)) {
    PlatformWarning(unreadable);
    return;
  }
  OpenArchive& archive = state.archives[folderIndex];
  if (archive.problemReported) return;
  std::error_code error;
  if (!std::filesystem::is_directory(kDataFolders[folderIndex], error) &&
      !std::filesystem::is_regular_file(archive.fileName, error)) {
    // One line for a whole missing folder, not one per file.
    if (!archive.missingReported) {
      PlatformWarning(std::string("neither the folder ") + kDataFolders[folderIndex] + " nor " + archive.fileName +
                      " is in the data folder; the game goes on without their files");
    }
    archive.missingReported = true;
    return;
  }
  PlatformWarning(unreadable);
}

void CloseArchives() {
  for (OpenArchive& archive : state.archives) CloseOne(archive);
  WipeKey(state.key);
  settings.applied = false;
}
