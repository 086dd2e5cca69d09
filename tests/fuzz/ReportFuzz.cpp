// Any bytes as a journal, summarised, written as the class report on both
// keyboards, and made into a targeted phrase file's phrases and title: no
// crash, no overflow, whatever the counts and names a damaged line holds.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "report/ClassReport.h"
#include "report/JournalSummary.h"
#include "report/TargetedPhrases.h"

namespace {

// A stream that throws its bytes away.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream journal(std::string(reinterpret_cast<const char*>(data), size));
  const report::JournalSummary summary = report::Summarise(journal, {});
  Discard discard;
  std::ostream out(&discard);
  for (const report::Layout layout : {report::Layout::Azerty, report::Layout::Bepo}) {
    report::WriteReport(summary, {layout, {}}, out);
  }
  const report::Misses misses = report::MissesOf(summary);
  const std::vector<std::uint8_t> targets = report::MostMissed(misses, 6);
  const std::vector<std::string> phrases = {"Le th\x82 est pr\x88t.", "abc", ""};
  report::RichestPhrases(phrases, misses, targets, 30);
  report::TargetedTitle(std::string(reinterpret_cast<const char*>(data), size > 40 ? 40 : size),
                        targets);
  return 0;
}
