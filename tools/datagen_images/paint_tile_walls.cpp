// The tiles' walls: a wall's top, its face, a one-cell block and the shadowed ground at its foot.
#include "tile_theme.h"

// The flat top of a wall mass: lighter than any floor of its theme, edged and patterned.
void WallTop(cairo_t* cr, const TileTheme& t, bool litNorthEdge) {
  // The top pattern is chosen by wall kind, and the optional lit north edge is added after the
  // switch so it overlays whichever pattern was drawn.
  const Colour top = t.wallTop;
  switch (t.wall) {
    case WallKind::Hedge:
    case WallKind::DarkHedge:
      FillRect(cr, 0, 0, kTile, kTile, top);
      // Each of the 26 leaf blobs is drawn at nine copies offset by 0 or ±32 in x and y, so a blob
      // crossing one edge reappears at the opposite edge and the 32-pixel top tiles without seams.
      // The light or dark choice depends only on i, so all copies match.
      for (int i = 0; i < 26; ++i) {
        const double x = Noise(i, 1, t.seed) * kTile;
        const double y = Noise(i, 2, t.seed) * kTile;
        for (double dx : {0.0, -32.0, 32.0}) {
          for (double dy : {0.0, -32.0, 32.0}) {
            FillEllipse(cr, x + dx, y + dy, 4, 3, Noise(i, 3, t.seed) > 0.5 ? Lighter(top, 0.2) : Darker(top, 0.2));
          }
        }
      }
      break;
    case WallKind::Glass:
    case WallKind::Armour:
    case WallKind::Bulkhead:
    case WallKind::RustPlate:
      FillRect(cr, 0, 0, kTile, kTile, top);
      // Dark lines fall at y 3, 7, 11, … every 4 pixels, giving ridged plating under a 1-pixel
      // highlight on the first row.
      for (int y = 3; y < kTile; y += 4) FillRect(cr, 0, y, kTile, 1, Darker(top, 0.2));
      FillRect(cr, 0, 0, kTile, 1, Lighter(top, 0.25));
      if (t.wall == WallKind::Glass || t.wall == WallKind::Armour) {
        // Only Glass and Armour get the 2-pixel accent seam at x 15..16, down the middle of the
        // tile.
        FillRect(cr, 15, 0, 2, kTile, t.wallAccent, 0.8);
      }
      break;
    default: {
      // Slabs: a 16-pixel grid of stones with lit upper edges.
      for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
          // Each of the four 16-pixel slabs takes its own shade between the top colour and 20%
          // darker, picked by noise on its row and column, so neighbouring slabs differ but the
          // tile repeats exactly. Lighter top and left edges against darker bottom and right edges
          // give each slab a bevel.
          const Colour slab = Mix(top, Darker(top, 0.2), Noise(row, column, t.seed));
          FillRect(cr, column * 16, row * 16, 16, 16, slab);
          FillRect(cr, column * 16, row * 16, 16, 1, Lighter(slab, 0.3));
          FillRect(cr, column * 16, row * 16, 1, 16, Lighter(slab, 0.15));
          FillRect(cr, column * 16, row * 16 + 15, 16, 1, Darker(slab, 0.3));
          FillRect(cr, column * 16 + 15, row * 16, 1, 16, Darker(slab, 0.3));
        }
      }
      if (t.wall == WallKind::MarbleTrim) FillRect(cr, 0, 15, kTile, 2, t.wallAccent);
      if (t.wall == WallKind::CrystalWall) Speckles(cr, t.wallAccent, t.seed, 10);
      // Shrine tops get a 25% wash of a dark red over the slabs.
      if (t.wall == WallKind::Shrine) FillRect(cr, 0, 0, kTile, kTile, Hex(0x5a3030), 0.25);
      break;
    }
  }
  if (litNorthEdge) {
    // A 3-pixel bright band with a dark line under it marks the top's north edge.
    FillRect(cr, 0, 0, kTile, 3, Lighter(top, 0.5));
    FillRect(cr, 0, 3, kTile, 1, Darker(top, 0.2));
  }
}

// The front of a wall: darker than its top, with a pattern that shows its material, a lit rim where
// it meets the top and a dark foot where it meets the floor.
void WallFace(cairo_t* cr, const TileTheme& t, double top, bool detail) {
  // top is the y where the face starts; a WallBlock passes 14, leaving an 18-pixel face, and the
  // sheet's full-face cell passes 0.
  const double height = kTile - top;
  const Colour face = t.wallFace;
  FillRect(cr, 0, top, kTile, height, face);
  // The clip holds every pattern inside the face rectangle. Bricks start left of x 0, and hedge
  // blobs and cracks can extend past the face, so without the clip they would paint over the wall
  // top above.
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, kTile, height);
  cairo_clip(cr);
  switch (t.wall) {
    case WallKind::Brick:
    case WallKind::Sandstone:
    case WallKind::Stone: {
      // Brick uses 6-pixel courses and the stone kinds use 10; brickWidth is 16 either way.
      const int courseHeight = t.wall == WallKind::Brick ? 6 : 10;
      const int brickWidth = t.wall == WallKind::Brick ? 16 : 16;
      int course = 0;
      for (double y = top; y < kTile; y += courseHeight, ++course) {
        // Odd courses shift by half a brick (8 pixels) for a running bond. x starts one brick left
        // of 0, so the shifted course still covers the left edge. With top 14, Brick courses begin
        // at y 14, 20 and 26.
        const int offset = (course % 2) * brickWidth / 2;
        for (int x = -brickWidth + offset; x < kTile; x += brickWidth) {
          const Colour brick = Mix(face, Lighter(face, 0.25), Noise(x + 40, course, t.seed));
          FillRect(cr, x + 1, y + 1, brickWidth - 1, courseHeight - 1, brick);
          FillRect(cr, x + 1, y + 1, brickWidth - 1, 1, Lighter(brick, 0.2));
        }
        // The mortar line is drawn at each course's top after its bricks, so it sits over their
        // 1-pixel inset.
        FillRect(cr, 0, y, kTile, 1, Darker(face, 0.45));
      }
      break;
    }
    case WallKind::Ice:
      for (int i = 0; i < 3; ++i) {
        // Three slanted streaks start at x 4, 14 and 24, running from just below the face top down
        // to 3 pixels above the floor.
        cairo_move_to(cr, 4 + i * 10, top + 3);
        cairo_line_to(cr, 8 + i * 10, top + 3);
        cairo_line_to(cr, 2 + i * 10, kTile - 3);
        SetColour(cr, Lighter(face, 0.6), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      break;
    case WallKind::Shrine:
      // Vermilion posts at the tile edges with white plaster between and a dark sill.
      FillRect(cr, 0, top, kTile, height, t.wallAccent);
      FillRect(cr, 0, top, 5, height, face);
      FillRect(cr, 27, top, 5, height, face);
      FillRect(cr, 0, top, kTile, 4, face);
      FillRect(cr, 0, top + 4, kTile, 1, Darker(face, 0.4));
      break;
    case WallKind::Glass:
      // Two 12-pixel panes with a 4-pixel mullion between them (x 14..18) stop 5 pixels short of
      // the foot.
      FillRect(cr, 2, top + 3, 12, height - 8, Mix(face, t.wallAccent, 0.15));
      FillRect(cr, 18, top + 3, 12, height - 8, Mix(face, t.wallAccent, 0.15));
      FillRect(cr, 0, top + 1, kTile, 1, t.wallAccent);
      FillRect(cr, 3, top + 4, 2, height - 12, Hex(0xffffff), 0.3);
      break;
    case WallKind::Hedge:
    case WallKind::DarkHedge:
      for (int i = 0; i < 30; ++i) {
        const double x = Noise(i, 4, t.seed) * kTile;
        const double y = top + Noise(i, 5, t.seed) * height;
        // The face repeats only side to side, so blobs are wrapped by ±32 in x alone, and y stays
        // within the face height.
        for (double dx : {0.0, -32.0, 32.0}) {
          FillEllipse(cr, x + dx, y, 3.5, 3, Noise(i, 6, t.seed) > 0.5 ? Lighter(face, 0.2) : Darker(face, 0.3));
        }
      }
      break;
    case WallKind::Bulkhead:
    case WallKind::Armour:
    case WallKind::RustPlate:
      // Each seam at x 0, 8, 16 and 24 is a dark 1-pixel line followed by a light one, which reads
      // as a raised joint.
      for (int x = 0; x < kTile; x += 8) {
        FillRect(cr, x, top, 1, height, Darker(face, 0.4));
        FillRect(cr, x + 1, top, 1, height, Lighter(face, 0.2));
      }
      // The 3-pixel accent stripe lies 8 pixels above the floor; RustPlate draws it at half
      // opacity and then scatters 25 rust-coloured speckles.
      FillRect(cr, 0, kTile - 8, kTile, 3, t.wallAccent, t.wall == WallKind::RustPlate ? 0.5 : 0.9);
      if (t.wall == WallKind::RustPlate) Speckles(cr, Hex(0xa05020), t.seed, 25);
      break;
    case WallKind::Obsidian:
    case WallKind::RoughRock:
    case WallKind::Coral:
    case WallKind::CrystalWall:
      // This loop walks every pixel of the face. The starting row truncates top to an integer, and
      // TiledNoise with period kTile keeps the grain continuous across neighbouring tiles. Noise
      // above 0.62 lightens a pixel, below 0.3 darkens it, and values between leave the base face.
      for (int y = static_cast<int>(top); y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
          const double n = TiledNoise(x, y, 6, kTile, t.seed + 5);
          if (n > 0.62) Pixel(cr, x, y, Lighter(face, 0.25));
          if (n < 0.3) Pixel(cr, x, y, Darker(face, 0.3));
        }
      }
      if (t.wall == WallKind::Obsidian) {
        // Obsidian gets a single accent crack from the foot up to near the face top.
        cairo_move_to(cr, 5, kTile);
        cairo_line_to(cr, 10, top + height * 0.5);
        cairo_line_to(cr, 8, top + 2);
        SetColour(cr, t.wallAccent, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      if (t.wall == WallKind::CrystalWall) {
        for (int i = 0; i < 3; ++i) {
          // CrystalWall gets three filled triangles, each 8 pixels wide at the foot, whose apexes
          // reach 2 pixels below the face top.
          cairo_move_to(cr, 4 + i * 10, kTile);
          cairo_line_to(cr, 8 + i * 10, top + 2);
          cairo_line_to(cr, 12 + i * 10, kTile);
          SetColour(cr, Lighter(face, 0.4), 0.9);
          cairo_fill(cr);
        }
      }
      break;
    case WallKind::MarbleTrim:
      // Pilasters start at x 2, 12 and 22, each 6 wide with its last column darkened as a side
      // shadow.
      for (int x = 2; x < kTile; x += 10) {
        FillRect(cr, x, top + 4, 6, height - 8, Lighter(face, 0.4));
        FillRect(cr, x + 5, top + 4, 1, height - 8, Darker(face, 0.2));
      }
      FillRect(cr, 0, top + 1, kTile, 2, t.wallAccent);
      break;
  }
  // The detail is drawn while the clip is still active, so a lantern, vent or window on a short
  // face is cut off at the face rectangle.
  if (detail) {
    switch (t.wall) {
      case WallKind::Hedge:
      case WallKind::DarkHedge:
      case WallKind::Shrine:
        // A hanging lantern.
        FillRect(cr, 15, top + 2, 2, 4, Hex(0x202020));
        PathRoundedRect(cr, 11, top + 6, 10, 12, 4);
        FillOutlinedWith(cr, Hex(0xffe080), Hex(0x803010), 1.5);
        FillRect(cr, 11, top + 11, 10, 1, Hex(0xc04020));
        break;
      case WallKind::Bulkhead:
      case WallKind::RustPlate:
      case WallKind::Armour:
        // A vent.
        PathRoundedRect(cr, 7, top + 4, 18, 12, 2);
        FillOutlined(cr, Darker(face, 0.5));
        // The four vent slats lie at top + 6, 9, 12 and 15, inside the 12-pixel vent frame.
        for (int y = 0; y < 4; ++y) FillRect(cr, 9, top + 6 + y * 3, 14, 1, Lighter(face, 0.2));
        break;
      default:
        // A window with a warm light.
        PathRoundedRect(cr, 10, top + 3, 12, 14, 5);
        FillOutlinedWith(cr, Hex(0x304060), Darker(face, 0.6), 2);
        FillRect(cr, 12, top + 6, 3, 5, Hex(0xa0c8ff), 0.7);
        break;
    }
  }
  // The clip has to be dropped before the rim and foot lines; they lie within the face anyway, so
  // they need no clip.
  cairo_restore(cr);
  // Rim along the edge of the top, foot shadow at the bottom.
  FillRect(cr, 0, top, kTile, 2, Lighter(t.wallTop, 0.3));
  FillRect(cr, 0, top + 2, kTile, 1, Darker(face, 0.5));
  FillRect(cr, 0, kTile - 2, kTile, 2, Darker(face, 0.6));
}

// A one-cell wall: its top above, its face below.
void WallBlock(cairo_t* cr, const TileTheme& t, bool variant) {
  // The top fills the whole cell with its lit edge. The face from y 14 then paints over the lower
  // part, leaving 14 pixels of top above an 18-pixel face; the order cannot be swapped.
  WallTop(cr, t, true);
  WallFace(cr, t, 14, variant);
  // The dark 1-pixel lines on both sides run the full height, marking the block's left and right
  // edges.
  FillRect(cr, 0, 0, 1, kTile, Darker(t.wallFace, 0.5));
  FillRect(cr, kTile - 1, 0, 1, kTile, Darker(t.wallFace, 0.5));
}

void ShadowedGround(cairo_t* cr, const TileTheme& t, bool corner) {
  Ground(cr, t, 0);
  // The gradient runs from 55% black at y 0 to clear at y 12, shading the floor at its top edge.
  // The pattern is destroyed right after the fill, and the same variable is reused for the corner
  // gradient.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 12);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, kTile, 12);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  if (corner) {
    // The corner case adds a horizontal shade over the left 10 pixels, 45% black at x 0 fading
    // out.
    shade = cairo_pattern_create_linear(0, 0, 10, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, 10, kTile);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  }
}
