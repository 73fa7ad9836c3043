// A yellowish lime is the one bright hue that no trooper (grey-blue armour, red visor), enemy
// bullet (red), explosion (orange, yellow, white), spawner (blue) or heroine shot (orange, cyan,
// magenta) uses, so among hundreds of them the lime ring and rim can only be her; its yellow keeps
// it well apart from the transparent key green. The dark edge keeps the mark readable on light
// floors too. Only the walking frames carry it, and only the lead is drawn in the world, so the
// mark always means "you".
#include "lead_marker.h"

#include <cstdint>

namespace {

constexpr Colour kLeadLime = Hex(0xa8ff48);
constexpr Colour kLeadEdge = Hex(0x0a2408);
constexpr int kFrameWidth = 64;
constexpr int kFrameHeight = 80;

// The ring lies on the ground around her feet, wide enough to show past a bullet or two on her.
void GroundRing(cairo_t* cr) {
  for (int pass = 0; pass < 2; ++pass) {
    PathEllipse(cr, 32, 63, 27, 11);
    SetColour(cr, pass == 0 ? kLeadEdge : kLeadLime);
    cairo_set_line_width(cr, pass == 0 ? 7 : 4);
    cairo_stroke(cr);
  }
}

// Her solid pixels only: the saved sheet keeps a pixel when it is at least half opaque, so a
// see-through shadow must not grow a rim.
cairo_surface_t* SolidMask(cairo_surface_t* figure) {
  cairo_surface_flush(figure);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kFrameWidth, kFrameHeight);
  cairo_surface_flush(mask);
  const unsigned char* from = cairo_image_surface_get_data(figure);
  unsigned char* to = cairo_image_surface_get_data(mask);
  const int fromStride = cairo_image_surface_get_stride(figure);
  const int toStride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < kFrameHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(from + static_cast<size_t>(y) * fromStride);
    for (int x = 0; x < kFrameWidth; ++x) to[y * toStride + x] = (row[x] >> 24) >= 128 ? 255 : 0;
  }
  cairo_surface_mark_dirty(mask);
  return mask;
}

// The figure's outline grown by `radius` pixels, in one colour.
void StampAround(cairo_t* cr, cairo_surface_t* mask, int radius, Colour colour) {
  SetColour(cr, colour);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy > radius * radius + 1) continue;
      cairo_mask_surface(cr, mask, dx, dy);
    }
  }
}

}  // namespace

void PaintMarkedFigure(cairo_t* cr, const std::function<void(cairo_t*)>& figure) {
  cairo_surface_t* alone = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrameWidth, kFrameHeight);
  cairo_t* aloneContext = cairo_create(alone);
  figure(aloneContext);
  cairo_destroy(aloneContext);
  cairo_surface_t* mask = SolidMask(alone);

  GroundRing(cr);
  StampAround(cr, mask, 3, kLeadEdge);
  StampAround(cr, mask, 2, kLeadLime);
  cairo_set_source_surface(cr, alone, 0, 0);
  cairo_paint(cr);

  cairo_surface_destroy(mask);
  cairo_surface_destroy(alone);
}
