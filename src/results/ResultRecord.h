// The results file PALIMEX.RES: a plain sequence of 38-byte records, one for
// every graded training, in the order they were recorded, with no header.
// This file holds the record layout and the sort of the teacher's list; the
// file itself is handled in ResultsFile.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CountedString.h"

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

// The record of a grade, from the texts as the pupil typed them: the surname
// in capitals, one space, the first name with an initial capital, cut to 32
// characters; the class in capitals, cut to 3.
ResultRecord MakeRecord(std::string_view name, std::string_view first_name,
                        std::string_view class_name, std::uint8_t grade, ExerciseKind kind);

struct ResultEntry {
  platform::CountedString<32> Name;
  platform::CountedString<3> ClassName;
  std::uint8_t Grade = 0;
  ExerciseKind Kind = TypingKind;
};

// A result code above 20 is a speed training's.
ResultEntry DecodeEntry(const ResultRecord& record);

// The whole records of a file's bytes, at most `limit` of them; bytes after
// the last whole record are ignored.
std::vector<ResultEntry> DecodeResults(std::string_view bytes, std::size_t limit);

// The class padded with spaces to 3 characters, then the name.
std::string SortKey(const ResultEntry& entry);

// Sorts by class (padded with spaces to 3 characters) then name, compared on
// their codes, with a diminishing-gap exchange sort; `progress` is told the
// percentage done after each halving of the gap.
void SortResults(std::vector<ResultEntry>& entries, const std::function<void(int)>& progress);

}  // namespace results
