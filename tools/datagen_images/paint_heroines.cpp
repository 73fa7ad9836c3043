// The eight heroines: walking sheets, faces, small icons, the knocked-out mark and the window
// icon. Each heroine is one row of style choices (hair colour and cut, outfit and its cut, gun
// size); one figure routine draws every direction and walking frame from it.
#include <cmath>

#include "heroine_figure.h"
#include "lead_marker.h"
#include "sheets.h"

namespace {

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
