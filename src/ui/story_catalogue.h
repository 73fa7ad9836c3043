// Translations of the story, one catalogue a language, compiled at build time from po/<code>.po
// (tools/story_catalogues). The Japanese text of a box is its key, as gettext's msgid.
#pragma once

#include <span>

struct StoryTranslation {
  const char* japanese;     // the box's own text, Shift-JIS as the scripts hold it
  const char* translation;  // UTF-8
};

struct StoryCatalogue {
  const char* code;  // "en": the catalogue's file name
  const char* name;  // the language's own name, UTF-8 ("English")
  std::span<const StoryTranslation> translations;
};

// The catalogues built into the game, generated from po/*.po.
std::span<const StoryCatalogue> BuiltStoryCatalogues();
