// The eight heroines: walking sheets, faces, small icons, the knocked-out mark and the window
// icon. Each heroine is one row of style choices (hair colour and cut, outfit and its cut, gun
// size); one figure routine draws every direction and walking frame from it.
#include <algorithm>
#include <cmath>

#include "lead_marker.h"
#include "sheets.h"

namespace {

enum class Hair { Ponytail, Twintails, Bob, ShortCap, LongStraight, Braid, Buns, WavyBeret };
enum class Outfit { JacketShorts, SailorDress, FlaredDress, Jumpsuit, LongGown, LongCoat, ShortDress, HoodieSkirt };

struct HeroineStyle {
  Hair hair;
  Outfit outfit;
  Colour hairColour;
  Colour accessory;  // ribbon, cap, headband, beret
  Colour outfitColour;
  Colour trim;
  Colour legs;  // bare skin, stockings or trousers
  Colour shoes;
  Colour skin;
  Colour eyes;
  Colour backdrop;  // behind the face and the icon
  double gunLength;
};

constexpr HeroineStyle kHeroines[9] = {
    {},
    // 1 Ozelle: red high ponytail, white jacket with red shorts and boots.
    {Hair::Ponytail, Outfit::JacketShorts, Hex(0xd83028), Hex(0xffffff), Hex(0xf4f4f0), Hex(0xd02830),
     Hex(0xf8d0b0), Hex(0xa01818), Hex(0xf8d4b4), Hex(0x2a70d0), Hex(0xff8070), 19},
    // 2 Brisa: light blue twintails, sky-blue sailor dress.
    {Hair::Twintails, Outfit::SailorDress, Hex(0x6cc8f4), Hex(0xffe040), Hex(0x4a90e0), Hex(0xffffff),
     Hex(0xffffff), Hex(0x704020), Hex(0xfadcc4), Hex(0x1a8a8a), Hex(0x90d8ff), 19},
    // 3 Tansy: golden bob with a flower, flared yellow dress.
    {Hair::Bob, Outfit::FlaredDress, Hex(0xf4c830), Hex(0xff6040), Hex(0xffd23a), Hex(0xe07010),
     Hex(0xf8d4b4), Hex(0xd03a20), Hex(0xf8d4b4), Hex(0x6a8a20), Hex(0xfff0a0), 19},
    // 4 Perrin: brown short hair under a cap, olive jumpsuit and boots.
    {Hair::ShortCap, Outfit::Jumpsuit, Hex(0x7a4424), Hex(0x4a6a2a), Hex(0x6a8a3a), Hex(0x3a4a1a),
     Hex(0x6a8a3a), Hex(0x5a3418), Hex(0xe0b088), Hex(0x4a3018), Hex(0xb0d080), 21},
    // 5 Odile: long black hair with a white headband, dark violet gown.
    {Hair::LongStraight, Outfit::LongGown, Hex(0x202030), Hex(0xffffff), Hex(0x5a2a8a), Hex(0xf0e8ff),
     Hex(0x2a1a3a), Hex(0x181018), Hex(0xfce6dc), Hex(0xa02040), Hex(0xc0a0e0), 19},
    // 6 Corvina: silver braid, long teal coat over dark trousers.
    {Hair::Braid, Outfit::LongCoat, Hex(0xd0d6e4), Hex(0x203040), Hex(0x1a7a7a), Hex(0xe0c060),
     Hex(0x283038), Hex(0x141418), Hex(0xf4d8c0), Hex(0x8a30b0), Hex(0x80d0c8), 20},
    // 7 Pipa: pink double buns, short pink dress, the biggest gun.
    {Hair::Buns, Outfit::ShortDress, Hex(0xf47ab0), Hex(0xffd040), Hex(0xe83a80), Hex(0xffd040),
     Hex(0xffffff), Hex(0xc02040), Hex(0xfadcc4), Hex(0x2a6a30), Hex(0xffb0d0), 25},
    // 8 Quenby: orange wavy hair under a beret, navy hoodie and grey skirt.
    {Hair::WavyBeret, Outfit::HoodieSkirt, Hex(0xf08a2a), Hex(0xb01830), Hex(0x24306a), Hex(0x9a9aa8),
     Hex(0x202028), Hex(0xf4f4f4), Hex(0xe8bc98), Hex(0x2060a0), Hex(0xffc080), 19},
};

constexpr Colour kOutline = Hex(0x1c1020);
constexpr Colour kGunMetal = Hex(0x5a5e6a);

// Facing on screen for directions down, down-left, left, up-left, up.
constexpr double kFacingX[5] = {0, -0.7071, -1, -0.7071, 0};
constexpr double kFacingY[5] = {1, 0.7071, 0, -0.7071, -1};

struct Pose {
  double facingX;
  double facingY;
  double step;  // -1 .. 1: which foot is ahead
  double bob;   // body raised by this many pixels
};

void Outline(cairo_t* cr, double width = 1.0) {
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FillAndOutline(cairo_t* cr, Colour fill, double width = 1.0) {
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

// ---- Head ---------------------------------------------------------------------------------------

// Hair that hangs behind the head and body: drawn before the body when she faces the viewer or
// the side, after it when she faces away.
void HairBehind(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p) {
  const Colour hair = s.hairColour;
  const double away = -p.facingX;  // the back of her head is toward +x when she faces left
  const double sway = p.step * 1.5;
  switch (s.hair) {
    case Hair::Ponytail: {
      const double tx = hx + 5 * away + (p.facingY > 0.5 ? 8 : 0);
      cairo_move_to(cr, tx - 3, hy - 9);
      cairo_curve_to(cr, tx + 9 + sway, hy - 6, tx + 7 + sway, hy + 10, tx + 3 + sway * 2, hy + 20);
      cairo_curve_to(cr, tx + 1, hy + 10, tx - 1, hy - 2, tx - 5, hy - 5);
      cairo_close_path(cr);
      FillAndOutline(cr, hair);
      break;
    }
    case Hair::Twintails:
      for (int side : {-1, 1}) {
        if (std::abs(p.facingX) > 0.9 && side < 0) continue;
        const double tx = hx + side * (11 - 3 * std::abs(p.facingX)) + 4 * away;
        cairo_move_to(cr, tx - 2, hy - 7);
        cairo_curve_to(cr, tx + side * 9 + sway, hy, tx + side * 6 + sway, hy + 16, tx + side * 3 + sway, hy + 24);
        cairo_curve_to(cr, tx - side * 2, hy + 14, tx - side * 3, hy + 2, tx - 3 * side, hy - 5);
        cairo_close_path(cr);
        FillAndOutline(cr, hair);
      }
      break;
    case Hair::LongStraight:
      PathRoundedRect(cr, hx - 12 + 3 * away, hy - 6, 24, 33, 7);
      FillAndOutline(cr, hair);
      break;
    case Hair::Braid: {
      const double bx = hx + 6 * away + (p.facingY > 0.5 ? 0 : 0);
      for (int i = 0; i < 5; ++i) {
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
      for (int i = 0; i < 7; ++i) {
        const double angle = M_PI * (0.05 + i * 0.15);
        FillEllipse(cr, hx + 2 * away + 13 * std::cos(angle), hy + 2 + 9 * std::sin(angle), 5, 5, hair);
      }
      PathRoundedRect(cr, hx - 14 + 2 * away, hy - 10, 28, 20, 9);
      FillAndOutline(cr, hair);
      break;
    case Hair::Buns:
    case Hair::ShortCap:
      break;
  }
}

void Eye(cairo_t* cr, const HeroineStyle& s, double x, double y, double width) {
  PathEllipse(cr, x, y, 1.5 * width, 2.4);
  SetColour(cr, Hex(0xffffff));
  cairo_fill(cr);
  FillEllipse(cr, x, y + 0.3, 1.2 * width, 2.0, s.eyes);
  FillEllipse(cr, x, y + 0.6, 0.6 * width, 1.1, Hex(0x101018));
  FillRect(cr, x - 0.9 * width, y - 1.5, 0.9, 0.9, Hex(0xffffff));
  FillRect(cr, x - 1.7 * width, y - 2.6, 3.4 * width, 0.9, kOutline);
}

// The head: hair mass, face turned toward the facing, bangs and headwear.
void Head(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p) {
  const Colour hair = s.hairColour;
  const double fx = p.facingX;
  const double fy = p.facingY;
  // Hair mass: the whole head seen from behind, the back of the head otherwise.
  PathEllipse(cr, hx - fx * 1.2, hy - 0.8, 12, 11.5);
  FillAndOutline(cr, hair);
  if (fy > -0.5) {
    // Face, shifted toward the facing; narrower in profile.
    const double faceX = hx + fx * 4;
    const double faceY = hy + 2.5 + fy * 0.5;
    const double faceWidth = 9 - std::abs(fx) * 2.8;
    PathEllipse(cr, faceX, faceY, faceWidth, 8.2);
    FillAndOutline(cr, s.skin, 0.8);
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
    if (std::abs(fx) < 0.9) FillEllipse(cr, faceX + 5 + fx * 2, faceY + 3.5, 1.6, 0.9, Hex(0xff8080), 0.5);
    // Bangs: a scalloped fringe across the top of the face.
    cairo_move_to(cr, hx - 12, hy + 1);
    cairo_curve_to(cr, hx - 12, hy - 13, hx + 12, hy - 13, hx + 12, hy + 1);
    const int points = 4;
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
      cairo_curve_to(cr, hx + i * 4, hy - 6, hx + i * 5.5, hy, hx + i * 5, hy + 8);
    }
    SetColour(cr, Darker(hair, 0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    FillEllipse(cr, hx, hy + 8, 7, 2.5, Darker(hair, 0.25), 0.8);
  }
  FillEllipse(cr, hx - 4 - fx * 2, hy - 8, 4, 1.6, Lighter(hair, 0.45), 0.8);
  // Headwear and clips.
  switch (s.hair) {
    case Hair::Ponytail:
      FillEllipse(cr, hx + 5 * (-fx) + (fy > 0.5 ? 8 : 0), hy - 8, 2.6, 2.2, s.accessory);
      break;
    case Hair::Twintails:
      for (int side : {-1, 1}) {
        if (std::abs(fx) > 0.9 && side < 0) continue;
        FillEllipse(cr, hx + side * (10 - 3 * std::abs(fx)) - fx * 3, hy - 6, 2.5, 2.5, s.accessory);
      }
      break;
    case Hair::Bob:
      // A flower clip.
      for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * M_PI / 5;
        FillEllipse(cr, hx + 7 - fx * 3 + 2.2 * std::cos(angle), hy - 7 + 2.2 * std::sin(angle), 1.7, 1.7, s.accessory);
      }
      FillEllipse(cr, hx + 7 - fx * 3, hy - 7, 1.2, 1.2, Hex(0xffffa0));
      break;
    case Hair::ShortCap:
      cairo_move_to(cr, hx - 12.5, hy - 3);
      cairo_curve_to(cr, hx - 12.5, hy - 17, hx + 12.5, hy - 17, hx + 12.5, hy - 3);
      cairo_close_path(cr);
      FillAndOutline(cr, s.accessory);
      if (fy > -0.5) {
        // Visor toward the facing.
        PathEllipse(cr, hx + fx * 7, hy - 3 + fy * 1.5, 10 - 2 * std::abs(fx), 3);
        FillAndOutline(cr, Darker(s.accessory, 0.25));
      }
      FillEllipse(cr, hx - fx * 2, hy - 10, 3, 2, Hex(0xffd040));
      break;
    case Hair::LongStraight:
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

// ---- Body ---------------------------------------------------------------------------------------

void Legs(cairo_t* cr, const HeroineStyle& s, const Pose& p, double hipY) {
  const double spread = 3.6 * std::max(std::abs(p.facingY), 0.3);
  struct Foot {
    double hipX, footX, footY, order;
  } feet[2];
  for (int i = 0; i < 2; ++i) {
    const double sideSign = i == 0 ? -1 : 1;
    const double leg = i == 0 ? p.step : -p.step;  // +1: this foot is ahead
    const double lift = std::max(0.0, leg) * 2.5 * std::abs(p.facingY);
    feet[i].hipX = 32 + sideSign * spread;
    feet[i].footX = feet[i].hipX + leg * 5.5 * p.facingX;
    feet[i].footY = 61 + leg * 2.2 * p.facingY - lift;
    feet[i].order = leg * p.facingY - sideSign * p.facingX * 0.1;
  }
  if (feet[0].order > feet[1].order) std::swap(feet[0], feet[1]);
  const bool bootsUp = s.outfit == Outfit::JacketShorts || s.outfit == Outfit::Jumpsuit || s.outfit == Outfit::LongCoat;
  for (const Foot& foot : feet) {
    Limb(cr, foot.hipX, hipY, foot.footX, foot.footY - 2, 4.2, s.legs);
    if (bootsUp) Limb(cr, foot.footX + (foot.hipX - foot.footX) * 0.35, foot.footY - 7, foot.footX, foot.footY - 2, 4.6, s.shoes);
    PathEllipse(cr, foot.footX + p.facingX * 1.2, foot.footY - 0.5, 3 + std::abs(p.facingX), 2.2);
    FillAndOutline(cr, s.shoes, 0.8);
  }
}

void Skirt(cairo_t* cr, double top, double bottom, double topHalf, double bottomHalf, double sway, Colour c) {
  cairo_move_to(cr, 32 - topHalf, top);
  cairo_line_to(cr, 32 + topHalf, top);
  cairo_line_to(cr, 32 + bottomHalf + sway, bottom);
  cairo_curve_to(cr, 32 + bottomHalf * 0.3, bottom + 2, 32 - bottomHalf * 0.3, bottom + 2, 32 - bottomHalf + sway, bottom);
  cairo_close_path(cr);
  FillAndOutline(cr, c);
}

void LowerBody(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b) {
  const double sway = p.step * 1.2 * std::abs(p.facingX) + p.step * 0.5;
  switch (s.outfit) {
    case Outfit::JacketShorts:
      PathRoundedRect(cr, 25, 44 + b, 14, 7, 2);
      FillAndOutline(cr, s.trim);
      break;
    case Outfit::SailorDress:
      Skirt(cr, 42 + b, 53 + b, 7, 11, sway, s.outfitColour);
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 32 + i * 2.5, 44 + b);
        cairo_line_to(cr, 32 + i * 4.3 + sway, 53 + b);
      }
      SetColour(cr, Darker(s.outfitColour, 0.3));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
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
      Skirt(cr, 40 + b, 59, 7, 13, sway, s.outfitColour);
      cairo_move_to(cr, 19 + sway, 58);
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 19 + sway + i * 3.25, 58 + ((i % 2) ? 2 : 0));
      SetColour(cr, s.trim);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case Outfit::LongCoat:
      // Coat tails, open at the front when she faces the viewer.
      Skirt(cr, 40 + b, 56 + b, 7.5, 11, sway * 1.5, s.outfitColour);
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
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 32 + i * 2.5, 44 + b);
        cairo_line_to(cr, 32 + i * 4 + sway, 51 + b);
      }
      SetColour(cr, Darker(s.trim, 0.3));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
  }
}

void Torso(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b) {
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
  const Colour sleeve = s.outfit == Outfit::ShortDress ? s.skin : s.outfitColour;
  const double shoulderY = 35 + b;
  Limb(cr, 26 + narrow, shoulderY, gripX - 3 * p.facingX, gripY - 1, 3.6, sleeve);
  Limb(cr, 38 - narrow, shoulderY, gripX + 2 + 2 * p.facingX, gripY, 3.6, sleeve);
  FillEllipse(cr, gripX - 3 * p.facingX, gripY - 1, 2, 2, s.skin);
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

// ---- Portraits ----------------------------------------------------------------------------------

void Portrait(cairo_t* cr, const HeroineStyle& s, double size) {
  const double scale = size / 80.0;
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, 80, 80);
  FillVerticalGradient(cr, 0, 80, Lighter(s.backdrop, 0.4), s.backdrop);
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 40, 40);
    cairo_arc(cr, 40, 40, 80, i * M_PI / 3, i * M_PI / 3 + M_PI / 6);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xffffff), 0.18);
    cairo_fill(cr);
  }
  // Shoulders and collar, then the head at three times the sprite's size.
  const Pose front{0, 1, 0, 0};
  cairo_save(cr);
  cairo_translate(cr, 40 - 32 * 2.6, 62 - 33 * 2.6);
  cairo_scale(cr, 2.6, 2.6);
  Torso(cr, s, front, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 40, 45);
  cairo_scale(cr, 2.35, 2.35);
  cairo_translate(cr, -32, -21);
  HairBehind(cr, s, 32, 21, front);
  Head(cr, s, 32, 21, front);
  cairo_restore(cr);
  cairo_rectangle(cr, 1, 1, 78, 78);
  SetColour(cr, Darker(s.backdrop, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Icon(cairo_t* cr, const HeroineStyle& s) {
  PathEllipse(cr, 16, 16, 15, 15);
  FillVerticalGradient(cr, 1, 31, Lighter(s.backdrop, 0.3), Darker(s.backdrop, 0.2));
  PathEllipse(cr, 16, 16, 15, 15);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  PathEllipse(cr, 16, 16, 14.3, 14.3);
  cairo_clip(cr);
  const Pose front{0, 1, 0, 0};
  cairo_translate(cr, 16, 18);
  cairo_scale(cr, 1.05, 1.05);
  cairo_translate(cr, -32, -21);
  HairBehind(cr, s, 32, 21, front);
  Head(cr, s, 32, 21, front);
  cairo_restore(cr);
}

void KnockedOutMark(cairo_t* cr) {
  // A red cross over the icon, with a dark edge so it reads on any face.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 26, 26);
    cairo_move_to(cr, 26, 6);
    cairo_line_to(cr, 6, 26);
    SetColour(cr, pass == 0 ? Hex(0x200000) : Hex(0xff2020));
    cairo_set_line_width(cr, pass == 0 ? 7 : 4);
    cairo_stroke(cr);
  }
}

// The story's other faces: the shrine keeper, the show's host and the reporter.
constexpr HeroineStyle kShrineKeeper = {Hair::LongStraight, Outfit::LongGown, Hex(0x1a1420), Hex(0xe02020),
                                        Hex(0xfafafa), Hex(0xd82020), Hex(0xffffff), Hex(0x000000),
                                        Hex(0xfce8dc), Hex(0x8a2020), Hex(0xf0b0a0), 0};
constexpr HeroineStyle kHost = {Hair::WavyBeret, Outfit::JacketShorts, Hex(0xf8e070), Hex(0x202030),
                                Hex(0xd02040), Hex(0xf0d040), Hex(0xffffff), Hex(0x000000),
                                Hex(0xf8d8c0), Hex(0xd02080), Hex(0xffe890), 0};
constexpr HeroineStyle kReporter = {Hair::Bob, Outfit::HoodieSkirt, Hex(0x6a4028), Hex(0x4080ff),
                                    Hex(0xb09a70), Hex(0x6a5a40), Hex(0xffffff), Hex(0x000000),
                                    Hex(0xf4d0b0), Hex(0x3a5a2a), Hex(0xb0c8e0), 0};

void Microphone(cairo_t* cr) {
  cairo_move_to(cr, 62, 80);
  cairo_line_to(cr, 56, 62);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 62, 80);
  cairo_line_to(cr, 56, 62);
  SetColour(cr, Hex(0x303030));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  PathEllipse(cr, 55, 58, 6, 6);
  FillAndOutline(cr, Hex(0xb0b4c0), 1.5);
  FillEllipse(cr, 53, 56, 2, 2, Hex(0xffffff));
}

void Glasses(cairo_t* cr) {
  for (double x : {30.0, 50.0}) {
    PathEllipse(cr, x, 48, 7, 6);
    SetColour(cr, Hex(0xc0e0ff), 0.25);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x202028));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 37, 47);
  cairo_line_to(cr, 43, 47);
  cairo_stroke(cr);
}

}  // namespace

void PaintStoryFaces(cairo_t* cr) {
  InSlot(cr, 111, [&] { Portrait(cr, kShrineKeeper, 80); });
  InSlot(cr, 121, [&] {
    Portrait(cr, kHost, 80);
    Microphone(cr);
  });
  InSlot(cr, 141, [&] {
    Portrait(cr, kReporter, 80);
    Glasses(cr);
  });
}

void DrawHeroineFigure(cairo_t* cr, int heroine, int direction, int frame) {
  Figure(cr, kHeroines[heroine], direction, frame);
}

void PaintHeroineSheet(cairo_t* cr, int heroine) {
  const int base = 6000 + 100 * (heroine - 1);
  for (int direction = 0; direction < 5; ++direction) {
    for (int frame = 0; frame < 4; ++frame) {
      InSlot(cr, base + 1 + 5 * direction + frame, [&] {
        PaintMarkedFigure(cr, [&](cairo_t* alone) { Figure(alone, kHeroines[heroine], direction, frame); });
      });
    }
  }
}

void PaintHeroineFaces(cairo_t* cr) {
  for (int heroine = 1; heroine <= 8; ++heroine) {
    InSlot(cr, 151 + 10 * (heroine - 1), [&] { Portrait(cr, kHeroines[heroine], 80); });
  }
}

void PaintCharSystem(cairo_t* cr) {
  for (int heroine = 1; heroine <= 8; ++heroine) InSlot(cr, 400 + heroine, [&] { Icon(cr, kHeroines[heroine]); });
  InSlot(cr, 409, [&] { KnockedOutMark(cr); });
}

void PaintWindowIcon(cairo_t* cr) {
  // Opaque everywhere: the title bar shows this picture as it is.
  FillRect(cr, 0, 0, 64, 64, Hex(0x241848));
  cairo_save(cr);
  cairo_scale(cr, 2, 2);
  Icon(cr, kHeroines[1]);
  cairo_restore(cr);
}

void PaintApplicationIcon(cairo_t* cr, int size) {
  // The same round portrait as the window icon, on a clear ground: menus and docks draw their own.
  cairo_save(cr);
  cairo_scale(cr, size / 32.0, size / 32.0);
  Icon(cr, kHeroines[1]);
  cairo_restore(cr);
}
