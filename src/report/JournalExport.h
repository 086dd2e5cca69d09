// The journal's trainings for a spreadsheet, a row each with its date and
// time, pupil, class, kind, phrase file and title, counted seconds,
// keystrokes, errors, success, speed and grade: palimex-resultats exporter
// --journal. The CSV and the JSON are those of the results' export (UTF-8,
// ";" between fields and texts quoted, CR LF; an object a line); the CSV's
// decimals have a comma, as French spreadsheets read them, and its date
// and time are ISO 8601, which they take for a date and a time. In the
// workbook the date and the time are date cells (Workbook.h).
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/Journal.h"

namespace report {

inline constexpr std::array<std::string_view, 13> kJournalColumnTitles = {
    "Date",  "Heure",    "Classe",  "Nom",     "Exercice", "Fichier de phrases",
    "Titre", "Secondes", "Frappes", "Erreurs", "Réussite", "Vitesse",
    "Note"};

// A training as its row shows it. An ungraded training has no pupil, class
// nor grade.
struct JournalRow {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;  // local, as started
  std::string ClassName;
  std::string Name;
  std::string Kind;  // "Frappe" or "Vitesse"
  std::string PhraseFile;
  std::string Title;
  std::int64_t Seconds = 0;
  std::int64_t Keystrokes = 0;
  std::int64_t Errors = 0;
  double Success = 0;  // per cent
  double Speed = 0;    // words a minute
  std::optional<std::int64_t> Grade;
};

// The row of a training whose start the journal gives as it writes it;
// nothing for one whose start cannot be read.
std::optional<JournalRow> RowOf(const results::JournalEntry& training);

// The rows, in the journal's order: `json`, the JSON, else the CSV.
void WriteJournalRows(const std::vector<JournalRow>& rows, bool json, std::ostream& out);

}  // namespace report
