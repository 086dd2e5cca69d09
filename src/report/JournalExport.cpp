/*
 * Turns a journal entry into a flat row and writes rows as CSV or as JSON, one object a line.
 * RowOf parses the start's text into numbers, which IsoDate and IsoTime later format again for
 * both outputs. Both writers take their column names from kJournalColumnTitles, so a column added
 * there needs its value at the same place in WriteCsv and in WriteJson.
 */
#include "report/JournalExport.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "results/ResultsExport.h"

namespace report {

namespace {

// The whole text must be the number: from_chars skips no blanks and reports an error on empty
// text, and the end test refuses "1x", of which it would read only the 1.
bool ReadNumber(std::string_view text, int& into) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
  return error == std::errc() && end == text.data() + text.size();
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string IsoDate(const JournalRow& row) {
  return std::to_string(row.Year) + "-" + TwoDigits(row.Month) + "-" + TwoDigits(row.Day);
}

std::string IsoTime(const JournalRow& row) {
  return TwoDigits(row.Hour) + ":" + TwoDigits(row.Minute) + ":" + TwoDigits(row.Second);
}

// A decimal with a comma and two places, as a French spreadsheet reads it.
std::string FrenchDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string decimal = text;
  // 95.238 prints as "95.24" and becomes "95,24"; where the C locale already writes a comma, no
  // point is found and the text stays as it is.
  if (const std::size_t point = decimal.find('.'); point != std::string::npos) decimal[point] = ',';
  return decimal;
}

void WriteCsv(const std::vector<JournalRow>& rows, std::ostream& out) {
  results::WriteCsvHeader(kJournalColumnTitles, out);
  for (const JournalRow& row : rows) {
    // The fields follow the order of kJournalColumnTitles. A row without a grade still has the ";"
    // before its CR LF, so that its last column is empty and not absent.
    out << IsoDate(row) << ";" << IsoTime(row) << ";" << results::CsvText(row.ClassName) << ";"
        << results::CsvText(row.Name) << ";" << results::CsvText(row.Kind) << ";"
        << results::CsvText(row.PhraseFile) << ";" << results::CsvText(row.Title) << ";"
        << row.Seconds << ";" << row.Keystrokes << ";" << row.Errors << ";"
        << FrenchDecimal(row.Success) << ";" << FrenchDecimal(row.Speed) << ";"
        << (row.Grade ? std::to_string(*row.Grade) : std::string()) << "\r\n";
  }
}

void WriteJson(const std::vector<JournalRow>& rows, std::ostream& out) {
  results::WriteJsonLines(
      rows.size(),
      [&](std::size_t i) {
        const JournalRow& row = rows[i];
        const nlohmann::ordered_json values[] = {
            IsoDate(row),
            IsoTime(row),
            row.ClassName,
            row.Name,
            row.Kind,
            row.PhraseFile,
            row.Title,
            row.Seconds,
            row.Keystrokes,
            row.Errors,
            row.Success,
            row.Speed,
            row.Grade ? nlohmann::ordered_json(*row.Grade) : nlohmann::ordered_json(nullptr)};
        // ordered_json keeps the keys in the order they are inserted, where the plain json type
        // would sort them by name.
        nlohmann::ordered_json object;
        for (std::size_t column = 0; column < kJournalColumnTitles.size(); ++column)
          object[std::string(kJournalColumnTitles[column])] = values[column];
        return object.dump();
      },
      out);
}

}  // namespace

std::optional<JournalRow> RowOf(const results::JournalEntry& training) {
  // "2026-11-02T09:05:00+01:00"
  const std::string_view start = training.Start;
  JournalRow row;
  // The length is tested first, so that each fixed position and substr after it lies within the
  // text. What follows the seconds, such as "+01:00", is not read: 09:05 stays the local 09:05.
  if (start.size() < 19 || start[4] != '-' || start[7] != '-' || start[10] != 'T' ||
      start[13] != ':' || start[16] != ':' || !ReadNumber(start.substr(0, 4), row.Year) ||
      !ReadNumber(start.substr(5, 2), row.Month) || !ReadNumber(start.substr(8, 2), row.Day) ||
      !ReadNumber(start.substr(11, 2), row.Hour) || !ReadNumber(start.substr(14, 2), row.Minute) ||
      !ReadNumber(start.substr(17, 2), row.Second)) {
    return std::nullopt;
  }
  if (training.Grade) {
    row.ClassName = training.Grade->ClassName;
    row.Name = training.Grade->Name;
    row.Grade = training.Grade->Value;
  }
  row.Kind = results::ExportedKindName(training.Kind);
  row.PhraseFile = training.PhraseFileName;
  row.Title = training.PhraseFileTitle;
  row.Seconds = training.Seconds;
  row.Keystrokes = training.Keystrokes;
  row.Errors = training.Errors;
  row.Success = training.SuccessRate;
  row.Speed = training.SpeedWpm;
  return row;
}

void WriteJournalRows(const std::vector<JournalRow>& rows, bool json, std::ostream& out) {
  if (json) {
    WriteJson(rows, out);
  } else {
    WriteCsv(rows, out);
  }
}

}  // namespace report
