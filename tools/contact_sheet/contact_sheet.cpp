// Renders every filled image slot, cut by the game's own cut table, with its slot number:
//   contact_sheet <data folder> <output.png> [first slot] [last slot] [zoom]
// Key-coloured (transparent) pixels show as a grey checkerboard.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/image_cuts.h"
#include "bmp_file.h"

namespace {

// One cell to show: its slot number, the sheet it is cut from, and its pixel rectangle on that
// sheet.
struct Entry {
  int slot;
  int sheet;
  int x;
  int y;
  int width;
  int height;
};

// Minimum page width; the layout widens the page when a single cell needs more.
constexpr int kPageWidth = 1400;
constexpr int kGap = 6;
// Band under each cell that holds its slot number.
constexpr int kLabelHeight = 12;

// Builds an RGB24 surface of the cell enlarged by zoom, with each sheet pixel repeated as a zoom
// by zoom block. Output x maps back to entry.x + x / zoom, so with zoom 3, x 0..2 all show sheet
// column entry.x. The caller destroys the returned surface.
cairo_surface_t* CellSurface(const RgbImage& sheet, const Entry& entry, int zoom) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, entry.width * zoom, entry.height * zoom);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < entry.height * zoom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < entry.width * zoom; ++x) {
      const int sheetX = entry.x + x / zoom;
      const int sheetY = entry.y + y / zoom;
      std::uint32_t colour = 0xff00ff;  // outside the sheet: loud magenta
      if (sheetX < sheet.width && sheetY < sheet.height) {
        const std::uint8_t* rgb = sheet.At(sheetX, sheetY);
        // Pure green is the transparency key, shown as a checkerboard of 4-pixel squares in output
        // pixels.
        if (rgb[0] == 0 && rgb[1] == 255 && rgb[2] == 0) {
          colour = (((x / 4) + (y / 4)) % 2) ? 0x9a9a9a : 0x6a6a6a;
        } else {
          // RGB24 stores each pixel as the 32-bit word 0x00RRGGBB.
          colour = (static_cast<std::uint32_t>(rgb[0]) << 16) | (rgb[1] << 8) | rgb[2];
        }
      }
      row[x] = colour;
    }
  }
  // Tells Cairo that its pixel data was written directly.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contact_sheet <data folder> <output.png> [first slot] [last slot] [zoom]\n");
    return 2;
  }
  const std::string dataFolder = argv[1];
  // atoi gives 0 for text that is not a number; the default last slot of 1 << 30 leaves the range
  // open upward, and zoom is held at 1 or more.
  const int firstSlot = argc > 3 ? std::atoi(argv[3]) : 0;
  const int lastSlot = argc > 4 ? std::atoi(argv[4]) : 1 << 30;
  const int zoom = argc > 5 ? std::max(1, std::atoi(argv[5])) : 1;

  std::vector<Entry> entries;
  // Each cell of each cut whose slot falls in range becomes an entry; PlaceOfCell gives its slot
  // and position.
  for (const ImageCut& cut : kImageCuts) {
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      if (place.slot < firstSlot || place.slot > lastSlot) continue;
      entries.push_back({place.slot, cut.sheet, place.x, place.y, cut.width, cut.height});
    }
  }
  // Sorting by slot lays the page out in slot order, whatever order the cuts list them in.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.slot < b.slot; });

  // Each sheet is read once, keyed by its index; the first unreadable sheet ends the program with
  // status 1.
  std::map<int, RgbImage> sheets;
  for (const Entry& entry : entries) {
    if (sheets.count(entry.sheet) != 0) continue;
    std::string error;
    RgbImage image;
    if (!ReadBmp24(dataFolder + "/" + kSheetPaths[entry.sheet], image, error)) {
      std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
      return 1;
    }
    sheets[entry.sheet] = std::move(image);
  }

  // Flow layout: left to right, a new line when the page is full.
  struct Placed {
    Entry entry;
    int x;
    int y;
  };
  std::vector<Placed> placed;
  // Cursor for the flow layout; lineHeight is the tallest cell on the current line.
  int x = kGap;
  int y = kGap;
  int lineHeight = 0;
  int pageWidth = kPageWidth;
  for (const Entry& entry : entries) {
    // A cell takes at least 28 pixels across: 16 wide at zoom 1 becomes 28, and at zoom 2 it
    // becomes 32.
    const int width = std::max(entry.width * zoom, 28);
    const int height = entry.height * zoom + kLabelHeight;
    // A cell wider than the page widens the page, so it always fits on a line of its own; a
    // 1500-wide cell makes the page 1512.
    pageWidth = std::max(pageWidth, width + 2 * kGap);
    // Wraps when the cell would pass the right gap: x 1380 with width 28 gives 1414 > 1400, so it
    // starts a new line.
    if (x + width + kGap > pageWidth) {
      x = kGap;
      y += lineHeight + kGap;
      lineHeight = 0;
    }
    placed.push_back({entry, x, y});
    x += width + kGap;
    lineHeight = std::max(lineHeight, height);
  }
  const int pageHeight = y + lineHeight + kGap;

  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWidth, pageHeight);
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (const Placed& item : placed) {
    // Every entry's sheet was loaded above, so this lookup finds an existing image.
    cairo_surface_t* cell = CellSurface(sheets[item.entry.sheet], item.entry, zoom);
    cairo_set_source_surface(cr, cell, item.x, item.y);
    cairo_paint(cr);
    cairo_surface_destroy(cell);
    cairo_set_source_rgb(cr, 0.85, 0.9, 1.0);
    // Label baseline sits 10 pixels below the cell, inside the 12-pixel band.
    cairo_move_to(cr, item.x, item.y + item.entry.height * zoom + 10);
    cairo_show_text(cr, std::to_string(item.entry.slot).c_str());
  }
  cairo_destroy(cr);
  // The page is destroyed before the status is checked, so it is released whether or not the write
  // succeeded.
  const cairo_status_t status = cairo_surface_write_to_png(page, argv[2]);
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
    return 1;
  }
  std::printf("contact_sheet: %zu slots\n", placed.size());
  return 0;
}
