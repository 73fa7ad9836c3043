// The painters of the picture files, one per file, and where each slot's cell lies on its sheet.
#pragma once

#include "assets/image_cuts.h"
#include "paint.h"

struct CellBox {
  int sheet;
  int x;
  int y;
  int width;
  int height;
};

// The cell a slot is cut from. Painters address cells through this, so they draw exactly where the
// game will cut.
CellBox CellOfSlot(int slot);
// The smallest sheet that holds every cell cut from it.
void SheetSize(int sheet, int& width, int& height);

// Runs `paint` inside a slot's cell (origin at the cell's corner, drawing clipped to it).
template <typename Paint>
void InSlot(cairo_t* cr, int slot, Paint paint) {
  const CellBox box = CellOfSlot(slot);
  InCell(cr, box.x, box.y, box.width, box.height, paint);
}

void PaintSystem01(cairo_t* cr);
void PaintSystem02(cairo_t* cr);
void PaintSystem04(cairo_t* cr);
void PaintTitle(cairo_t* cr);
void PaintTitleBack(cairo_t* cr);
void PaintStrings(cairo_t* cr);
void PaintStoryFaces(cairo_t* cr);
void PaintHeroineFaces(cairo_t* cr);
void PaintCharSystem(cairo_t* cr);
void PaintBullets(cairo_t* cr);
void PaintEffect01(cairo_t* cr);
void PaintEffect03(cairo_t* cr);
void PaintEnemy01(cairo_t* cr);
void PaintObjects(cairo_t* cr);
void PaintOrbwalkTiles(cairo_t* cr);
void PaintSkwdTiles(cairo_t* cr);
// Heroine 1..8's walking sheet.
void PaintHeroineSheet(cairo_t* cr, int heroine);
// The 64 x 64 window icon.
void PaintWindowIcon(cairo_t* cr);
// The desktop menu's icon, size x size pixels with a transparent ground.
void PaintApplicationIcon(cairo_t* cr, int size);

// One walking frame of heroine 1..8 in a 64 x 80 box at the origin: direction 0 down, 1 down-left,
// 2 left, 3 up-left, 4 up; frame 0..3.
void DrawHeroineFigure(cairo_t* cr, int heroine, int direction, int frame);
