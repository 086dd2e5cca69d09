// The journal's line of a training that has ended (results/Journal.h).
#pragma once

#include <cstdint>
#include <optional>

#include "exercise/Training.h"
#include "results/ResultRecord.h"

namespace exercise {

// Appends the line of `training`, `seconds` counted, `grade` the record of its
// grade when one was recorded, to the working directory's journal, once a
// key at least was judged. A journal that cannot be written now shows
// nothing and keeps no one waiting: the line is kept for the next chance
// (WriteUnwrittenJournal), and the training and its grade stand.
void RecordInJournal(program::Program& program, const TrainingState& training, std::int32_t seconds,
                     const std::optional<results::ResultRecord>& grade);

// Writes the lines kept for the journal (program::Program::UnwrittenJournal),
// waiting a moment (kJournalWaitMs of real time) at most for another PC's
// lock, on the way back to the menu.
inline constexpr int kJournalWaitMs = 200;
void WriteUnwrittenJournal(program::Program& program);

// The last chance of those lines, however the program ends (its own exit, a
// window or terminal closed, a signal, Ctrl+Break): a longer wait, which
// asks nothing of the machine.
inline constexpr int kJournalExitWaitMs = 10'000;
void WriteUnwrittenJournalAtExit(program::Program& program);

}  // namespace exercise
