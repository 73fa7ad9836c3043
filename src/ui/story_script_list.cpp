// Every script of the story in one list, so that nothing that must see each box can miss one.
#include "ui/story_script.h"

std::span<const NamedStoryScript> EveryStoryScript() {
  static const NamedStoryScript kScripts[] = {
      {"opening", OpeningScript()},
      {"time over, blinding", TimeOverBlindingScript()},
      {"time over, short", TimeOverShortScript()},
      {"game over", GameOverScript()},
      {"ending", EndingScript()},
      {"staff roll", StaffRollScript()},
      {"closing", ClosingLines()},
  };
  return kScripts;
}
