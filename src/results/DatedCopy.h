// Copies of the results file, kept beside it in the working directory: the
// teacher's emptying writes one first, so that no record is lost for good,
// not even one that another PC appended after the viewer had read the file.
// A copy is a results file like any other, named after the moment it was
// made.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace results {

// "PALIMEX-20261223-101500.RES" for 23 December 2026 at 10:15:00; the n-th
// copy of the same second, from 2 on, "PALIMEX-20261223-101500-2.RES".
// The journal's copies end in ".JNL" (`extension`).
std::string DatedCopyName(const std::tm& when, int number = 1, std::string_view extension = ".RES");

// Writes `records` (one or more whole 38-byte records) into a new copy named after
// `when` in `dir`, never over an existing file (the next number is taken),
// and puts it on the disk with its directory entry. The copy takes its name
// only once whole: a kill meanwhile leaves a temporary file, which the
// start-up's clean-up removes, and never a copy that looks real. Gives the copy's name,
// or nothing when it could not be written whole (full disk, read-only
// directory), in which case no copy is left.
std::optional<std::string> WriteDatedCopy(const std::filesystem::path& dir,
                                          std::string_view records, const std::tm& when,
                                          std::string_view extension = ".RES");

}  // namespace results
