// Every box of the story as the translation tools see it: where it stands, who speaks, and its
// Japanese text (in UTF-8: the tool builds the scripts without the game's Shift-JIS encoding).
#pragma once

#include <string>
#include <vector>

struct StoryBoxPlace {
  std::string where;    // "opening box 12"
  std::string speaker;  // "the host, Fanfare"; empty for captions and staff pages
  std::string text;
};

std::vector<StoryBoxPlace> EveryStoryBox();
