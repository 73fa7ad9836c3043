// The desktop menu's icons: one PNG per size in the layout of an icon theme.
#pragma once

#include <string>
#include <vector>

// Writes <themeFolder>/<size>x<size>/apps/fulgorama.png for each size; false if one failed.
bool WriteApplicationIcons(const std::string& themeFolder, const std::vector<int>& sizes);
