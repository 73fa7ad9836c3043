// The heroine's body: legs and shoes, the skirt or shorts of her outfit, her torso and her arms.
#include <algorithm>
#include <cmath>

#include "heroine_figure.h"

namespace {

void Skirt(cairo_t* cr, double top, double bottom, double topHalf, double bottomHalf, double sway, Colour c) {
  // A trapezoid centred on x = 32. Its hem is shifted by `sway`, and the curved hem dips 2 px
  // below `bottom` in the middle.
  cairo_move_to(cr, 32 - topHalf, top);
  cairo_line_to(cr, 32 + topHalf, top);
  cairo_line_to(cr, 32 + bottomHalf + sway, bottom);
  cairo_curve_to(cr, 32 + bottomHalf * 0.3, bottom + 2, 32 - bottomHalf * 0.3, bottom + 2, 32 - bottomHalf + sway, bottom);
  cairo_close_path(cr);
  FillAndOutline(cr, c);
}

// Five pleat lines fanning from the waist down a skirt, a shade darker than the cloth.
void Pleats(cairo_t* cr, double top, double bottom, double spread, double sway, Colour cloth) {
  // The lines start 2.5 px apart at the waist and end `spread` apart at the hem, so they fan
  // outward. They are stroked in one call and share one colour and width.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 32 + i * 2.5, top);
    cairo_line_to(cr, 32 + i * spread + sway, bottom);
  }
  SetColour(cr, Darker(cloth, 0.3));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace

void Legs(cairo_t* cr, const HeroineStyle& s, const Pose& p, double hipY) {
  // Hip spacing scales with how far she faces up or down, with a floor of 0.3. Facing fully front,
  // the hips sit 3.6 px from centre; in a pure side view they still sit 1.08 px apart.
  const double spread = 3.6 * std::max(std::abs(p.facingY), 0.3);
  struct Foot {
    double hipX, footX, footY, order;
  } feet[2];
  for (int i = 0; i < 2; ++i) {
    const double sideSign = i == 0 ? -1 : 1;
    const double leg = i == 0 ? p.step : -p.step;  // +1: this foot is ahead
    // Only the forward foot lifts, and only to the extent that she faces up or down; in a pure
    // side view the lift is 0.
    const double lift = std::max(0.0, leg) * 2.5 * std::abs(p.facingY);
    feet[i].hipX = 32 + sideSign * spread;
    feet[i].footX = feet[i].hipX + leg * 5.5 * p.facingX;
    feet[i].footY = 61 + leg * 2.2 * p.facingY - lift;
    // This is a drawing-order key; the foot with the larger value is drawn last, on top. Facing
    // down, the forward foot wins. When step is 0 and facingX is -1, foot 0 gets -0.1 and foot 1
    // gets +0.1, so foot 1 is drawn over foot 0.
    feet[i].order = leg * p.facingY - sideSign * p.facingX * 0.1;
  }
  // With two feet, one compare-and-swap sorts them in ascending order.
  if (feet[0].order > feet[1].order) std::swap(feet[0], feet[1]);
  const bool bootsUp = s.outfit == Outfit::JacketShorts || s.outfit == Outfit::Jumpsuit || s.outfit == Outfit::LongCoat;
  for (const Foot& foot : feet) {
    Limb(cr, foot.hipX, hipY, foot.footX, foot.footY - 2, 4.2, s.legs);
    // For these outfits a shin segment in the shoe colour runs from 35% of the way up the leg
    // line, at footY - 7, down to the foot. The leg itself stops at footY - 2, under the shoe.
    if (bootsUp) Limb(cr, foot.footX + (foot.hipX - foot.footX) * 0.35, foot.footY - 7, foot.footX, foot.footY - 2, 4.6, s.shoes);
    // The shoe is pushed 1.2 px toward the facing side and widens by |facingX|, so it looks longer
    // in profile.
    PathEllipse(cr, foot.footX + p.facingX * 1.2, foot.footY - 0.5, 3 + std::abs(p.facingX), 2.2);
    FillAndOutline(cr, s.shoes, 0.8);
  }
}

void LowerBody(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b) {
  // For example, step 1 in a full side view gives a sway of 1.7, and facing front it gives 0.5.
  const double sway = p.step * 1.2 * std::abs(p.facingX) + p.step * 0.5;
  switch (s.outfit) {
    case Outfit::JacketShorts:
      PathRoundedRect(cr, 25, 44 + b, 14, 7, 2);
      FillAndOutline(cr, s.trim);
      break;
    case Outfit::SailorDress:
      Skirt(cr, 42 + b, 53 + b, 7, 11, sway, s.outfitColour);
      Pleats(cr, 44 + b, 53 + b, 4.3, sway, s.outfitColour);
      break;
    case Outfit::FlaredDress:
      Skirt(cr, 40 + b, 54 + b, 7, 13, sway, s.outfitColour);
      cairo_rectangle(cr, 18 + sway, 51 + b, 28, 3);
      SetColour(cr, s.trim);
      cairo_fill(cr);
      break;
    case Outfit::Jumpsuit:
      PathRoundedRect(cr, 25, 42 + b, 14, 8, 2);
      FillAndOutline(cr, s.outfitColour);
      FillRect(cr, 25, 42 + b, 14, 2.2, Hex(0x3a2a18));
      FillRect(cr, 30.5, 42 + b, 3, 2.2, Hex(0xe0c040));
      break;
    case Outfit::LongGown:
      // Unlike the other outfits, the gown's hem and trim use fixed y values (59 and 58) with no
      // bob, so the hem stays on the ground while the body bobs.
      Skirt(cr, 40 + b, 59, 7, 13, sway, s.outfitColour);
      cairo_move_to(cr, 19 + sway, 58);
      // Nine points 3.25 px apart zigzag 2 px from x = 19 + sway to 45 + sway.
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 19 + sway + i * 3.25, 58 + ((i % 2) ? 2 : 0));
      SetColour(cr, s.trim);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case Outfit::LongCoat:
      // Coat tails, open at the front when she faces the viewer.
      Skirt(cr, 40 + b, 56 + b, 7.5, 11, sway * 1.5, s.outfitColour);
      // The front view is taken as facingY above 0.3, the same test Torso uses.
      if (p.facingY > 0.3) {
        cairo_move_to(cr, 32 + p.facingX * 3, 44 + b);
        cairo_line_to(cr, 30 + p.facingX * 3 + sway, 57 + b);
        cairo_line_to(cr, 34 + p.facingX * 3 + sway, 57 + b);
        cairo_close_path(cr);
        SetColour(cr, s.legs);
        cairo_fill(cr);
      }
      break;
    case Outfit::ShortDress:
      Skirt(cr, 41 + b, 51 + b, 7, 10, sway, s.outfitColour);
      FillRect(cr, 22 + sway, 49.5 + b, 20, 1.5, s.trim);
      break;
    case Outfit::HoodieSkirt:
      Skirt(cr, 43 + b, 51 + b, 7, 10.5, sway, s.trim);
      Pleats(cr, 44 + b, 51 + b, 4, sway, s.trim);
      break;
  }
}

void Torso(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b) {
  // The chest narrows by 2 px on each side in a full side view.
  const double narrow = std::abs(p.facingX) * 2;
  cairo_move_to(cr, 25 + narrow, 33 + b);
  cairo_line_to(cr, 39 - narrow, 33 + b);
  cairo_line_to(cr, 38 - narrow, 45 + b);
  cairo_line_to(cr, 26 + narrow, 45 + b);
  cairo_close_path(cr);
  FillAndOutline(cr, s.outfitColour);
  const bool front = p.facingY > 0.3;
  switch (s.outfit) {
    case Outfit::JacketShorts:
      if (front) {
        FillRect(cr, 31 + p.facingX * 3, 33 + b, 2, 12, s.trim);
        FillRect(cr, 26 + narrow, 40 + b, 12 - 2 * narrow, 1.5, s.trim);
      } else {
        FillRect(cr, 26 + narrow, 36 + b, 12 - 2 * narrow, 2, s.trim);
      }
      break;
    case Outfit::SailorDress:
      cairo_move_to(cr, 25 + narrow, 33 + b);
      cairo_line_to(cr, 39 - narrow, 33 + b);
      // The sailor collar's point hangs to y = 40 in front and only to y = 37 from behind.
      cairo_line_to(cr, 32 + p.facingX * 3, front ? 40 + b : 37 + b);
      cairo_close_path(cr);
      FillAndOutline(cr, s.trim, 0.8);
      if (front) FillEllipse(cr, 32 + p.facingX * 3, 40 + b, 2.2, 1.6, Hex(0xe03040));
      break;
    case Outfit::FlaredDress:
      FillRect(cr, 26 + narrow, 39 + b, 12 - 2 * narrow, 2, s.trim);
      break;
    case Outfit::Jumpsuit:
      if (front) {
        FillRect(cr, 28 + p.facingX * 2, 35 + b, 3, 3, Darker(s.outfitColour, 0.3));
        FillRect(cr, 33 + p.facingX * 2, 35 + b, 3, 3, Darker(s.outfitColour, 0.3));
      }
      break;
    case Outfit::LongGown:
      if (front) {
        cairo_move_to(cr, 27 + narrow, 33 + b);
        cairo_line_to(cr, 37 - narrow, 33 + b);
        cairo_line_to(cr, 32 + p.facingX * 3, 37 + b);
        cairo_close_path(cr);
        FillAndOutline(cr, s.trim, 0.8);
      }
      break;
    case Outfit::LongCoat:
      FillRect(cr, 25 + narrow, 33 + b, 14 - 2 * narrow, 2.5, s.trim);
      if (front) FillRect(cr, 31.5 + p.facingX * 3, 35 + b, 1, 10, s.trim);
      break;
    case Outfit::ShortDress:
      cairo_move_to(cr, 30 + p.facingX * 3, 33 + b);
      cairo_line_to(cr, 34 + p.facingX * 3, 33 + b);
      SetColour(cr, s.trim);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      if (front) FillRect(cr, 34 + p.facingX * 3, 35 + b, 1.2, 8, s.trim);
      break;
    case Outfit::HoodieSkirt:
      if (front) {
        PathRoundedRect(cr, 28 + p.facingX * 3, 39 + b, 8, 4, 1.5);
        FillAndOutline(cr, Darker(s.outfitColour, 0.2), 0.8);
        FillRect(cr, 30 + p.facingX * 3, 34 + b, 0.8, 4, Hex(0xffffff));
        FillRect(cr, 33.5 + p.facingX * 3, 34 + b, 0.8, 4, Hex(0xffffff));
      } else {
        // The hood on her back.
        PathEllipse(cr, 32, 36 + b, 6, 4);
        FillAndOutline(cr, Darker(s.outfitColour, 0.15), 0.8);
      }
      break;
  }
}

void Arms(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b, double gripX, double gripY) {
  const double narrow = std::abs(p.facingX) * 2;
  // With the short dress the sleeves take the skin colour, so the arms are drawn bare.
  const Colour sleeve = s.outfit == Outfit::ShortDress ? s.skin : s.outfitColour;
  const double shoulderY = 35 + b;
  // Both arms run from the shoulders to points near the grip, offset by the facing. Only the first
  // arm's end gets a hand.
  Limb(cr, 26 + narrow, shoulderY, gripX - 3 * p.facingX, gripY - 1, 3.6, sleeve);
  Limb(cr, 38 - narrow, shoulderY, gripX + 2 + 2 * p.facingX, gripY, 3.6, sleeve);
  FillEllipse(cr, gripX - 3 * p.facingX, gripY - 1, 2, 2, s.skin);
}
