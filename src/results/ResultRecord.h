// The results file PALIMEX.RES: a plain sequence of 38-byte records, one for
// every graded training, in the order they were recorded, with no header.
// This file holds the record layout and the list that the teacher module
// reads; the file itself is handled in ResultsFile.h, the sort in
// ResultSort.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/machine/CountedString.h"

namespace results {

enum ExerciseKind : std::uint8_t { TypingKind = 0, SpeedKind = 1 };

inline constexpr std::size_t kRecordSize = 38;
using RecordBytes = std::array<char, kRecordSize>;

// Offsets: 0 name length, 1 name (32), 33 class length, 34 class (3),
// 37 result code = grade + 21 x kind. The cells after a text's characters
// are written as zeros and mean nothing when read.
struct ResultRecord {
  platform::CountedString<32> Name;
  platform::CountedString<3> ClassName;
  std::uint8_t ResultCode = 0;
};

RecordBytes EncodeRecord(const ResultRecord& record);
ResultRecord DecodeRecord(const char* bytes);
// True when the 38 bytes can be a record that the program wrote: both texts
// within their fields, and the code of a grade from 0 to 20 of either kind.
bool IsResultRecord(const char* bytes);

// The code that a record keeps for a grade from 0 to 20 of either kind.
std::uint8_t ResultCodeOf(std::uint8_t grade, ExerciseKind kind);

// The results' four columns, titled so by the teacher module, the printout
// and every export.
enum class ResultColumn : std::size_t { Class, Name, Grade, Kind };
inline constexpr std::array<std::string_view, 4> kResultColumnTitles = {"Classe", "Nom", "Note",
                                                                        "Exercice"};
constexpr std::string_view TitleOf(ResultColumn column) {
  return kResultColumnTitles[static_cast<std::size_t>(column)];
}

struct ResultEntry {
  platform::CountedString<32> Name;
  platform::CountedString<3> ClassName;
  std::uint8_t Grade = 0;
  ExerciseKind Kind = TypingKind;
};

// "Frappe " or "Vitesse": both 7 characters, so that either covers the other.
std::string_view KindText(ExerciseKind kind);

// A result code above 20 is a speed training's.
ResultEntry DecodeEntry(const ResultRecord& record);

// The whole records of a file's bytes, at most `limit` of them; bytes after
// the last whole record are ignored.
std::vector<ResultEntry> DecodeResults(std::string_view bytes, std::size_t limit);

// The records of the file held for the teacher module, in the viewer's
// order; entries are numbered from 1 there.
struct ResultList {
  std::vector<ResultEntry> Entries;
  std::uint16_t Count = 0;  // at most 65,535 entries are read
  // The first entry that the viewer shows: as wide as any place in a list
  // of 65,535 entries, which 16 bits with a sign are not.
  std::int32_t Top = 1;
};

}  // namespace results
