/*
 * Reads a .mo file held in memory. MoReader turns 32-bit words into numbers in the byte order the
 * magic reveals, and cuts strings out by their table rows of length and offset. ReadMoFile walks
 * both tables in step and keeps the entry with the empty original as the header. MoHeaderField
 * looks up one line of that header.
 */
#include "mo_file.h"

#include <cstdint>

namespace {

// Read as little-endian words, a file written little-endian shows kMagic and one written
// big-endian shows kMagicSwapped.
constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kMagicSwapped = 0xDE120495;
constexpr std::size_t kHeaderBytes = 28;  // magic, revision, count, two table offsets, hash size and offset

std::uint32_t Swapped(std::uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
}

// A plural entry holds its forms one after another, separated by 0 bytes; the story has none.
void KeepFirstForm(std::string& text) {
  // Only the 0 byte cuts, so a msgid with context keeps its 0x04 byte, while "one", a 0 byte, then
  // "many" becomes "one".
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
}

class MoReader {
 public:
  explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

  bool Word(std::uint64_t at, std::uint32_t& value) const {
    // The test is done in 64 bits, so a position near the 32-bit limit fails here instead of
    // wrapping.
    if (at + 4 > bytes_.size()) return false;
    value = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at])) |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + 1])) << 8 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + 2])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + 3])) << 24;
    // SetSwapped must come after the magic is read, because the magic itself is read unswapped.
    if (swapped_) value = Swapped(value);
    return true;
  }

  void SetSwapped(bool swapped) { swapped_ = swapped; }

  // The string described by the table row at `row`: its length, then its offset.
  bool String(std::uint64_t row, std::string& text) const {
    std::uint32_t length = 0;
    std::uint32_t offset = 0;
    if (!Word(row, length) || !Word(row + 4, offset)) return false;
    // The 64-bit sum keeps a huge offset plus length from wrapping round past this test.
    if (static_cast<std::uint64_t>(offset) + length > bytes_.size()) return false;
    text.assign(bytes_.substr(offset, length));
    return true;
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

}  // namespace

bool ReadMoFile(std::string_view bytes, MoCatalogue& catalogue, std::string& problem) {
  catalogue = MoCatalogue{};
  MoReader reader(bytes);
  std::uint32_t magic = 0;
  // The size check makes the words at offsets 4 to 16 readable, so their results go unchecked.
  if (bytes.size() < kHeaderBytes || !reader.Word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
    problem = "not a compiled gettext catalogue (.mo)";
    return false;
  }
  reader.SetSwapped(magic == kMagicSwapped);
  std::uint32_t revision = 0;
  std::uint32_t count = 0;
  std::uint32_t originals = 0;
  std::uint32_t translations = 0;
  reader.Word(4, revision);
  reader.Word(8, count);
  reader.Word(12, originals);
  reader.Word(16, translations);
  // The major revision sits in the upper 16 bits, and only 0 and 1 pass.
  if ((revision >> 16) > 1) {
    problem = "a .mo revision this reader does not know (" + std::to_string(revision >> 16) + ")";
    return false;
  }
  // Each row takes 8 bytes in both tables: a count beyond the file cannot be true.
  if (static_cast<std::uint64_t>(count) * 8 > bytes.size()) {
    problem = "its tables run past the end of the file";
    return false;
  }
  // The row for each index sits at index*8 in both tables, which pairs each original with its
  // translation.
  for (std::uint32_t index = 0; index < count; ++index) {
    MoEntry entry;
    if (!reader.String(originals + static_cast<std::uint64_t>(index) * 8, entry.original) ||
        !reader.String(translations + static_cast<std::uint64_t>(index) * 8, entry.translation)) {
      problem = "entry " + std::to_string(index + 1) + " lies outside the file";
      catalogue = MoCatalogue{};
      return false;
    }
    KeepFirstForm(entry.original);
    KeepFirstForm(entry.translation);
    // The empty msgid is the header, and a later empty one would replace an earlier one.
    if (entry.original.empty()) {
      catalogue.header = entry.translation;
    } else {
      catalogue.entries.push_back(std::move(entry));
    }
  }
  return true;
}

std::string MoHeaderField(const MoCatalogue& catalogue, std::string_view name) {
  std::string_view rest = catalogue.header;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // The length test makes line[name.size()] valid, and the colon must follow the name at once,
    // so "Language" does not match "Language-Team:".
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
      return std::string(line);
    }
  }
  return {};
}
