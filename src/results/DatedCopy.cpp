#include "results/DatedCopy.h"

#include <cstdio>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/RecordFile.h"
#include "results/ResultRecord.h"

namespace results {

namespace {

// More copies than this in one second are not made: something is wrong.
constexpr int kMaxCopiesPerSecond = 100;

}  // namespace

std::string DatedCopyName(const std::tm& when, int number) {
  char name[40];
  std::snprintf(name, sizeof name, "PALIMEX-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string text = name;
  if (number > 1) text += "-" + std::to_string(number);
  return text + ".RES";
}

std::optional<std::string> WriteDatedCopy(const std::filesystem::path& dir, std::string_view records,
                                          const std::tm& when) {
  platform::RecordFile copy(kRecordSize);
  for (int number = 1; number <= kMaxCopiesPerSecond; ++number) {
    const std::string name = DatedCopyName(when, number);
    if (!copy.CreateNew(dir, name)) {
      if (platform::FindFile(dir, name)) continue;  // taken: the next number
      return std::nullopt;
    }
    const bool written = copy.Write(records) && copy.Flush();
    if (copy.Close() && written && platform::FlushDirectory(dir)) return name;
    if (const auto path = platform::FindFile(dir, name)) {
      std::error_code ignored;
      std::filesystem::remove(*path, ignored);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace results
