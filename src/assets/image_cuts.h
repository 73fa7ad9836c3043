// Which picture file each image slot is cut from, and where. The loader and the data tools read
// this one table, so the game and the pictures the tools check can never disagree.
#pragma once

namespace Sheet {
constexpr int System01 = 0;
constexpr int System02 = 1;
constexpr int System04 = 2;
constexpr int Title = 3;
constexpr int TitleBack = 4;
constexpr int Strings = 5;
constexpr int FaceIcon01 = 6;
constexpr int FaceIcon02 = 7;
constexpr int CharSystem = 8;
constexpr int Bullet = 9;
constexpr int Effect01 = 10;
constexpr int Effect03 = 11;
constexpr int Enemy01 = 12;
constexpr int Object = 13;
constexpr int OrbwalkMap = 14;
constexpr int SkwdMap = 15;
constexpr int Ozelle = 16;
constexpr int Brisa = 17;
constexpr int Tansy = 18;
constexpr int Perrin = 19;
constexpr int Odile = 20;
constexpr int Corvina = 21;
constexpr int Pipa = 22;
constexpr int Quenby = 23;
constexpr int Count = 24;
}  // namespace Sheet

// Paths as the game opens them, indexed by Sheet. Brisa's sheet really is "Char02".
constexpr const char* kSheetPaths[Sheet::Count] = {
    "Data01/SKWD_System01.bmp",
    "Data01/SKWD_System02.bmp",
    "Data01/SKWD_System04.bmp",
    "Data01/FLGR_Title.bmp",
    "Data01/SKWD_TitleBack.bmp",
    "Data01/FLGR_strings.bmp",
    "Data01/SKWD_FaceIcon01.bmp",
    "Data01/SKWD_FaceIcon02.bmp",
    "Data01/FLGR_Char00_System.bmp",
    "Data01/SKWD_Bullet.bmp",
    "Data01/SKWD_Effect01.bmp",
    "Data01/SKWD_Effect03.bmp",
    "Data01/FLGR_Enemy01.bmp",
    "Data01/SKWD_Object.bmp",
    "Data01/ORBWALK_MAP01.bmp",
    "Data01/SKWD_Map01.bmp",
    "Data01/FLGR_Char01_Ozelle.bmp",
    "Data01/FLGR_Char02_Brisa.bmp",
    "Data01/FLGR_Char01_Tansy.bmp",
    "Data01/FLGR_Char01_Perrin.bmp",
    "Data01/FLGR_Char01_Odile.bmp",
    "Data01/FLGR_Char01_Corvina.bmp",
    "Data01/FLGR_Char01_Pipa.bmp",
    "Data01/FLGR_Char01_Quenby.bmp",
};

// One rule fills `count` slots from equal cells laid out `perRow` to a sheet row, starting at
// (x, y). Cell i sits at (x + width * (i mod perRow), y + height * (i / perRow)) and fills slot
// firstSlot + (i mod perRow) + rowSlotStep * (i / perRow).
struct ImageCut {
  int sheet;
  int firstSlot;
  int count;
  int perRow;
  int rowSlotStep;
  int x;
  int y;
  int width;
  int height;
};

constexpr ImageCut kImageCuts[] = {
    // sheet             first  count perRow rowStep   x    y   width height
    // Faces of the story characters: shrine keeper, host, reporter.
    {Sheet::FaceIcon01,   111,    1,    1,     0,      0,   80,   80,   80},
    {Sheet::FaceIcon01,   121,    1,    1,     0,      0,  160,   80,   80},
    {Sheet::FaceIcon01,   141,    1,    1,     0,      0,  320,   80,   80},
    // Faces of the eight heroines, 151, 161, ... 221.
    {Sheet::FaceIcon02,   151,    8,    1,    10,      0,    0,   80,   80},
    // Small heroine icons 401..408 and the knocked-out mark.
    {Sheet::CharSystem,   401,    8,    8,     0,      0,    0,   32,   32},
    {Sheet::CharSystem,   409,    1,    1,     0,    256,    0,   32,   32},
    // Clock digits 0..9.
    {Sheet::System01,      70,   10,   10,     0,    256,    0,   32,   64},
    // Player shots 1001, 1003, 1005 and the gun flash 1004; the enemy bullet.
    {Sheet::Bullet,      1001,    1,    1,     0,      0,    0,   32,   32},
    {Sheet::Bullet,      1003,    3,    3,     0,     64,    0,   32,   32},
    {Sheet::Bullet,      1012,    1,    1,     0,     32,   32,   32,   32},
    // Explosion, hit spark and trooper explosion frames.
    {Sheet::Effect01,    1101,    7,    6,     6,      0,    0,   96,   96},
    {Sheet::Effect03,    1131,    4,    4,     0,      0,    0,   64,   64},
    {Sheet::Effect03,    1141,    6,    5,     5,      0,   64,  128,  128},
    // Trooper walking frames: rows down, left, up.
    {Sheet::Enemy01,     2041,   12,    4,     5,      0,  288,   32,   48},
    // Floor tiles: each tile sheet as two overlapping blocks of six columns.
    {Sheet::OrbwalkMap,  4001,   96,    6,     6,      0,    0,   32,   32},
    {Sheet::OrbwalkMap,  4097,   96,    6,     6,     96,    0,   32,   32},
    {Sheet::SkwdMap,     4193,   96,    6,     6,      0,    0,   32,   32},
    {Sheet::SkwdMap,     4289,   96,    6,     6,     96,    0,   32,   32},
    // Heroine walking frames: rows down, down-left, left, up-left, up.
    {Sheet::Ozelle,      6001,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Brisa,       6101,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Tansy,       6201,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Perrin,      6301,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Odile,       6401,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Corvina,     6501,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Pipa,        6601,   20,    4,     5,      0,    0,   64,   80},
    {Sheet::Quenby,      6701,   20,    4,     5,      0,    0,   64,   80},
    // Single pictures.
    {Sheet::Title,          2,    1,    1,     0,      0,    0,  640,  480},  // title picture
    {Sheet::TitleBack,      3,    1,    1,     0,      0,    0,  256,  256},  // title background tile
    {Sheet::System04,      12,    1,    1,     0,      0,    0,  100,   16},  // hit-point bar fill
    {Sheet::System02,      16,    1,    1,     0,     96,    0,   32,   64},  // gauge frame
    {Sheet::System02,      17,    1,    1,     0,    128,    0,   16,   16},  // gauge fill
    {Sheet::System02,      18,    1,    1,     0,      0,   96,  128,   32},  // hit-point bar frame
    {Sheet::System02,      21,    1,    1,     0,    128,   16,   16,   16},  // gauge fill, second colour
    {Sheet::System01,      22,    1,    1,     0,      0,  128,  480,  128},  // dialogue window
    {Sheet::System01,      23,    1,    1,     0,     48,   48,   32,   32},  // window panel
    {Sheet::System01,      24,    1,    1,     0,    192,   64,   32,   32},  // menu cursor
    {Sheet::System01,      39,    1,    1,     0,    192,  288,   32,   32},  // continue-prompt panel
    {Sheet::Strings,      311,    1,    1,     0,    128,    0,  608,   64},  // banner two
    {Sheet::Strings,      312,    1,    1,     0,    128,   64,  384,   64},  // banner one
    {Sheet::Strings,      313,    1,    1,     0,    128,  128,  352,   64},  // stage-clear picture
    {Sheet::System01,     351,    1,    1,     0,      0,  416,   32,   32},  // full-screen fill
    {Sheet::Object,      3001,    1,    1,     0,      0,    0,  128,  128},  // hive
    {Sheet::Object,      3002,    1,    1,     0,      0,  128,   32,   48},  // spawner
    {Sheet::Object,      3003,    1,    1,     0,     32,  128,   64,   64},  // spawner glow
    {Sheet::Enemy01,     3004,    1,    1,     0,    192,    0,   64,   64},  // lock tower
    {Sheet::Enemy01,     3005,    1,    1,     0,    192,   64,   64,   64},  // gate
    {Sheet::Enemy01,     3006,    1,    1,     0,    192,  128,   64,   96},  // core
};

struct CellPlace {
  int slot;
  int x;
  int y;
};

// The slot and sheet position of cell `index` (0 .. count - 1) of a rule.
constexpr CellPlace PlaceOfCell(const ImageCut& cut, int index) {
  const int column = index % cut.perRow;
  const int row = index / cut.perRow;
  return {cut.firstSlot + column + cut.rowSlotStep * row, cut.x + cut.width * column, cut.y + cut.height * row};
}
