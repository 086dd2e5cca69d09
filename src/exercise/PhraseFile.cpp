#include "exercise/PhraseFile.h"

#include <algorithm>
#include <utility>

#include "platform/Cp437.h"
#include "platform/TextFile.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

namespace exercise {

namespace {

using namespace platform::literals;

constexpr auto kUnreadable =
    "Impossible de lire le fichier de phrases. Sélectionnez-en un autre depuis le module de "
    "configuration"_cp;

// The title and phrases of a text file opened for reading.
PhraseFileContent ReadPhrases(platform::TextFile& file) {
  PhraseFileContent content;
  if (file.Eof()) return content;
  platform::String first;
  file.ReadLine(first);
  // A first line that is no title is the first phrase, of which a training
  // shows the first 74 characters like any other.
  if (first.View().starts_with('@')) {
    content.Title = ui::Trim(first.View().substr(1));
  } else {
    content.Phrases.emplace_back(first.View());
  }
  while (!file.Eof()) {
    platform::String line;
    file.ReadLine(line, kPhraseCapacity);
    content.Phrases.emplace_back(line.View());
  }
  return content;
}

}  // namespace

PhraseFileContent DecodePhraseFile(std::string_view bytes) {
  platform::TextFile file;
  file.OpenBytes(bytes);
  return ReadPhrases(file);
}

void FillPhraseList(PhraseList& list, const PhraseFileContent& content, std::uint32_t seed) {
  FreePhraseList(list);
  PhraseNode** link = &list.Head;
  for (const PhraseText& phrase : content.Phrases) {
    PhraseNode& node = list.Nodes.emplace_back(PhraseNode{phrase, 0, nullptr});
    *link = &node;
    link = &node.Next;
    list.Undrawn.push_back(&node);
  }
  list.Count = static_cast<std::uint32_t>(list.Nodes.size());
  list.Random.seed(seed);
}

bool LoadPhraseFile(ui::Toolkit& tk, const platform::CountedString<12>& name, PhraseList& list) {
  FreePhraseList(list);
  platform::TextFile file;
  // A file without a single phrase to type is as useless to a training as
  // one that cannot be read, and gets the same advice. Empty phrases alone
  // would even keep the training from ever reading a key, Esc included.
  const PhraseFileContent content =
      file.Open(tk.WorkingDirectory, name) ? ReadPhrases(file) : PhraseFileContent{};
  const bool nothing_to_type = std::all_of(content.Phrases.begin(), content.Phrases.end(),
                                           [](const PhraseText& phrase) { return phrase.Empty(); });
  if (nothing_to_type) {
    ui::MessageBox(tk, "Erreur", kUnreadable, ui::kMessageOk);
    return true;
  }
  FillPhraseList(list, content, static_cast<std::uint32_t>(ui::HundredthsSinceMidnight(tk)));
  return false;
}

PhraseText DrawPhrase(PhraseList& list) {
  if (list.Used == list.Count) {
    for (PhraseNode* node = list.Head; node != nullptr; node = node->Next) node->Used = 0;
    list.Used = 0;
  }
  // The undrawn nodes sit at the front: pick one and move it behind them.
  const std::uint32_t undrawn = list.Count - list.Used;
  std::uniform_int_distribution<std::uint32_t> pick(0, undrawn - 1);
  const std::uint32_t r = pick(list.Random);
  std::swap(list.Undrawn[r], list.Undrawn[undrawn - 1]);
  PhraseNode& node = *list.Undrawn[undrawn - 1];
  node.Used = 1;
  ++list.Used;
  return node.Text;
}

void FreePhraseList(PhraseList& list) {
  list.Undrawn.clear();
  list.Nodes.clear();
  list.Head = nullptr;
  list.Count = 0;
  list.Used = 0;
}

}  // namespace exercise
