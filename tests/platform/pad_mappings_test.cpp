// The pad mapping file: each pad's mapping reaches SDL once, the last line for it winning (an
// earlier one standing in when SDL refuses the last), lines that are no mapping are counted, and
// a file mapping more pads than any file of SDL's community does is taken only in part, so that
// reading it stays quick however many lines it has.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/platform_core.h"
#include "support/headless_platform.h"

namespace {

using PadMappingsTest = HeadlessPlatformTest;

std::string Guid(int pad) {
  char guid[40];
  std::snprintf(guid, sizeof guid, "03000000%08x0000ff11000001000000", pad);
  return guid;
}

std::string Mapping(int pad, const std::string& name) {
  return Guid(pad) + "," + name + ",a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n";
}

// The name SDL holds for the pad, or "" when it has no mapping for it.
std::string NameInSdl(int pad) {
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(Guid(pad).c_str()));
  if (mapping == nullptr) return "";
  const std::string text = mapping;
  SDL_free(mapping);
  const std::size_t first = text.find(',');
  return text.substr(first + 1, text.find(',', first + 1) - first - 1);
}

TEST_F(PadMappingsTest, EachPadReachesSdlOnceWithItsLastUsableLine) {
  struct Case {
    const char* what;
    std::string file;
    int padsAdded;
    std::string warning;  // "" for none
    int pad;              // a pad whose mapping is checked
    std::string name;     // its name in SDL afterwards
  };
  const Case cases[] = {
      {"two pads", Mapping(1, "One") + Mapping(2, "Two"), 2, "", 2, "Two"},
      {"a later line replaces an earlier one", Mapping(3, "Old") + Mapping(3, "New"), 1, "", 3, "New"},
      {"an earlier line stands in for a refused later one",
       Mapping(4, "Kept") + Guid(4) + ",platform:Linux\n", 1,
       "gamecontrollerdb.txt: 1 line is no pad mapping this game can use (the first is line 2); the others are used",
       4, "Kept"},
      {"lines that are no mapping are counted from the first",
       "# comment\nno platform\n" + Mapping(5, "Five") + "nocomma platform:Linux,\n", 1,
       "gamecontrollerdb.txt: 2 lines are no pad mapping this game can use (the first is line 2); the others are used",
       5, "Five"},
      {"another system's pads are passed over", Guid(6) + ",Elsewhere,a:b0,platform:Windows,\n", 0, "", 6, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    std::ofstream("gamecontrollerdb.txt") << entry.file;
    const int before = SDL_GameControllerNumMappings();
    testing::internal::CaptureStderr();
    AddPadMappingsFromFile("gamecontrollerdb.txt");
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SDL_GameControllerNumMappings() - before, entry.padsAdded);
    EXPECT_EQ(warning, entry.warning.empty() ? "" : "fulgorama: " + entry.warning + "\n");
    EXPECT_EQ(NameInSdl(entry.pad), entry.name);
  }
}

// 100000 pads of their own (10 MB, within the file's limit): SDL takes the first 5000, the rest
// are told in one line. Handed to SDL one by one, every pad would be searched for among all the
// ones before it, which took minutes.
TEST_F(PadMappingsTest, AFileOfAHundredThousandPadsIsTakenInPartAndSaysSo) {
  {
    std::ofstream file("gamecontrollerdb.txt");
    for (int pad = 0; pad < 100000; ++pad) file << Mapping(pad, "Pad " + std::to_string(pad));
  }
  const int before = SDL_GameControllerNumMappings();
  testing::internal::CaptureStderr();
  AddPadMappingsFromFile("gamecontrollerdb.txt");
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_EQ(SDL_GameControllerNumMappings() - before, 5000);
  EXPECT_EQ(warning,
            "fulgorama: gamecontrollerdb.txt: maps more than 5000 pads for this system; the last 95000 are not used\n");
  EXPECT_EQ(NameInSdl(4999), "Pad 4999");
  EXPECT_EQ(NameInSdl(5000), "");
}

}  // namespace
