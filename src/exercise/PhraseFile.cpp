#include "exercise/PhraseFile.h"

#include <algorithm>
#include <utility>

#include "platform/host/TextFile.h"
#include "platform/machine/Cp437.h"
#include "ui/Strings.h"

namespace exercise {

namespace {

// One line as the reading walks the file: its number from 1, where it
// starts in the text, its text until the next line is read.
struct LineRead {
  std::size_t Number;
  std::size_t Start;
  std::string_view Text;
};

// The trainings' walk through a text file opened for reading: the first
// line, when it begins with "@", is the title line (`title`), every other
// line a phrase (`phrase`), a first line that is no title included.
template <typename OnTitle, typename OnPhrase>
void WalkLines(platform::TextFile& file, OnTitle title, OnPhrase phrase) {
  std::string text;
  for (std::size_t number = 1; !file.Eof(); ++number) {
    const std::size_t start = file.Position();
    file.ReadLine(text);
    const LineRead line{number, start, text};
    if (number == 1 && text.starts_with('@')) {
      title(line);
    } else {
      phrase(line);
    }
  }
}

// The characters of `all` that lie on the line read, from `next` on, by
// their offsets from the line's start; `next` moves past them.
std::vector<platform::LackedCharacter> OnTheLine(const std::vector<platform::LackedCharacter>& all,
                                                 std::size_t& next, const LineRead& read) {
  std::vector<platform::LackedCharacter> on_line;
  for (; next < all.size() && all[next].Offset < read.Start + read.Text.size(); ++next) {
    on_line.push_back({all[next].Char, all[next].Offset - read.Start});
  }
  return on_line;
}

PhraseFileLines ReadLines(platform::TextFile& file) {
  PhraseFileLines lines;
  lines.Encoding = file.Encoding();
  std::size_t next_equivalent = 0;
  std::size_t next_missing = 0;
  const auto keep = [&](const LineRead& read) {
    return PhraseLine{read.Number, std::string(read.Text),
                      OnTheLine(file.Equivalents(), next_equivalent, read),
                      OnTheLine(file.Missing(), next_missing, read)};
  };
  WalkLines(
      file, [&](const LineRead& read) { lines.TitleLine = keep(read); },
      [&](const LineRead& read) { lines.Phrases.push_back(keep(read)); });
  lines.Truncated = file.Truncated();
  return lines;
}

// What a training takes, read straight from the file.
PhraseFileContent ReadPhrases(platform::TextFile& file) {
  PhraseFileContent content;
  WalkLines(
      file, [&](const LineRead& read) { content.Title = ui::PhraseFileTitle(read.Text); },
      [&](const LineRead& read) { content.Phrases.emplace_back(read.Text); });
  return content;
}

}  // namespace

PhraseFileLines DecodePhraseFileLines(std::string_view bytes) {
  platform::TextFile file;
  file.OpenBytes(bytes);
  return ReadLines(file);
}

std::optional<PhraseFileLines> ReadPhraseFileLines(const std::filesystem::path& path) {
  platform::TextFile file;
  if (!file.OpenPath(path)) return std::nullopt;
  return ReadLines(file);
}

PhraseFileContent KeptPhrases(const PhraseFileLines& lines) {
  PhraseFileContent content;
  if (lines.TitleLine) content.Title = ui::PhraseFileTitle(lines.TitleLine->Text);
  for (const PhraseLine& line : lines.Phrases) content.Phrases.emplace_back(line.Text);
  return content;
}

bool PhraseFileContent::NothingToType() const {
  return std::all_of(Phrases.begin(), Phrases.end(),
                     [](const PhraseText& phrase) { return phrase.Empty(); });
}

PhraseFileContent DecodePhraseFile(std::string_view bytes) {
  platform::TextFile file;
  file.OpenBytes(bytes);
  return ReadPhrases(file);
}

PhraseList MakePhraseList(const PhraseFileContent& content, std::uint32_t seed) {
  PhraseList list;
  list.Title = content.Title.value_or(platform::String());
  list.Phrases = content.Phrases;
  list.Random.seed(seed);
  return list;
}

PhraseFileContent ReadPhraseFile(const std::filesystem::path& dir, std::string_view name) {
  platform::TextFile file;
  return file.Open(dir, name) ? ReadPhrases(file) : PhraseFileContent{};
}

PhraseText DrawPhrase(PhraseList& list) {
  if (list.Used == list.Count()) list.Used = 0;
  // The undrawn phrases sit at the front: pick one and move it behind them.
  const std::uint32_t undrawn = list.Count() - list.Used;
  std::uniform_int_distribution<std::uint32_t> pick(0, undrawn - 1);
  const std::uint32_t r = pick(list.Random);
  std::swap(list.Phrases[r], list.Phrases[undrawn - 1]);
  ++list.Used;
  return list.Phrases[undrawn - 1];
}

}  // namespace exercise
