#include "world/map_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh folder with an empty Map/ beside it, the way the game finds its maps.
class MapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(folder_.Path());
    fs::create_directory("Map");
    FillLayers(-7);
  }
  void TearDown() override { fs::current_path(previous_); }

  static void FillLayers(int value) {
    for (int x = 0; x < kLayerCells; ++x) {
      for (int y = 0; y < kLayerCells; ++y) {
        FloorLayer[x][y] = WallLayerA[x][y] = WallLayerB[x][y] = ObjectLayer[x][y] = value;
      }
    }
  }

  static void PutCell(std::vector<unsigned char>& bytes, long offset, int x, int y, int32_t value) {
    const long at = offset + 4L * (kMapCells * y + x);
    if (at + 4 > static_cast<long>(bytes.size())) return;
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * byte));
  }

  // A different value in every cell of every layer, so that any mix-up of offsets, rows, columns
  // or layers shows.
  static int32_t Pattern(int layer, int x, int y) { return layer * 1000000 + 1000 * y + x + 1; }

  static std::vector<unsigned char> PatternFile(long size) {
    std::vector<unsigned char> bytes(size, 0xAB);  // the unread stretches hold anything
    const long offsets[4] = {kFloorLayerOffset, kWallLayerAOffset, kWallLayerBOffset, kObjectLayerOffset};
    for (int layer = 0; layer < 4; ++layer) {
      for (int y = 0; y < kMapCells; ++y) {
        for (int x = 0; x < kMapCells; ++x) PutCell(bytes, offsets[layer], x, y, Pattern(layer, x, y));
      }
    }
    return bytes;
  }

  static void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  TemporaryFolder folder_{"map"};
  fs::path previous_;
};

TEST_F(MapFileTest, FileNameCarriesTheMapNumber) {
  char name[64];
  MapFileName(2, name, sizeof name);
  EXPECT_STREQ(name, "Map/MapData_002.dat");
  MapFileName(12, name, sizeof name);
  EXPECT_STREQ(name, "Map/MapData_0012.dat");
}

TEST_F(MapFileTest, EveryCellOfEveryLayerLandsAtItsPlace) {
  WriteFile("Map/MapData_002.dat", PatternFile(kFullMapFileBytes + 100));
  testing::internal::CaptureStdout();
  LoadMap(2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  int (*layers[4])[kLayerCells] = {FloorLayer, WallLayerA, WallLayerB, ObjectLayer};
  for (int layer = 0; layer < 4; ++layer) {
    int wrong = 0;
    for (int y = 0; y < kMapCells; ++y) {
      for (int x = 0; x < kMapCells; ++x) wrong += layers[layer][x][y] != Pattern(layer, x, y);
    }
    EXPECT_EQ(wrong, 0) << "layer " << layer;
    // The extra column and row are never loaded.
    for (int i = 0; i < kLayerCells; ++i) {
      EXPECT_EQ(layers[layer][239][i], -7);
      EXPECT_EQ(layers[layer][i][239], -7);
    }
  }
  EXPECT_EQ(FloorLayer[5][2], Pattern(0, 5, 2));  // read from 10001 + 4 * (239 * 2 + 5)
}

TEST_F(MapFileTest, OnlyTheFloorTurnsZeroIntoOne) {
  std::vector<unsigned char> bytes(kFullMapFileBytes, 0);
  PutCell(bytes, kWallLayerAOffset, 3, 4, -5);
  PutCell(bytes, kObjectLayerOffset, 6, 7, 2);
  WriteFile("Map/MapData_003.dat", bytes);
  LoadMap(3);
  EXPECT_EQ(FloorLayer[0][0], 1);
  EXPECT_EQ(FloorLayer[238][238], 1);
  EXPECT_EQ(WallLayerA[0][0], 0);
  EXPECT_EQ(WallLayerA[3][4], -5);  // loaded unchanged, even when no block can come of it
  EXPECT_EQ(WallLayerB[0][0], 0);
  EXPECT_EQ(ObjectLayer[6][7], 2);
  EXPECT_EQ(ObjectLayer[0][0], 0);
}

TEST_F(MapFileTest, MissingMapIsCreatedBlankAndReadBackAsFloorOne) {
  LoadMap(9);
  const std::vector<unsigned char> bytes = ReadFile("Map/MapData_009.dat");
  ASSERT_EQ(static_cast<long>(bytes.size()), kBlankMapFileBytes);
  for (long i = 0; i < kFloorLayerOffset; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  for (long i = kFloorLayerOffset; i < kBlankMapFileBytes; i += 4) {
    ASSERT_EQ(bytes[i], 1);
    ASSERT_EQ(bytes[i + 1] | bytes[i + 2] | bytes[i + 3], 0);
  }
  EXPECT_EQ(FloorLayer[0][0], 1);
  EXPECT_EQ(FloorLayer[238][238], 1);
  EXPECT_EQ(FloorLayer[239][0], -7);
  EXPECT_EQ(WallLayerA[10][10], -7);  // creating a map changes only the floor
  EXPECT_EQ(ObjectLayer[10][10], -7);

  // Read back, the blank file is a map of floor 1 with no walls and no objects.
  testing::internal::CaptureStdout();
  LoadMap(9);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(FloorLayer[100][100], 1);
  EXPECT_EQ(WallLayerA[10][10], 0);
  EXPECT_EQ(ObjectLayer[10][10], 0);
  EXPECT_EQ(static_cast<long>(fs::file_size("Map/MapData_009.dat")), kBlankMapFileBytes);
}

TEST_F(MapFileTest, ShortFileIsReportedReadAsFarAsItGoesAndLeftAlone) {
  // The file ends in the middle of the first wall layer, and in the middle of one of its cells.
  const long size = kWallLayerAOffset + 4L * (kMapCells * 3 + 10) + 2;
  const std::vector<unsigned char> bytes = PatternFile(size);
  WriteFile("Map/MapData_004.dat", bytes);

  testing::internal::CaptureStdout();
  LoadMap(4);
  const std::string message = testing::internal::GetCapturedStdout();
  EXPECT_NE(message.find("Map/MapData_004.dat"), std::string::npos) << message;
  EXPECT_NE(message.find(std::to_string(size)), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

  EXPECT_EQ(FloorLayer[238][238], Pattern(0, 238, 238));
  EXPECT_EQ(WallLayerA[9][3], Pattern(1, 9, 3));
  EXPECT_EQ(WallLayerA[10][3], 0);  // its last two bytes are missing
  EXPECT_EQ(WallLayerA[0][4], 0);
  EXPECT_EQ(WallLayerB[0][0], 0);
  EXPECT_EQ(ObjectLayer[0][0], 0);
  EXPECT_EQ(ReadFile("Map/MapData_004.dat"), bytes);
}

TEST_F(MapFileTest, FileEndingInsideTheFloorGivesFloorOneBeyondItsEnd) {
  WriteFile("Map/MapData_005.dat", PatternFile(kFloorLayerOffset + 4L * 100));
  testing::internal::CaptureStdout();
  LoadMap(5);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(FloorLayer[99][0], Pattern(0, 99, 0));
  EXPECT_EQ(FloorLayer[100][0], 1);
  EXPECT_EQ(FloorLayer[0][1], 1);
}

TEST_F(MapFileTest, NeitherReadableNorCreatableKeepsTheLayersAndSaysSo) {
  fs::remove("Map");
  testing::internal::CaptureStdout();
  LoadMap(2);
  // The terminal gets the message in UTF-8, then a line break.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ファイルオープンエラー\n");
  EXPECT_EQ(FloorLayer[0][0], -7);
  EXPECT_EQ(WallLayerB[5][5], -7);
  EXPECT_FALSE(fs::exists("Map"));
}

// A pipe, a folder or a link to nowhere in place of the map: nothing is read from it (a pipe
// would hold the game up for good), nothing is made through it, and the layers stay as they were.
TEST_F(MapFileTest, WhatIsNoPlainFileIsNeitherReadNorReplaced) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"folder", [](const std::string& path) { fs::create_directory(path); }},
      {"link to nowhere", [](const std::string& path) { fs::create_symlink("elsewhere.dat", path); }},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    fs::remove("Map/MapData_002.dat");
    entry.make("Map/MapData_002.dat");
    FillLayers(-7);
    testing::internal::CaptureStdout();
    LoadMap(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ファイルオープンエラー\n");
    EXPECT_EQ(FloorLayer[0][0], -7);
    EXPECT_EQ(WallLayerA[5][5], -7);
    EXPECT_FALSE(fs::exists("Map/elsewhere.dat")) << "the link was followed";
  }
}

// A file far longer than a map (sparse, so it costs nothing here) is read as far as the map goes.
TEST_F(MapFileTest, AHugeFileIsReadOnlyAsFarAsTheMapGoes) {
  WriteFile("Map/MapData_003.dat", PatternFile(kFullMapFileBytes));
  ASSERT_EQ(truncate("Map/MapData_003.dat", 100LL * 1024 * 1024 * 1024), 0);
  testing::internal::CaptureStdout();
  LoadMap(3);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(FloorLayer[238][238], Pattern(0, 238, 238));
  EXPECT_EQ(ObjectLayer[238][238], Pattern(3, 238, 238));
}

// A blank map that cannot be written whole (the disk is full) is not left cut short, where it
// would read back as a damaged map: it is removed, said once, and played from memory.
TEST_F(MapFileTest, ABlankMapThatCannotBeWrittenIsRemovedAndSaysSo) {
  std::string message;
  {
    const FileSizeLimit fullDisk(100000);
    testing::internal::CaptureStdout();
    LoadMap(6);
    message = testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(message,
            "Map/MapData_006.dat cannot be written (File too large); the blank map is played without being kept\n");
  EXPECT_FALSE(fs::exists("Map/MapData_006.dat"));
  EXPECT_EQ(FloorLayer[0][0], 1);
  EXPECT_EQ(FloorLayer[238][238], 1);
  EXPECT_EQ(WallLayerA[10][10], -7);
}

}  // namespace
