// The cut table that both the loader and the picture generator read.
#include "assets/image_cuts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets/image_table.h"

namespace {

// Sheet -1 marks a slot that no cut fills.
struct SlotCell {
  int sheet = -1;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Every slot the table fills, with the cell it comes from; fails the test on a slot filled twice.
std::vector<SlotCell> CellsBySlot() {
  // One entry per image-table slot. A slot outside the table fails the test and is skipped, so the
  // index never overruns `cells`.
  std::vector<SlotCell> cells(kImageTableSize);
  for (const ImageCut& cut : kImageCuts) {
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      EXPECT_GE(place.slot, 0);
      EXPECT_LT(place.slot, kImageTableSize);
      if (place.slot < 0 || place.slot >= kImageTableSize) continue;
      // A second cut landing on an already-filled slot fails here, but the later cut still
      // overwrites it.
      EXPECT_EQ(cells[place.slot].sheet, -1) << "slot " << place.slot << " is cut twice";
      cells[place.slot] = {cut.sheet, place.x, place.y, cut.width, cut.height};
    }
  }
  return cells;
}

// One slot's expected source: its sheet, the top-left corner of its cell in pixels, and the cell
// size.
struct ExpectedCut {
  int slot;
  int sheet;
  int x;
  int y;
  int width;
  int height;
};

// The first and last slot of every group, and the single pictures, as the layout of the sheets gives them.
constexpr ExpectedCut kExpectedCuts[] = {
    {111, Sheet::FaceIcon01, 0, 80, 80, 80},      {121, Sheet::FaceIcon01, 0, 160, 80, 80},
    {141, Sheet::FaceIcon01, 0, 320, 80, 80},     {151, Sheet::FaceIcon02, 0, 0, 80, 80},
    {221, Sheet::FaceIcon02, 0, 560, 80, 80},     {401, Sheet::CharSystem, 0, 0, 32, 32},
    {408, Sheet::CharSystem, 224, 0, 32, 32},     {409, Sheet::CharSystem, 256, 0, 32, 32},
    {70, Sheet::System01, 256, 0, 32, 64},        {79, Sheet::System01, 544, 0, 32, 64},
    {1001, Sheet::Bullet, 0, 0, 32, 32},          {1003, Sheet::Bullet, 64, 0, 32, 32},
    {1004, Sheet::Bullet, 96, 0, 32, 32},         {1005, Sheet::Bullet, 128, 0, 32, 32},
    {1012, Sheet::Bullet, 32, 32, 32, 32},        {1101, Sheet::Effect01, 0, 0, 96, 96},
    {1106, Sheet::Effect01, 480, 0, 96, 96},      {1107, Sheet::Effect01, 0, 96, 96, 96},
    {1131, Sheet::Effect03, 0, 0, 64, 64},        {1134, Sheet::Effect03, 192, 0, 64, 64},
    {1141, Sheet::Effect03, 0, 64, 128, 128},     {1145, Sheet::Effect03, 512, 64, 128, 128},
    {1146, Sheet::Effect03, 0, 192, 128, 128},    {2041, Sheet::Enemy01, 0, 288, 32, 48},
    {2049, Sheet::Enemy01, 96, 336, 32, 48},      {2054, Sheet::Enemy01, 96, 384, 32, 48},
    {4001, Sheet::OrbwalkMap, 0, 0, 32, 32},      {4096, Sheet::OrbwalkMap, 160, 480, 32, 32},
    {4097, Sheet::OrbwalkMap, 96, 0, 32, 32},     {4192, Sheet::OrbwalkMap, 256, 480, 32, 32},
    {4193, Sheet::SkwdMap, 0, 0, 32, 32},         {4384, Sheet::SkwdMap, 256, 480, 32, 32},
    {6001, Sheet::Ozelle, 0, 0, 64, 80},          {6024, Sheet::Ozelle, 192, 320, 64, 80},
    {6101, Sheet::Brisa, 0, 0, 64, 80},           {6416, Sheet::Odile, 0, 240, 64, 80},
    {6724, Sheet::Quenby, 192, 320, 64, 80},      {2, Sheet::Title, 0, 0, 640, 480},
    {3, Sheet::TitleBack, 0, 0, 256, 256},        {12, Sheet::System04, 0, 0, 100, 16},
    {16, Sheet::System02, 96, 0, 32, 64},         {17, Sheet::System02, 128, 0, 16, 16},
    {18, Sheet::System02, 0, 96, 128, 32},        {21, Sheet::System02, 128, 16, 16, 16},
    {22, Sheet::System01, 0, 128, 480, 128},      {23, Sheet::System01, 48, 48, 32, 32},
    {24, Sheet::System01, 192, 64, 32, 32},       {39, Sheet::System01, 192, 288, 32, 32},
    {311, Sheet::Strings, 128, 0, 608, 64},       {312, Sheet::Strings, 128, 64, 384, 64},
    {313, Sheet::Strings, 128, 128, 352, 64},     {351, Sheet::System01, 0, 416, 32, 32},
    {3001, Sheet::Object, 0, 0, 128, 128},        {3002, Sheet::Object, 0, 128, 32, 48},
    {3003, Sheet::Object, 32, 128, 64, 64},       {3004, Sheet::Enemy01, 192, 0, 64, 64},
    {3005, Sheet::Enemy01, 192, 64, 64, 64},      {3006, Sheet::Enemy01, 192, 128, 64, 96},
};

TEST(ImageCuts, SlotsComeFromTheirSheetCells) {
  const std::vector<SlotCell> cells = CellsBySlot();
  for (const ExpectedCut& expected : kExpectedCuts) {
    SCOPED_TRACE("slot " + std::to_string(expected.slot));
    const SlotCell& cell = cells[expected.slot];
    EXPECT_EQ(cell.sheet, expected.sheet);
    EXPECT_EQ(cell.x, expected.x);
    EXPECT_EQ(cell.y, expected.y);
    EXPECT_EQ(cell.width, expected.width);
    EXPECT_EQ(cell.height, expected.height);
  }
}

TEST(ImageCuts, GroupsHaveTheirSizesAndNothingElseIsFilled) {
  const std::vector<SlotCell> cells = CellsBySlot();
  // The single pictures, 30 in all, are listed one by one; the loops below add the groups.
  // Together they total 30 + 8 + 8 + 10 + 7 + 4 + 6 + 12 + 384 + 160 = 629 slots, the same count
  // the loading test fills.
  std::set<int> expected = {2, 3, 12, 16, 17, 18, 21, 22, 23, 24, 39, 311, 312, 313, 351, 409, 1001, 1003,
                            1004, 1005, 1012, 111, 121, 141, 3001, 3002, 3003, 3004, 3005, 3006};
  // Eight faces, placed 10 slots apart: 151, 161, up to 221.
  for (int k = 0; k <= 7; ++k) expected.insert(151 + 10 * k);
  for (int i = 1; i <= 8; ++i) expected.insert(400 + i);
  for (int k = 0; k <= 9; ++k) expected.insert(70 + k);
  for (int k = 0; k <= 6; ++k) expected.insert(1101 + k);
  for (int k = 0; k <= 3; ++k) expected.insert(1131 + k);
  for (int k = 0; k <= 5; ++k) expected.insert(1141 + k);
  for (int r = 0; r <= 2; ++r) {
    // Three rows of four frames, with rows starting 5 slots apart, so 2045 and 2050 stay empty.
    for (int j = 0; j <= 3; ++j) expected.insert(2041 + 5 * r + j);
  }
  for (int v = 1; v <= 384; ++v) expected.insert(4000 + v);
  for (int h = 1; h <= 8; ++h) {
    for (int r = 0; r <= 4; ++r) {
      // Eight figures placed 100 slots apart, each with 5 rows of 4 frames, which leaves every
      // fifth slot empty.
      for (int j = 0; j <= 3; ++j) expected.insert(6001 + 100 * (h - 1) + 5 * r + j);
    }
  }
  for (int slot = 0; slot < kImageTableSize; ++slot) {
    // The check runs both ways: every expected slot is filled, and no other slot is.
    EXPECT_EQ(cells[slot].sheet != -1, expected.count(slot) == 1) << "slot " << slot;
  }
  EXPECT_EQ(cells[0].sheet, -1);
  // Slot 400 sits just below the 401 to 408 group and stays empty.
  EXPECT_EQ(cells[400].sheet, -1);
}

TEST(ImageCuts, TileBlocksOverlapByThreeColumns) {
  const std::vector<SlotCell> cells = CellsBySlot();
  // Map tiles come in blocks of 16 rows by 6 columns, 96 slots each, starting at 4001, 4097, 4193
  // and 4289. Columns 3 to 5 of one block are the same cells as columns 0 to 2 of the next. For
  // example, 4004 (row 0, column 3) and 4097 both sit at x 96, y 0.
  for (int row = 0; row < 16; ++row) {
    for (int column = 3; column < 6; ++column) {
      const SlotCell& left = cells[4001 + 6 * row + column];
      const SlotCell& right = cells[4097 + 6 * row + column - 3];
      EXPECT_EQ(left.x, right.x);
      EXPECT_EQ(left.y, right.y);
      const SlotCell& secondLeft = cells[4193 + 6 * row + column];
      const SlotCell& secondRight = cells[4289 + 6 * row + column - 3];
      EXPECT_EQ(secondLeft.x, secondRight.x);
      EXPECT_EQ(secondLeft.y, secondRight.y);
    }
  }
}

TEST(ImageCuts, SheetPathsNameTheDataFolderAndBrisasOddSheet) {
  for (const char* path : kSheetPaths) {
    const std::string name = path;
    // `rfind(prefix, 0) == 0` is true only when the name starts with the prefix.
    EXPECT_EQ(name.rfind("Data01/", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".bmp") << name;
  }
  // Brisa's sheet carries Char02 in its name, while the other two heroines checked here use
  // Char01.
  EXPECT_STREQ(kSheetPaths[Sheet::Brisa], "Data01/FLGR_Char02_Brisa.bmp");
  EXPECT_STREQ(kSheetPaths[Sheet::Ozelle], "Data01/FLGR_Char01_Ozelle.bmp");
  EXPECT_STREQ(kSheetPaths[Sheet::Quenby], "Data01/FLGR_Char01_Quenby.bmp");
}

}  // namespace
