// The community pad mapping file (gamecontrollerdb.txt): one mapping a line, each for the system
// its "platform:" field names. The lines for this system go to SDL one by one, so that lines SDL
// cannot use are counted and reported instead of vanishing.
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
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
  int unusable = 0;
  int firstUnusable = 0;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (IsBlankOrComment(line)) continue;
    const std::string_view platform = PlatformOf(line);
    if (!platform.empty() && !SamePlatform(platform, system)) continue;  // another system's pad
    // A 0 byte would end the mapping early inside SDL: such a line is no mapping either.
    const bool usable = !platform.empty() && line.find('\0') == std::string_view::npos &&
                        SDL_GameControllerAddMapping(std::string(line).c_str()) >= 0;
    if (!usable && unusable++ == 0) firstUnusable = lineNumber;
  }
  if (unusable > 0) {
    PlatformWarning(path + ": " + std::to_string(unusable) + (unusable == 1 ? " line is" : " lines are") +
                    " no pad mapping this game can use (the first is line " + std::to_string(firstUnusable) +
                    "); the others are used");
  }
}
