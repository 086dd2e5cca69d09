#include "teacher/Printout.h"

#include <memory>

#include "platform/machine/Cp437.h"
#include "platform/machine/Printer.h"
#include "teacher/ResultsTable.h"
#include "ui/MessageBox.h"

namespace teacher {

using namespace results;

using namespace platform::literals;

namespace {

constexpr std::size_t kGradeDigits = 2;
// The name and its dots fill the name's column but for a space at each end
// and the space after the name.
constexpr std::size_t kLeaderEnd = static_cast<std::size_t>(kPrintedTable.Widths[1]) - 3;

constexpr auto kNotAnswering =
    "L'imprimante ne répond pas. Assurez-vous qu'elle est sous tension et \"on line\" et cliquez "
    "sur <Réessayer>. Pour annuler l'opération, cliquez sur <Annuler>."_cp;

bool WriteHeading(platform::PrintOutput& output) {
  return output.WriteLine(TableLineText(kPrintedTable, TableLine::Top)) &&
         output.WriteLine(TableLineText(kPrintedTable, TableLine::Title)) &&
         output.WriteLine(TableLineText(kPrintedTable, TableLine::Rule));
}

// An output whose heading went through, or none once the teacher cancels.
std::unique_ptr<platform::PrintOutput> OpenWithHeading(ui::Toolkit& tk) {
  for (;;) {
    if (auto output = tk.Machine.Printer().Open(); output && WriteHeading(*output)) return output;
    if (ui::MessageBox(tk, "Erreur", kNotAnswering, ui::kMessageRetry) != 1) return nullptr;
  }
}

}  // namespace

std::string PrintedEntryLine(const ResultEntry& entry) {
  const std::array<int, 4>& widths = kPrintedTable.Widths;
  std::string name(entry.Name.View());
  name += " ";
  name.append(kLeaderEnd - entry.Name.Length(), '.');
  std::string grade = std::to_string(entry.Grade);
  if (grade.size() < kGradeDigits) grade.insert(0, kGradeDigits - grade.size(), ' ');
  std::string line(OuterBar());
  line += TableCell(entry.ClassName.View(), widths[0]);
  line += InnerBar();
  line += TableCell(name, widths[1]);
  line += InnerBar();
  line += TableCell(grade, widths[2]);
  line += InnerBar();
  line += TableCell(KindText(entry.Kind), widths[3]);
  line += OuterBar();
  return line;
}

void PrintResults(ui::Toolkit& tk, const ResultList& list) {
  const std::unique_ptr<platform::PrintOutput> output = OpenWithHeading(tk);
  if (!output) return;
  for (const ResultEntry& entry : list.Entries) {
    if (!output->WriteLine(PrintedEntryLine(entry))) return;
  }
  // Nothing is reported from here on.
  if (output->WriteLine(TableLineText(kPrintedTable, TableLine::Bottom))) output->Close();
}

}  // namespace teacher
