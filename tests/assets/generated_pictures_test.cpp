// The pictures the build paints into the data folder: present, large enough for every cut, with
// content in every cell, keyed cleanly, and the same bytes on every run of the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/image_cuts.h"
#include "support/temp_folder.h"

namespace {

// Both paths are fixed at compile time from the build folder: the data the build painted, and the
// generator that the last test runs again.
const std::string kDataFolder = FULGORAMA_BINARY_DIR "/data";
const std::string kGenerator = FULGORAMA_BINARY_DIR "/tools/datagen_images/datagen_images";

// Reads the whole file. A missing file yields no bytes, which ReadPicture reports through its
// 54-byte minimum.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Assembles `size` bytes, lowest first; for example, bytes 0x40 0x01 give 320. The caller must
// keep `offset + size` inside `bytes`.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

// A 24-bit uncompressed BMP as SDL_LoadBMP reads it: bottom-up rows of blue, green, red.
struct Picture {
  int width = 0;
  int height = 0;
  // Three bytes per pixel in red, green, blue order; row y starts at byte `y * width * 3`.
  std::vector<std::uint8_t> rgb;  // top-down

  // Only exact pure green (0, 255, 0) counts as key, the same colour the loader passes to
  // SetColorKey; a nearly green pixel is opaque.
  bool IsKey(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return p[0] == 0 && p[1] == 255 && p[2] == 0;
  }
  const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

::testing::AssertionResult ReadPicture(const std::string& path, Picture& picture) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  // 54 bytes is the 14-byte file header plus the 40-byte info header, the least a BMP with pixel
  // data can hold.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
    return ::testing::AssertionFailure() << path << " is missing or not a BMP";
  }
  // Header fields: pixel data offset at 10, width at 18, height at 22, bits per pixel at 28,
  // compression at 30. A negative height, which marks a top-down file, turns negative after the
  // cast to int and is refused.
  const std::uint32_t offset = Little(bytes, 10, 4);
  picture.width = static_cast<int>(Little(bytes, 18, 4));
  picture.height = static_cast<int>(Little(bytes, 22, 4));
  if (Little(bytes, 28, 2) != 24 || Little(bytes, 30, 4) != 0 || picture.width <= 0 || picture.height <= 0) {
    return ::testing::AssertionFailure() << path << " is not an uncompressed bottom-up 24-bit BMP";
  }
  // Each row is padded to a multiple of 4 bytes; a width of 5 gives 15 bytes, rounded up to 16.
  const size_t rowSize = (static_cast<size_t>(picture.width) * 3 + 3) & ~size_t{3};
  if (bytes.size() < offset + rowSize * picture.height) {
    return ::testing::AssertionFailure() << path << " is truncated";
  }
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    // The file stores the bottom row first, so picture row y comes from file row `height - 1 - y`.
    const size_t row = offset + rowSize * (picture.height - 1 - y);
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
      // Swaps the file's blue, green, red order into the red, green, blue order that IsKey and
      // LooksKeyTinted expect.
      p[0] = bytes[row + 3 * x + 2];
      p[1] = bytes[row + 3 * x + 1];
      p[2] = bytes[row + 3 * x];
    }
  }
  return ::testing::AssertionSuccess();
}

// An opaque pixel that was blended toward the key: far greener than it is red or blue.
bool LooksKeyTinted(const std::uint8_t* p) {
  // For example, (40, 200, 60) gives 200 - 60 = 140 and counts as tinted. Callers skip exact key
  // pixels before asking.
  const int greenExcess = p[1] - std::max(p[0], p[2]);
  return greenExcess >= 100;
}

class GeneratedPictures : public ::testing::Test {
 protected:
  // Each sheet is read once for the whole suite. `loaded_` records success per sheet so that each
  // test asserts on it before using a Picture that may be empty.
  static void SetUpTestSuite() {
    sheets_.resize(Sheet::Count);
    for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
      loaded_.push_back(ReadPicture(kDataFolder + "/" + kSheetPaths[sheet], sheets_[sheet]) ? 1 : 0);
    }
  }
  static std::vector<Picture> sheets_;
  static std::vector<int> loaded_;
};
std::vector<Picture> GeneratedPictures::sheets_;
std::vector<int> GeneratedPictures::loaded_;

TEST_F(GeneratedPictures, EverySheetHoldsEveryCellWithContent) {
  for (int sheet = 0; sheet < Sheet::Count; ++sheet) ASSERT_TRUE(loaded_[sheet]) << kSheetPaths[sheet];
  for (const ImageCut& cut : kImageCuts) {
    const Picture& sheet = sheets_[cut.sheet];
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      SCOPED_TRACE("slot " + std::to_string(place.slot));
      // The cell must lie inside its sheet, or the pixel scan below would read past `rgb`.
      ASSERT_LE(place.x + cut.width, sheet.width);
      ASSERT_LE(place.y + cut.height, sheet.height);
      // For a 32 x 32 cell the floor is 1024 / 24 = 42 opaque pixels, using integer division.
      int opaque = 0;
      for (int y = place.y; y < place.y + cut.height; ++y) {
        for (int x = place.x; x < place.x + cut.width; ++x) opaque += sheet.IsKey(x, y) ? 0 : 1;
      }
      // Even the thinnest picture (a spark, a bullet) covers a fair part of its cell.
      EXPECT_GE(opaque, cut.width * cut.height / 24);
    }
  }
}

TEST_F(GeneratedPictures, NoGreenFringeAlongTransparentEdges) {
  for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
    ASSERT_TRUE(loaded_[sheet]) << kSheetPaths[sheet];
    const Picture& picture = sheets_[sheet];
    int fringe = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.IsKey(x, y)) continue;
        bool besideKey = false;
        // Only the four edge neighbours are checked; for pixels on the sheet border, neighbours
        // off the sheet are skipped.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height && picture.IsKey(nx, ny)) besideKey = true;
        }
        if (besideKey && LooksKeyTinted(picture.At(x, y))) ++fringe;
      }
    }
    EXPECT_EQ(fringe, 0) << kSheetPaths[sheet];
  }
}

TEST_F(GeneratedPictures, TilesFacesAndBackgroundsAreSolid) {
  // Floors, faces, the background tile, the flash and the panels are drawn whole: a key pixel in
  // them would be a hole.
  const int solidSlots[] = {3, 23, 39, 351, 12, 17, 21, 111, 121, 141, 151, 221};
  std::vector<int> slots(std::begin(solidSlots), std::end(solidSlots));
  // Adds all 384 map tile slots, 4001 to 4384, to the fixed list.
  for (int v = 1; v <= 384; ++v) slots.push_back(4000 + v);
  for (const ImageCut& cut : kImageCuts) {
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      // Only cells whose slot is in the list are checked; the others may hold key pixels freely.
      if (std::find(slots.begin(), slots.end(), place.slot) == slots.end()) continue;
      ASSERT_TRUE(loaded_[cut.sheet]);
      const Picture& sheet = sheets_[cut.sheet];
      int holes = 0;
      for (int y = place.y; y < place.y + cut.height; ++y) {
        for (int x = place.x; x < place.x + cut.width; ++x) holes += sheet.IsKey(x, y) ? 1 : 0;
      }
      EXPECT_EQ(holes, 0) << "slot " << place.slot;
    }
  }
}

TEST_F(GeneratedPictures, SpritesAreKeyedAroundTheirFigures) {
  // A walking frame, a trooper, an explosion and a banner have transparent corners, so the world
  // shows around them.
  for (int slot : {6001, 6724, 2041, 1101, 1146, 312, 3001, 24}) {
    for (const ImageCut& cut : kImageCuts) {
      for (int index = 0; index < cut.count; ++index) {
        const CellPlace place = PlaceOfCell(cut, index);
        if (place.slot != slot) continue;
        ASSERT_TRUE(loaded_[cut.sheet]);
        const Picture& sheet = sheets_[cut.sheet];
        // Only the top-left and bottom-right pixels of each cell are checked.
        EXPECT_TRUE(sheet.IsKey(place.x, place.y)) << "slot " << slot;
        EXPECT_TRUE(sheet.IsKey(place.x + cut.width - 1, place.y + cut.height - 1)) << "slot " << slot;
      }
    }
  }
}

TEST(GeneratedFiles, WindowIconAndEmptySaveFile) {
  Picture icon;
  ASSERT_TRUE(ReadPicture(kDataFolder + "/icon.bmp", icon));
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  const std::vector<std::uint8_t> save = ReadBytes(kDataFolder + "/save_data.dat");
  ASSERT_GE(save.size(), 34u);
  // Bytes 4 to 7, read as one little-endian value, must be zero; the 34-byte assertion above keeps
  // this read in bounds.
  EXPECT_EQ(Little(save, 4, 4), 0u) << "a fresh save file holds no key assignment";
}

TEST(GeneratedFiles, GeneratorWritesTheSameBytesEveryRun) {
  const TemporaryFolder scratch("images_test");
  const std::string first = scratch / "first";
  const std::string second = scratch / "second";
  // The generator runs twice into separate folders; a nonzero result from `std::system` means it
  // failed or could not start.
  ASSERT_EQ(std::system((kGenerator + " " + first).c_str()), 0);
  ASSERT_EQ(std::system((kGenerator + " " + second).c_str()), 0);
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(first)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = std::filesystem::relative(entry.path(), first);
    // Each file of the first run is compared with the file at the same relative path from the
    // second run. A file missing from the second run reads as empty, so the comparison fails.
    EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes((std::filesystem::path(second) / relative).string()))
        << relative;
    // The build's own save file may hold a key assignment by now; the pictures must match.
    if (relative != "save_data.dat") {
      EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes(kDataFolder + "/" + relative.string())) << relative;
    }
    ++compared;
  }
  EXPECT_EQ(compared, Sheet::Count + 2);  // the sheets, the icon and the save file
}

}  // namespace
