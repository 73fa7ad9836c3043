// The heroine's walking figure, put together from her parts, with the gun she holds and the
// outlined strokes every part is drawn with.
#include <cmath>

#include "heroine_figure.h"

namespace {

constexpr Colour kGunMetal = Hex(0x5a5e6a);

// Facing on screen for directions down, down-left, left, up-left, up.
constexpr double kFacingX[5] = {0, -0.7071, -1, -0.7071, 0};
constexpr double kFacingY[5] = {1, 0.7071, 0, -0.7071, -1};

// A gatling: a housing with a handle and a cluster of barrels along +x from the origin.
void GatlingAlongX(cairo_t* cr, double length, Colour accent) {
  PathRoundedRect(cr, -7, -4.5, 11, 9, 2);
  FillAndOutline(cr, accent);
  FillRect(cr, -6, -3.5, 9, 2, Lighter(accent, 0.4));
  for (double offset : {-2.6, 2.6, 0.0}) {
    cairo_rectangle(cr, 3, offset - 1.3, length - 3, 2.6);
    FillAndOutline(cr, offset == 0.0 ? Lighter(kGunMetal, 0.25) : kGunMetal, 0.8);
  }
  for (double band : {6.0, length - 3}) {
    PathRoundedRect(cr, band, -4.6, 2.6, 9.2, 1);
    FillAndOutline(cr, Hex(0x30323a), 0.8);
  }
  FillEllipse(cr, length, 0, 1.4, 4.2, Hex(0x101014));
}

}  // namespace

void Outline(cairo_t* cr, double width) {
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FillAndOutline(cairo_t* cr, Colour fill, double width) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  Outline(cr, width);
}

void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Colour c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, width + 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// ---- Gun ----------------------------------------------------------------------------------------

void Gun(cairo_t* cr, const HeroineStyle& style, double handX, double handY, const Pose& pose) {
  const double dx = pose.facingX;
  const double dy = pose.facingY * 0.85;
  const double angle = std::atan2(dy, dx);
  // Pointing toward or away from the viewer the gun looks shorter.
  const double length = style.gunLength * (0.72 + 0.28 * std::abs(pose.facingX));
  cairo_save(cr);
  cairo_translate(cr, handX, handY);
  cairo_rotate(cr, angle);
  GatlingAlongX(cr, length, Mix(style.outfitColour, kGunMetal, 0.35));
  cairo_restore(cr);
}

void Figure(cairo_t* cr, const HeroineStyle& s, int direction, int frame) {
  constexpr double kSteps[4] = {1, 0, -1, 0};
  constexpr double kBobs[4] = {0, -1, 0, -1};
  const Pose p{kFacingX[direction], kFacingY[direction], kSteps[frame], kBobs[frame]};
  const double b = p.bob;
  const double headX = 32 + p.facingX * 0.8;
  const double headY = 21 + b;
  const bool facingAway = p.facingY < -0.3;
  // The gun is held at her right side: screen right facing the viewer, toward the viewer in
  // profile, screen right again from behind.
  // From behind, the gun is held out to the side so its barrels show beside her.
  const double gripX = facingAway ? (p.facingX < -0.3 ? 25 : 45) : 32 + 5 + 4 * p.facingY + p.facingX * 6;
  const double gripY = 42 + b + (facingAway ? -2 : 0);

  FillEllipse(cr, 32, 61, 13, 3.8, Hex(0x000000), 0.3);
  if (facingAway) {
    Gun(cr, s, gripX, gripY, p);
  } else {
    HairBehind(cr, s, headX, headY, p);
  }
  Legs(cr, s, p, 48 + b);
  LowerBody(cr, s, p, b);
  Torso(cr, s, p, b);
  if (facingAway) {
    Arms(cr, s, p, b, gripX, gripY);
    // A ponytail or braid hangs over the back of the head; other cuts sit under the crown.
    const bool tailOnTop = s.hair == Hair::Ponytail || s.hair == Hair::Braid;
    if (!tailOnTop) HairBehind(cr, s, headX, headY, p);
    Head(cr, s, headX, headY, p);
    if (tailOnTop) HairBehind(cr, s, headX, headY, p);
  } else {
    Head(cr, s, headX, headY, p);
    Gun(cr, s, gripX, gripY, p);
    Arms(cr, s, p, b, gripX, gripY);
  }
}
