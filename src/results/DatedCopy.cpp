/*
 * Names a copy after the second it was made and tries numbered names in turn until one can be
 * written. The write itself tells whether a name is taken, so there is no separate check that
 * another PC could overtake.
 */
#include "results/DatedCopy.h"

#include <cstdio>

#include "platform/host/ReplaceFile.h"

namespace results {

namespace {

// More copies than this in one second are not made: something is wrong.
constexpr int kMaxCopiesPerSecond = 100;

}  // namespace

std::string DatedCopyName(const std::tm& when, int number, std::string_view extension) {
  char name[40];
  // std::tm counts years from 1900 and months from 0: 126 and 11 give "202612".
  std::snprintf(name, sizeof name, "PALIMEX-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string text = name;
  if (number > 1) text += "-" + std::to_string(number);
  return text + std::string(extension);
}

std::optional<std::string> WriteDatedCopy(const std::filesystem::path& dir,
                                          std::string_view records, const std::tm& when,
                                          std::string_view extension) {
  for (int number = 1; number <= kMaxCopiesPerSecond; ++number) {
    const std::string name = DatedCopyName(when, number, extension);
    switch (platform::WriteNewFile(dir, name, records)) {
      case platform::NewFileOutcome::Written: return name;
      // Inside the switch, `continue` acts on the for loop.
      case platform::NewFileOutcome::NameTaken: continue;  // the next number
      case platform::NewFileOutcome::Failed: return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace results
