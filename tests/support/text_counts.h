// Counting in what a program said: the lines of it, and how often a phrase stands in it. Tests of
// the warnings hold the game to one line per problem.
#pragma once

#include <algorithm>
#include <string>

inline int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

inline int CountOccurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}
