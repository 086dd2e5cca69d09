// Phrase files: the model phrases of both trainings. A phrase file is text in
// code page 437 (or UTF-8, as today's editors save it; platform/host/TextFile
// reads both), an optional "@" title line first, one phrase a line.
// Phrases are drawn at random, none twice before every one has come.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/TextFile.h"
#include "platform/machine/CountedString.h"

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
  bool Truncated = false;  // the file went on past what a reader takes of it
};

PhraseFileLines DecodePhraseFileLines(std::string_view bytes);
// The file at a host path; empty when it cannot be read.
std::optional<PhraseFileLines> ReadPhraseFileLines(const std::filesystem::path& path);
// What a training takes from the lines: each phrase cut to 74 characters.
PhraseFileContent KeptPhrases(const PhraseFileLines& lines);

struct PhraseList {
  platform::String Title;  // the file's title, "" when it has none
  // Every phrase once, first in file order; the first Count() - Used have
  // not been drawn in this cycle, so a draw picks among them directly.
  std::vector<PhraseText> Phrases;
  // Phrase files written for a class are short, but nothing stops a teacher
  // from using a long list: the counts are wide enough for any file.
  std::uint32_t Used = 0;  // phrases drawn in the current cycle
  std::mt19937 Random;

  std::uint32_t Count() const { return static_cast<std::uint32_t>(Phrases.size()); }
};

// The phrases of `content`, the generator seeded with `seed`.
PhraseList MakePhraseList(const PhraseFileContent& content, std::uint32_t seed);

// The phrases of the file `name` of `dir`; none when it cannot be read.
PhraseFileContent ReadPhraseFile(const std::filesystem::path& dir, std::string_view name);

// One phrase, uniform among those not yet drawn in the cycle; a new cycle
// starts once every phrase has come. Requires a list of at least one phrase.
PhraseText DrawPhrase(PhraseList& list);

}  // namespace exercise
