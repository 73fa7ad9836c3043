// A heroine's row of style choices, her pose, and the parts her figure is drawn from: the outlined
// strokes (paint_heroine_figure.cpp, with the gun and the whole walking figure), her head
// (paint_heroine_head.cpp) and her body (paint_heroine_body.cpp).
#pragma once

#include "paint.h"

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

constexpr Colour kOutline = Hex(0x1c1020);

struct Pose {
  double facingX;
  double facingY;
  double step;  // -1 .. 1: which foot is ahead
  double bob;   // body raised by this many pixels
};

// Strokes the current path in the figures' outline colour.
void Outline(cairo_t* cr, double width = 1.0);
// Fills the current path, then outlines it.
void FillAndOutline(cairo_t* cr, Colour fill, double width = 1.0);
// A round-capped stroke from (x1, y1) to (x2, y2) with an outline.
void Limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Colour c);

// The gun in her hands at (handX, handY), pointing where she faces.
void Gun(cairo_t* cr, const HeroineStyle& style, double handX, double handY, const Pose& pose);

// Hair that hangs behind the head and body, around the head at (hx, hy).
void HairBehind(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p);
// The head at (hx, hy): hair mass, face turned toward the facing, bangs and headwear.
void Head(cairo_t* cr, const HeroineStyle& s, double hx, double hy, const Pose& p);

// The body in the 64 x 80 walking box; `b` raises it with the walking bob.
void Legs(cairo_t* cr, const HeroineStyle& s, const Pose& p, double hipY);
void LowerBody(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b);
void Torso(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b);
void Arms(cairo_t* cr, const HeroineStyle& s, const Pose& p, double b, double gripX, double gripY);

// One walking frame in a 64 x 80 box at the origin: direction 0 down .. 4 up, frame 0..3.
void Figure(cairo_t* cr, const HeroineStyle& s, int direction, int frame);
