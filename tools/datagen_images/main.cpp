// Paints every picture of the game into the data folder:
//   datagen_images <data folder>
// writes <data folder>/Data01/*.bmp, the window icon <data folder>/icon.bmp and an empty key
// assignment file <data folder>/save_data.dat (unless one is there).
//   datagen_images --icons <theme folder> <size>...
// writes the desktop menu's icons, <theme folder>/<size>x<size>/apps/fulgorama.png.
// The same program always writes the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_icons.h"
#include "sheets.h"

namespace {

struct SheetPainter {
  int sheet;
  void (*paint)(cairo_t*);
};

constexpr SheetPainter kPainters[] = {
    {Sheet::System01, PaintSystem01},     {Sheet::System02, PaintSystem02},
    {Sheet::System04, PaintSystem04},     {Sheet::Title, PaintTitle},
    {Sheet::TitleBack, PaintTitleBack},   {Sheet::Strings, PaintStrings},
    {Sheet::FaceIcon01, PaintStoryFaces}, {Sheet::FaceIcon02, PaintHeroineFaces},
    {Sheet::CharSystem, PaintCharSystem}, {Sheet::Bullet, PaintBullets},
    {Sheet::Effect01, PaintEffect01},     {Sheet::Effect03, PaintEffect03},
    {Sheet::Enemy01, PaintEnemy01},       {Sheet::Object, PaintObjects},
    {Sheet::OrbwalkMap, PaintOrbwalkTiles}, {Sheet::SkwdMap, PaintSkwdTiles},
};

bool SaveSheet(const std::string& dataFolder, int sheet, void (*paint)(cairo_t*), int heroine) {
  int width = 0;
  int height = 0;
  SheetSize(sheet, width, height);
  SheetCanvas canvas(width, height);
  if (paint != nullptr) {
    paint(canvas.Context());
  } else {
    PaintHeroineSheet(canvas.Context(), heroine);
  }
  const std::string path = dataFolder + "/" + kSheetPaths[sheet];
  if (!canvas.Save(path)) {
    std::fprintf(stderr, "datagen_images: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The key configuration writes into this file but never creates it: 34 bytes whose marker at
// offset 4 is 0, meaning "no assignment saved yet". A file already there may hold the player's
// own assignment, so it is left alone.
bool WriteEmptySaveFile(const std::string& path) {
  if (std::filesystem::exists(path)) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const char zeros[34] = {};
  out.write(zeros, sizeof zeros);
  return static_cast<bool>(out);
}

int WriteIcons(int argc, char** argv) {
  std::vector<int> sizes;
  for (int index = 3; index < argc; ++index) {
    const int size = std::atoi(argv[index]);
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "datagen_images: %s is no icon size\n", argv[index]);
      return 2;
    }
    sizes.push_back(size);
  }
  return WriteApplicationIcons(argv[2], sizes) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--icons") return WriteIcons(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: datagen_images <data folder> | datagen_images --icons <theme folder> <size>...\n");
    return 2;
  }
  const std::string dataFolder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dataFolder + "/Data01", error);
  if (error) {
    std::fprintf(stderr, "datagen_images: cannot make %s/Data01: %s\n", dataFolder.c_str(), error.message().c_str());
    return 1;
  }
  bool ok = true;
  for (const SheetPainter& painter : kPainters) ok = SaveSheet(dataFolder, painter.sheet, painter.paint, 0) && ok;
  for (int heroine = 1; heroine <= 8; ++heroine) {
    ok = SaveSheet(dataFolder, Sheet::Ozelle + heroine - 1, nullptr, heroine) && ok;
  }
  SheetCanvas icon(64, 64);
  PaintWindowIcon(icon.Context());
  if (!icon.Save(dataFolder + "/icon.bmp")) {
    std::fprintf(stderr, "datagen_images: cannot write %s/icon.bmp\n", dataFolder.c_str());
    ok = false;
  }
  if (!WriteEmptySaveFile(dataFolder + "/save_data.dat")) {
    std::fprintf(stderr, "datagen_images: cannot write %s/save_data.dat\n", dataFolder.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
