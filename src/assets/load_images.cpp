#include "assets/image_cuts.h"
#include "assets/image_table.h"
#include "platform/platform.h"

void LoadImages() {
  int sheetHandles[Sheet::Count];
  for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
    sheetHandles[sheet] = LoadImage(kSheetPaths[sheet], 0);
  }
  for (const ImageCut& cut : kImageCuts) {
    const int sheetHandle = sheetHandles[cut.sheet];
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      // A sheet that failed to load leaves -1 in every slot cut from it; drawing -1 shows nothing.
      imageTable[place.slot] =
          sheetHandle == -1 ? -1 : CutSubImage(place.x, place.y, cut.width, cut.height, sheetHandle);
    }
  }
}
