// Drawing helpers shared by the picture painters: colours, shapes with outlines, lettering,
// deterministic noise, and the sheet canvas that becomes a keyed 24-bit BMP.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "bmp_file.h"

struct Colour {
  double red;
  double green;
  double blue;
};

constexpr Colour Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
Colour Mix(Colour a, Colour b, double t);
inline Colour Lighter(Colour c, double t) { return Mix(c, Hex(0xffffff), t); }
inline Colour Darker(Colour c, double t) { return Mix(c, Hex(0x000000), t); }

void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
// Fills the current path, then strokes it with a darker outline of the given width.
void FillOutlined(cairo_t* cr, Colour fill, double outlineWidth = 1.0, double outlineDarkness = 0.55);
void FillOutlinedWith(cairo_t* cr, Colour fill, Colour outline, double outlineWidth);

void PathRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void PathEllipse(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY);
void FillRect(cairo_t* cr, double x, double y, double width, double height, Colour c, double alpha = 1.0);
void FillEllipse(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY, Colour c,
                 double alpha = 1.0);

// A vertical gradient over the current path.
void FillVerticalGradient(cairo_t* cr, double top, double bottom, Colour topColour, Colour bottomColour);

// Deterministic noise in 0..1 from integer coordinates and a seed.
double Noise(int x, int y, int seed);
// Value noise that repeats every `period` pixels in both directions (for seamless tiles).
double TiledNoise(double x, double y, int cellSize, int period, int seed);

// Display lettering: text centred in the box, filled with a vertical gradient, with a dark
// outline of `outlineWidth` and a drop shadow. Returns the text's width.
struct Lettering {
  const char* family = "DejaVu Sans";
  bool bold = true;
  bool italic = false;
  double size = 40;
  Colour top = Hex(0xffffff);
  Colour bottom = Hex(0xffc040);
  Colour outline = Hex(0x301000);
  double outlineWidth = 4;
  double shadowOffset = 3;
  double maxWidth = 0;  // when above 0, the size shrinks until the text fits
};
double DrawLettering(cairo_t* cr, const std::string& text, double centreX, double baselineY,
                     const Lettering& style);

// One picture file being painted: a transparent ARGB canvas. Saving reduces it to opaque pixels
// and the pure-green key: alpha of one half or more becomes the un-premultiplied colour, the
// rest becomes key, and an opaque pixel that happens to be pure green is nudged off the key.
class SheetCanvas {
 public:
  SheetCanvas(int width, int height);
  ~SheetCanvas();
  SheetCanvas(const SheetCanvas&) = delete;
  SheetCanvas& operator=(const SheetCanvas&) = delete;

  cairo_t* Context() { return context_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  RgbImage Keyed();
  bool Save(const std::string& path);

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* context_;
};

// Runs `paint` with the origin moved to (x, y) and drawing clipped to a width x height box.
template <typename Paint>
void InCell(cairo_t* cr, double x, double y, double width, double height, Paint paint) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  paint();
  cairo_restore(cr);
}
