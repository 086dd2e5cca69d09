// Written with libxlsxwriter, whose sheets keep every cell until the
// workbook is closed: a results file holds at most some hundred thousand.
#include "report/Workbook.h"

#include <xlsxwriter.h>

#include <array>
#include <functional>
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
// The journal's trainings, on a sheet of their own.
constexpr std::string_view kTrainingsSheet = "Entraînements";
constexpr std::array<double, kJournalColumnTitles.size()> kJournalColumnWidths = {
    11, 9, 8, 30, 10, 14, 30, 9, 8, 8, 9, 9, 6};

std::string Folded(std::string text) {
  for (char& c : text) c = platform::UpCase(c);
  return text;
}

// The header of a sheet: the titles in bold, in columns of `widths`
// characters, staying in view.
template <std::size_t N>
void WriteHeader(lxw_worksheet* sheet, lxw_format* bold,
                 const std::array<std::string_view, N>& titles,
                 const std::array<double, N>& widths) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto column = static_cast<lxw_col_t>(i);
    worksheet_set_column(sheet, column, column, widths[i], nullptr);
    worksheet_write_string(sheet, 0, column, std::string(titles[i]).c_str(), bold);
  }
  worksheet_freeze_panes(sheet, 1, 0);
}

// A header row in bold that stays in view, a filter on it, and the rows.
void WriteSheet(lxw_worksheet* sheet, lxw_format* bold,
                const std::vector<const results::ResultEntry*>& rows) {
  WriteHeader(sheet, bold, results::kResultColumnTitles, kColumnWidths);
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

namespace {

// The workbook `output`, made anew by `fill` through the library (which
// writes the new file by its name, renamed over the output once whole, as
// every output of the companions). False when it cannot be written; `err`
// is then told why.
bool MakeWorkbook(const std::filesystem::path& output, std::ostream& err,
                  const std::function<void(lxw_workbook*, lxw_format* bold)>& fill) {
  platform::OutputFile out;
  lxw_workbook* workbook =
      out.Begin(output) ? workbook_new(platform::Utf8Of(out.TemporaryPath()).c_str()) : nullptr;
  if (workbook == nullptr) {
    err << kCommand << "impossible de créer « " << platform::Utf8Of(output) << " ».\n";
    return false;
  }
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  fill(workbook, bold);
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR || !out.Commit()) {
    err << kCommand << "impossible d'écrire « " << platform::Utf8Of(output) << " »"
        << (closed != LXW_NO_ERROR ? std::string("\u00a0: ") + lxw_strerror(closed) : std::string())
        << ".\n";
    return false;
  }
  return true;
}

}  // namespace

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
  return MakeWorkbook(output, err, [&](lxw_workbook* workbook, lxw_format* bold) {
    WriteSheet(workbook_add_worksheet(workbook, std::string(kAllSheet).c_str()), bold, all);
    const std::vector<std::string> names = ClassSheetNames(classes);
    for (std::size_t i = 0; i < classes.size(); ++i) {
      WriteSheet(workbook_add_worksheet(workbook, names[i].c_str()), bold, by_class[classes[i]]);
    }
  });
}

bool WriteJournalWorkbook(const std::vector<JournalRow>& rows, const std::filesystem::path& output,
                          std::ostream& err) {
  return MakeWorkbook(output, err, [&](lxw_workbook* workbook, lxw_format* bold) {
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format* time = workbook_add_format(workbook);
    format_set_num_format(time, "hh:mm:ss");
    lxw_format* decimal = workbook_add_format(workbook);
    format_set_num_format(decimal, "0.00");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, std::string(kTrainingsSheet).c_str());
    WriteHeader(sheet, bold, kJournalColumnTitles, kJournalColumnWidths);
    lxw_row_t at = 1;
    for (const JournalRow& row : rows) {
      lxw_datetime day = {row.Year, row.Month, row.Day, 0, 0, 0};
      lxw_datetime hour = {0, 0, 0, row.Hour, row.Minute, static_cast<double>(row.Second)};
      worksheet_write_datetime(sheet, at, 0, &day, date);
      worksheet_write_datetime(sheet, at, 1, &hour, time);
      lxw_col_t column = 2;
      for (const std::string* text :
           {&row.ClassName, &row.Name, &row.Kind, &row.PhraseFile, &row.Title})
        worksheet_write_string(sheet, at, column++, text->c_str(), nullptr);
      for (const std::int64_t count : {row.Seconds, row.Keystrokes, row.Errors})
        worksheet_write_number(sheet, at, column++, static_cast<double>(count), nullptr);
      worksheet_write_number(sheet, at, column++, row.Success, decimal);
      worksheet_write_number(sheet, at, column++, row.Speed, decimal);
      if (row.Grade)
        worksheet_write_number(sheet, at, column, static_cast<double>(*row.Grade), nullptr);
      ++at;
    }
    worksheet_autofilter(sheet, 0, 0, at - 1, kJournalColumnTitles.size() - 1);
  });
}

int ExportWorkbook(const std::filesystem::path& file, const std::filesystem::path& output,
                   std::ostream& err) {
  const std::optional<results::SortedResults> read = results::ReadSortedResults(file, err);
  if (!read) return results::kCommandFailed;
  if (!WriteWorkbook(read->Entries, output, err)) return results::kCommandFailed;
  return read->Damaged ? results::kCommandDamaged : results::kCommandDone;
}

}  // namespace report
