// What the program will make of a phrase file, told to a teacher before the
// pupils see it, and a code page 437 copy of a UTF-8 file for installations
// that share their files with older machines. Both read the file with the
// trainings' own reader (PhraseFile.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "exercise/PhraseFile.h"

namespace exercise {

// One thing that will not look or work as the teacher wrote it, in French.
struct PhraseFinding {
  std::size_t Line;  // from 1, the title line counted
  std::string Text;  // UTF-8
  friend bool operator==(const PhraseFinding&, const PhraseFinding&) = default;
};

struct PhraseFileCheck {
  platform::TextEncoding Encoding = platform::TextEncoding::Cp437;
  std::optional<std::string> Title;  // UTF-8; none without a title line
  std::size_t Phrases = 0;
  // Not one phrase to type: a training refuses the file.
  bool NothingToType = false;
  // By line: lines longer than 74 characters, phrases longer than the
  // phrase box holds, characters that code page 437 lacks, control codes
  // (no key types them in a training, and Esc ends it), empty lines,
  // duplicates.
  std::vector<PhraseFinding> Findings;
  // By line, the characters read through the table of equivalences and what
  // they read as: nothing wrong, but what the pupil will see and type.
  std::vector<PhraseFinding> Equivalences;
};

PhraseFileCheck CheckPhraseFile(const PhraseFileLines& lines);

// The same lines in code page 437 as the program reads them (what code page
// 437 lacks as "?"), each ended by a carriage return and a line feed.
std::string Cp437Copy(const PhraseFileLines& lines);

// The companion's commands. Reports go to `out`, messages in French to
// `err`; the answer is the exit status.
inline constexpr int kCheckClean = 0;
inline constexpr int kCheckFailed = 1;  // a file could not be read, or the copy written
inline constexpr int kCheckUsage = 2;
inline constexpr int kCheckFindings = 3;  // read, with something to tell

// Tells, for each file, its encoding, its title, its number of phrases and
// every finding with its line number.
int VerifyPhraseFiles(const std::vector<std::filesystem::path>& files, std::ostream& out,
                      std::ostream& err);

// Writes the code page 437 copy of `source` as the new file `copy`, which
// must not exist yet, and tells the characters that became "?".
int ConvertPhraseFile(const std::filesystem::path& source, const std::filesystem::path& copy,
                      std::ostream& out, std::ostream& err);

}  // namespace exercise
