// The results file as the program's screens use it: the record of a grade,
// the teacher's list and the emptying, each telling the user in a box what
// keeps it from being done and offering to retry where that makes sense.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "results/ResultRecord.h"
#include "ui/Toolkit.h"

namespace teacher {

using results::ExerciseKind;
using results::ResultList;
using results::ResultRecord;

// The record of a grade, from the texts as the pupil typed them: the surname
// in capitals, one space, the first name with an initial capital, cut to 32
// characters; the class in capitals, cut to 3.
ResultRecord MakeRecord(std::string_view name, std::string_view first_name,
                        std::string_view class_name, std::uint8_t grade, ExerciseKind kind);

// The record as it was written; nothing when it could not be (the user has
// been told).
std::optional<ResultRecord> AppendResult(ui::Toolkit& tk, std::string_view name,
                                         std::string_view first_name, std::string_view class_name,
                                         std::uint8_t grade, ExerciseKind kind);
// The sorted list of the file's results; nothing when the file is missing,
// holds no whole record or cannot be read (the user has been told).
std::optional<ResultList> LoadResults(ui::Toolkit& tk);
// Empties the file, which stays on disk with a size of 0, once its records
// are kept in a dated copy; offers to retry when either cannot be done.
void EraseResults(ui::Toolkit& tk);

}  // namespace teacher
