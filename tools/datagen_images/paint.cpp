/*
 * Cairo drawing helpers for the sheet painters: colour mixing and setting, path builders, fills,
 * hashed and tileable noise, outlined gradient lettering, and SheetCanvas. Path builders only add
 * a sub-path and leave it for the caller to fill or stroke, while the fill helpers consume the
 * current path. Noise is a pure hash of its inputs, so the same calls give the same pixels.
 * SheetCanvas owns an ARGB surface and its context and saves it as a keyed 24-bit BMP through
 * WriteBmp24.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

// Linear blend per channel, not clamped: t 0 gives a, t 1 gives b, t 0.5 the midpoint.
Colour Mix(Colour a, Colour b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

void SetColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, alpha); }

// fill_preserve keeps the path so the outline strokes the same shape; the stroke then consumes it,
// and half its width lies over the fill.
void FillOutlinedWith(cairo_t* cr, Colour fill, Colour outline, double outlineWidth) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The outline is the fill colour darkened by outlineDarkness.
void FillOutlined(cairo_t* cr, Colour fill, double outlineWidth, double outlineDarkness) {
  FillOutlinedWith(cr, fill, Darker(fill, outlineDarkness), outlineWidth);
}

// Radius is capped at half the shorter side, so a 10 by 4 box with radius 5 gets 2; the new
// sub-path keeps it from joining an earlier point.
void PathRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  radius = std::min({radius, width / 2, height / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A unit circle under a scale gives the ellipse; Cairo keeps path points in device space, so
// restoring the matrix leaves the shape intact. Radii are floored at 0.01 so the matrix stays
// invertible.
void PathEllipse(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY) {
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  cairo_scale(cr, std::max(radiusX, 0.01), std::max(radiusY, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void FillRect(cairo_t* cr, double x, double y, double width, double height, Colour c, double alpha) {
  cairo_rectangle(cr, x, y, width, height);
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

void FillEllipse(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY, Colour c,
                 double alpha) {
  PathEllipse(cr, centreX, centreY, radiusX, radiusY);
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

// Fills the current path with a gradient running from top to bottom in user coordinates.
void FillVerticalGradient(cairo_t* cr, double top, double bottom, Colour topColour, Colour bottomColour) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(gradient, 0, topColour.red, topColour.green, topColour.blue);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottomColour.red, bottomColour.green, bottomColour.blue);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// Hashes (x, y, seed) to a value in 0..1 from the low 24 bits; the same inputs always give the
// same value.
double Noise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}

// Value noise on a lattice cellSize apart, with corners wrapped modulo cells so the pattern
// repeats every cells * cellSize pixels; with cellSize 8 and period 64, x 64 reuses the corners of
// x 0 and corner -1 wraps to 7. Corners are blended with the smoothstep 3t² - 2t³.
double TiledNoise(double x, double y, int cellSize, int period, int seed) {
  const int cells = std::max(1, period / cellSize);
  const double gx = x / cellSize;
  const double gy = y / cellSize;
  const int x0 = static_cast<int>(std::floor(gx));
  const int y0 = static_cast<int>(std::floor(gy));
  const double fx = gx - x0;
  const double fy = gy - y0;
  auto corner = [&](int cx, int cy) {
    return Noise(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
  };
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * sx;
  const double bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Centres text on centreX and shrinks it to maxWidth when that is set: size 20 measuring 200 with
// a limit of 150 becomes size 15. Draws an optional shadow, then an outline stroked at twice
// outlineWidth so half shows outside the glyphs, then a gradient fill. Returns the drawn width;
// save and restore keep font and source changes local.
double DrawLettering(cairo_t* cr, const std::string& text, double centreX, double baselineY,
                     const Lettering& style) {
  cairo_save(cr);
  cairo_select_font_face(cr, style.family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  if (style.maxWidth > 0 && extents.width > style.maxWidth) {
    cairo_set_font_size(cr, style.size * style.maxWidth / extents.width);
    cairo_text_extents(cr, text.c_str(), &extents);
  }
  // Subtracting x_bearing centres the ink rather than the text origin.
  const double x = centreX - extents.width / 2 - extents.x_bearing;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadowOffset > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + style.shadowOffset, baselineY + style.shadowOffset);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, Hex(0x000000), 0.75);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, baselineY);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, style.outline);
  cairo_set_line_width(cr, style.outlineWidth * 2);
  cairo_stroke_preserve(cr);
  // y_bearing is negative, so the gradient spans from the top of the ink to its bottom.
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(0, baselineY + extents.y_bearing, 0, baselineY + extents.y_bearing + extents.height);
  cairo_pattern_add_color_stop_rgb(gradient, 0, style.top.red, style.top.green, style.top.blue);
  cairo_pattern_add_color_stop_rgb(gradient, 0.45, Mix(style.top, style.bottom, 0.3).red,
                                   Mix(style.top, style.bottom, 0.3).green, Mix(style.top, style.bottom, 0.3).blue);
  cairo_pattern_add_color_stop_rgb(gradient, 1, style.bottom.red, style.bottom.green, style.bottom.blue);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
  return extents.width;
}

// context_ draws on surface_, so surface_ must exist first; the destructor releases them in the
// reverse order.
SheetCanvas::SheetCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_)) {}

SheetCanvas::~SheetCanvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

// Pixels under half opacity become key green; others are unpremultiplied. A painted pixel that
// would equal the key gets green 254, so it is never read as transparent. The flush makes pending
// drawing visible in the raw data.
RgbImage SheetCanvas::Keyed() {
  cairo_surface_flush(surface_);
  RgbImage image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<size_t>(width_) * height_ * 3);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t argb = row[x];
      const std::uint32_t alpha = argb >> 24;
      std::uint8_t* out = image.At(x, y);
      if (alpha < 128) {
        out[0] = 0;
        out[1] = 255;
        out[2] = 0;
        continue;
      }
      // Cairo stores colour premultiplied by alpha; divide it back out, rounding.
      auto unpremultiply = [alpha](std::uint32_t channel) {
        // Rounded division: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128, capped at
        // 255.
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
      };
      out[0] = unpremultiply((argb >> 16) & 255);
      out[1] = unpremultiply((argb >> 8) & 255);
      out[2] = unpremultiply(argb & 255);
      if (out[0] == 0 && out[1] == 255 && out[2] == 0) out[1] = 254;
    }
  }
  return image;
}

// Because it goes through WriteBmp24, the file is written to a ".part" file first and then renamed
// into place.
bool SheetCanvas::Save(const std::string& path) { return WriteBmp24(path, Keyed()); }
