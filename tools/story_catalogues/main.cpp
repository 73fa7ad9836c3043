// The story's catalogue tool.
//   story_catalogues template OUTPUT.pot
//       writes the gettext template of every box, the file a translation starts from;
//   story_catalogues table [--partial] OUTPUT.cpp FUNCTION [CODE FILE.mo SOURCE.po]...
//       matches each catalogue (compiled and checked by msgfmt) against the boxes, says in one
//       line each which box stays in Japanese and why, and writes the table the game is built with.
//       --partial: the catalogues tell only some boxes on purpose (the tests' own); a box without
//       a text is no news.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue_files.h"
#include "catalogue_match.h"
#include "mo_file.h"
#include "story_boxes.h"

namespace {

constexpr const char* kUsage =
    "usage: story_catalogues template OUTPUT.pot\n"
    "       story_catalogues table [--partial] OUTPUT.cpp FUNCTION [CODE FILE.mo SOURCE.po]...\n";

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// Written only when it changes, so that the game is not compiled again for nothing.
bool WriteFile(const std::string& path, const std::string& text) {
  std::string old;
  if (ReadFile(path, old) && old == text) return true;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "story_catalogues: %s\n", message.c_str());
  return 1;
}

int WriteTable(const std::vector<std::string>& arguments, bool partial) {
  const std::string& output = arguments[0];
  const std::string& function = arguments[1];
  const std::vector<StoryBoxPlace> boxes = EveryStoryBox();
  std::vector<MatchedCatalogue> catalogues;
  for (std::size_t at = 2; at + 3 <= arguments.size(); at += 3) {
    const std::string& code = arguments[at];
    const std::string& moPath = arguments[at + 1];
    const std::string& sourceName = arguments[at + 2];
    if (!IsCatalogueCode(code)) {
      return Fail(sourceName + ": \"" + code +
                  "\" is no catalogue's name: name it for its language as gettext does (en.po, pt_BR.po); "
                  "Japanese is the story's own and has none");
    }
    for (const MatchedCatalogue& earlier : catalogues) {
      if (earlier.code == code) return Fail(sourceName + ": a second catalogue for " + code);
    }
    std::string bytes;
    if (!ReadFile(moPath, bytes)) return Fail("cannot read " + moPath);
    MoCatalogue catalogue;
    std::string problem;
    if (!ReadMoFile(bytes, catalogue, problem)) return Fail(moPath + ": " + problem);
    std::vector<std::string> warnings;
    catalogues.push_back(MatchCatalogue(code, sourceName, catalogue, boxes, !partial, warnings));
    for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  }
  std::string source;
  std::string problem;
  if (!CatalogueTableSource(catalogues, function, source, problem)) return Fail(problem);
  if (!WriteFile(output, source)) return Fail("cannot write " + output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "template") {
    if (!WriteFile(arguments[1], TemplateText(EveryStoryBox()))) return Fail("cannot write " + arguments[1]);
    return 0;
  }
  if (arguments.size() >= 3 && arguments[0] == "table") {
    const bool partial = arguments[1] == "--partial";
    const std::vector<std::string> rest(arguments.begin() + (partial ? 2 : 1), arguments.end());
    if (rest.size() >= 2 && (rest.size() - 2) % 3 == 0) return WriteTable(rest, partial);
  }
  std::fputs(kUsage, stderr);
  return 2;
}
