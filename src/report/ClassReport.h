// The class report: one HTML file in French that a teacher opens in any
// browser, without network nor script, and prints on A4, each class from a
// new page. By class: the grades' distribution, the median speed and
// success rate week by week, the keyboard coloured by each key's error rate
// and the most frequent confusions; by pupil, their grades, speed and
// success over time and their weakest keys. Every chart has its figures in a
// table beside it, for printing and for screen readers.
#pragma once

#include <iosfwd>

#include "report/JournalSummary.h"
#include "report/Keyboard.h"

namespace report {

struct ReportOptions {
  Layout Keyboard = Layout::Azerty;
  Selection Chosen;  // what the teacher asked for, told in the heading
};

void WriteReport(const JournalSummary& summary, const ReportOptions& options, std::ostream& out);

}  // namespace report
