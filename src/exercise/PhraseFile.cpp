#include "exercise/PhraseFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Files.h"
#include "ui/Clock.h"
#include "ui/MessageBox.h"
#include "ui/Strings.h"

namespace exercise {

namespace {

using namespace platform::literals;

constexpr auto kUnreadable =
    "Impossible de lire le fichier de phrases. Sélectionnez-en un autre depuis le module de "
    "configuration"_cp;

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFile = 26;  // Ctrl-Z: the text ends there
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A line is read into a text of at most 255 characters.
constexpr std::size_t kLineCapacity = 255;

// True when every byte belongs to a well-formed UTF-8 sequence and at least
// one sequence is longer than a byte: plain ASCII reads the same either way.
bool IsMultiByteUtf8(std::string_view bytes) {
  bool multi_byte = false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto step = platform::DecodeUtf8(bytes, pos);
    if (!step) return false;
    multi_byte = multi_byte || step->Next - pos > 1;
    pos = step->Next;
  }
  return multi_byte;
}

// Splits off the next line; a line feed right after the carriage return
// belongs to the line end.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find(kCarriageReturn);
  if (end == std::string_view::npos) return std::exchange(text, {});
  const std::string_view line = text.substr(0, end);
  std::size_t next = end + 1;
  if (next < text.size() && text[next] == kLineFeed) ++next;
  text.remove_prefix(next);
  return line;
}

std::optional<std::string> ReadPhraseFile(const std::filesystem::path& dir, std::string_view name) {
  const auto path = platform::FindFile(dir, name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in && !in.eof()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string PhraseFileText(std::string_view bytes) {
  // A byte-order mark is itself a multi-byte sequence, so it marks the file
  // as UTF-8 on its own; it is not part of the text.
  if (!IsMultiByteUtf8(bytes)) return std::string(bytes);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    const auto step = platform::DecodeUtf8(bytes, pos);
    const auto code = platform::UnicodeToCp437(step->Char);
    // Symbols such as "→" or "♪" share their codes with the control codes
    // (here Ctrl-Z and the carriage return): they would end the file or a
    // line, so they count as missing.
    const bool control_look_alike = step->Char >= 0x80 && code && (*code < 32 || *code == 127);
    text += code && !control_look_alike ? static_cast<char>(*code) : '?';
    pos = step->Next;
  }
  return text;
}

PhraseFileContent DecodePhraseFile(std::string_view bytes) {
  // Ctrl-Z never occurs inside a multi-byte sequence: cut there first, so
  // that whatever follows it cannot spoil the recognition of UTF-8.
  bytes = bytes.substr(0, bytes.find(kEndOfFile));
  const std::string whole = PhraseFileText(bytes);
  std::string_view text = whole;
  PhraseFileContent content;
  if (text.starts_with('@')) {
    const std::string_view first = NextLine(text);
    content.Title = ui::Trim(first.substr(1, kLineCapacity - 1));
  }
  while (!text.empty()) content.Phrases.emplace_back(NextLine(text));
  return content;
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
  const std::optional<std::string> bytes = ReadPhraseFile(tk.WorkingDirectory, name);
  // A file without a single phrase to type is as useless to a training as
  // one that cannot be read, and gets the same advice. Empty phrases alone
  // would even keep the training from ever reading a key, Esc included.
  const PhraseFileContent content = bytes ? DecodePhraseFile(*bytes) : PhraseFileContent{};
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
