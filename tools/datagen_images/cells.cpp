/*
 * Finds where cells lie using kImageCuts alone. CellOfSlot searches every cut for the cell
 * carrying a slot and ends the program if there is none. SheetSize gives the smallest size that
 * holds every cell cut from one sheet.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sheets.h"

// The first matching cell wins; a slot that no cut produces exits with status 1.
CellBox CellOfSlot(int slot) {
  for (const ImageCut& cut : kImageCuts) {
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      if (place.slot == slot) return {cut.sheet, place.x, place.y, cut.width, cut.height};
    }
  }
  std::fprintf(stderr, "datagen_images: no picture cell is cut for slot %d\n", slot);
  std::exit(1);
}

// Both stay 0 when no cut names the sheet; a cell at x 96 and 32 wide makes the width at least
// 128.
void SheetSize(int sheet, int& width, int& height) {
  width = 0;
  height = 0;
  for (const ImageCut& cut : kImageCuts) {
    if (cut.sheet != sheet) continue;
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      width = std::max(width, place.x + cut.width);
      height = std::max(height, place.y + cut.height);
    }
  }
}
