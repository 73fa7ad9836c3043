// A language's catalogue matched against the story's boxes: the translations the game will use,
// and a warning line for each box it leaves in Japanese and each entry no box asks for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mo_file.h"
#include "story_boxes.h"

struct MatchedCatalogue {
  std::string code;  // from the file name: "en", "pt_BR"
  std::string name;  // the header's X-Language-Name, else the code
  // Each Japanese text (UTF-8) once, with its translation, in the order of the boxes.
  std::vector<std::pair<std::string, std::string>> translations;
};

// True for a code of the form gettext names catalogues by: "en", "fil", "pt_BR". "ja" is not a
// catalogue's: Japanese is the story's own language.
bool IsCatalogueCode(const std::string& code);

// `sourceName` names the catalogue in the warnings ("po/en.po"). With `complete` false the catalogue
// tells only some boxes on purpose (the tests' own), and a box without a text is no news.
MatchedCatalogue MatchCatalogue(const std::string& code, const std::string& sourceName, const MoCatalogue& catalogue,
                                const std::vector<StoryBoxPlace>& boxes, bool complete,
                                std::vector<std::string>& warnings);
