// Packs data folders into zip archives whose entries are AES-256 encrypted under the archive key.
//
//   FULGORAMA_ARCHIVE_KEY=... pack_archives SOURCE_DIR OUTPUT_DIR [FOLDER...]
//
// packs SOURCE_DIR/Data01 into OUTPUT_DIR/Data01.dat, and so on for Data02 and Data03 (or the folders
// named). The key comes only from the environment: a command line is visible to every user of the
// machine. Entries are written in name order with a fixed modification time, so two runs over the same
// folders give the same archive apart from the random salt that AES needs.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFolders[] = {"Data01", "Data02", "Data03"};
// 2011-01-24 00:00:00 UTC; any fixed time will do, zip's DOS dates start in 1980.
constexpr time_t kFixedModificationTime = 1295827200;

struct Entry {
  std::string name;  // path inside the archive, '/' separated
  fs::path file;
};

std::vector<Entry> CollectEntries(const fs::path& folder) {
  std::vector<Entry> entries;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    entries.push_back({item.path().lexically_relative(folder).generic_string(), item.path()});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

bool ReadFile(const fs::path& path, std::vector<char>& bytes) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return false;
  bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  return !stream.bad();
}

bool Fail(const std::string& archive, const std::string& what, zip_t* zip) {
  std::fprintf(stderr, "pack_archives: %s: %s\n", archive.c_str(), what.c_str());
  if (zip != nullptr) zip_discard(zip);
  return false;
}

bool WriteArchive(const fs::path& folder, const fs::path& archivePath, const std::string& key) {
  const std::string archive = archivePath.string();
  const std::vector<Entry> entries = CollectEntries(folder);
  // Written beside the target and renamed into place, so a failed run leaves the old archive whole.
  const fs::path temporaryPath = archivePath.string() + ".partial";
  int errorCode = 0;
  zip_t* zip = zip_open(temporaryPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  if (zip == nullptr) return Fail(archive, "cannot create the archive", nullptr);
  for (const Entry& entry : entries) {
    zip_source_t* source = zip_source_file(zip, entry.file.c_str(), 0, -1);
    if (source == nullptr) return Fail(archive, "cannot read " + entry.file.string(), zip);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return Fail(archive, "cannot add " + entry.name + ": " + zip_strerror(zip), zip);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_file_set_encryption(zip, at, ZIP_EM_AES_256, key.c_str()) != 0 ||
        zip_file_set_mtime(zip, at, kFixedModificationTime, 0) != 0 ||
        zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9) != 0) {
      return Fail(archive, "cannot set up " + entry.name + ": " + zip_strerror(zip), zip);
    }
  }
  if (zip_close(zip) != 0) {
    const std::string reason = zip_strerror(zip);
    zip_discard(zip);
    return Fail(archive, "cannot write the archive: " + reason, nullptr);
  }
  std::error_code error;
  fs::rename(temporaryPath, archivePath, error);
  if (error) return Fail(archive, "cannot move the archive into place: " + error.message(), nullptr);
  std::printf("%s: %zu files\n", archive.c_str(), entries.size());
  return true;
}

// Opens the written archive with the key and compares every entry with its file.
bool VerifyArchive(const fs::path& folder, const fs::path& archivePath, const std::string& key) {
  const std::string archive = archivePath.string();
  int errorCode = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
  if (zip == nullptr) return Fail(archive, "the written archive does not open", nullptr);
  zip_set_default_password(zip, key.c_str());
  const std::vector<Entry> entries = CollectEntries(folder);
  if (zip_get_num_entries(zip, 0) != static_cast<zip_int64_t>(entries.size())) {
    return Fail(archive, "the written archive has the wrong number of entries", zip);
  }
  for (const Entry& entry : entries) {
    std::vector<char> expected;
    if (!ReadFile(entry.file, expected)) return Fail(archive, "cannot read " + entry.file.string(), zip);
    zip_file_t* file = zip_fopen(zip, entry.name.c_str(), 0);
    if (file == nullptr) return Fail(archive, "cannot open " + entry.name + ": " + zip_strerror(zip), zip);
    std::vector<char> actual(expected.size() + 1);
    zip_int64_t total = 0;
    zip_int64_t count = 0;
    while ((count = zip_fread(file, actual.data() + total, actual.size() - static_cast<std::size_t>(total))) > 0) {
      total += count;
      if (static_cast<std::size_t>(total) == actual.size()) break;
    }
    const bool readFailed = count < 0;
    zip_fclose(file);
    actual.resize(static_cast<std::size_t>(total));
    if (readFailed || actual != expected) return Fail(archive, entry.name + " does not read back intact", zip);
  }
  zip_discard(zip);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: FULGORAMA_ARCHIVE_KEY=... %s SOURCE_DIR OUTPUT_DIR [FOLDER...]\n"
                 "packs SOURCE_DIR/Data01 into OUTPUT_DIR/Data01.dat (and Data02, Data03, or the folders named)\n",
                 argv[0]);
    return 2;
  }
  const char* keyFromEnvironment = std::getenv("FULGORAMA_ARCHIVE_KEY");
  if (keyFromEnvironment == nullptr || keyFromEnvironment[0] == '\0') {
    std::fprintf(stderr, "pack_archives: set the archive key in the environment variable FULGORAMA_ARCHIVE_KEY\n");
    return 2;
  }
  const std::string key = keyFromEnvironment;
  // Zip times are local times: pack in UTC so the archive does not depend on where it was made.
  setenv("TZ", "UTC0", 1);
  tzset();
  const fs::path sourceDir = argv[1];
  const fs::path outputDir = argv[2];
  std::vector<std::string> folders;
  for (int i = 3; i < argc; ++i) folders.emplace_back(argv[i]);
  const bool foldersNamed = !folders.empty();
  if (!foldersNamed) folders.assign(std::begin(kDefaultFolders), std::end(kDefaultFolders));

  std::error_code error;
  fs::create_directories(outputDir, error);
  int packed = 0;
  bool ok = true;
  for (const std::string& name : folders) {
    const fs::path folder = sourceDir / name;
    if (!fs::is_directory(folder, error)) {
      // Without named folders, a missing one is simply not part of this data set.
      if (foldersNamed) {
        std::fprintf(stderr, "pack_archives: %s is not a folder\n", folder.c_str());
        ok = false;
      }
      continue;
    }
    const fs::path archivePath = outputDir / (name + ".dat");
    if (!WriteArchive(folder, archivePath, key) || !VerifyArchive(folder, archivePath, key)) {
      ok = false;
      continue;
    }
    ++packed;
  }
  if (packed == 0 && ok) {
    std::fprintf(stderr, "pack_archives: no data folder found in %s\n", sourceDir.c_str());
    return 1;
  }
  return ok ? 0 : 1;
}
