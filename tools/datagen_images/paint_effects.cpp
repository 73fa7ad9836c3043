// Explosions and sparks. Each animation grows over its frames and fades out: the additive blast
// by darkening toward black, the opaque ones by breaking up into fewer, smaller, darker puffs.
#include <algorithm>
#include <cmath>

#include "sheets.h"

namespace {

void Puff(cairo_t* cr, double x, double y, double radius, Colour outer, Colour inner) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(x - radius * 0.25, y - radius * 0.25, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgb(gradient, 0, inner.red, inner.green, inner.blue);
  cairo_pattern_add_color_stop_rgb(gradient, 1, outer.red, outer.green, outer.blue);
  PathEllipse(cr, x, y, radius, radius);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// Frame k of n of the big blast (drawn additively): a fireball that swells and dims to black.
void BigBlast(cairo_t* cr, int k, int n) {
  const double t = static_cast<double>(k) / (n - 1);
  const double radius = 14 + 32 * std::sqrt(t);
  const double heat = 1 - t;
  const Colour inner = Mix(Hex(0x000000), Mix(Hex(0xff6010), Hex(0xffffe0), heat), 0.25 + 0.75 * heat);
  const Colour outer = Mix(Hex(0x000000), Hex(0xc02000), 0.3 + 0.6 * heat);
  Puff(cr, 48, 48, radius, outer, inner);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4 + Noise(i, k, 3) * 0.5;
    const double distance = radius * (0.55 + 0.2 * Noise(i, 1, 4));
    Puff(cr, 48 + distance * std::cos(angle), 48 + distance * std::sin(angle), radius * 0.38, outer,
         Mix(inner, outer, 0.3));
  }
  if (k < 3) {
    for (int i = 0; i < 12; ++i) {
      const double angle = i * M_PI / 6 + 0.2;
      cairo_move_to(cr, 48 + radius * 0.5 * std::cos(angle), 48 + radius * 0.5 * std::sin(angle));
      cairo_line_to(cr, 48 + (radius + 8) * std::cos(angle), 48 + (radius + 8) * std::sin(angle));
      SetColour(cr, Mix(Hex(0x000000), Hex(0xfff0a0), heat));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
}

// Frame k of the hit spark: rays that lengthen and thin out.
void HitSpark(cairo_t* cr, int k) {
  const double length = 12 + k * 6;
  const double width = 5.5 - k;
  const Colour colour = Mix(Hex(0xffffff), Hex(0xff6020), k / 3.0);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * M_PI / 4 + (i % 2) * 0.2;
    const double reach = (i % 2 == 0) ? length : length * 0.6;
    const double start = k * 3;
    cairo_move_to(cr, 32 + start * std::cos(angle), 32 + start * std::sin(angle));
    cairo_line_to(cr, 32 + reach * std::cos(angle), 32 + reach * std::sin(angle));
    SetColour(cr, colour);
    cairo_set_line_width(cr, std::max(1.0, width));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  if (k < 2) FillEllipse(cr, 32, 32, 7 - 3 * k, 7 - 3 * k, Hex(0xffffe0));
}

// Frame k of n of the trooper's blast, opaque: a flash, a fireball, then smoke that breaks apart.
void TrooperBlast(cairo_t* cr, int k, int n) {
  const double t = static_cast<double>(k) / (n - 1);
  const double spread = 14 + 40 * t;
  const int puffs = 14 - k;
  for (int i = 0; i < puffs; ++i) {
    const double angle = i * 2 * M_PI / puffs + Noise(i, 0, 9) * 0.6;
    const double distance = spread * (0.3 + 0.7 * Noise(i, 1, 9));
    const double radius = (16 - 8 * t) * (0.7 + 0.5 * Noise(i, 2, 9));
    const Colour smoke = Mix(Hex(0x604a40), Hex(0x2a2420), t);
    const Colour fire = Mix(Hex(0xffe060), Hex(0xa02000), t);
    Puff(cr, 64 + distance * std::cos(angle), 64 + distance * std::sin(angle), radius, k >= 3 ? smoke : Hex(0xd04010),
         k >= 3 ? Mix(smoke, fire, 0.5 - 0.15 * (k - 3)) : fire);
  }
  if (k <= 2) Puff(cr, 64, 64, 22 + 6 * k, Hex(0xff7010), Hex(0xffffd0));
  for (int i = 0; i < 10 && k <= 4; ++i) {
    const double angle = i * M_PI / 5 + 0.3;
    const double distance = 20 + 36 * t + Noise(i, 5, 9) * 8;
    FillEllipse(cr, 64 + distance * std::cos(angle), 64 + distance * std::sin(angle), 2, 2, Hex(0xffd040));
  }
}

}  // namespace

void PaintEffect01(cairo_t* cr) {
  for (int k = 0; k < 7; ++k) InSlot(cr, 1101 + k, [&] { BigBlast(cr, k, 7); });
}

void PaintEffect03(cairo_t* cr) {
  for (int k = 0; k < 4; ++k) InSlot(cr, 1131 + k, [&] { HitSpark(cr, k); });
  for (int k = 0; k < 6; ++k) InSlot(cr, 1141 + k, [&] { TrooperBlast(cr, k, 6); });
}
