/*
 * Turns the key counts of a journal summary into the text of a practice file. Counts are gathered
 * by one-byte character code, the codes are ranked by weakness, and that ranking then weights the
 * phrases and fills the title. The table of 256 counts and the list of targets must therefore come
 * from the same summary. Title, contents and file name are returned as strings, and the name
 * search asks its caller which names are taken.
 */
#include "report/TargetedPhrases.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "config/ConfigDialog.h"
#include "platform/machine/Cp437.h"

namespace report {

namespace {

constexpr std::size_t kShortNameLength = 8;
constexpr std::string_view kPhraseExtension = ".PLX";

bool ShortNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

}  // namespace

Misses MissesOf(const JournalSummary& summary) {
  Misses misses{};
  for (std::uint32_t id = 0; id < summary.Names.Size(); ++id) {
    const std::string& name = summary.Names.Name(id);
    const auto step = platform::DecodeUtf8(name, 0);
    // Only a name that is one whole character counts: decoding must end exactly at the name's last
    // byte.
    if (!step || step->Next != name.size()) continue;
    const auto code = platform::UnicodeToCp437(step->Char);
    if (!code) continue;
    for (const auto& [class_name, group] : summary.Classes) {
      // Added up, since the same character comes back for every class.
      misses[*code].Right += group.Characters.Of(id).Right;
      misses[*code].Wrong += group.Characters.Of(id).Wrong;
    }
  }
  return misses;
}

std::vector<std::uint8_t> MostMissed(const Misses& misses, std::size_t count) {
  std::vector<std::uint8_t> codes;
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    if (misses[code].Wrong > 0 && code != ' ') codes.push_back(static_cast<std::uint8_t>(code));
  }
  // The codes were pushed in rising order, and the stable sort keeps that order between equals.
  std::stable_sort(codes.begin(), codes.end(), [&](std::uint8_t a, std::uint8_t b) {
    return misses[a].Weakness() > misses[b].Weakness();
  });
  if (codes.size() > count) codes.resize(count);
  return codes;
}

std::vector<std::string> RichestPhrases(const std::vector<std::string>& phrases,
                                        const Misses& misses,
                                        const std::vector<std::uint8_t>& targets,
                                        std::size_t count) {
  // Codes that are not targets keep weight 0. With é at 0.5 and è at 0.25, a phrase holding two é
  // and one è scores 1.25.
  std::array<double, 256> weight{};
  for (const std::uint8_t code : targets) weight[code] = misses[code].Weakness();
  std::vector<std::pair<double, std::size_t>> scored;  // score, index
  // The set holds views into `phrases`, not copies. A repeated phrase is skipped, so its first
  // index is the one kept.
  std::unordered_set<std::string_view> seen;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (!seen.insert(phrases[i]).second) continue;
    const double score = std::accumulate(
        phrases[i].begin(), phrases[i].end(), 0.0,
        [&](double sum, char c) { return sum + weight[static_cast<unsigned char>(c)]; });
    if (score > 0) scored.emplace_back(score, i);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> chosen;
  for (std::size_t i = 0; i < scored.size() && i < count; ++i)
    chosen.push_back(phrases[scored[i].second]);
  return chosen;
}

std::string TargetedTitle(std::string_view whom_cp437, const std::vector<std::uint8_t>& targets) {
  // The whole title within the configuration dialog's list: the weakest
  // characters keep their place longest, down to one, then the end of a
  // long name. Each character takes two columns, its space before it.
  const std::size_t room = config::kPhraseListWidth - std::string_view("Cible  :").size();
  // With a room of 20, a name of 10 and 8 targets, the loop stops at 5 shown, as 10 + 2 * 5 fits.
  std::size_t shown = targets.size();
  while (shown > 1 && whom_cp437.size() + 2 * shown > room) --shown;
  // The name is cut only when even one character leaves too little room: in a room of 20, a name
  // of 19 keeps 18.
  std::string title = "Cible " + std::string(whom_cp437.substr(0, room - 2 * shown)) + " :";
  for (std::size_t i = 0; i < shown; ++i) {
    title += ' ';
    title += static_cast<char>(targets[i]);
  }
  return title;
}

std::string TargetedFile(std::string_view title, const std::vector<std::string>& phrases) {
  std::string file = "@" + std::string(title) + "\r\n";
  for (const std::string& phrase : phrases) file += phrase + "\r\n";
  return file;
}

bool IsShortPhraseFileName(std::string_view name) {
  // Lengths 5 to 12 pass, so the stem has 1 to 8 characters, the subtraction below cannot wrap and
  // the comparison reads exactly four characters of extension.
  if (name.size() <= kPhraseExtension.size() ||
      name.size() > kShortNameLength + kPhraseExtension.size())
    return false;
  const std::string_view stem = name.substr(0, name.size() - kPhraseExtension.size());
  const std::string_view extension = name.substr(stem.size());
  return std::all_of(stem.begin(), stem.end(), ShortNameCharacter) &&
         std::equal(extension.begin(), extension.end(), kPhraseExtension.begin(),
                    [](char a, char b) { return platform::UpCase(a) == b; });
}

std::optional<std::string> TargetedFileName(std::string_view whom,
                                            const std::function<bool(const std::string&)>& taken) {
  std::string stem = "CI";
  for (const char c : whom) {
    if (stem.size() == kShortNameLength) break;
    // A hyphen is dropped here though a short name may hold one: "5e-3" gives "CI5E3.PLX".
    if (ShortNameCharacter(c) && c != '-') stem += platform::UpCase(c);
  }
  if (!taken(stem + std::string(kPhraseExtension))) return stem + std::string(kPhraseExtension);
  // Makes room for the digit within eight characters: "CIDUPONT" becomes "CIDUPON1", while "CI5E3"
  // loses nothing and becomes "CI5E31".
  stem.resize(std::min(stem.size(), kShortNameLength - 1));
  for (char digit = '1'; digit <= '9'; ++digit) {
    const std::string name = stem + digit + std::string(kPhraseExtension);
    if (!taken(name)) return name;
  }
  // The plain name and all nine numbered ones were refused.
  return std::nullopt;
}

}  // namespace report
