// Text as it lands in a render target: faces, styles, outline, colours, blending, the render cache.
// Strings are Shift-JIS as the game's are (this file is UTF-8, so they are converted first), and
// UTF-8 as a translated story's are.
#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_platform.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 96;
constexpr unsigned int kWhite = 0xFFFFFF;

std::string Cp932(const std::string& utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  std::string result(utf8.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = result.data();
  std::size_t outLeft = result.size();
  const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1)) return "(not convertible)";
  result.resize(result.size() - outLeft);
  return result;
}

const std::string kGothic = Cp932("ＭＳ ゴシック");
const std::string kPop = Cp932("HG創英角ﾎﾟｯﾌﾟ体");

struct Rgb {
  int red;
  int green;
  int blue;
};

struct Picture {
  std::vector<std::uint32_t> argb;
  Rgb At(int x, int y) const {
    const std::uint32_t pixel = argb[static_cast<std::size_t>(y * kWidth + x)];
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
  }
};

// Where the pixels that pass a test lie.
struct Extent {
  int count = 0;
  int left = kWidth;
  int top = kHeight;
  int right = -1;
  int bottom = -1;
};

template <typename Test>
Extent Find(const Picture& picture, Test test) {
  Extent extent;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!test(picture.At(x, y))) continue;
      ++extent.count;
      extent.left = std::min(extent.left, x);
      extent.top = std::min(extent.top, y);
      extent.right = std::max(extent.right, x);
      extent.bottom = std::max(extent.bottom, y);
    }
  }
  return extent;
}

bool Lit(Rgb pixel) { return std::max({pixel.red, pixel.green, pixel.blue}) > 96; }

// The families of the font in a file, as fontconfig reads the file itself.
bool FontFileHas(const std::string& file, const char* family, const char* language) {
  int count = 0;
  FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
  if (pattern == nullptr) return false;
  bool found = family == nullptr;
  FcChar8* value = nullptr;
  for (int i = 0; family != nullptr && FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    found = found || FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family)) == 0;
  }
  FcLangSet* languages = nullptr;
  if (language != nullptr && (FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) != FcResultMatch ||
                              FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) != FcLangEqual)) {
    found = false;
  }
  FcPatternDestroy(pattern);
  return found;
}

class TextTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override { StartWithTarget(PlatformRunOptions{}); }

  void TearDown() override {
    HeadlessPlatformTest::TearDown();
    ConfigurePlatformRun(PlatformRunOptions{});
  }

  void StartWithTarget(const PlatformRunOptions& options) {
    StartPlatform(options);
    target_ = CreateRenderTarget(kWidth, kHeight, 0);
    ASSERT_GT(target_, 0);
    SelectRenderTarget(target_);
    ClearRenderTarget();
    SetBlendMode(0, 255);
    SetFontThickness(6);
    SetFontSize(24);
    SetFontFace(kGothic.c_str(), -1);
    SetFontStyle(2);
  }

  static Picture Read() {
    Picture picture;
    picture.argb.resize(kWidth * kHeight);
    const SDL_Rect all{0, 0, kWidth, kHeight};
    EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), &all, SDL_PIXELFORMAT_ARGB8888, picture.argb.data(),
                                   kWidth * 4),
              0);
    return picture;
  }

  static Picture Draw(const std::string& text, unsigned int color, unsigned int edgeColor = 0) {
    ClearRenderTarget();
    DrawText(20, 20, text.c_str(), color, edgeColor);
    return Read();
  }

  static Picture DrawUtf8(const std::string& text, unsigned int color) {
    ClearRenderTarget();
    DrawTextUtf8(20, 20, text.c_str(), color, 0);
    return Read();
  }

  int target_ = 0;
};

// Both faces, plain and antialiased, put the text where it was asked for, as high as the size says.
TEST_F(TextTest, BothFacesDrawTheTextInsideItsBox) {
  const std::string text = Cp932("ＮＯＲＭＡＬ漢字");
  for (const std::string* face : {&kGothic, &kPop}) {
    for (int style : {0, 2}) {
      SCOPED_TRACE((face == &kGothic ? "gothic, style " : "pop, style ") + std::to_string(style));
      SetFontFace(face->c_str(), -1);
      SetFontStyle(style);
      const Picture picture = Draw(text, kWhite);
      const Extent lit = Find(picture, Lit);
      EXPECT_GT(lit.count, 300);
      EXPECT_GE(lit.left, 20);
      EXPECT_LE(lit.right, 20 + 8 * 24);
      EXPECT_GE(lit.right, 20 + 7 * 24) << "eight full-width characters";
      EXPECT_GE(lit.top, 20);
      EXPECT_LE(lit.bottom, 20 + 24);
      EXPECT_GE(lit.bottom - lit.top, 16) << "the glyphs fill most of the size";
      // Plain text is white or black; antialiased text has soft edges.
      const Extent soft = Find(picture, [](Rgb pixel) { return pixel.red > 0 && pixel.red < 255; });
      if (style == 0) {
        EXPECT_EQ(soft.count, 0);
      } else {
        EXPECT_GT(soft.count, 50);
      }
    }
  }
}

TEST_F(TextTest, TheGameFacesMapToTheirStandInsAndUnknownFacesToAJapaneseGothic) {
  EXPECT_TRUE(FontFileHas(FontFileForFaceForTests(kGothic.c_str()), "IPAGothic", "ja"));
  // RocknRoll One lacks a handful of rare kanji, so fontconfig does not count it as a Japanese font.
  EXPECT_TRUE(FontFileHas(FontFileForFaceForTests(kPop.c_str()), "RocknRoll One", nullptr));
  for (const std::string& unknown : {std::string("No Such Face"), Cp932("ＭＳ 明朝体もどき"), std::string()}) {
    EXPECT_TRUE(FontFileHas(FontFileForFaceForTests(unknown.c_str()), nullptr, "ja")) << unknown;
  }

  const std::string text = Cp932("ＨＡＲＤ");
  SetFontFace(kGothic.c_str(), -1);
  const Picture gothic = Draw(text, kWhite);
  SetFontFace(kPop.c_str(), -1);
  const Picture pop = Draw(text, kWhite);
  SetFontFace("No Such Face", -1);
  const Picture fallback = Draw(text, kWhite);
  EXPECT_NE(gothic.argb, pop.argb);
  EXPECT_GT(Find(fallback, Lit).count, 100);

  // RocknRoll One has no 牙: that line shows in the gothic rather than as an empty box.
  const std::string fang = Cp932("牙と刃");
  SetFontFace(kGothic.c_str(), -1);
  const Picture fangGothic = Draw(fang, kWhite);
  SetFontFace(kPop.c_str(), -1);
  EXPECT_EQ(Draw(fang, kWhite).argb, fangGothic.argb);
}

TEST_F(TextTest, StyleNineteenOutlinesTheTextInTheEdgeColour) {
  auto white = [](Rgb pixel) { return pixel.red > 200 && pixel.green > 200 && pixel.blue > 200; };
  auto red = [](Rgb pixel) { return pixel.red > 200 && pixel.green < 60 && pixel.blue < 60; };
  const std::string text = Cp932("ＥＮＤ ＧＡＭＥ？");

  SetFontStyle(19);
  const Picture outlined = Draw(text, kWhite, 0xFF0000);
  const Extent inner = Find(outlined, white);
  const Extent edge = Find(outlined, red);
  EXPECT_GT(inner.count, 100);
  EXPECT_GT(edge.count, 100);
  // The edge surrounds the glyphs on every side.
  EXPECT_LT(edge.left, inner.left);
  EXPECT_LT(edge.top, inner.top);
  EXPECT_GT(edge.right, inner.right);
  EXPECT_GT(edge.bottom, inner.bottom);
  // Same glyph positions as without the outline.
  SetFontStyle(2);
  const Picture plain = Draw(text, kWhite, 0xFF0000);
  EXPECT_EQ(Find(plain, red).count, 0) << "only style 19 draws the edge";
  const Extent plainInner = Find(plain, white);
  EXPECT_NEAR(plainInner.left, inner.left, 1);
  EXPECT_NEAR(plainInner.top, inner.top, 1);
}

TEST_F(TextTest, ColourAndBlendModeApplyToText) {
  const std::string text = Cp932("ＳＴＡＧＥ");
  const Picture green = Draw(text, 0x00FF00);
  EXPECT_GT(Find(green, [](Rgb pixel) { return pixel.green == 255; }).count, 50);
  EXPECT_EQ(Find(green, [](Rgb pixel) { return pixel.red != 0 || pixel.blue != 0; }).count, 0);

  SetFontStyle(0);  // solid glyph pixels, so the strength alone sets their brightness
  SetBlendMode(1, 128);
  const Picture half = Draw(text, kWhite);
  EXPECT_GT(Find(half, Lit).count, 50);
  EXPECT_EQ(Find(half, [](Rgb pixel) { return pixel.red > 130 || (pixel.red > 0 && pixel.red < 126); }).count, 0);

  // Additive: blue text on grey adds up; alpha blending would cover the grey.
  SetBlendMode(2, 255);
  ClearRenderTarget();
  SDL_SetRenderDrawBlendMode(PlatformRenderer(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(PlatformRenderer(), 100, 100, 100, 255);
  SDL_RenderFillRect(PlatformRenderer(), nullptr);
  DrawText(20, 20, text.c_str(), 0x000064, 0);
  const Picture added = Read();
  EXPECT_GT(Find(added, [](Rgb pixel) { return pixel.red == 100 && pixel.blue == 200; }).count, 50);
  EXPECT_EQ(Find(added, [](Rgb pixel) { return pixel.red < 100; }).count, 0);
}

TEST_F(TextTest, TextGoesToTheSelectedRenderTargetOnly) {
  const int other = CreateRenderTarget(kWidth, kHeight, 0);
  SelectRenderTarget(other);
  ClearRenderTarget();
  SelectRenderTarget(target_);
  EXPECT_GT(Find(Draw(Cp932("ＰＡＵＳＥ"), kWhite), Lit).count, 50);
  SelectRenderTarget(other);
  EXPECT_EQ(Find(Read(), Lit).count, 0);
}

TEST_F(TextTest, UnchangedTextIsRenderedOnceAndFontsOpenedOnce) {
  const std::string score = Cp932("123点");
  auto renders = [] { return TextRenderCountForTests(); };

  int before = renders();
  DrawText(0, 0, score.c_str(), kWhite, 0);
  DrawText(50, 40, score.c_str(), kWhite, 0);  // another place is the same texture
  EXPECT_EQ(renders(), before + 1);
  DrawTextFormat(0, 0, kWhite, Cp932("%d点").c_str(), 123);
  EXPECT_EQ(renders(), before + 1) << "formatted text is cached like any other";

  // Everything that changes the pixels makes a new render; each result is kept.
  struct Change {
    const char* name;
    void (*apply)();
  };
  const Change changes[] = {
      {"size", [] { SetFontSize(16); }},
      {"face", [] { SetFontFace(kPop.c_str(), -1); }},
      {"style", [] { SetFontStyle(19); }},
      {"thickness", [] { SetFontThickness(9); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    before = renders();
    DrawText(0, 0, score.c_str(), kWhite, 0);
    EXPECT_EQ(renders(), before + 1);
  }
  before = renders();
  DrawText(0, 0, score.c_str(), 0xFF0000, 0);
  DrawText(0, 0, score.c_str(), kWhite, 0x0000FF);
  EXPECT_EQ(renders(), before + 2) << "colour and, with an outline, edge colour";
  SetFontStyle(2);
  SetFontThickness(6);
  before = renders();
  DrawText(0, 0, score.c_str(), 0x123456, 0);
  DrawText(0, 0, score.c_str(), 0x123456, 0x0000FF);
  EXPECT_EQ(renders(), before + 1) << "without an outline the edge colour does not matter";

  // The same frame again: nothing rendered, no font opened.
  const int opens = FontOpenCountForTests();
  before = renders();
  for (int frame = 0; frame < 3; ++frame) {
    SetFontSize(24);
    SetFontFace(kGothic.c_str(), -1);
    DrawText(0, 0, score.c_str(), kWhite, 0);
    SetFontSize(16);
    SetFontFace(kPop.c_str(), -1);
    DrawText(0, 0, score.c_str(), kWhite, 0x0000FF);
  }
  EXPECT_EQ(renders(), before);
  EXPECT_EQ(FontOpenCountForTests(), opens);
}

TEST_F(TextTest, TheCacheIsBoundedAndDropsTheLeastRecentlyDrawn) {
  const int before = TextRenderCountForTests();
  for (int i = 0; i < 1000; ++i) DrawTextFormat(0, 0, kWhite, "%d", i);
  EXPECT_EQ(TextRenderCountForTests(), before + 1000);
  DrawTextFormat(0, 0, kWhite, "%d", 999);
  EXPECT_EQ(TextRenderCountForTests(), before + 1000) << "the latest are kept";
  DrawTextFormat(0, 0, kWhite, "%d", 0);
  EXPECT_EQ(TextRenderCountForTests(), before + 1001) << "the oldest were let go";
}

// A line break starts a new line one size lower. Second bytes such as 0x5C in "ソ" and "表" are part
// of their characters, and bytes that are not Shift-JIS do not stop the rest of the text.
TEST_F(TextTest, ShiftJisTextWithLineBreaks) {
  const std::string text = Cp932("ソ表\n下");
  ASSERT_EQ(text[1], '\\');
  const Picture picture = Draw(text, kWhite);
  const Extent firstLine = Find(picture, [&](Rgb pixel) { return Lit(pixel); });
  EXPECT_GT(firstLine.bottom, 20 + 24) << "the second line is below the first";
  EXPECT_LE(firstLine.bottom, 20 + 48);
  int topRowsLitRight = 0;
  for (int y = 20; y < 44; ++y) {
    for (int x = 20 + 26; x < 20 + 48; ++x) topRowsLitRight += Lit(picture.At(x, y)) ? 1 : 0;
  }
  EXPECT_GT(topRowsLitRight, 20) << "two full-width characters on the first line";
  EXPECT_NE(picture.argb, Draw("??\n?", kWhite).argb);

  const std::string broken = std::string("\x81") + "A" + "\xFF" + Cp932("字") + "\x82";
  EXPECT_GT(Find(Draw(broken, kWhite), Lit).count, 50);
}

// A translated story's text is UTF-8: letters that Shift-JIS has no place for reach the picture as
// themselves, never as '?' nor as a face's empty box. Where the rounded face lacks a letter (ż, ř),
// the line is drawn in the gothic, as for a rare kanji.
TEST_F(TextTest, Utf8TextDrawsLettersThatShiftJisCannotWrite) {
  struct Case {
    const char* letter;
    const char* plain;  // the letter without its mark
  };
  const Case cases[] = {{"é", "e"}, {"ç", "c"}, {"ß", "s"}, {"ł", "l"}, {"œ", "o"},
                        {"ø", "o"}, {"ż", "z"}, {"ř", "r"}, {"ñ", "n"}, {"Å", "A"}};
  for (const std::string* face : {&kPop, &kGothic}) {
    SetFontFace(face->c_str(), -1);
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(face == &kPop ? "pop, " : "gothic, ") + test.letter);
      const int missing = MissingCharacterCountForTests();
      const Picture accented = DrawUtf8(std::string("Caf") + test.letter + "s", kWhite);
      EXPECT_EQ(MissingCharacterCountForTests(), missing) << "every letter has its glyph";
      EXPECT_GT(Find(accented, Lit).count, 100);
      EXPECT_NE(accented.argb, DrawUtf8("Caf?s", kWhite).argb) << "not replaced";
      EXPECT_NE(accented.argb, DrawUtf8(std::string("Caf") + test.plain + "s", kWhite).argb) << "its mark shows";
    }
  }
}

// The same characters draw the same in either encoding; bytes that start no UTF-8 character are
// drawn as '?' and counted; a translated line keeps its own width where Shift-JIS text laid out
// for the fixed-pitch faces is condensed into its room.
TEST_F(TextTest, Utf8LinesAsTheGameDrawsThem) {
  SetFontFace(kPop.c_str(), -1);
  EXPECT_EQ(DrawUtf8("ＨＡＲＤ 表", kWhite).argb, Draw(Cp932("ＨＡＲＤ 表"), kWhite).argb);
  EXPECT_NE(Find(DrawUtf8("déjà\nvu", kWhite), Lit).bottom, Find(DrawUtf8("déjà", kWhite), Lit).bottom)
      << "a line break starts a second line";

  const int missing = MissingCharacterCountForTests();
  const Picture broken = DrawUtf8("a\xFF" "b\xC3", kWhite);
  EXPECT_EQ(MissingCharacterCountForTests(), missing + 2);
  EXPECT_EQ(broken.argb, DrawUtf8("a?b?", kWhite).argb);

  const std::string wide = "WWWWWWWWWW";  // ten half-width letters: a room of 120 pixels at size 24
  EXPECT_LE(Find(Draw(wide, kWhite), Lit).right, 20 + 121) << "Shift-JIS text is condensed into its room";
  EXPECT_GT(Find(DrawUtf8(wide, kWhite), Lit).right, 20 + 130) << "a translated line is drawn at its own width";
}

TEST_F(TextTest, NoDrawRunsTheCallsWithoutRendering) {
  ShutdownPlatform();
  PlatformRunOptions noDraw;
  noDraw.noDraw = true;
  StartWithTarget(noDraw);
  const int before = TextRenderCountForTests();
  DrawText(0, 0, Cp932("ＴＩＭＥ ＯＶＥＲ").c_str(), kWhite, 0);
  DrawTextFormat(0, 0, kWhite, "%d", 5);
  EXPECT_EQ(TextRenderCountForTests(), before);
  EXPECT_FALSE(FontsStartedForTests()) << "without drawing, fontconfig is never started";
}

TEST_F(TextTest, FontsStartAtTheFirstTextDrawnAndTheFaceChosenBeforeHoldsThen) {
  ShutdownPlatform();
  StartWithTarget(PlatformRunOptions{});
  EXPECT_FALSE(FontsStartedForTests()) << "starting the platform starts no fonts";
  // The face was chosen before the fonts started; the rounded face must still be the one drawn.
  SetFontFace(kPop.c_str(), -1);
  const Picture pop = Draw("Aa", kWhite);
  EXPECT_TRUE(FontsStartedForTests());
  EXPECT_GT(TextRenderCountForTests(), 0);
  SetFontFace(kGothic.c_str(), -1);
  EXPECT_NE(Draw("Aa", kWhite).argb, pop.argb);
  SetFontFace(kPop.c_str(), -1);
  EXPECT_EQ(Draw("Aa", kWhite).argb, pop.argb);
}

// A machine whose fonts fontconfig cannot find, or whose font file is gone by the time it is
// opened: the text is missing, the player hears of it once, and the rest of the frame is drawn.
TEST_F(TextTest, WithoutAUsableFontTheTextIsMissingAndSaidOnce) {
  namespace fs = std::filesystem;
  const std::string gothicFile = FontFileForFaceForTests(kGothic.c_str());
  ASSERT_FALSE(gothicFile.empty());
  struct Case {
    const char* name;
    bool fontInstalled;    // a copy of the gothic face lies in the only font folder fontconfig reads
    bool fontGoneWhenDrawn;  // and is deleted after fontconfig has found it
    const char* says;
  };
  const Case cases[] = {
      {"no fonts at all", false, false, "no font found for the face"},
      {"the font file gone when it is opened", true, true, "cannot open the font"},
  };
  for (const Case& without : cases) {
    SCOPED_TRACE(without.name);
    const fs::path machine = workFolder_.Path() / without.name;
    const fs::path fonts = machine / "fonts";
    fs::create_directories(fonts);
    const fs::path config = machine / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                          << "  <dir>" << fonts.string() << "</dir>\n"
                          << "  <cachedir>" << (machine / "cache").string() << "</cachedir>\n"
                          << "</fontconfig>\n";
    const fs::path copy = fonts / "gothic.ttf";
    if (without.fontInstalled) fs::copy_file(gothicFile, copy);
    ShutdownPlatform();
    {
      EnvironmentOverride onlyThese("FONTCONFIG_FILE", config.string());
      StartWithTarget(PlatformRunOptions{});
      if (without.fontGoneWhenDrawn) {
        EXPECT_EQ(FontFileForFaceForTests(kGothic.c_str()), copy.string());
        fs::remove(copy);
      }
      testing::internal::CaptureStderr();
      const Picture first = Draw("Aa", kWhite);
      const Picture second = Draw("Bb", kWhite);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(std::count(first.argb.begin(), first.argb.end(), first.argb[0]), kWidth * kHeight) << "nothing drawn";
      EXPECT_EQ(second.argb, first.argb);
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_EQ(said.rfind("fulgorama: ", 0), 0u) << said;
      EXPECT_NE(said.find(without.says), std::string::npos) << said;
      ShutdownPlatform();
    }
    StartWithTarget(PlatformRunOptions{});
  }
  EXPECT_GT(Find(Draw("Aa", kWhite), Lit).count, 50) << "with the machine's fonts the text is back";
  EXPECT_TRUE(FontsStartedForTests());
}

}  // namespace
