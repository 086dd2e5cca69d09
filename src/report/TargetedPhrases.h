// A phrase file made for a class or a pupil: from the teacher's phrase
// files, the phrases richest in the characters they are weakest at, each
// character weighted by its weakness (KeyCounts::Weakness: its error rate,
// allowing for how often it was awaited). Written in code page 437
// with a title line that names whom it is for and which characters it
// trains, under a short name, so that the configuration dialog lists it as
// any other.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/JournalSummary.h"

namespace report {

// How each code page 437 character fared: right and wrong.
using Misses = std::array<KeyCounts, 256>;

// The keys of every class of the summary by code page 437 character;
// characters code page 437 lacks cannot stand in a phrase file and are left
// out.
Misses MissesOf(const JournalSummary& summary);

// The characters to train: the `count` weakest of those missed at least
// once (the weakest first, ties by code), the space left out since every
// phrase holds it.
std::vector<std::uint8_t> MostMissed(const Misses& misses, std::size_t count);

// The phrases (code page 437) holding the most of `targets`, each occurrence
// weighted by its character's weakness; at most `count`, the richest first
// (ties in the order given), none twice, none without a target.
std::vector<std::string> RichestPhrases(const std::vector<std::string>& phrases,
                                        const Misses& misses,
                                        const std::vector<std::uint8_t>& targets,
                                        std::size_t count);

// "Cible 5E3 : é è ç" (code page 437): for whom, and the characters trained,
// as many as the configuration dialog's list shows whole.
std::string TargetedTitle(std::string_view whom_cp437, const std::vector<std::uint8_t>& targets);

// The file's bytes: the title line, then one phrase a line, CR LF ended.
std::string TargetedFile(std::string_view title, const std::vector<std::string>& phrases);

// True for a name the program finds on every system: 1 to 8 letters, digits,
// "_" or "-", then ".PLX" (without regard to case).
bool IsShortPhraseFileName(std::string_view name);

// A short name for the file of `whom` that `taken` does not refuse:
// "CI" and the first letters and digits of `whom`, a digit at the end when
// the first is taken.
std::optional<std::string> TargetedFileName(std::string_view whom,
                                            const std::function<bool(const std::string&)>& taken);

}  // namespace report
