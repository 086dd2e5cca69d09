// The identity entry at the end of a graded training: the grade is shown,
// the pupil types name, first name and class, and the result is recorded.
#pragma once

#include <cstdint>
#include <optional>

#include "results/ResultRecord.h"

namespace program {
struct Program;
}

namespace results {

// `grade` is a whole number from 0 to 20. Returns once the record has been
// handed to the results file, the text cursor shown: the record as written,
// or nothing when it could not be.
std::optional<ResultRecord> RecordGrade(program::Program& p, ExerciseKind kind, std::uint8_t grade);

}  // namespace results
