// Shots and bullets, the trooper's walking sheet, and the standing objects: hive, spawner and its
// glow, lock tower, gate and core.
#include <cmath>

#include "sheets.h"

namespace {

// Shared dark outline tone for Outlined and for the direct strokes on the trooper and the standing
// objects, so all of them use one ink colour.
constexpr Colour kOutline = Hex(0x140c18);

// Fills the current path with the flat colour, keeps the path with fill_preserve, then strokes it
// in kOutline. The outline ignores the fill, unlike FillOutlined, which darkens the fill. Round
// joins stop sharp corners, such as the lock tower's base, from spiking out.
void Outlined(cairo_t* cr, Colour fill, double width = 1.0) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A tracer pointing toward +x (the game turns it to the shot's angle), centred in a 32 x 32 cell.
void Tracer(cairo_t* cr, Colour glow, Colour core, double length, double thickness) {
  // The tail and head sit the same distance either side of x = 16. For example, length 24 gives
  // tail 4 and head 28, and length 30 gives 1 and 31, which still fits the 32-wide cell.
  const double tail = 16 - length / 2;
  const double head = 16 + length / 2;
  cairo_move_to(cr, tail, 16);
  // Two mirrored Bezier curves make a lens. Their control points lie `thickness` off the axis, so
  // the curve itself bulges only about three quarters of that: thickness 5 gives roughly 3.75 px
  // above and below y = 16.
  cairo_curve_to(cr, tail + length * 0.4, 16 - thickness, head - 2, 16 - thickness, head, 16);
  cairo_curve_to(cr, head - 2, 16 + thickness, tail + length * 0.4, 16 + thickness, tail, 16);
  cairo_close_path(cr);
  SetColour(cr, glow);
  cairo_fill(cr);
  // The bright core is pushed toward the head by 0.18 of the length. With length 24 its centre is
  // at 20.3 and its 7.2 px half-width ends at 27.5, just inside the head at 28.
  PathEllipse(cr, 16 + length * 0.18, 16, length * 0.3, thickness * 0.45);
  SetColour(cr, core);
  cairo_fill(cr);
}

void Orb(cairo_t* cr, double x, double y, double radius, Colour outer, Colour inner) {
  // The inner circle sits up-left of the centre by 0.2 of the radius, so the white stop at 0 reads
  // as a highlight. The colour then passes `inner` at 0.35 and reaches `outer` at the rim.
  cairo_pattern_t* gradient = cairo_pattern_create_radial(x - radius * 0.2, y - radius * 0.2, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(gradient, 0.35, inner.red, inner.green, inner.blue);
  cairo_pattern_add_color_stop_rgb(gradient, 1, outer.red, outer.green, outer.blue);
  PathEllipse(cr, x, y, radius, radius);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // The pattern is released once it has been used; cairo_set_source keeps its own reference for as
  // long as the pattern stays the source.
  cairo_pattern_destroy(gradient);
}

void MuzzleFlash(cairo_t* cr) {
  // Flame toward +x from the muzzle at the cell's left third; drawn additively in the game.
  cairo_move_to(cr, 6, 16);
  // This is the outer flame's outline. The tip at x = 30 leaves a 2 px margin in the cell, and the
  // last point closes back onto the muzzle at (6, 16).
  const double points[][2] = {{12, 7}, {18, 11}, {30, 16}, {18, 21}, {12, 25}, {6, 16}};
  for (const auto& point : points) cairo_line_to(cr, point[0], point[1]);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xff9020));
  cairo_fill(cr);
  cairo_move_to(cr, 7, 16);
  cairo_line_to(cr, 13, 11);
  cairo_line_to(cr, 24, 16);
  cairo_line_to(cr, 13, 21);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xffe070));
  cairo_fill(cr);
  FillEllipse(cr, 11, 16, 4, 3, Hex(0xffffff));
  // Two sparks leave at plus and minus 1.1 rad, each 10 px long. From (9, 16) they end near (13.5,
  // 7.1) and (13.5, 24.9).
  for (double angle : {-1.1, 1.1}) {
    cairo_move_to(cr, 9, 16);
    cairo_line_to(cr, 9 + 10 * std::cos(angle), 16 + 10 * std::sin(angle));
    SetColour(cr, Hex(0xffc040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// ---- Trooper ------------------------------------------------------------------------------------

// One frame of the trooper, 32 x 48, its body centre at (16, 40) of the cell. direction 0 down,
// 1 left, 2 up.
void Trooper(cairo_t* cr, int direction, int frame) {
  // The table is indexed by frame, so frame must be 0 to 3. It gives leg swings of forward,
  // together, back, together.
  constexpr double kSteps[4] = {1, 0, -1, 0};
  const double step = kSteps[frame];
  // On the odd frames, where step is 0 and the legs pass each other, the whole figure rises by 1
  // px.
  const double bob = (frame % 2 == 1) ? -1 : 0;
  const Colour armour = Hex(0x4a5468);
  const Colour plate = Hex(0x7a3a3a);
  const Colour visor = Hex(0xff3030);
  FillEllipse(cr, 16, 44, 10, 3, Hex(0x000000), 0.35);
  // Legs.
  for (int leg = 0; leg < 2; ++leg) {
    const double s = leg == 0 ? step : -step;
    double hipX;
    double footX;
    double footY;
    // In the side view both hips are at x = 16 and the feet move apart along x: in frame 0, leg
    // 0's foot is at 12 and leg 1's at 20. Facing down or up, each foot stays under its own hip,
    // and the forward one (s > 0) is lifted 3 px.
    if (direction == 1) {
      hipX = 16;
      footX = 16 - s * 4;
      footY = 44;
    } else {
      hipX = leg == 0 ? 13 : 19;
      footX = hipX;
      footY = 44 - std::max(0.0, s) * 3;
    }
    // Each leg is stroked twice along the same line: 5.5 wide in the outline colour, then 3.5 wide
    // in the cloth colour, which leaves 1 px of outline on each side. The cap goes back to butt,
    // cairo's default, so strokes drawn later are unaffected.
    cairo_move_to(cr, hipX, 32 + bob);
    cairo_line_to(cr, footX, footY);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, hipX, 32 + bob);
    cairo_line_to(cr, footX, footY);
    SetColour(cr, Hex(0x2a2e3a));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  const double facingX = direction == 1 ? -1 : 0;
  // Rifle behind the body when walking away.
  auto rifle = [&] {
    if (direction == 0) {
      cairo_rectangle(cr, 20, 24 + bob, 3, 14);
    } else if (direction == 1) {
      cairo_rectangle(cr, 2, 26 + bob, 16, 3);
    } else {
      cairo_rectangle(cr, 21, 10 + bob, 3, 16);
    }
    Outlined(cr, Hex(0x2a2a30));
  };
  if (direction == 2) rifle();
  // Body armour.
  PathRoundedRect(cr, 8 + (direction == 1 ? 2 : 0), 18 + bob, 16 - (direction == 1 ? 4 : 0), 16, 4);
  Outlined(cr, armour);
  PathRoundedRect(cr, 10 + (direction == 1 ? 1 : 0), 20 + bob, 12 - (direction == 1 ? 4 : 0), 6, 2);
  Outlined(cr, plate, 0.8);
  FillRect(cr, 8, 30 + bob, 16, 2, Hex(0x202028));
  // Helmet with its visor toward the facing.
  PathEllipse(cr, 16 + facingX, 12 + bob, 8.5, 8);
  Outlined(cr, armour);
  FillEllipse(cr, 13 + facingX * 2, 9 + bob, 3, 1.5, Hex(0xa0a8c0), 0.7);
  // Facing down, the visor spans the face. Facing left, it shifts to x = 7.5 to 14.5. Facing up
  // there is no visor, only a dark band across the back of the helmet.
  if (direction == 0) {
    PathRoundedRect(cr, 10, 12 + bob, 12, 4, 2);
    Outlined(cr, visor, 0.8);
    FillRect(cr, 12, 13 + bob, 3, 1, Hex(0xffd0d0));
  } else if (direction == 1) {
    PathRoundedRect(cr, 7.5, 12 + bob, 7, 4, 2);
    Outlined(cr, visor, 0.8);
  } else {
    FillRect(cr, 12, 14 + bob, 8, 2, Hex(0x2a2e3a));
  }
  if (direction != 2) rifle();
  // Arms.
  FillEllipse(cr, direction == 1 ? 13 : 21, 27 + bob, 2.5, 2.5, Hex(0x2a2e3a));
}

// ---- Standing objects ---------------------------------------------------------------------------

void Hive(cairo_t* cr) {
  // A swollen nest of cells with glowing mouths, on a dark root base.
  FillEllipse(cr, 64, 108, 58, 16, Hex(0x000000), 0.4);
  // Nine roots fan from 0.05 pi to 0.95 pi. With y pointing down they all spread below the nest,
  // and they are squashed to 26 px deep against 60 px wide.
  for (int i = 0; i < 9; ++i) {
    const double angle = M_PI * (0.05 + i * 0.1125);
    cairo_move_to(cr, 64, 96);
    cairo_line_to(cr, 64 + 60 * std::cos(angle), 96 + 26 * std::sin(angle));
    SetColour(cr, Hex(0x3a1a2a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  PathEllipse(cr, 64, 62, 54, 48);
  // The gradient's focus at (50, 40) sits above-left of the shell's centre, so the light spot
  // falls there. The path kept by fill_preserve is then outlined.
  cairo_pattern_t* shell = cairo_pattern_create_radial(50, 40, 5, 64, 62, 56);
  cairo_pattern_add_color_stop_rgb(shell, 0, 0.85, 0.55, 0.8);
  cairo_pattern_add_color_stop_rgb(shell, 0.6, 0.55, 0.2, 0.5);
  cairo_pattern_add_color_stop_rgb(shell, 1, 0.3, 0.08, 0.28);
  cairo_set_source(cr, shell);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shell);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Hexagonal cells over the shell.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 6; ++column) {
      // Odd rows shift by 8 px, half the column spacing, so the hexagons interlock.
      const double x = 24 + column * 16 + (row % 2) * 8;
      const double y = 30 + row * 15;
      // A cell is skipped when its centre lies outside a 48 x 42 ellipse, which is smaller than
      // the 54 x 48 shell. For example, row 0, column 0 is at (24, 30): 1600/2304 + 1024/1764 is
      // about 1.27, which is over 1, so it is skipped.
      if ((x - 64) * (x - 64) / (48.0 * 48.0) + (y - 62) * (y - 62) / (42.0 * 42.0) > 1) continue;
      for (int k = 0; k < 6; ++k) {
        // The first vertex is at 30 degrees, so the vertices fall at 30, 90, 150 degrees and so
        // on. Each hexagon therefore has points at the top and bottom.
        const double angle = M_PI / 6 + k * M_PI / 3;
        const double px = x + 7 * std::cos(angle);
        const double py = y + 7 * std::sin(angle);
        if (k == 0) {
          cairo_move_to(cr, px, py);
        } else {
          cairo_line_to(cr, px, py);
        }
      }
      cairo_close_path(cr);
      SetColour(cr, Hex(0x2a0a24), 0.6);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  // Mouths that breed troopers.
  for (const auto& mouth : {std::pair{44.0, 70.0}, std::pair{84.0, 70.0}, std::pair{64.0, 46.0}}) {
    PathEllipse(cr, mouth.first, mouth.second, 9, 7);
    Outlined(cr, Hex(0x200010), 2);
    Orb(cr, mouth.first, mouth.second + 1, 5, Hex(0xc04000), Hex(0xffd040));
  }
  FillEllipse(cr, 46, 30, 10, 5, Hex(0xffffff), 0.3);
}

void Spawner(cairo_t* cr) {
  // A small beacon pod on legs, its lamp glowing.
  FillEllipse(cr, 16, 44, 13, 3.5, Hex(0x000000), 0.4);
  // Both legs are stroked from (16, 30) before the pod is drawn, so the pod covers their upper
  // ends.
  for (double x : {6.0, 26.0}) {
    cairo_move_to(cr, 16, 30);
    cairo_line_to(cr, x, 45);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  PathRoundedRect(cr, 6, 14, 20, 22, 5);
  Outlined(cr, Hex(0x58607a), 1.5);
  FillRect(cr, 8, 24, 16, 3, Hex(0xe0b030));
  PathEllipse(cr, 16, 12, 8, 8);
  Outlined(cr, Hex(0x2a2e3a), 1.5);
  // The lamp orb, radius 6, sits inside a dark rim of radius 8 that shows 2 px around it.
  Orb(cr, 16, 12, 6, Hex(0x2070ff), Hex(0x80f0ff));
  FillRect(cr, 15, 1, 2, 4, Hex(0x2a2e3a));
  FillEllipse(cr, 16, 1.5, 2, 2, Hex(0xff4040));
}

void SpawnerGlow(cairo_t* cr) {
  // Drawn additively: black adds nothing, so the disc fades to black at its rim.
  cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 0, 32, 32, 30);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0.55, 0.95, 1.0);
  cairo_pattern_add_color_stop_rgb(glow, 0.4, 0.15, 0.45, 0.9);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0, 0, 0);
  PathEllipse(cr, 32, 32, 30, 30);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Eight rays at 45 degree steps run from radius 8 to 24, inside the glow's 30 px disc.
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4;
    cairo_move_to(cr, 32 + 8 * std::cos(angle), 32 + 8 * std::sin(angle));
    cairo_line_to(cr, 32 + 24 * std::cos(angle), 32 + 24 * std::sin(angle));
    SetColour(cr, Hex(0x3080c0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void LockTower(cairo_t* cr) {
  // A pylon carrying a big padlock: destroy it and its gate falls.
  FillEllipse(cr, 32, 58, 26, 6, Hex(0x000000), 0.4);
  // A trapezoid pylon, 36 px wide at the base and 24 px at the top.
  cairo_move_to(cr, 14, 58);
  cairo_line_to(cr, 20, 8);
  cairo_line_to(cr, 44, 8);
  cairo_line_to(cr, 50, 58);
  cairo_close_path(cr);
  Outlined(cr, Hex(0x5a6478), 2);
  FillRect(cr, 21, 8, 4, 50, Hex(0x8a96aa));
  PathRoundedRect(cr, 16, 2, 32, 9, 3);
  Outlined(cr, Hex(0x3a4050), 1.5);
  FillEllipse(cr, 32, 6, 3, 2.5, Hex(0xffe040));
  // Padlock.
  cairo_arc(cr, 32, 30, 8, M_PI, 2 * M_PI);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_arc(cr, 32, 30, 8, M_PI, 2 * M_PI);
  SetColour(cr, Hex(0xd0d4dc));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The lock body starts at y = 29, covering the shackle's ends at y = 30.
  PathRoundedRect(cr, 20, 29, 24, 20, 3);
  Outlined(cr, Hex(0xf0b020), 2);
  FillRect(cr, 22, 31, 20, 3, Hex(0xffe080));
  FillEllipse(cr, 32, 37, 3, 3, kOutline);
  cairo_move_to(cr, 31, 38);
  cairo_line_to(cr, 30, 45);
  cairo_line_to(cr, 34, 45);
  cairo_line_to(cr, 33, 38);
  cairo_close_path(cr);
  SetColour(cr, kOutline);
  cairo_fill(cr);
}

void Gate(cairo_t* cr) {
  // A barred shutter between two posts, striped in warning colours, crackling with a field.
  FillRect(cr, 0, 0, 64, 64, Hex(0x303440));
  // Seven bars, at x = 6, 14 and so on up to 54, each 4 px wide with a 1 px light stripe.
  for (int x = 6; x < 60; x += 8) {
    cairo_rectangle(cr, x, 2, 4, 60);
    Outlined(cr, Hex(0x8a92a4), 1);
    FillRect(cr, x + 1, 2, 1, 60, Hex(0xd0d8e8));
  }
  for (double y : {10.0, 46.0}) {
    // The clip limits the slanted stripes to the band. They are laid from x = -16 to 79, so the
    // cut-off ends at both sides still cover the band. The restore comes before the outline so
    // that the stroke is not clipped.
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, 64, 8);
    cairo_clip(cr);
    FillRect(cr, 0, y, 64, 8, Hex(0xf0c020));
    for (int i = -16; i < 80; i += 10) {
      cairo_move_to(cr, i, y + 8);
      cairo_line_to(cr, i + 8, y);
      cairo_line_to(cr, i + 13, y);
      cairo_line_to(cr, i + 5, y + 8);
      cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x181818));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 0.5, y, 63, 8);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 2, 30);
  // A zigzag of eight 7.5 px steps runs from x = 2 to 62, alternating between y = 25 and y = 35.
  for (int i = 1; i <= 8; ++i) cairo_line_to(cr, 2 + i * 7.5, 30 + ((i % 2) ? -5 : 5));
  SetColour(cr, Hex(0x60e0ff));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 1, 1, 62, 62);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Core(cairo_t* cr) {
  // The stage's heart: a pulsing orb held in a reactor frame.
  FillEllipse(cr, 32, 88, 28, 7, Hex(0x000000), 0.4);
  PathRoundedRect(cr, 8, 66, 48, 24, 6);
  Outlined(cr, Hex(0x4a4e5e), 2);
  FillRect(cr, 12, 72, 40, 3, Hex(0xff4060));
  for (double x : {10.0, 50.0}) {
    PathRoundedRect(cr, x, 14, 5, 56, 2);
    Outlined(cr, Hex(0x6a7084), 1.5);
  }
  PathRoundedRect(cr, 6, 8, 52, 8, 3);
  Outlined(cr, Hex(0x4a4e5e), 1.5);
  // A halo whose alpha falls from 1 at radius 4 to 0.6 at radius 24 is painted behind the orb.
  cairo_pattern_t* halo = cairo_pattern_create_radial(32, 42, 4, 32, 42, 24);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.5, 0.6, 1);
  cairo_pattern_add_color_stop_rgba(halo, 1, 0.6, 0, 0.2, 0.6);
  PathEllipse(cr, 32, 42, 22, 24);
  cairo_set_source(cr, halo);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  Orb(cr, 32, 42, 15, Hex(0xa00030), Hex(0xff6080));
  PathEllipse(cr, 32, 42, 15, 15);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 32, 42, 19, -0.6, 0.6);
  cairo_arc_negative(cr, 32, 42, 19, M_PI + 0.6, M_PI - 0.6);
  SetColour(cr, Hex(0xffc0d0));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

void PaintBullets(cairo_t* cr) {
  // Each slot number is paired with a lambda that draws into the same context.
  InSlot(cr, 1001, [&] { Tracer(cr, Hex(0xffb020), Hex(0xffffd0), 24, 5); });
  InSlot(cr, 1003, [&] { Tracer(cr, Hex(0x20c0ff), Hex(0xe0ffff), 22, 5); });
  InSlot(cr, 1004, [&] { MuzzleFlash(cr); });
  InSlot(cr, 1005, [&] {
    // The large shot is a wider, longer tracer with an orb set near its head, at x = 21.
    Tracer(cr, Hex(0xc02080), Hex(0xff80d0), 30, 9);
    Orb(cr, 21, 16, 8, Hex(0xe02090), Hex(0xffa0e0));
  });
  InSlot(cr, 1012, [&] {
    // A dark disc 1 px larger than the orb shows as its rim.
    PathEllipse(cr, 16, 16, 7.5, 7.5);
    SetColour(cr, Hex(0x3a0010));
    cairo_fill(cr);
    Orb(cr, 16, 16, 6.5, Hex(0xe01040), Hex(0xff70a0));
  });
}

void PaintEnemy01(cairo_t* cr) {
  for (int direction = 0; direction < 3; ++direction) {
    for (int frame = 0; frame < 4; ++frame) {
      // Slot numbers step by 5 per direction but only 4 frames are drawn. For example, direction
      // 1, frame 3 is 2049, and 2045, 2050 and 2055 are left unused. Only down, left and up are
      // painted.
      InSlot(cr, 2041 + 5 * direction + frame, [&] { Trooper(cr, direction, frame); });
    }
  }
  InSlot(cr, 3004, [&] { LockTower(cr); });
  InSlot(cr, 3005, [&] { Gate(cr); });
  InSlot(cr, 3006, [&] { Core(cr); });
}

void PaintObjects(cairo_t* cr) {
  InSlot(cr, 3001, [&] { Hive(cr); });
  InSlot(cr, 3002, [&] { Spawner(cr); });
  InSlot(cr, 3003, [&] { SpawnerGlow(cr); });
}
