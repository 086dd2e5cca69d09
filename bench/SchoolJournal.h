// A year's journal of a school, for the benchmarks: 30 classes of 28
// pupils, from September to June, each training a line as the program
// writes it (the journal's own writer), two of three of them graded, each
// with some 45 characters awaited and the usual confusions.
#pragma once

#include <cstddef>
#include <filesystem>

namespace bench {

inline constexpr std::size_t kSchoolClasses = 30;

// Writes `lines` trainings into `path`; the same journal for the same count.
void WriteSchoolJournal(const std::filesystem::path& path, std::size_t lines);

}  // namespace bench
