// The results as one table on the printer "LPT1": the printed table's frame
// (ResultsTable.h), a heading of three lines, one line per entry and a
// bottom line, with no page breaks.
#pragma once

#include <string>

#include "results/ResultRecord.h"
#include "ui/Toolkit.h"

namespace teacher {

// The table's line for one entry, without its line end.
std::string PrintedEntryLine(const results::ResultEntry& entry);

// Prints the list in its order. A printer that does not answer at the start
// (nothing opens, or a line of the heading is refused) gets the retry box,
// and each retry prints the heading anew; a printer that fails later stops
// the printout there, without a word and without the bottom line.
void PrintResults(ui::Toolkit& tk, const results::ResultList& list);

}  // namespace teacher
