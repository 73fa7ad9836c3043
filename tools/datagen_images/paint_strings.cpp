// The HUD's announcements: banner one (a hive destroyed), banner two (a gate opened) and the
// stage-clear picture, in large display lettering on a ribbon.
#include "sheets.h"

namespace {

// The ribbon runs from y 10 to 54, with notched ends whose points sit 14 in from each side at the
// middle height 32. The same outline is traced a second time for the edge stroke. The mitred join
// keeps the notch corners sharp.
void Ribbon(cairo_t* cr, double width, Colour body, Colour edge) {
  cairo_move_to(cr, 2, 10);
  cairo_line_to(cr, width - 2, 10);
  cairo_line_to(cr, width - 14, 32);
  cairo_line_to(cr, width - 2, 54);
  cairo_line_to(cr, 2, 54);
  cairo_line_to(cr, 14, 32);
  cairo_close_path(cr);
  FillVerticalGradient(cr, 10, 54, Lighter(body, 0.2), Darker(body, 0.35));
  cairo_move_to(cr, 2, 10);
  cairo_line_to(cr, width - 2, 10);
  cairo_line_to(cr, width - 14, 32);
  cairo_line_to(cr, width - 2, 54);
  cairo_line_to(cr, 2, 54);
  cairo_line_to(cr, 14, 32);
  cairo_close_path(cr);
  SetColour(cr, edge);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  // A faint highlight strip runs just under the top edge, clear of the notches.
  FillRect(cr, 16, 14, width - 32, 2, Hex(0xffffff), 0.35);
}

void Banner(cairo_t* cr, int slot, const char* text, Colour body, Colour letterBottom, double size) {
  InSlot(cr, slot, [&] {
    const CellBox box = CellOfSlot(slot);
    Ribbon(cr, box.width, body, Hex(0xfff0c0));
    Lettering style;
    style.family = "RocknRoll One";
    style.bold = false;
    style.size = size;
    style.top = Hex(0xffffff);
    style.bottom = letterBottom;
    style.outline = Hex(0x200808);
    style.outlineWidth = 3.5;
    style.shadowOffset = 3;
    style.maxWidth = box.width - 44;
    // The text's y is set 0.36 of its size below the ribbon's middle: for size 38, that is 32 +
    // 13.68 = 45.68. maxWidth leaves 22 units on each side, past the 14-unit notches.
    DrawLettering(cr, text, box.width / 2.0, 32 + size * 0.36, style);
  });
}

}  // namespace

void PaintStrings(cairo_t* cr) {
  // The slots are filled in a different order from their numbers; each call only paints its own
  // cell.
  Banner(cr, 312, "HIVE DESTROYED!", Hex(0xb02020), Hex(0xffc030), 38);
  Banner(cr, 311, "LOCK BROKEN - THE GATE IS OPEN!", Hex(0x1a50b0), Hex(0x70f0ff), 36);
  Banner(cr, 313, "STAGE CLEAR!", Hex(0xc08010), Hex(0xffe040), 42);
}
