// The identity entry at the end of a graded training: the grade is shown,
// the pupil types name, first name and class, and the result is recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "results/ResultRecord.h"

namespace program {
struct Program;
}

namespace teacher {

// The name and first name in a full name as accounts hold it, in code page
// 437: the words in capitals are the name ("DUPONT Marie", "Marie DE LA
// FONTAINE"); where no word is, the first word is the first name and the
// others the name ("Marie Dupont"). A single word is a name.
struct NameParts {
  std::string Name;
  std::string FirstName;
};
NameParts SplitFullName(std::string_view full_name);

// `grade` is a whole number from 0 to 20. Returns once the record has been
// handed to the results file, the text cursor shown: the record as written,
// or nothing when it could not be. Where palimex-lanceur asks for it, the
// fields open with the account's name and the class already typed, to be
// confirmed with Enter or corrected.
std::optional<results::ResultRecord> RecordGrade(program::Program& program,
                                                 results::ExerciseKind kind, std::uint8_t grade);

}  // namespace teacher
