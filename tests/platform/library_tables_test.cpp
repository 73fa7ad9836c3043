// The libraries the platform opens at run time: every function in their tables is the library's
// own function of that name. This test program also links these libraries, so the functions it
// sees are the very ones the platform must have found; two functions of one type swapped in a
// table (Mix_Pause and Mix_Resume) would compile and run, and sound wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font_libraries.h"
#include "platform/mixer_library.h"
#include "platform/zip_library.h"

namespace {

// One compared function: its name, used in failure messages, and both addresses as void*, so
// functions of different types fit one vector.
struct Entry {
  const char* name;
  void* loaded;
  void* linked;
};

// Both arguments must deduce the same Function type. A table field whose type differs from the
// linked function's declared type therefore fails to compile, before any address is compared.
template <typename Function>
Entry Compare(const char* name, Function loaded, Function linked) {
  return {name, reinterpret_cast<void*>(loaded), reinterpret_cast<void*>(linked)};
}

// fieldCount is the table's size measured in function pointers. When a table gains a field that no
// Compare call lists, the counts differ and the test fails. The null check comes first, so a
// function the loader never resolved is reported by name and not only as unequal.
void ExpectEveryEntryMatches(const std::vector<Entry>& entries, std::size_t fieldCount) {
  EXPECT_EQ(entries.size(), fieldCount) << "every function of the table is compared";
  for (const Entry& entry : entries) {
    EXPECT_NE(entry.loaded, nullptr) << entry.name;
    EXPECT_EQ(entry.loaded, entry.linked) << entry.name;
  }
}

// On failure the loader returns null and writes the reason into problem, which the assertion
// prints.
TEST(LibraryTablesTest, TheZipTableHoldsLibzipsOwnFunctions) {
  std::string problem;
  const ZipLibrary* zip = LoadZipLibrary(problem);
  ASSERT_NE(zip, nullptr) << problem;
  // Seventeen functions are listed. The size-based count matches only while ZipLibrary holds
  // nothing but function pointers, each as wide as void (*)(), with no padding.
  ExpectEveryEntryMatches(
      {
          Compare("zip_open", zip->zip_open, &::zip_open),
          Compare("zip_discard", zip->zip_discard, &::zip_discard),
          Compare("zip_set_default_password", zip->zip_set_default_password, &::zip_set_default_password),
          Compare("zip_get_error", zip->zip_get_error, &::zip_get_error),
          Compare("zip_error_init_with_code", zip->zip_error_init_with_code, &::zip_error_init_with_code),
          Compare("zip_error_code_zip", zip->zip_error_code_zip, &::zip_error_code_zip),
          Compare("zip_error_strerror", zip->zip_error_strerror, &::zip_error_strerror),
          Compare("zip_error_fini", zip->zip_error_fini, &::zip_error_fini),
          Compare("zip_name_locate", zip->zip_name_locate, &::zip_name_locate),
          Compare("zip_stat_init", zip->zip_stat_init, &::zip_stat_init),
          Compare("zip_stat_index", zip->zip_stat_index, &::zip_stat_index),
          Compare("zip_encryption_method_supported", zip->zip_encryption_method_supported,
                  &::zip_encryption_method_supported),
          Compare("zip_compression_method_supported", zip->zip_compression_method_supported,
                  &::zip_compression_method_supported),
          Compare("zip_fopen_index", zip->zip_fopen_index, &::zip_fopen_index),
          Compare("zip_fread", zip->zip_fread, &::zip_fread),
          Compare("zip_file_get_error", zip->zip_file_get_error, &::zip_file_get_error),
          Compare("zip_fclose", zip->zip_fclose, &::zip_fclose),
      },
      sizeof(ZipLibrary) / sizeof(void (*)()));
}

// Eleven functions are listed for MixerLibrary, counted against its size the same way as the zip
// table.
TEST(LibraryTablesTest, TheMixerTableHoldsTheMixersOwnFunctions) {
  std::string problem;
  const MixerLibrary* mixer = LoadMixerLibrary(problem);
  ASSERT_NE(mixer, nullptr) << problem;
  ExpectEveryEntryMatches(
      {
          Compare("Mix_OpenAudio", mixer->Mix_OpenAudio, &::Mix_OpenAudio),
          Compare("Mix_CloseAudio", mixer->Mix_CloseAudio, &::Mix_CloseAudio),
          Compare("Mix_AllocateChannels", mixer->Mix_AllocateChannels, &::Mix_AllocateChannels),
          Compare("Mix_LoadWAV_RW", mixer->Mix_LoadWAV_RW, &::Mix_LoadWAV_RW),
          Compare("Mix_FreeChunk", mixer->Mix_FreeChunk, &::Mix_FreeChunk),
          Compare("Mix_PlayChannel", mixer->Mix_PlayChannel, &::Mix_PlayChannel),
          Compare("Mix_HaltChannel", mixer->Mix_HaltChannel, &::Mix_HaltChannel),
          Compare("Mix_Playing", mixer->Mix_Playing, &::Mix_Playing),
          Compare("Mix_Volume", mixer->Mix_Volume, &::Mix_Volume),
          Compare("Mix_Pause", mixer->Mix_Pause, &::Mix_Pause),
          Compare("Mix_Resume", mixer->Mix_Resume, &::Mix_Resume),
      },
      sizeof(MixerLibrary) / sizeof(void (*)()));
}

TEST(LibraryTablesTest, TheFontTablesHoldSdlTtfsAndFontconfigsOwnFunctions) {
  std::string problem;
  const TtfLibrary* ttf = LoadTtfLibrary(problem);
  ASSERT_NE(ttf, nullptr) << problem;
  // Ten functions are listed for TtfLibrary.
  ExpectEveryEntryMatches(
      {
          Compare("TTF_Init", ttf->TTF_Init, &::TTF_Init),
          Compare("TTF_Quit", ttf->TTF_Quit, &::TTF_Quit),
          Compare("TTF_OpenFontIndex", ttf->TTF_OpenFontIndex, &::TTF_OpenFontIndex),
          Compare("TTF_CloseFont", ttf->TTF_CloseFont, &::TTF_CloseFont),
          Compare("TTF_SetFontOutline", ttf->TTF_SetFontOutline, &::TTF_SetFontOutline),
          Compare("TTF_SetFontStyle", ttf->TTF_SetFontStyle, &::TTF_SetFontStyle),
          Compare("TTF_GlyphIsProvided32", ttf->TTF_GlyphIsProvided32, &::TTF_GlyphIsProvided32),
          Compare("TTF_RenderUTF8_Blended", ttf->TTF_RenderUTF8_Blended, &::TTF_RenderUTF8_Blended),
          Compare("TTF_RenderUTF8_Solid", ttf->TTF_RenderUTF8_Solid, &::TTF_RenderUTF8_Solid),
          Compare("TTF_FontAscent", ttf->TTF_FontAscent, &::TTF_FontAscent),
      },
      sizeof(TtfLibrary) / sizeof(void (*)()));

  // The fontconfig table is loaded and checked in the same test after the TTF table, with the same
  // problem string receiving any failure reason. Its list names thirteen functions.
  const FontconfigLibrary* fontconfig = LoadFontconfigLibrary(problem);
  ASSERT_NE(fontconfig, nullptr) << problem;
  ExpectEveryEntryMatches(
      {
          Compare("FcInitLoadConfigAndFonts", fontconfig->FcInitLoadConfigAndFonts, &::FcInitLoadConfigAndFonts),
          Compare("FcConfigParseAndLoadFromMemory", fontconfig->FcConfigParseAndLoadFromMemory,
                  &::FcConfigParseAndLoadFromMemory),
          Compare("FcConfigDestroy", fontconfig->FcConfigDestroy, &::FcConfigDestroy),
          Compare("FcPatternCreate", fontconfig->FcPatternCreate, &::FcPatternCreate),
          Compare("FcPatternAddString", fontconfig->FcPatternAddString, &::FcPatternAddString),
          Compare("FcPatternAddBool", fontconfig->FcPatternAddBool, &::FcPatternAddBool),
          Compare("FcConfigSubstitute", fontconfig->FcConfigSubstitute, &::FcConfigSubstitute),
          Compare("FcDefaultSubstitute", fontconfig->FcDefaultSubstitute, &::FcDefaultSubstitute),
          Compare("FcFontMatch", fontconfig->FcFontMatch, &::FcFontMatch),
          Compare("FcPatternGetString", fontconfig->FcPatternGetString, &::FcPatternGetString),
          Compare("FcPatternGetInteger", fontconfig->FcPatternGetInteger, &::FcPatternGetInteger),
          Compare("FcPatternDestroy", fontconfig->FcPatternDestroy, &::FcPatternDestroy),
          Compare("FcStrCmpIgnoreCase", fontconfig->FcStrCmpIgnoreCase, &::FcStrCmpIgnoreCase),
      },
      sizeof(FontconfigLibrary) / sizeof(void (*)()));
}

}  // namespace
