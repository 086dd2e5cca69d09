// A journal read back whole, for tests that look at what was written in it.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "results/Journal.h"

namespace palimex::testing {

// The entries of the journal `text`; the lines skipped go to `skipped`.
inline std::vector<results::JournalEntry> JournalEntries(const std::string& text,
                                                         std::uint64_t* skipped = nullptr) {
  std::istringstream in(text);
  results::JournalReader reader(in);
  std::vector<results::JournalEntry> entries;
  results::JournalEntry entry;
  while (reader.Next(entry)) entries.push_back(entry);
  if (skipped != nullptr) *skipped = reader.SkippedLines();
  return entries;
}

}  // namespace palimex::testing
