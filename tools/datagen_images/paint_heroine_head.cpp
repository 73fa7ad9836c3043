// The heroine's head: the hair that hangs behind her, her face and eyes, bangs and headwear.
#include <cmath>

#include "heroine_figure.h"

namespace {

// Paints back to front: the white, the iris in the style's eye colour, a dark pupil, a small white
// glint above and to the left of centre, then a lash bar across the top. The width factor scales
// only horizontal sizes and offsets, so a smaller factor gives a narrower eye for a turned face
// while every height stays fixed.
void Eye(cairo_t* cr, const HeroineStyle& s, double x, double y, double width) {
  PathEllipse(cr, x, y, 1.5 * width, 2.4);
  SetColour(cr, Hex(0xffffff));
  cairo_fill(cr);
  FillEllipse(cr, x, y + 0.3, 1.2 * width, 2.0, s.eyes);
  FillEllipse(cr, x, y + 0.6, 0.6 * width, 1.1, Hex(0x101018));
  FillRect(cr, x - 0.9 * width, y - 1.5, 0.9, 0.9, Hex(0xffffff));
  FillRect(cr, x - 1.7 * width, y - 2.6, 3.4 * width, 0.9, kOutline);
}

}  // namespace

// Hair that hangs behind the head and body: drawn before the body when she faces the viewer or
// the side, after it when she faces away.
void HairBehind(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p) {
  const Colour hair = s.hairColour;
  const double away = -p.facingX;  // the back of her head is toward +x when she faces left
  // The step values 1, 0, -1, 0 of the walk frames give a sway of 1.5, 0, -1.5, 0 units.
  const double sway = p.step * 1.5;
  switch (s.hair) {
    case Hair::Ponytail: {
      // The root sits 5 units toward the back of the head, plus 8 to screen right when she faces
      // down or down-left (facingY 1 or 0.7071). For example, facing left gives away = 1 and tx =
      // hx + 5, and facing down gives tx = hx + 8. Head places the ponytail clip with the same
      // formula, so the clip covers the root.
      const double tx = hx + 5 * away + (p.facingY > 0.5 ? 8 : 0);
      cairo_move_to(cr, tx - 3, hy - 9);
      // The tip moves by twice the sway while the middle moves by one sway, so the end of the tail
      // swings furthest.
      cairo_curve_to(cr, tx + 9 + sway, hy - 6, tx + 7 + sway, hy + 10, tx + 3 + sway * 2, hy + 20);
      cairo_curve_to(cr, tx + 1, hy + 10, tx - 1, hy - 2, tx - 5, hy - 5);
      cairo_close_path(cr);
      FillAndOutline(cr, hair);
      break;
    }
    case Hair::Twintails:
      for (int side : {-1, 1}) {
        // In full profile (facingX -1) the tail on side -1 is skipped, so only one tail shows.
        if (std::abs(p.facingX) > 0.9 && side < 0) continue;
        // Each tail sits 11 units out facing the viewer and moves in as she turns. Facing
        // down-left, |fx| is 0.7071, so 11 - 2.12 = 8.88 out, and the pair shifts 2.83 toward the
        // back.
        const double tx = hx + side * (11 - 3 * std::abs(p.facingX)) + 4 * away;
        cairo_move_to(cr, tx - 2, hy - 7);
        cairo_curve_to(cr, tx + side * 9 + sway, hy, tx + side * 6 + sway, hy + 16, tx + side * 3 + sway, hy + 24);
        cairo_curve_to(cr, tx - side * 2, hy + 14, tx - side * 3, hy + 2, tx - 3 * side, hy - 5);
        cairo_close_path(cr);
        FillAndOutline(cr, hair);
      }
      break;
    case Hair::LongStraight:
      // A slab 24 wide and 33 tall, starting 6 above the head centre, hangs behind her back.
      PathRoundedRect(cr, hx - 12 + 3 * away, hy - 6, 24, 33, 7);
      FillAndOutline(cr, hair);
      break;
    case Hair::Braid: {
      const double bx = hx + 6 * away + (p.facingY > 0.5 ? 0 : 0);
      for (int i = 0; i < 5; ++i) {
        // Five links step down 5 units each and shrink by 0.3. Away from the front view each link
        // drifts by sway * i * 0.3, so link 4 at sway 1.5 is offset 1.8 while link 0 stays put.
        // Facing down they form a straight column.
        PathEllipse(cr, bx + (p.facingY > 0.5 ? 0 : sway * i * 0.3), hy + 6 + i * 5, 3.6 - i * 0.3, 3.2);
        FillAndOutline(cr, hair, 0.8);
      }
      FillEllipse(cr, bx, hy + 30, 2.5, 1.8, s.accessory);
      break;
    }
    case Hair::Bob:
      PathRoundedRect(cr, hx - 13.5 + 2 * away, hy - 12, 27, 23, 9);
      FillAndOutline(cr, hair);
      break;
    case Hair::WavyBeret:
      // Seven puffs sit at angles 0.05π to 0.95π in steps of 0.15π. With cairo's y pointing down,
      // their sines are all positive, so every puff sits on the lower half of the head.
      for (int i = 0; i < 7; ++i) {
        const double angle = M_PI * (0.05 + i * 0.15);
        FillEllipse(cr, hx + 2 * away + 13 * std::cos(angle), hy + 2 + 9 * std::sin(angle), 5, 5, hair);
      }
      PathRoundedRect(cr, hx - 14 + 2 * away, hy - 10, 28, 20, 9);
      FillAndOutline(cr, hair);
      break;
    // These cuts have nothing behind the head; their shapes are drawn by Head.
    case Hair::Buns:
    case Hair::ShortCap:
      break;
  }
}

// The head: hair mass, face turned toward the facing, bangs and headwear.
void Head(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p) {
  const Colour hair = s.hairColour;
  const double fx = p.facingX;
  const double fy = p.facingY;
  // Hair mass: the whole head seen from behind, the back of the head otherwise.
  PathEllipse(cr, hx - fx * 1.2, hy - 0.8, 12, 11.5);
  FillAndOutline(cr, hair);
  // The face is drawn unless she faces up or up-left (facingY -1 or -0.7071). In those cases the
  // back-of-head branch runs instead.
  if (fy > -0.5) {
    // Face, shifted toward the facing; narrower in profile.
    const double faceX = hx + fx * 4;
    const double faceY = hy + 2.5 + fy * 0.5;
    // The face is 9 wide facing the viewer, 7.02 at a diagonal (|fx| 0.7071) and 6.2 in full
    // profile.
    const double faceWidth = 9 - std::abs(fx) * 2.8;
    PathEllipse(cr, faceX, faceY, faceWidth, 8.2);
    FillAndOutline(cr, s.skin, 0.8);
    // Only straight down (fy 1) gives two matching eyes. The down diagonals (0.7071) give a wider
    // eye at -4.0 and a narrower one at +2.6. Profile, with fy 0, falls through to a single eye.
    if (fy > 0.9) {
      Eye(cr, s, faceX - 3.8, faceY + 0.8, 1.0);
      Eye(cr, s, faceX + 3.8, faceY + 0.8, 1.0);
    } else if (fy > 0.3) {
      Eye(cr, s, faceX - 4.0, faceY + 0.8, 0.95);
      Eye(cr, s, faceX + 2.6, faceY + 0.8, 0.7);
    } else {
      Eye(cr, s, faceX - 2.8, faceY + 0.8, 0.85);
    }
    FillRect(cr, faceX + fx * 2.5 - 1, faceY + 5.2, 2, 0.9, Hex(0xa04040));
    FillEllipse(cr, faceX - 5 + fx * 1.5, faceY + 3.5, 1.6, 0.9, Hex(0xff8080), 0.5);
    // The second blush is dropped in full profile, matching the single eye.
    if (std::abs(fx) < 0.9) FillEllipse(cr, faceX + 5 + fx * 2, faceY + 3.5, 1.6, 0.9, Hex(0xff8080), 0.5);
    // Bangs: a scalloped fringe across the top of the face.
    cairo_move_to(cr, hx - 12, hy + 1);
    // The outline of the bangs first arcs over the crown from the left side to the right.
    cairo_curve_to(cr, hx - 12, hy - 13, hx + 12, hy - 13, hx + 12, hy + 1);
    const int points = 4;
    // It then returns from right to left through five fringe points spaced 5.5 apart, shifted 2 *
    // fx toward the facing. Even points rise by 1.5 and odd points drop by 1.5, which gives the
    // scallops. Closing the path joins the last point back to the left side.
    for (int i = points; i >= 0; --i) {
      const double x = hx - 11 + 22.0 * i / points + fx * 2;
      const double depth = (i % 2 == 0) ? -1.5 : 1.5;
      cairo_line_to(cr, x, hy - 2 + depth);
    }
    cairo_close_path(cr);
    FillAndOutline(cr, hair, 0.8);
  } else {
    // From behind: strands falling from the crown, and a darker nape.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, hx + i * 1.5, hy - 10);
      // All five strands go into one path and are stroked together by the single stroke below.
      cairo_curve_to(cr, hx + i * 4, hy - 6, hx + i * 5.5, hy, hx + i * 5, hy + 8);
    }
    SetColour(cr, Darker(hair, 0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    FillEllipse(cr, hx, hy + 8, 7, 2.5, Darker(hair, 0.25), 0.8);
  }
  // The crown highlight is drawn in both branches, so it shows from every direction.
  FillEllipse(cr, hx - 4 - fx * 2, hy - 8, 4, 1.6, Lighter(hair, 0.45), 0.8);
  // Headwear and clips.
  switch (s.hair) {
    case Hair::Ponytail:
      // Uses the same root position as the ponytail in HairBehind, so the clip sits on the tail's
      // join.
      FillEllipse(cr, hx + 5 * (-fx) + (fy > 0.5 ? 8 : 0), hy - 8, 2.6, 2.2, s.accessory);
      break;
    case Hair::Twintails:
      for (int side : {-1, 1}) {
        // The left clip is skipped in full profile, the same as the left tail in HairBehind.
        if (std::abs(fx) > 0.9 && side < 0) continue;
        FillEllipse(cr, hx + side * (10 - 3 * std::abs(fx)) - fx * 3, hy - 6, 2.5, 2.5, s.accessory);
      }
      break;
    case Hair::Bob:
      // A flower clip.
      for (int i = 0; i < 5; ++i) {
        // Five petals sit 72 degrees apart at distance 2.2 around the clip centre, and the centre
        // dot is drawn over them afterwards.
        const double angle = i * 2 * M_PI / 5;
        FillEllipse(cr, hx + 7 - fx * 3 + 2.2 * std::cos(angle), hy - 7 + 2.2 * std::sin(angle), 1.7, 1.7, s.accessory);
      }
      FillEllipse(cr, hx + 7 - fx * 3, hy - 7, 1.2, 1.2, Hex(0xffffa0));
      break;
    case Hair::ShortCap:
      cairo_move_to(cr, hx - 12.5, hy - 3);
      // The dome curves from one side of the head over the top to the other, and closing the path
      // runs straight back along its base.
      cairo_curve_to(cr, hx - 12.5, hy - 17, hx + 12.5, hy - 17, hx + 12.5, hy - 3);
      cairo_close_path(cr);
      FillAndOutline(cr, s.accessory);
      // Uses the same threshold as the face, so the visor never shows from behind.
      if (fy > -0.5) {
        // Visor toward the facing.
        PathEllipse(cr, hx + fx * 7, hy - 3 + fy * 1.5, 10 - 2 * std::abs(fx), 3);
        FillAndOutline(cr, Darker(s.accessory, 0.25));
      }
      FillEllipse(cr, hx - fx * 2, hy - 10, 3, 2, Hex(0xffd040));
      break;
    case Hair::LongStraight:
      // In cairo's y-down space, angles from 1.1π to 1.9π span the top of the circle, so the
      // headband crosses the crown.
      cairo_arc(cr, hx - fx * 1.2, hy - 0.5, 11, M_PI * 1.1, M_PI * 1.9);
      SetColour(cr, s.accessory);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    case Hair::Braid:
      FillEllipse(cr, hx - 9 - fx * 2, hy - 5, 2.2, 2.2, s.accessory);
      break;
    case Hair::Buns:
      for (int side : {-1, 1}) {
        // Two buns sit 8 units either side of centre, each with an accessory band drawn across its
        // lower part.
        PathEllipse(cr, hx + side * 8 - fx * 2, hy - 11, 5, 4.6);
        FillAndOutline(cr, s.hairColour);
        FillRect(cr, hx + side * 8 - fx * 2 - 4, hy - 8.5, 8, 1.5, s.accessory);
      }
      break;
    case Hair::WavyBeret:
      PathEllipse(cr, hx + 2 - fx * 2, hy - 10, 12, 4.2);
      FillAndOutline(cr, s.accessory);
      FillEllipse(cr, hx + 2 - fx * 2, hy - 14, 1.6, 1.6, Darker(s.accessory, 0.3));
      break;
  }
}
