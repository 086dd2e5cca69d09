// Any bytes as a phrase file: decoding must end with phrases of at most 74
// characters that hold no line end and nothing from a Ctrl-Z on, and the
// draw must give every phrase once per cycle.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "exercise/PhraseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const exercise::PhraseFileContent content = exercise::DecodePhraseFile(bytes);
  if (content.Phrases.size() > bytes.size()) std::abort();
  for (const exercise::PhraseText& phrase : content.Phrases) {
    if (phrase.Length() > exercise::kPhraseCapacity) std::abort();
    if (phrase.View().find_first_of("\r\x1A") != std::string_view::npos) std::abort();
  }
  if (content.Title && content.Title->View().find_first_of("\r\x1A") != std::string_view::npos)
    std::abort();
  if (content.Phrases.empty()) return 0;

  exercise::PhraseList list = exercise::MakePhraseList(content, static_cast<std::uint32_t>(size));
  if (list.Count() != content.Phrases.size()) std::abort();
  const std::uint32_t draws = std::min<std::uint32_t>(list.Count(), 500);
  std::multiset<std::string> drawn;
  for (std::uint32_t i = 0; i < draws; ++i) drawn.emplace(exercise::DrawPhrase(list).View());
  // The draws of one cycle are the phrases moved behind the undrawn ones,
  // each once, and the list still holds every phrase of the file.
  const auto texts = [](auto first, auto last) {
    std::multiset<std::string> set;
    for (; first != last; ++first) set.emplace(first->View());
    return set;
  };
  const auto behind = list.Phrases.end() - list.Used;
  if (list.Used != draws || texts(behind, list.Phrases.end()) != drawn) std::abort();
  if (texts(list.Phrases.begin(), list.Phrases.end()) !=
      texts(content.Phrases.begin(), content.Phrases.end())) {
    std::abort();
  }
  return 0;
}
