// A compiled catalogue (.mo) through the catalogue tool's reader, as the build reads each
// translator's catalogue after msgfmt: whatever the bytes, it refuses them with a reason or gives
// entries that lie inside them, and every translation goes through the box rules' check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mo_file.h"
#include "translation_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MoCatalogue catalogue;
  std::string problem;
  if (!ReadMoFile(bytes, catalogue, problem)) {
    if (problem.empty() || !catalogue.entries.empty()) std::abort();
    return 0;
  }
  for (const MoEntry& entry : catalogue.entries) {
    if (entry.original.empty() || entry.original.size() > size || entry.translation.size() > size) std::abort();
    TranslationProblem(entry.translation);
  }
  MoHeaderField(catalogue, "Language");
  return 0;
}
