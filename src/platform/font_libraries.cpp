/*
 * Fills the SDL2_ttf and fontconfig function tables by looking each function up by name in a
 * shared library. Each library has one LibraryOpenedOnce object, built from the file name the game
 * was compiled with and a filler that binds every symbol to its table field. The two loaders pass
 * that object to LoadLibraryOnce, and the test hook changes which file it opens next.
 */
#include "platform/font_libraries.h"

#include "platform/shared_library.h"

namespace {

// Each symbol is looked up under the same name as the field it fills, so a function added to
// TtfLibrary needs a matching line here; a field without one stays nullptr.
void TakeEveryTtfFunction(SharedLibrary& library, TtfLibrary& functions) {
  TakeFunction(library, "TTF_Init", functions.TTF_Init);
  TakeFunction(library, "TTF_Quit", functions.TTF_Quit);
  TakeFunction(library, "TTF_OpenFontIndex", functions.TTF_OpenFontIndex);
  TakeFunction(library, "TTF_CloseFont", functions.TTF_CloseFont);
  TakeFunction(library, "TTF_SetFontOutline", functions.TTF_SetFontOutline);
  TakeFunction(library, "TTF_SetFontStyle", functions.TTF_SetFontStyle);
  TakeFunction(library, "TTF_GlyphIsProvided32", functions.TTF_GlyphIsProvided32);
  TakeFunction(library, "TTF_RenderUTF8_Blended", functions.TTF_RenderUTF8_Blended);
  TakeFunction(library, "TTF_RenderUTF8_Solid", functions.TTF_RenderUTF8_Solid);
  TakeFunction(library, "TTF_FontAscent", functions.TTF_FontAscent);
}

// The same rule holds for FontconfigLibrary: one line per field.
void TakeEveryFontconfigFunction(SharedLibrary& library, FontconfigLibrary& functions) {
  TakeFunction(library, "FcInitLoadConfigAndFonts", functions.FcInitLoadConfigAndFonts);
  TakeFunction(library, "FcConfigParseAndLoadFromMemory", functions.FcConfigParseAndLoadFromMemory);
  TakeFunction(library, "FcConfigDestroy", functions.FcConfigDestroy);
  TakeFunction(library, "FcPatternCreate", functions.FcPatternCreate);
  TakeFunction(library, "FcPatternAddString", functions.FcPatternAddString);
  TakeFunction(library, "FcPatternAddBool", functions.FcPatternAddBool);
  TakeFunction(library, "FcConfigSubstitute", functions.FcConfigSubstitute);
  TakeFunction(library, "FcDefaultSubstitute", functions.FcDefaultSubstitute);
  TakeFunction(library, "FcFontMatch", functions.FcFontMatch);
  TakeFunction(library, "FcPatternGetString", functions.FcPatternGetString);
  TakeFunction(library, "FcPatternGetInteger", functions.FcPatternGetInteger);
  TakeFunction(library, "FcPatternDestroy", functions.FcPatternDestroy);
  TakeFunction(library, "FcStrCmpIgnoreCase", functions.FcStrCmpIgnoreCase);
}

// FULGORAMA_TTF_LIBRARY, FULGORAMA_FONTCONFIG_LIBRARY: the sonames of the libraries the game was
// built with.
LibraryOpenedOnce<TtfLibrary> ttf(FULGORAMA_TTF_LIBRARY, TakeEveryTtfFunction);
// The loaders and the test hook below all work on these two objects.
LibraryOpenedOnce<FontconfigLibrary> fontconfig(FULGORAMA_FONTCONFIG_LIBRARY, TakeEveryFontconfigFunction);

}  // namespace

const TtfLibrary* LoadTtfLibrary(std::string& problem) { return LoadLibraryOnce(ttf, problem); }

const FontconfigLibrary* LoadFontconfigLibrary(std::string& problem) { return LoadLibraryOnce(fontconfig, problem); }

// Both libraries are redirected in one call, each to its own file name.
void UseFontLibraryFilesForTests(const char* ttfFileName, const char* fontconfigFileName) {
  OpenOtherFileNext(ttf, ttfFileName);
  OpenOtherFileNext(fontconfig, fontconfigFileName);
}
