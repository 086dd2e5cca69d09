// The journal's line of a training that has ended (results/Journal.h).
#pragma once

#include <cstdint>
#include <optional>

#include "exercise/Training.h"
#include "results/ResultRecord.h"

namespace exercise {

// Appends the line of `training`, `seconds` counted, `grade` the record of its
// grade when one was recorded, to the working directory's journal, once a
// key at least was judged. A journal that cannot be written shows nothing
// and costs the pupil nothing: the training and its grade stand.
void RecordInJournal(program::Program& program, const TrainingState& training, std::int32_t seconds,
                     const std::optional<results::ResultRecord>& grade);

}  // namespace exercise
