// A data archive (Data01.dat, a zip whose entries may be AES encrypted) through the platform's
// archive reader. The first byte picks the key the reader is given: none, the right one (the one
// the seed archives were packed with) or a wrong one; the rest is the archive file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "platform/platform_internal.h"

namespace {

// The key the seed corpus was packed with: a test key, not the game's.
constexpr const char* kSeedKey = "fuzzingseedarchives";
constexpr const char* kWrongKey = "notthekeyofthesezip";

constexpr const char* kEntries[] = {
    "Data01/SKWD_Bullet.bmp", "Data01/FLGR_Title.bmp", "Data01/sub/inner.bmp", "Data01/missing.bmp",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzFolder();
  unsetenv("FULGORAMA_ARCHIVE_KEY");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int keyChoice = data[0] % 3;
  WriteFuzzFile("Data01.dat", data + 1, size - 1);
  ConfigureArchives(true, "dat", keyChoice == 0 ? "" : (keyChoice == 1 ? kSeedKey : kWrongKey));
  for (const char* entry : kEntries) {
    std::vector<unsigned char> bytes;
    if (!ReadDataFile(entry, kMusicFile, bytes)) ReportUnreadableDataFile(entry);
  }
  CloseArchives();
  return 0;
}
