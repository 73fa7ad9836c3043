// HUD and window pieces: clock digits, dialogue window, panels, cursor, bars and the gauge.
#include <string>

#include "sheets.h"

namespace {

void Digit(cairo_t* cr, int digit) {
  Lettering style;
  style.family = "DejaVu Sans Condensed";
  style.size = 50;
  style.maxWidth = 23;
  style.top = Hex(0xffffff);
  style.bottom = Hex(0x80d0ff);
  style.outline = Hex(0x081830);
  style.outlineWidth = 3;
  style.shadowOffset = 2;
  // Each digit is centred at x 15 and held to 23 units wide, so every numeral fits a narrow cell
  // of the same size.
  DrawLettering(cr, std::to_string(digit), 15, 52, style);
}

void DialogueWindow(cairo_t* cr) {
  // The outer box leaves a 2-unit margin, and its path is traced again for the gold border after
  // the gradient fill. A thin inner border follows, inset 5 units.
  PathRoundedRect(cr, 2, 2, 476, 124, 14);
  FillVerticalGradient(cr, 2, 126, Hex(0x1c2c5c), Hex(0x0a1028));
  PathRoundedRect(cr, 2, 2, 476, 124, 14);
  SetColour(cr, Hex(0xe8c060));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PathRoundedRect(cr, 7, 7, 466, 114, 10);
  SetColour(cr, Hex(0x6080c0));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The face sits at (24, 24) and is 80 x 80: give it a recessed frame.
  PathRoundedRect(cr, 20, 20, 88, 88, 6);
  SetColour(cr, Hex(0x060a18));
  cairo_fill(cr);
  PathRoundedRect(cr, 20, 20, 88, 88, 6);
  SetColour(cr, Hex(0xe8c060));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A faint sheen over the text area.
  PathRoundedRect(cr, 114, 14, 356, 30, 8);
  SetColour(cr, Hex(0xffffff), 0.06);
  cairo_fill(cr);
}

void Panel(cairo_t* cr, Colour top, Colour bottom) {
  // The gradient tile has a one-pixel lighter line on top and a darker line at the bottom, giving
  // it a bevel.
  cairo_rectangle(cr, 0, 0, 32, 32);
  FillVerticalGradient(cr, 0, 32, top, bottom);
  FillRect(cr, 0, 0, 32, 1, Lighter(top, 0.4));
  FillRect(cr, 0, 31, 32, 1, Darker(bottom, 0.4));
}

void Cursor(cairo_t* cr) {
  // An arrowhead points right, with its tip at (27, 16) and its notch at (11, 16).
  cairo_move_to(cr, 6, 5);
  cairo_line_to(cr, 27, 16);
  cairo_line_to(cr, 6, 27);
  cairo_line_to(cr, 11, 16);
  cairo_close_path(cr);
  // The gradient runs over y 5 to 27, the arrow's full height. The pattern is released once it is
  // set as the source, since the context keeps its own reference for the preserved path's stroke.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 5, 0, 27);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 0.97, 0.6);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 1, 0.6, 0.1);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  SetColour(cr, Hex(0x402000));
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void PaintSystem01(cairo_t* cr) {
  // Digits 0 to 9 go to slots 70 to 79, one per slot, so digit n is found at slot 70 + n.
  for (int digit = 0; digit <= 9; ++digit) InSlot(cr, 70 + digit, [&] { Digit(cr, digit); });
  InSlot(cr, 22, [&] { DialogueWindow(cr); });
  InSlot(cr, 23, [&] { Panel(cr, Hex(0x2a3c78), Hex(0x101a40)); });
  InSlot(cr, 24, [&] { Cursor(cr); });
  InSlot(cr, 39, [&] { Panel(cr, Hex(0x782a3a), Hex(0x300c18)); });
  // The flash behind the time-over scene: plain white light.
  InSlot(cr, 351, [&] { FillRect(cr, 0, 0, 32, 32, Hex(0xffffff)); });
}

void PaintSystem02(cairo_t* cr) {
  // Gauge frame: the fill column is drawn over x 8..24, y 3..53 of this frame.
  InSlot(cr, 16, [&] {
    // The frame spans x 4 to 28 and is centred on 16, the same x as the label and the well.
    PathRoundedRect(cr, 4, 0.5, 24, 63, 5);
    FillOutlinedWith(cr, Hex(0x1a2240), Hex(0xe8c060), 2);
    FillRect(cr, 8, 3, 16, 50, Hex(0x05080f));
    Lettering label;
    label.size = 9;
    label.outlineWidth = 1.5;
    label.shadowOffset = 0;
    label.top = Hex(0xffffff);
    label.bottom = Hex(0x80e0ff);
    // The label sits at y 62, below the well's bottom edge at 53.
    DrawLettering(cr, "SP", 16, 62, label);
  });
  InSlot(cr, 17, [&] {
    // This gauge fill is a 16 x 16 swatch with a horizontal gradient that peaks at 0.4 across its
    // width. The swatch in slot 21 is built the same way, differing only in its stops.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 16, 0);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.0, 0.35, 0.75);
    cairo_pattern_add_color_stop_rgb(gradient, 0.4, 0.4, 0.9, 1.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.0, 0.3, 0.7);
    cairo_rectangle(cr, 0, 0, 16, 16);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
  });
  InSlot(cr, 21, [&] {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 16, 0);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 1.0, 0.6, 0.1);
    cairo_pattern_add_color_stop_rgb(gradient, 0.4, 1.0, 1.0, 0.75);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 1.0, 0.55, 0.1);
    cairo_rectangle(cr, 0, 0, 16, 16);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
  });
  // Hit-point bar frame: the fill is drawn over x 16..116, y 8..24 of this frame.
  InSlot(cr, 18, [&] {
    // The frame is 126 x 24, leaving a 15-unit margin left of the well for the HP label.
    PathRoundedRect(cr, 1, 4, 126, 24, 6);
    FillOutlinedWith(cr, Hex(0x1a2240), Hex(0xe8c060), 2);
    FillRect(cr, 16, 8, 100, 16, Hex(0x05080f));
    Lettering label;
    label.size = 9;
    label.outlineWidth = 1.5;
    label.shadowOffset = 0;
    label.top = Hex(0xffffff);
    label.bottom = Hex(0xffe080);
    DrawLettering(cr, "HP", 8.5, 20, label);
  });
}

void PaintSystem04(cairo_t* cr) {
  // Hit-point fill, cut from the left: a short bar shows only its red end.
  InSlot(cr, 12, [&] {
    // The gradient spans the full 100-unit width with stops at 0, 0.35 and 1.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 100, 0);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.9, 0.1, 0.1);
    cairo_pattern_add_color_stop_rgb(gradient, 0.35, 1.0, 0.8, 0.1);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.2, 0.9, 0.3);
    cairo_rectangle(cr, 0, 0, 100, 16);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // Translucent white and black strips along the top and bottom give the bar a rounded look.
    FillRect(cr, 0, 2, 100, 3, Hex(0xffffff), 0.45);
    FillRect(cr, 0, 13, 100, 3, Hex(0x000000), 0.25);
  });
}
