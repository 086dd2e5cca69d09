/*
 * Prints the results as a framed table on the machine's printer. PrintResults gets an output from
 * OpenWithHeading, which offers retries until the three heading lines have gone through, then
 * writes one line per entry as laid out by PrintedEntryLine, and last the bottom line. The widths
 * used for an entry have to match those drawn in the heading: 8, 50, 6 and 10 cells between the
 * bars.
 */
#include "results/Printout.h"

#include <memory>

#include "platform/machine/Cp437.h"
#include "platform/machine/Printer.h"
#include "ui/MessageBox.h"

namespace results {

using namespace platform::literals;

namespace {

constexpr auto kTopLine =
    "╔════════╤══════════════════════════════════════════════════╤══════╤══════════╗"_cp;
constexpr auto kTitleLine =
    "║ Classe │ Nom                                              │ Note │ Exercice ║"_cp;
constexpr auto kRuleLine =
    "╟────────┼──────────────────────────────────────────────────┼──────┼──────────╢"_cp;
constexpr auto kBottomLine =
    "╚════════╧══════════════════════════════════════════════════╧══════╧══════════╝"_cp;
constexpr auto kOuterBar = "║"_cp;
constexpr auto kInnerBar = "│"_cp;

constexpr std::size_t kClassWidth = 7;
constexpr std::size_t kLeaderEnd = 47;  // the name and its dots, after one space
constexpr std::size_t kGradeWidth = 2;

constexpr auto kNotAnswering =
    "L'imprimante ne répond pas. Assurez-vous qu'elle est sous tension et \"on line\" et cliquez "
    "sur <Réessayer>. Pour annuler l'opération, cliquez sur <Annuler>."_cp;

bool WriteHeading(platform::PrintOutput& output) {
  return output.WriteLine(kTopLine) && output.WriteLine(kTitleLine) && output.WriteLine(kRuleLine);
}

// An output whose heading went through, or none once the teacher cancels.
std::unique_ptr<platform::PrintOutput> OpenWithHeading(ui::Toolkit& tk) {
  for (;;) {
    // Each try opens a new output and starts the heading again from its top line; an output whose
    // heading failed is destroyed before the message box appears.
    if (auto output = tk.Machine.Printer().Open(); output && WriteHeading(*output)) return output;
    if (ui::MessageBox(tk, "Erreur", kNotAnswering, ui::kMessageRetry) != 1) return nullptr;
  }
}

}  // namespace

std::string PrintedEntryLine(const ResultEntry& entry) {
  const std::string_view class_name = entry.ClassName.View();
  const std::string_view name = entry.Name.View();
  std::string grade = std::to_string(entry.Grade);
  if (grade.size() < kGradeWidth) grade.insert(0, kGradeWidth - grade.size(), ' ');
  std::string line(kOuterBar.View());
  line += " ";
  line += class_name;
  line.append(kClassWidth - class_name.size(), ' ');
  line += kInnerBar.View();
  line += " ";
  line += name;
  line += " ";
  // The texts are in code page 437, one byte a cell, so sizes count cells: a name of 6 characters
  // gets 41 dots. The subtraction is unsigned and needs a name of at most 47.
  line.append(kLeaderEnd - name.size(), '.');
  line += " ";
  line += kInnerBar.View();
  line += " " + grade + "   ";
  line += kInnerBar.View();
  line += " ";
  line += KindText(entry.Kind);
  line += "  ";
  line += kOuterBar.View();
  return line;
}

void PrintResults(ui::Toolkit& tk, const ResultList& list) {
  const std::unique_ptr<platform::PrintOutput> output = OpenWithHeading(tk);
  if (!output) return;
  for (const ResultEntry& entry : list.Entries) {
    // A line that fails ends the printout there, with neither bottom line nor Close.
    if (!output->WriteLine(PrintedEntryLine(entry))) return;
  }
  // Nothing is reported from here on.
  if (output->WriteLine(kBottomLine)) output->Close();
}

}  // namespace results
