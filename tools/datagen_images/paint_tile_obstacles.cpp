// The tiles' obstacles: crates, barrels, pillars, rocks, bushes, lanterns, pylons, stumps and
// crystals, each standing on its theme's ground.
#include <cmath>

#include "tile_theme.h"

// Ground and the translucent black ellipse are painted before the switch, so every kind stands on
// its theme's floor over the same contact shadow; the switch only adds the object itself.
void Obstacle(cairo_t* cr, const TileTheme& t, ObstacleKind kind) {
  Ground(cr, t, 0);
  FillEllipse(cr, 17, 26, 13, 5, Hex(0x000000), 0.35);
  switch (kind) {
    case ObstacleKind::Crate:
      PathRoundedRect(cr, 3, 4, 26, 24, 2);
      FillOutlinedWith(cr, Hex(0xb07a40), Hex(0x4a2a10), 2);
      FillRect(cr, 4, 5, 24, 7, Hex(0xd09a58));
      // The two diagonals form one path, so a single stroke draws the whole X across the crate's
      // side below the lighter lid strip.
      cairo_move_to(cr, 5, 13);
      cairo_line_to(cr, 27, 26);
      cairo_move_to(cr, 27, 13);
      cairo_line_to(cr, 5, 26);
      SetColour(cr, Hex(0x6a4020));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case ObstacleKind::Barrel:
      PathRoundedRect(cr, 6, 3, 20, 26, 6);
      FillOutlinedWith(cr, Mix(t.wallAccent, Hex(0x606060), 0.5), Hex(0x202020), 2);
      FillEllipse(cr, 16, 7, 8, 3.5, Lighter(Mix(t.wallAccent, Hex(0x606060), 0.5), 0.3));
      FillRect(cr, 6, 14, 20, 2, Hex(0x303030));
      FillRect(cr, 6, 22, 20, 2, Hex(0x303030));
      break;
    case ObstacleKind::Pillar:
      PathRoundedRect(cr, 7, 2, 18, 28, 2);
      FillOutlined(cr, t.wallTop);
      // The capital and plinth are 22 wide from x 5, overhanging the 18-wide shaft (x 7..25) by 2
      // pixels on each side.
      FillRect(cr, 5, 2, 22, 5, Lighter(t.wallTop, 0.2));
      FillRect(cr, 5, 25, 22, 5, Darker(t.wallTop, 0.15));
      // x takes 10, 14, 18 and 22, so the shaft gets four dark flutes.
      for (int x = 10; x < 24; x += 4) FillRect(cr, x, 8, 1, 16, Darker(t.wallTop, 0.3));
      break;
    case ObstacleKind::Rock:
      cairo_move_to(cr, 3, 26);
      cairo_line_to(cr, 5, 12);
      cairo_line_to(cr, 13, 4);
      cairo_line_to(cr, 24, 6);
      cairo_line_to(cr, 30, 16);
      cairo_line_to(cr, 28, 27);
      cairo_close_path(cr);
      FillOutlined(cr, Mix(t.wallTop, Hex(0x808080), 0.4), 2);
      // The crease starts at the top vertex, drops inside the outline and runs out to the right
      // edge, shading the rock's right face; it is stroked at 25% black after the fill so it sits
      // on top.
      cairo_move_to(cr, 13, 5);
      cairo_line_to(cr, 14, 16);
      cairo_line_to(cr, 29, 17);
      SetColour(cr, Hex(0x000000), 0.25);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      FillEllipse(cr, 10, 12, 3, 2, Hex(0xffffff), 0.35);
      break;
    case ObstacleKind::Bush:
      // Seven leaf clumps ring the centre (16, 15) at 8 pixels across and 7 down; i = 0 puts the
      // first at (24, 15). The lighter centre drawn next covers their inner halves.
      for (int i = 0; i < 7; ++i) {
        const double angle = i * 2 * M_PI / 7;
        FillEllipse(cr, 16 + 8 * std::cos(angle), 15 + 7 * std::sin(angle), 7, 6, Hex(0x2e7a30));
      }
      FillEllipse(cr, 16, 15, 9, 8, Hex(0x3e9a3e));
      FillEllipse(cr, 12, 11, 2, 2, Hex(0xe05060));
      FillEllipse(cr, 20, 17, 2, 2, Hex(0xe05060));
      FillEllipse(cr, 15, 20, 2, 2, Hex(0xe05060));
      break;
    case ObstacleKind::Lantern:
      // Stand, lit body, then roof: the roof's base at y 9 overlaps the body's top at y 8, so the
      // roof must be drawn last to cap it.
      PathRoundedRect(cr, 10, 20, 12, 9, 1);
      FillOutlined(cr, Hex(0x8a8a84));
      PathRoundedRect(cr, 8, 8, 16, 13, 3);
      FillOutlinedWith(cr, Hex(0xffe890), Hex(0x6a3010), 2);
      cairo_move_to(cr, 4, 9);
      cairo_line_to(cr, 16, 2);
      cairo_line_to(cr, 28, 9);
      cairo_close_path(cr);
      FillOutlined(cr, Hex(0x7a7a74));
      break;
    case ObstacleKind::Pylon:
      PathRoundedRect(cr, 8, 6, 16, 22, 3);
      FillOutlined(cr, Darker(t.wallTop, 0.1), 2);
      FillRect(cr, 10, 10, 12, 3, t.wallAccent);
      FillRect(cr, 10, 18, 12, 3, t.wallAccent);
      FillEllipse(cr, 16, 5, 4, 4, Lighter(t.wallAccent, 0.4));
      break;
    case ObstacleKind::Stump:
      PathRoundedRect(cr, 5, 8, 22, 20, 6);
      FillOutlinedWith(cr, Hex(0x7a5030), Hex(0x3a2010), 2);
      FillEllipse(cr, 16, 10, 10, 5, Hex(0xd8a868));
      // The growth ring is stroked over the pale cut face filled just before it, so it has to
      // follow that fill.
      cairo_arc(cr, 16, 10, 5, 0, 2 * M_PI);
      SetColour(cr, Hex(0x9a6a38));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case ObstacleKind::Crystal:
      for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the spikes sit at x 9, 16, 23 with heights 14, 20, 14, so the middle one
        // is tallest. For h = 20 the tip is at y 0, the shoulders at y 8 and the highlight runs
        // from y 10 for 14 pixels.
        const double x = 9 + i * 7;
        const double h = 20 - std::abs(i - 1) * 6;
        cairo_move_to(cr, x - 5, 28);
        cairo_line_to(cr, x - 4, 28 - h);
        cairo_line_to(cr, x, 24 - h - 4);
        cairo_line_to(cr, x + 4, 28 - h);
        cairo_line_to(cr, x + 5, 28);
        cairo_close_path(cr);
        FillOutlined(cr, Mix(t.wallTop, t.wallAccent, 0.3), 1.5);
        FillRect(cr, x - 2, 30 - h, 1.5, h - 6, Hex(0xffffff), 0.6);
      }
      break;
  }
}
