/*
 * For each requested size, creates the theme's <size>x<size>/apps folder and writes the
 * application icon there. The icon is painted by PaintApplicationIcon onto a square ARGB surface
 * and saved as a PNG. A size that fails is reported and makes the result false, but the remaining
 * sizes are still written.
 */
#include "app_icons.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "sheets.h"

namespace {

// ARGB keeps the icon's transparency in the PNG; returns whether Cairo wrote the file.
bool WriteIcon(const std::string& path, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  PaintApplicationIcon(cr, size);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

bool WriteApplicationIcons(const std::string& themeFolder, const std::vector<int>& sizes) {
  bool ok = true;
  for (const int size : sizes) {
    const std::string folder = themeFolder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/fulgorama.png";
    // A folder that could not be made counts as a failed write for that size, without trying the
    // PNG.
    if (error || !WriteIcon(path, size)) {
      std::fprintf(stderr, "datagen_images: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}
