// The title picture (laid over the scrolling background, with the menu drawn at y 280..340) and
// the seamless background tile.
#include <cmath>

#include "sheets.h"

namespace {

// The path is built under the translate and scale, and cairo fixes path points when they are
// added. Restoring before the fill therefore keeps the placed, scaled bolt shape but outlines it 2
// pixels wide, not 2 × scale.
void Bolt(cairo_t* cr, double x, double y, double scale, Colour fill) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 6, -20);
  cairo_line_to(cr, -8, 2);
  cairo_line_to(cr, 0, 2);
  cairo_line_to(cr, -6, 20);
  cairo_line_to(cr, 10, -4);
  cairo_line_to(cr, 2, -4);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillOutlinedWith(cr, fill, Hex(0x301000), 2);
}

void Star(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
  // Eight vertices alternate between the full radius and 0.35 of it, 45° apart, giving a
  // four-pointed star. i = 0 puts a point at angle 0, and i = 1 an inner corner at 45°.
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4;
    const double r = (i % 2 == 0) ? radius : radius * 0.35;
    if (i == 0) {
      cairo_move_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    } else {
      cairo_line_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    }
  }
  cairo_close_path(cr);
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

}  // namespace

void PaintTitleBack(cairo_t* cr) {
  InSlot(cr, 3, [&] {
    // Both gradient ends use the same colour, so the rectangle gets a flat fill under the bands.
    cairo_rectangle(cr, 0, 0, 256, 256);
    FillVerticalGradient(cr, 0, 256, Hex(0x241848), Hex(0x241848));
    // Diagonal bands; each band wraps so the tile repeats in both directions.
    for (int band = -2; band < 4; ++band) {
      const double offset = band * 128.0;
      cairo_move_to(cr, offset, 0);
      cairo_line_to(cr, offset + 64, 0);
      cairo_line_to(cr, offset + 64 + 256, 256);
      cairo_line_to(cr, offset + 256, 256);
      cairo_close_path(cr);
      SetColour(cr, Hex(0x30205c));
      cairo_fill(cr);
    }
    // Stars and small bolts, each drawn at every wrapped position.
    for (int i = 0; i < 14; ++i) {
      // The fixed seed 77 gives the same layout on every run. Each item is drawn at nine copies
      // offset by ±256, so anything crossing an edge shows on the opposite side too.
      const double x = Noise(i, 1, 77) * 256;
      const double y = Noise(i, 2, 77) * 256;
      for (double dx : {-256.0, 0.0, 256.0}) {
        for (double dy : {-256.0, 0.0, 256.0}) {
          // Every third item (i = 0, 3, 6, 9, 12) is a bolt, five in all; the other nine are
          // stars.
          if (i % 3 == 0) {
            cairo_save(cr);
            Bolt(cr, x + dx, y + dy, 0.6, Hex(0x5a4a9a));
            cairo_restore(cr);
          } else {
            Star(cr, x + dx, y + dy, 3 + Noise(i, 3, 77) * 5, Hex(0x8a7ad0), 0.7);
          }
        }
      }
    }
  });
}

void PaintTitle(cairo_t* cr) {
  InSlot(cr, 2, [&] {
    // A dark glow behind the logo so it reads over the moving background.
    cairo_pattern_t* glow = cairo_pattern_create_radial(320, 140, 20, 320, 140, 300);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.55, 0.15, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 0.5, 0.1, 0.3, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0);
    PathEllipse(cr, 320, 140, 320, 110);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Light rays from the logo.
    for (int i = 0; i < 16; ++i) {
      // Sixteen wedges 22.5° apart, each 0.1 radian wide and turned by 0.1. They are stretched to
      // 360 across and 130 down, matching the flattened glow.
      const double angle = i * M_PI / 8 + 0.1;
      cairo_move_to(cr, 320, 140);
      cairo_line_to(cr, 320 + 360 * std::cos(angle - 0.05), 140 + 130 * std::sin(angle - 0.05));
      cairo_line_to(cr, 320 + 360 * std::cos(angle + 0.05), 140 + 130 * std::sin(angle + 0.05));
      cairo_close_path(cr);
      SetColour(cr, Hex(0xffd080), 0.55);
      cairo_fill(cr);
    }
    Lettering logo;
    logo.family = "RocknRoll One";
    logo.bold = false;
    logo.size = 104;
    logo.top = Hex(0xfffff0);
    logo.bottom = Hex(0xff8a10);
    logo.outline = Hex(0x3a0820);
    logo.outlineWidth = 6;
    logo.shadowOffset = 6;
    DrawLettering(cr, "Fulgorama", 320, 176, logo);
    // The tagline sets no family or bold, so it keeps Lettering's defaults.
    Lettering tagline;
    tagline.size = 22;
    tagline.top = Hex(0xffffff);
    tagline.bottom = Hex(0x90e0ff);
    tagline.outline = Hex(0x10204a);
    tagline.outlineWidth = 3;
    tagline.shadowOffset = 2;
    DrawLettering(cr, "EIGHT GIRLS  -  EIGHT GATLINGS  -  ONE SHOW", 320, 226, tagline);
    // The line-up of the eight heroines along the bottom, below the menu.
    for (int heroine = 1; heroine <= 8; ++heroine) {
      cairo_save(cr);
      // Figures are centred at x 40, 120, …, 600. Shifting by 32 × 1.25 = 40 centres the scaled
      // 64-pixel box on x. At 1.25 scale each box becomes 80 × 100, starting at y 372.
      const double x = 40 + (heroine - 1) * 80;
      cairo_translate(cr, x - 32 * 1.25, 372);
      cairo_scale(cr, 1.25, 1.25);
      // All face down (direction 0); even heroines show frame 1 and odd ones frame 3, so
      // neighbours stand in alternating steps. The save and restore stop each translate and scale
      // from adding to the next.
      DrawHeroineFigure(cr, heroine, 0, heroine % 2 == 0 ? 1 : 3);
      cairo_restore(cr);
    }
    Lettering credit;
    credit.size = 12;
    credit.outlineWidth = 2;
    credit.shadowOffset = 0;
    credit.top = Hex(0xffffff);
    credit.bottom = Hex(0xc0c0ff);
    credit.outline = Hex(0x101030);
    // The small version label is drawn last, with no shadow.
    DrawLettering(cr, "Ver1.0", 604, 256, credit);
  });
}
