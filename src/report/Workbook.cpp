// Written with libxlsxwriter, whose sheets keep every cell until the
// workbook is closed: a results file holds at most some hundred thousand.
#include "report/Workbook.h"

#include <xlsxwriter.h>

#include <array>
#include <map>
#include <ostream>
#include <set>

#include "platform/host/ReplaceFile.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"
#include "results/ResultsExport.h"

namespace report {

namespace {

constexpr std::string_view kCommand = results::kResultatsCommand;
constexpr std::string_view kAllSheet = "Résultats";
// Sheet names may not hold these, nor be longer than 31 characters.
constexpr std::string_view kRefusedInSheetNames = "[]:*?/\\";

// The width of each of the results' columns, in characters.
constexpr std::array<double, results::kResultColumnTitles.size()> kColumnWidths = {8, 34, 6, 10};

std::string Folded(std::string text) {
  for (char& c : text) c = platform::UpCase(c);
  return text;
}

// A header row in bold that stays in view, a filter on it, and the rows.
void WriteSheet(lxw_worksheet* sheet, lxw_format* bold,
                const std::vector<const results::ResultEntry*>& rows) {
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    worksheet_set_column(sheet, column, column, kColumnWidths[i], nullptr);
    worksheet_write_string(sheet, 0, column, std::string(results::kResultColumnTitles[i]).c_str(),
                           bold);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  lxw_row_t row = 1;
  for (const results::ResultEntry* entry : rows) {
    worksheet_write_string(sheet, row, 0,
                           platform::Cp437ToUtf8AsShown(entry->ClassName.View()).c_str(), nullptr);
    worksheet_write_string(sheet, row, 1, platform::Cp437ToUtf8AsShown(entry->Name.View()).c_str(),
                           nullptr);
    worksheet_write_number(sheet, row, 2, entry->Grade, nullptr);
    worksheet_write_string(sheet, row, 3,
                           std::string(results::ExportedKindName(entry->Kind)).c_str(), nullptr);
    ++row;
  }
  worksheet_autofilter(sheet, 0, 0, row - 1, kColumnWidths.size() - 1);
}

}  // namespace

std::vector<std::string> ClassSheetNames(const std::vector<std::string>& classes) {
  std::set<std::string> taken = {Folded(std::string(kAllSheet))};
  std::vector<std::string> names;
  for (const std::string& class_name : classes) {
    std::string name = class_name;
    for (char& c : name) {
      if (kRefusedInSheetNames.find(c) != std::string_view::npos) c = '_';
    }
    // Nor may a sheet's name start or end with an apostrophe.
    if (!name.empty() && name.front() == '\'') name.front() = '_';
    if (!name.empty() && name.back() == '\'') name.back() = '_';
    if (name.empty()) name = "Sans classe";
    const std::string base = name;
    for (int number = 2; !taken.insert(Folded(name)).second; ++number)
      name = base + " (" + std::to_string(number) + ")";
    names.push_back(name);
  }
  return names;
}

bool WriteWorkbook(const std::vector<results::ResultEntry>& entries,
                   const std::filesystem::path& output, std::ostream& err) {
  // The classes in the entries' order, which is the teacher module's.
  std::vector<std::string> classes;
  std::map<std::string, std::vector<const results::ResultEntry*>> by_class;
  std::vector<const results::ResultEntry*> all;
  for (const results::ResultEntry& entry : entries) {
    const std::string class_name = platform::Cp437ToUtf8AsShown(entry.ClassName.View());
    auto [rows, added] = by_class.try_emplace(class_name);
    if (added) classes.push_back(class_name);
    rows->second.push_back(&entry);
    all.push_back(&entry);
  }

  // The library writes the new file by its name, renamed over the output
  // once whole, as every output of the companions.
  platform::OutputFile out;
  lxw_workbook* workbook =
      out.Begin(output) ? workbook_new(platform::Utf8Of(out.TemporaryPath()).c_str()) : nullptr;
  if (workbook == nullptr) {
    err << kCommand << "impossible de créer « " << platform::Utf8Of(output) << " ».\n";
    return false;
  }
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  WriteSheet(workbook_add_worksheet(workbook, std::string(kAllSheet).c_str()), bold, all);
  const std::vector<std::string> names = ClassSheetNames(classes);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    WriteSheet(workbook_add_worksheet(workbook, names[i].c_str()), bold, by_class[classes[i]]);
  }
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR || !out.Commit()) {
    err << kCommand << "impossible d'écrire « " << platform::Utf8Of(output) << " »"
        << (closed != LXW_NO_ERROR ? std::string(" : ") + lxw_strerror(closed) : std::string())
        << ".\n";
    return false;
  }
  return true;
}

int ExportWorkbook(const std::filesystem::path& file, const std::filesystem::path& output,
                   std::ostream& err) {
  const std::optional<results::SortedResults> read = results::ReadSortedResults(file, err);
  if (!read) return results::kCommandFailed;
  if (!WriteWorkbook(read->Entries, output, err)) return results::kCommandFailed;
  return read->Damaged ? results::kCommandDamaged : results::kCommandDone;
}

}  // namespace report
