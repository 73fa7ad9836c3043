/*
 * Reads a hand-written map source line by line into a MapSource. The map, theme and legend
 * keywords fill the map number, the theme and a 256-entry legend indexed by character byte. The
 * grid keyword turns every later line into a grid row, stored as raw characters. Legend lines must
 * come before the grid, because each grid character is checked against the legend as it is read.
 * Each error names the file and line, and on failure the MapSource may be left partly filled.
 */
#include "map_source.h"

#include <fstream>
#include <sstream>

namespace {

// Named looks are tried first. Any other word must be a whole integer from 1 to 384, so "12x"
// fails the eof check and "0" fails the range.
bool ParseLook(const std::string& word, LegendEntry& entry) {
  if (word == "ground") entry.look = Look::Ground;
  else if (word == "rough") entry.look = Look::Rough;
  else if (word == "wall") entry.look = Look::Wall;
  else if (word == "obstacle") entry.look = Look::Obstacle;
  else {
    std::istringstream number(word);
    int value = 0;
    if (!(number >> value) || !number.eof() || value < 1 || value > 384) return false;
    entry.look = Look::FixedTile;
    entry.fixedTile = value;
  }
  return true;
}

bool ParseWallLayer(const std::string& word, LegendEntry& entry) {
  if (word == "-") entry.wallLayer = 0;
  else if (word == "A") entry.wallLayer = 1;
  else if (word == "B") entry.wallLayer = 2;
  else return false;
  return true;
}

}  // namespace

bool ReadMapSource(const std::string& path, MapSource& source, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be opened";
    return false;
  }
  auto fail = [&](int lineNumber, const std::string& what) {
    error = path + ":" + std::to_string(lineNumber) + ": " + what;
    return false;
  };

  std::string line;
  int lineNumber = 0;
  bool inGrid = false;
  int row = 0;
  // Once "grid" is seen there is no way back to keywords: every later line is a row. Comments and
  // blank lines inside the grid are errors, while blank lines after row 239 are skipped.
  while (std::getline(file, line)) {
    ++lineNumber;
    // Dropping a trailing carriage return lets files with CRLF endings still give rows of exactly
    // 239 characters.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (inGrid) {
      if (row == kGridCells) {
        if (line.empty()) continue;
        return fail(lineNumber, "more than 239 grid rows");
      }
      if (static_cast<int>(line.size()) != kGridCells) {
        return fail(lineNumber, "a grid row must have 239 characters, this one has " + std::to_string(line.size()));
      }
      for (int x = 0; x < kGridCells; ++x) {
        const unsigned char c = static_cast<unsigned char>(line[x]);
        if (source.legend[c].look == Look::Unused) {
          return fail(lineNumber, std::string("character '") + line[x] + "' is not in the legend");
        }
        source.grid[row][x] = c;
      }
      ++row;
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "map") {
      if (!(words >> source.mapNumber) || source.mapNumber < 1) return fail(lineNumber, "map needs a number");
    } else if (keyword == "theme") {
      if (!(words >> source.theme) || source.theme < 0 || source.theme > 15) {
        return fail(lineNumber, "theme needs a number from 0 to 15");
      }
    } else if (keyword == "legend") {
      std::string character, look, wall;
      LegendEntry entry;
      // Words are split on whitespace, so a space can never be a legend character and can never
      // pass in a grid row. A later legend line for the same character replaces the earlier one.
      if (!(words >> character >> look >> wall >> entry.object) || character.size() != 1) {
        return fail(lineNumber, "legend needs: character look wall object");
      }
      if (!ParseLook(look, entry)) return fail(lineNumber, "unknown look '" + look + "'");
      if (!ParseWallLayer(wall, entry)) return fail(lineNumber, "wall must be -, A or B");
      source.legend[static_cast<unsigned char>(character[0])] = entry;
    } else if (keyword == "grid") {
      inGrid = true;
    } else {
      return fail(lineNumber, "unknown keyword '" + keyword + "'");
    }
  }
  // mapNumber stays 0 unless a map line set it, because that line rejects numbers below 1. A
  // missing theme line leaves theme at 0.
  if (source.mapNumber == 0) return fail(lineNumber, "no map number");
  if (row != kGridCells) return fail(lineNumber, "the grid has " + std::to_string(row) + " rows, not 239");
  return true;
}
