// Any bytes as a journal, handed to the reader a few bytes at a time: every
// line is an entry or skipped, and every entry read writes a line that
// reads back and writes as the same line (a line's repeated keys are read
// each, and written once).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "results/Journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t step = data[0] % 7 + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t given = 0;
  results::JournalReader reader([&](std::span<char> block) {
    const std::size_t count = std::min({step, block.size(), bytes.size() - given});
    std::memcpy(block.data(), bytes.data() + given, count);
    given += count;
    return count;
  });
  std::uint64_t entries = 0;
  results::JournalEntry entry;
  while (reader.Next(entry)) {
    ++entries;
    const std::string line = results::JournalLine(entry);
    const std::optional<results::JournalEntry> again =
        results::ParseJournalLine(line.substr(0, line.size() - 1));
    if (!again || results::JournalLine(*again) != line) std::abort();
  }
  const auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                     (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
  if (entries + reader.SkippedLines() != lines) std::abort();
  return 0;
}
