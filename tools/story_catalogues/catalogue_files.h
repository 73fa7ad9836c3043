// The files the catalogue tool writes: the template a translator starts from, and the C++ table
// the game is built with.
#pragma once

#include <string>
#include <vector>

#include "catalogue_match.h"
#include "story_boxes.h"

// The gettext template (.pot): each Japanese text once, noted with every box that shows it.
std::string TemplateText(const std::vector<StoryBoxPlace>& boxes);

// A C++ source defining `std::span<const StoryCatalogue> FUNCTION()` (ui/story_catalogue.h) with
// the catalogues' translations, keyed by the Japanese in Shift-JIS as the game holds it. False,
// with the reason, when a Japanese text has no Shift-JIS form.
bool CatalogueTableSource(const std::vector<MatchedCatalogue>& catalogues, const std::string& function,
                          std::string& source, std::string& problem);
