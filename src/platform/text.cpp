// Text on SDL2_ttf. The game names Windows faces and hands over Shift-JIS (CP932) strings, or UTF-8
// ones for a translated story; faces are found through fontconfig with our own aliases for the two
// faces the game names, strings are converted to UTF-8 only when they must be rendered. Fonts and rendered strings are cached, so a
// text that stays the same from frame to frame costs one texture copy.
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/text_lines.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <list>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// The game's faces, by their UTF-8 names, and the installed faces that stand in for them. The
// gothic face is a plain Japanese gothic; RocknRoll One is the nearest free face to the heavy, rounded
// pop style of the other.
struct FaceAlias {
  const char* gameName;
  const char* installedName;
};
constexpr FaceAlias kFaceAliases[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"HG創英角ﾎﾟｯﾌﾟ体", "RocknRoll One"},
};

// fontconfig aliases with binding "same", so a stand-in matches as strongly as the named face would.
std::string FaceAliasConfig() {
  std::string config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
  for (const FaceAlias& alias : kFaceAliases) {
    config += std::string("  <alias binding=\"same\"><family>") + alias.gameName + "</family><prefer><family>" +
              alias.installedName + "</family></prefer></alias>\n";
  }
  return config + "</fontconfig>\n";
}

// When a face is not installed, text still has to show in a face that has Japanese glyphs.
constexpr const char* kFallbackFamily = "sans-serif";

constexpr std::size_t kTextCacheCapacity = 256;
constexpr std::size_t kFontCacheCapacity = 48;
constexpr int kDefaultThickness = 6;

struct ResolvedFace {
  std::string file;
  int index = 0;
};

struct CachedText {
  std::string key;
  SDL_Texture* texture = nullptr;
  int width = 0;  // on screen; narrower than the texture when the line is condensed
  int height = 0;
  int offsetX = 0;  // where the texture's corner lies relative to the drawing position
  int offsetY = 0;
};

// What the game selected; kept across InitText and ShutdownText.
struct TextSelection {
  int size = 16;
  int thickness = kDefaultThickness;
  int style = 0;
  std::string faceName;  // CP932 bytes as the game gave them; empty = the gothic face
};

struct TextState {
  bool enabled = false;      // the platform is up: text may be drawn
  bool started = false;      // fontconfig and the font library are running
  bool startFailed = false;  // they could not be started; said once
  FcConfig* fontConfig = nullptr;
  iconv_t toUtf8 = reinterpret_cast<iconv_t>(-1);
  const ResolvedFace* face = nullptr;  // the selected face, resolved

  std::unordered_map<std::string, ResolvedFace> facesByName;  // by CP932 name
  std::map<std::string, TTF_Font*> fonts;                      // by file, index, size, outline, weight
  std::list<CachedText> texts;                                 // most recently drawn first
  std::unordered_map<std::string, std::list<CachedText>::iterator> textsByKey;
  SDL_Renderer* textureOwner = nullptr;

  int renderCount = 0;
  int fontOpenCount = 0;
  int missingCharacters = 0;  // drawn as '?' or without a glyph
};

TextSelection selection;
TextState text;

bool MatchHasFamily(FcPattern* match, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
  }
  return false;
}

// The best match for a family with Japanese glyphs; nullptr when fontconfig finds nothing at all.
FcPattern* MatchFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(text.fontConfig, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(text.fontConfig, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

ResolvedFace ResolveFace(const std::string& utf8Name) {
  std::string installedName = utf8Name;
  for (const FaceAlias& alias : kFaceAliases) {
    if (utf8Name == alias.gameName) installedName = alias.installedName;
  }
  FcPattern* match = MatchFamily(utf8Name);
  // fontconfig always answers with something; anything but the face asked for (or its stand-in)
  // means the face is not installed, and a Japanese gothic takes its place.
  if (match != nullptr && !MatchHasFamily(match, utf8Name) && !MatchHasFamily(match, installedName)) {
    FcPatternDestroy(match);
    match = MatchFamily(kFallbackFamily);
  }
  ResolvedFace face;
  if (match == nullptr) {
    PlatformWarning("no font found for the face " + utf8Name + "; its text will be missing");
    return face;
  }
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  FcPatternDestroy(match);
  return face;
}

const ResolvedFace* FaceByName(const std::string& cp932Name) {
  const auto found = text.facesByName.find(cp932Name);
  if (found != text.facesByName.end()) return &found->second;
  int replaced = 0;
  const std::string utf8Name =
      cp932Name.empty() ? std::string(kFaceAliases[0].gameName) : Cp932LineToUtf8(text.toUtf8, cp932Name, replaced);
  return &text.facesByName.emplace(cp932Name, ResolveFace(utf8Name)).first->second;
}

// The outline is one pixel wide for the game's usual sizes and grows with larger text.
int OutlineWidth(int size) { return std::max(1, size / 16); }

TTF_Font* FontFor(const ResolvedFace& face, int size, int outline, bool bold) {
  if (face.file.empty()) return nullptr;
  const std::string key = face.file + '\n' + std::to_string(face.index) + '\n' + std::to_string(size) + '\n' +
                          std::to_string(outline) + (bold ? "b" : "");
  const auto found = text.fonts.find(key);
  if (found != text.fonts.end()) return found->second;
  if (text.fonts.size() >= kFontCacheCapacity) {
    // Rendered strings do not need their fonts any more, so the whole set can go.
    for (auto& [fontKey, font] : text.fonts) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    text.fonts.clear();
  }
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
  ++text.fontOpenCount;
  if (font == nullptr) {
    // Remembered as missing, so the message comes once and the file is not tried every frame.
    PlatformWarning(face.file + ": cannot open the font (" + TTF_GetError() + ")");
    text.fonts.emplace(key, nullptr);
    return nullptr;
  }
  TTF_SetFontOutline(font, outline);
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  text.fonts.emplace(key, font);
  return font;
}

// How many characters of the line the font has no glyph for.
int MissingCharacters(TTF_Font* font, std::string_view utf8) {
  int missing = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::uint32_t codePoint = NextCodePoint(utf8, at);
    if (codePoint >= 0x20 && TTF_GlyphIsProvided32(font, codePoint) == 0) ++missing;
  }
  return missing;
}

SDL_Color ToSdlColor(unsigned int color) {
  return SDL_Color{static_cast<Uint8>((color >> 16) & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                   static_cast<Uint8>(color & 0xFF), 255};
}

SDL_Surface* RenderLine(TTF_Font* font, const std::string& utf8, unsigned int color, bool antialiased) {
  return antialiased ? TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdlColor(color))
                     : TTF_RenderUTF8_Solid(font, utf8.c_str(), ToSdlColor(color));
}

void DropCachedTexts(bool destroyTextures) {
  if (destroyTextures) {
    for (CachedText& cached : text.texts) SDL_DestroyTexture(cached.texture);
  }
  text.texts.clear();
  text.textsByKey.clear();
}

void Remember(CachedText cached) {
  if (text.texts.size() >= kTextCacheCapacity) {
    CachedText& oldest = text.texts.back();
    SDL_DestroyTexture(oldest.texture);
    text.textsByKey.erase(oldest.key);
    text.texts.pop_back();
  }
  text.texts.push_front(std::move(cached));
  text.textsByKey[text.texts.front().key] = text.texts.begin();
}

// Renders one line (no line breaks) as the current settings say; false when nothing can be drawn.
bool RenderText(SDL_Renderer* renderer, std::string_view line, bool utf8Line, unsigned int color,
                unsigned int edgeColor, CachedText& cached) {
  const bool antialiased = selection.style == 2 || selection.style == 19;
  const bool outlined = selection.style == 19;
  const bool bold = selection.thickness >= 8;
  int replaced = 0;
  const std::string utf8 = utf8Line ? CleanUtf8Line(line, replaced) : Cp932LineToUtf8(text.toUtf8, line, replaced);
  text.missingCharacters += replaced;
  if (utf8.empty()) return false;
  const ResolvedFace* face = text.face;
  TTF_Font* font = FontFor(*face, selection.size, 0, bold);
  if (font != nullptr && MissingCharacters(font, utf8) > 0) {
    // A face without some character of the line (RocknRoll One lacks a few rare kanji) gives the
    // whole line to the gothic that has them: one face per line reads better than a missing glyph.
    const ResolvedFace* gothic = FaceByName(std::string());
    TTF_Font* gothicFont = FontFor(*gothic, selection.size, 0, bold);
    if (gothicFont != nullptr && MissingCharacters(gothicFont, utf8) == 0) {
      face = gothic;
      font = gothicFont;
    }
  }
  if (font == nullptr) return false;
  text.missingCharacters += MissingCharacters(font, utf8);

  SDL_Surface* surface = RenderLine(font, utf8, color, antialiased);
  if (surface == nullptr) return false;
  ++text.renderCount;
  int outline = 0;
  if (outlined) {
    outline = OutlineWidth(selection.size);
    TTF_Font* outlineFont = FontFor(*face, selection.size, outline, bold);
    SDL_Surface* edge = outlineFont != nullptr ? RenderLine(outlineFont, utf8, edgeColor, true) : nullptr;
    if (edge != nullptr) {
      // The outline render is the glyphs grown by the outline width; the plain glyphs go on top.
      SDL_Rect at{outline, outline, surface->w, surface->h};
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surface, nullptr, edge, &at);
      SDL_FreeSurface(surface);
      surface = edge;
    } else {
      outline = 0;
    }
  }

  // Both faces put the top of their em box at the drawing position, whatever their ascent, so
  // the size the game gives is the height text takes on screen. A CJK em box rises 88% above the baseline.
  const int emTop = TTF_FontAscent(font) - (selection.size * 88 + 50) / 100;
  cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
  cached.width = surface->w;
  cached.height = surface->h;
  // The stand-in faces are proportional, and their Latin letters run wider than the fixed-pitch
  // faces the screens were laid out for: such a line is condensed into its room, so that it never
  // runs into the text beside it or out of its panel. Smoothly, as a condensed face would look.
  // A translated line (UTF-8) was written for the proportional face and keeps its own width.
  const int room = FixedPitchWidth(line, selection.size);
  if (cached.texture != nullptr && !utf8Line && surface->w - 2 * outline > room) {
    cached.width = room + 2 * outline;
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
  }
  cached.offsetX = -outline;
  cached.offsetY = -outline - std::max(0, emTop);
  SDL_FreeSurface(surface);
  return cached.texture != nullptr;
}

void DrawLine(SDL_Renderer* renderer, int x, int y, std::string_view line, bool utf8Line, unsigned int color,
              unsigned int edgeColor) {
  std::string key;
  key.reserve(line.size() + 64);
  key += text.face->file;
  key += '\n';
  key += std::to_string(text.face->index) + ' ' + std::to_string(selection.size) + ' ' +
         std::to_string(selection.style) + ' ' + std::to_string(selection.thickness >= 8) + ' ' +
         std::to_string(color) + ' ' + std::to_string(selection.style == 19 ? edgeColor : 0) + (utf8Line ? " u" : "") +
         '\n';
  key += line;

  const CachedText* drawn = nullptr;
  const auto found = text.textsByKey.find(key);
  if (found != text.textsByKey.end()) {
    text.texts.splice(text.texts.begin(), text.texts, found->second);
    drawn = &text.texts.front();
  } else {
    CachedText cached;
    cached.key = std::move(key);
    if (!RenderText(renderer, line, utf8Line, color, edgeColor, cached)) return;
    Remember(std::move(cached));
    drawn = &text.texts.front();
  }
  ApplyBlendMode(drawn->texture);
  const SDL_Rect target{x + drawn->offsetX, y + drawn->offsetY, drawn->width, drawn->height};
  SDL_RenderCopy(renderer, drawn->texture, nullptr, &target);
}

// Starting fontconfig reads its whole configuration and font list, a good part of the game's
// start-up: a run that never draws text (a headless run without drawing) never pays for it, and
// one that does pays when its first text is drawn.
bool StartFonts() {
  if (text.started) return true;
  if (!text.enabled || text.startFailed) return false;
  if (TTF_Init() != 0) {
    text.startFailed = true;
    PlatformWarning(std::string("text cannot be drawn: ") + TTF_GetError());
    return false;
  }
  text.fontConfig = FcInitLoadConfigAndFonts();
  if (text.fontConfig != nullptr &&
      !FcConfigParseAndLoadFromMemory(text.fontConfig, reinterpret_cast<const FcChar8*>(FaceAliasConfig().c_str()),
                                      FcTrue)) {
    PlatformWarning("the font aliases could not be loaded; text may show in another face");
  }
  text.toUtf8 = iconv_open("UTF-8", "CP932");
  text.started = true;
  text.face = FaceByName(selection.faceName);
  return true;
}

// Draws text of either encoding, line by line: a line break is never part of a multi-byte character
// in Shift-JIS or UTF-8, so splitting on it is safe.
void DrawTextLines(int x, int y, const char* bytes, bool utf8, unsigned int color, unsigned int edgeColor) {
  if (!text.enabled || bytes == nullptr || PlatformNoDraw()) return;
  if (!StartFonts()) return;
  SDL_Renderer* renderer = PlatformRenderer();
  if (renderer == nullptr || text.face == nullptr) return;
  if (renderer != text.textureOwner) {
    // A new renderer: the old one took its textures along when it was destroyed.
    DropCachedTexts(false);
    text.textureOwner = renderer;
  }
  std::string_view rest(bytes);
  int lineY = y;
  while (true) {
    const std::size_t end = rest.find('\n');
    DrawLine(renderer, x, lineY, rest.substr(0, end), utf8, color, edgeColor);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    lineY += selection.size;
  }
}

}  // namespace

void InitText() {
  if (text.enabled) return;
  text = TextState{};
  text.enabled = true;
}

void ShutdownText() {
  if (!text.started) {
    text = TextState{};
    return;
  }
  DropCachedTexts(true);
  for (auto& [key, font] : text.fonts) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  text.fonts.clear();
  if (text.toUtf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(text.toUtf8);
  if (text.fontConfig != nullptr) FcConfigDestroy(text.fontConfig);
  TTF_Quit();
  text = TextState{};
}

void SetFontSize(int size) { selection.size = std::clamp(size, 1, 512); }

void SetFontThickness(int thickness) { selection.thickness = thickness; }

void SetFontFace(const char* face, int /*charset*/) {
  selection.faceName = face != nullptr ? face : "";
  if (text.started) text.face = FaceByName(selection.faceName);
}

void SetFontStyle(int style) { selection.style = style; }

void DrawText(int x, int y, const char* bytes, unsigned int color, unsigned int edgeColor) {
  DrawTextLines(x, y, bytes, false, color, edgeColor);
}

void DrawTextUtf8(int x, int y, const char* utf8, unsigned int color, unsigned int edgeColor) {
  DrawTextLines(x, y, utf8, true, color, edgeColor);
}

void DrawTextFormat(int x, int y, unsigned int color, const char* format, ...) {
  if (format == nullptr) return;
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (length < 0) {
    va_end(copy);
    return;
  }
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    va_end(copy);
    DrawText(x, y, buffer, color, 0);
    return;
  }
  std::string large(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(large.data(), large.size(), format, copy);
  va_end(copy);
  DrawText(x, y, large.c_str(), color, 0);
}

int TextRenderCountForTests() { return text.renderCount; }

int FontOpenCountForTests() { return text.fontOpenCount; }

int MissingCharacterCountForTests() { return text.missingCharacters; }

bool FontsStartedForTests() { return text.started; }

std::string FontFileForFaceForTests(const char* face) {
  if (!StartFonts()) return "";
  return FaceByName(face != nullptr ? face : "")->file;
}
