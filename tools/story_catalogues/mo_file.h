// A compiled gettext catalogue (.mo, as msgfmt writes it) read into its pairs of original and
// translated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MoEntry {
  std::string original;     // msgid (with its context before a 0x04 byte, when it has one)
  std::string translation;  // msgstr; of a plural entry, the first form only
};

struct MoCatalogue {
  std::vector<MoEntry> entries;  // the header (empty msgid) left out
  std::string header;            // the header entry's text: "Field: value" lines
};

// False, with the reason in `problem`, for anything that is not a whole .mo file of either byte
// order: every table and string must lie inside the bytes.
bool ReadMoFile(std::string_view bytes, MoCatalogue& catalogue, std::string& problem);

// A field of the header ("Language"), or empty when it has none.
std::string MoHeaderField(const MoCatalogue& catalogue, std::string_view name);
