// The order of the teacher's list: by class, then by name, as the viewer and
// the printout show it and as the export commands write it.
#pragma once

#include <functional>
#include <string>

#include "results/ResultRecord.h"

namespace results {

// The class padded with spaces to 3 characters, then the name. Keys compare
// on their code page 437 codes, a key that begins a longer one being the
// smaller: a class of '3A' sorts before '3AB', digits before letters.
std::string SortKey(const ResultEntry& entry);

// Told the percentage done after each halving of the gap.
using SortProgress = std::function<void(int percent)>;

// Sorts the list into increasing key order by a diminishing-gap exchange
// sort: passes over pairs `gap` apart, again at the same gap while a pass
// exchanges anything, the gap halved once one exchanges nothing. Entries of
// equal keys keep the places that this procedure leaves them in. A list of
// fewer than 2 entries is left alone and shows no progress.
void SortResults(ResultList& list, const SortProgress& progress = {});

}  // namespace results
