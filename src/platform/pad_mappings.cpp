// The community pad mapping file (gamecontrollerdb.txt): one mapping a line, each for the system
// its "platform:" field names. The lines for this system go to SDL one by one, so that lines SDL
// cannot use are counted and reported instead of vanishing.
//
// SDL keeps its mappings in a list that it searches whenever one is added, so handing it every
// line costs time in the square of the number of pads (100000 made-up pads took four minutes).
// The file is therefore sorted out first, in one pass: each pad (the GUID that starts its line)
// goes to SDL once, with its last line (a later mapping replaces an earlier one in SDL too, and
// an earlier one is tried only when SDL refuses the later), and at most kMostPads of them.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform_core.h"
#include "platform/platform_internal.h"

namespace {

constexpr std::string_view kPlatformField = "platform:";

// The value of the line's platform field, up to its comma; empty when the line has none.
std::string_view PlatformOf(std::string_view line) {
  const std::size_t field = line.find(kPlatformField);
  if (field == std::string_view::npos) return {};
  const std::string_view rest = line.substr(field + kPlatformField.size());
  const std::size_t comma = rest.find(',');
  return comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
}

bool IsBlankOrComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

bool SamePlatform(std::string_view named, const char* ours) {
  return named.size() == std::strlen(ours) && strncasecmp(named.data(), ours, named.size()) == 0;
}

// Far more pads than any machine has plugged in, and few enough that SDL takes them all in a
// moment.
constexpr int kMostPads = 5000;

struct PadLines {
  std::vector<std::string_view> lines;  // in file order
  std::vector<int> lineNumbers;
};

// The lines for this system, by pad in the order the pads first appear; what cannot be a mapping
// at all is counted in `unusable` right away.
class SortedMappings {
 public:
  void Add(std::string_view line, int lineNumber) {
    const std::size_t comma = line.find(',');
    // A 0 byte would end the mapping early inside SDL; a line without a comma names no pad: SDL
    // refuses both, as it refuses a line without a platform field.
    if (comma == std::string_view::npos || line.find('\0') != std::string_view::npos) {
      CountUnusable(lineNumber);
      return;
    }
    std::string pad(line.substr(0, comma));
    std::transform(pad.begin(), pad.end(), pad.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto [entry, isNew] = indexOfPad_.try_emplace(std::move(pad), pads_.size());
    if (isNew) pads_.emplace_back();
    pads_[entry->second].lines.push_back(line);
    pads_[entry->second].lineNumbers.push_back(lineNumber);
  }

  void CountUnusable(int lineNumber) {
    if (unusable_++ == 0 || lineNumber < firstUnusable_) firstUnusable_ = lineNumber;
  }

  // Hands each pad's mapping to SDL, the last line first.
  void GiveToSdl() {
    int taken = 0;
    for (const PadLines& pad : pads_) {
      if (taken == kMostPads) {
        ++padsLeftOut_;
        continue;
      }
      for (std::size_t index = pad.lines.size(); index-- > 0;) {
        if (SDL_GameControllerAddMapping(std::string(pad.lines[index]).c_str()) >= 0) {
          ++taken;
          break;
        }
        CountUnusable(pad.lineNumbers[index]);
      }
    }
  }

  int unusable() const { return unusable_; }
  int firstUnusable() const { return firstUnusable_; }
  int padsLeftOut() const { return padsLeftOut_; }

 private:
  std::unordered_map<std::string, std::size_t> indexOfPad_;
  std::vector<PadLines> pads_;
  int unusable_ = 0;
  int firstUnusable_ = 0;
  int padsLeftOut_ = 0;
};

}  // namespace

void AddPadMappingsFromFile(const std::string& path) {
  if (access(path.c_str(), F_OK) != 0) return;  // no file: nothing to say
  std::vector<unsigned char> bytes;
  std::string refusal;
  if (!ReadDataFile(path, kPadMappingFile, bytes, &refusal)) {
    const std::string why = refusal.empty() ? "" : ": it " + refusal;
    PlatformWarning("cannot read " + path + why + "; its pad mappings are not used");
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const char* const system = SDL_GetPlatform();
  SortedMappings mappings;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (IsBlankOrComment(line)) continue;
    const std::string_view platform = PlatformOf(line);
    if (platform.empty()) {
      mappings.CountUnusable(lineNumber);
    } else if (SamePlatform(platform, system)) {
      mappings.Add(line, lineNumber);
    }  // else another system's pad
  }
  mappings.GiveToSdl();
  if (const int unusable = mappings.unusable(); unusable > 0) {
    PlatformWarning(path + ": " + std::to_string(unusable) + (unusable == 1 ? " line is" : " lines are") +
                    " no pad mapping this game can use (the first is line " +
                    std::to_string(mappings.firstUnusable()) + "); the others are used");
  }
  if (const int leftOut = mappings.padsLeftOut(); leftOut > 0) {
    PlatformWarning(path + ": maps more than " + std::to_string(kMostPads) + " pads for this system; the last " +
                    std::to_string(leftOut) + " are not used");
  }
}
