// The functions of SDL2_ttf and fontconfig the text uses. Both are opened by a run that draws, not
// by every run: a run without drawing never draws text, and the two bring freetype, harfbuzz, glib
// and half a dozen more libraries along.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

struct TtfLibrary {
  decltype(&::TTF_Init) TTF_Init = nullptr;
  decltype(&::TTF_Quit) TTF_Quit = nullptr;
  decltype(&::TTF_OpenFontIndex) TTF_OpenFontIndex = nullptr;
  decltype(&::TTF_CloseFont) TTF_CloseFont = nullptr;
  decltype(&::TTF_SetFontOutline) TTF_SetFontOutline = nullptr;
  decltype(&::TTF_SetFontStyle) TTF_SetFontStyle = nullptr;
  decltype(&::TTF_GlyphIsProvided32) TTF_GlyphIsProvided32 = nullptr;
  decltype(&::TTF_RenderUTF8_Blended) TTF_RenderUTF8_Blended = nullptr;
  decltype(&::TTF_RenderUTF8_Solid) TTF_RenderUTF8_Solid = nullptr;
  decltype(&::TTF_FontAscent) TTF_FontAscent = nullptr;
};

struct FontconfigLibrary {
  decltype(&::FcInitLoadConfigAndFonts) FcInitLoadConfigAndFonts = nullptr;
  decltype(&::FcConfigParseAndLoadFromMemory) FcConfigParseAndLoadFromMemory = nullptr;
  decltype(&::FcConfigDestroy) FcConfigDestroy = nullptr;
  decltype(&::FcPatternCreate) FcPatternCreate = nullptr;
  decltype(&::FcPatternAddString) FcPatternAddString = nullptr;
  decltype(&::FcPatternAddBool) FcPatternAddBool = nullptr;
  decltype(&::FcConfigSubstitute) FcConfigSubstitute = nullptr;
  decltype(&::FcDefaultSubstitute) FcDefaultSubstitute = nullptr;
  decltype(&::FcFontMatch) FcFontMatch = nullptr;
  decltype(&::FcPatternGetString) FcPatternGetString = nullptr;
  decltype(&::FcPatternGetInteger) FcPatternGetInteger = nullptr;
  decltype(&::FcPatternDestroy) FcPatternDestroy = nullptr;
  decltype(&::FcStrCmpIgnoreCase) FcStrCmpIgnoreCase = nullptr;
};

// Each library's functions, the library opened on the first call. nullptr when it cannot be
// loaded, and `problem` then names the library and says why. Later calls give the same answer
// without trying again.
const TtfLibrary* LoadTtfLibrary(std::string& problem);
const FontconfigLibrary* LoadFontconfigLibrary(std::string& problem);

// For tests, with the text shut down: the next loads open these files instead (nullptr: the
// library the game was built with) and try again.
void UseFontLibraryFilesForTests(const char* ttfFileName, const char* fontconfigFileName);
