// Phrase files: the model phrases of both trainings. A phrase file is text in
// code page 437 (or UTF-8, as today's editors save it; platform/host/TextFile
// reads both), an optional "@" title line first, one phrase a line.
// Phrases are drawn at random, none twice before every one has come.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/CountedString.h"
#include "platform/host/TextFile.h"
#include "ui/Toolkit.h"

namespace exercise {

// A training shows at most 74 characters of a line.
inline constexpr std::size_t kPhraseCapacity = 74;
using PhraseText = platform::CountedString<kPhraseCapacity>;

// What a phrase file holds, read from its bytes alone.
struct PhraseFileContent {
  std::optional<platform::String> Title;  // present when the first line begins with "@"
  std::vector<PhraseText> Phrases;

  // Not one phrase to type: a training refuses such a file.
  bool NothingToType() const;
};

// Decodes the bytes of a whole phrase file, Ctrl-Z and what follows included.
PhraseFileContent DecodePhraseFile(std::string_view bytes);

// The same file as its lines stand before a training keeps the first 74
// characters of each: what the phrase checker tells a teacher about.
struct PhraseLine {
  std::size_t Number = 0;  // from 1, the title line counted
  std::string Text;        // code page 437, the whole line
  // Characters that code page 437 lacks, by their offsets from the line's
  // start: read through the table of equivalences, and read as "?".
  std::vector<platform::LackedCharacter> Equivalents;
  std::vector<platform::LackedCharacter> Missing;
};

struct PhraseFileLines {
  platform::TextEncoding Encoding = platform::TextEncoding::Cp437;
  std::optional<PhraseLine> TitleLine;  // the first line, when it begins with "@"
  std::vector<PhraseLine> Phrases;
};

PhraseFileLines DecodePhraseFileLines(std::string_view bytes);
// The file at a host path; empty when it cannot be read.
std::optional<PhraseFileLines> ReadPhraseFileLines(const std::filesystem::path& path);
// What a training takes from the lines: each phrase cut to 74 characters.
PhraseFileContent KeptPhrases(const PhraseFileLines& lines);

struct PhraseNode {
  PhraseText Text;
  std::uint8_t Used = 0;  // 1 once drawn in the current cycle
  PhraseNode* Next = nullptr;
};

struct PhraseList {
  platform::String Title;  // the file's title, "" when it has none
  PhraseNode* Head = nullptr;
  // Phrase files written for a class are short, but nothing stops a teacher
  // from using a long list: the counts are wide enough for any file.
  std::uint32_t Count = 0;
  std::uint32_t Used = 0;  // phrases drawn in the current cycle

  // The nodes in file order, chained from Head.
  std::deque<PhraseNode> Nodes;
  // Every node once; the first Count - Used have not been drawn in this
  // cycle, so a draw picks among them directly.
  std::vector<PhraseNode*> Undrawn;
  std::mt19937 Random;
};

// Fills `list` with the phrases of `content`, the generator seeded with `seed`.
void FillPhraseList(PhraseList& list, const PhraseFileContent& content, std::uint32_t seed);

// Loads the phrase file `name` of the working directory. True when it cannot
// be read or holds nothing but empty phrases (the user has been told); the
// list is then empty.
bool LoadPhraseFile(ui::Toolkit& tk, const platform::CountedString<12>& name, PhraseList& list);

// One phrase, uniform among those not yet drawn in the cycle; a new cycle
// starts once every phrase has come. Requires Count of at least 1.
PhraseText DrawPhrase(PhraseList& list);

void FreePhraseList(PhraseList& list);

}  // namespace exercise
