/*
 * Writes the whole report as one HTML page to a stream, from a summary already computed.
 * WriteReport puts out the style and the heading, then a section for each class: its grades,
 * weeks, keyboard and confusions, then each pupil. Charts stand beside tables drawn from the same
 * figures. The small helpers return pieces of HTML, and the Write functions put them out in page
 * order, closing the elements that TableHead and they themselves opened. Names from the journal
 * are escaped where they enter the HTML, except chart titles and table captions, which are passed
 * plain because the chart functions and TableHead escape them.
 */
#include "report/ClassReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "report/Charts.h"
#include "report/Html.h"
#include "report/KeyboardChart.h"
#include "report/ReportFont.h"
#include "results/ResultsExport.h"

namespace report {

namespace {

constexpr std::size_t kConfusionsShown = 10;
constexpr std::size_t kWeakKeysShown = 5;
// The titles of the course's lessons begin so: "Leçon 3 : s l (AZERTY)".
constexpr std::string_view kLessonTitle = "Leçon ";
// The top of the grades' scale.
constexpr std::int64_t kTopGrade = 20;

// A4 with margins a printer keeps; the first class under the title, each
// other from a new page; a heading never left at the foot of a page: each
// part (its heading, its charts and its table) and each pupil kept on one
// page where they fit on one.
constexpr std::string_view kStyle = R"(
@page { size: A4 portrait; margin: 12mm; }
body { font-size: 10pt; color: #000; margin: 0 auto; max-width: 190mm; }
h1 { font-size: 16pt; } h2 { font-size: 14pt; border-bottom: 2px solid #0072B2; } h3 { font-size: 11pt; margin: 8pt 0 4pt; }
h2, h3 { break-after: avoid; }
section.classe + section.classe { break-before: page; }
.partie { break-inside: avoid; }
table { break-inside: avoid; }
.figure { display: flex; flex-wrap: wrap; gap: 8pt; align-items: flex-start; break-inside: avoid; margin-bottom: 8pt; }
.eleve { break-inside: avoid; border-top: 1px solid #999; padding-top: 4pt; margin-top: 6pt; }
.graphe { display: inline-block; vertical-align: top; } .graphe .nom { font-size: 8.5pt; color: #333; }
table { border-collapse: collapse; font-size: 8.5pt; }
caption { text-align: left; font-weight: bold; padding-bottom: 2pt; }
th, td { border: 1px solid #999; padding: 1pt 4pt; text-align: right; }
th { background: #eee; } td.texte, th.texte { text-align: left; }
p.note { font-size: 9pt; }
)";

// The report's own font, inline, for every text and the charts' too (they
// inherit it); outside its characters the reader's sans-serif steps in.
std::string FontStyle() {
  std::string css;
  // One rule for each weight, all under the same family name, so that the browser picks the face
  // for headings and bold text by itself. The data URL keeps the page whole in a single file.
  for (const ReportFace& face : kReportFontFaces) {
    css += "@font-face { font-family: \"" + std::string(kReportFontFamily) +
           "\"; font-weight: " + std::to_string(face.Weight) +
           "; src: url(data:font/woff2;base64," + std::string(face.Woff2Base64) +
           ") format(\"woff2\"); unicode-range: " + std::string(kReportFontRange) + "; }\n";
  }
  return css + "body { font-family: \"" + std::string(kReportFontFamily) + "\", sans-serif; }\n";
}

// A chart under its name, as a reader sees it; screen readers have its title.
std::string Named(std::string_view name, const std::string& chart) {
  // Only the name is escaped: the chart is markup already, and escaping it would show its source.
  return "<div class=\"graphe\"><div class=\"nom\">" + Escaped(name) + "</div>" + chart + "</div>";
}

// Cells take finished HTML and escape nothing, so text that may hold "<" or "&" goes through
// Escaped before it comes here, as a lesson's title does in CourseProgress.
std::string Cell(const std::string& text) {
  return "<td>" + text + "</td>";
}
std::string TextCell(const std::string& text) {
  return "<td class=\"texte\">" + text + "</td>";
}

// Leaves the table open inside its body: the caller adds the rows and must then close tbody and
// table. The first column holds the rows' names and is aligned as text, the others as figures.
std::string TableHead(std::string_view caption, const std::vector<std::string_view>& headers) {
  std::string html = "<table><caption>" + Escaped(caption) + "</caption><thead><tr>";
  for (std::size_t i = 0; i < headers.size(); ++i) {
    html += std::string(i == 0 ? "<th class=\"texte\" scope=\"col\">" : "<th scope=\"col\">") +
            Escaped(headers[i]) + "</th>";
  }
  return html + "</tr></thead><tbody>";
}

// An axis' top above `value`, in tens.
double SpeedAxisTop(double value) {
  // Leaves a tenth of headroom before rounding up: 41 gives 45.1, then 50. A speed of 0, or none
  // at all, gives 10, so the axis always has a length.
  return std::max(10.0, 10 * std::ceil(value * 1.1 / 10));
}

void WriteGrades(const ClassSummary& group, const std::string& class_name, std::ostream& out) {
  // One slot for every grade from 0 to 20, both included, hence the one more.
  std::vector<double> counts(static_cast<std::size_t>(kTopGrade) + 1);
  for (const Attempt& attempt : group.Attempts) {
    // The grade serves as an index, so it is held within the scale: a 23 would count as 20 and a
    // negative grade as 0.
    counts[static_cast<std::size_t>(std::clamp<std::int64_t>(attempt.Grade, 0, kTopGrade))] += 1;
  }
  std::vector<ChartPoint> points;
  for (std::size_t grade = 0; grade < counts.size(); ++grade)
    points.push_back({std::to_string(grade), counts[grade]});
  // The list is never empty, so there is a largest count to read; where all are 0, BarChart makes
  // its own axis.
  const double max = *std::max_element(counts.begin(), counts.end());
  out << "<div class=\"partie\"><h3>Répartition des notes</h3><div class=\"figure\">"
      << BarChart(points, "Répartition des notes de la classe " + class_name, max, {520, 170})
      << TableHead("Notes sur 20", {"Note", "Entraînements"});
  for (std::size_t grade = 0; grade < counts.size(); ++grade) {
    // The chart keeps the grades that nobody got, so that its scale has no holes; the table lists
    // only those given.
    if (counts[grade] == 0) continue;
    out << "<tr>" << TextCell(std::to_string(grade)) << Cell(FrenchNumber(counts[grade], 0))
        << "</tr>";
  }
  out << "</tbody></table></div></div>\n";
}

// Trainings counts every line of the week, with or without a speed or a rate, so a median may rest
// on fewer lines than the number beside it.
struct WeekFigures {
  Date Monday;
  std::size_t Trainings = 0;
  std::optional<double> SpeedWpm;  // medians, of the lines that had them
  std::optional<double> SuccessRate;
};

// Median is asked only when there is a value, so a week without one stays empty instead of showing
// a false 0.
std::optional<double> MedianOrNothing(const std::vector<double>& values) {
  return values.empty() ? std::nullopt : std::optional(Median(values));
}

// Groups the trainings by the Monday of their week: one on a Wednesday and one on the Friday after
// it share an entry. A week without training has no entry at all, so the charts' line runs
// straight from the week before to the week after. The map's order by date is the order of the
// table's rows.
std::vector<WeekFigures> Weeks(const ClassSummary& group) {
  struct Week {
    std::size_t Trainings = 0;
    std::vector<double> Speeds;
    std::vector<double> Successes;
  };
  std::map<Date, Week> weeks;
  for (const Attempt& attempt : group.Attempts) {
    Week& week = weeks[MondayOf(attempt.Day)];
    ++week.Trainings;
    // A line lacking one figure still counts for the other: speeds of 20 and 30 and a third line
    // without any give 3 trainings and a median of two speeds.
    if (attempt.SpeedWpm) week.Speeds.push_back(*attempt.SpeedWpm);
    if (attempt.SuccessRate) week.Successes.push_back(*attempt.SuccessRate);
  }
  std::vector<WeekFigures> figures;
  figures.reserve(weeks.size());
  for (const auto& [monday, week] : weeks) {
    figures.push_back(
        {monday, week.Trainings, MedianOrNothing(week.Speeds), MedianOrNothing(week.Successes)});
  }
  return figures;
}

// A figure that the journal's lines lacked is a dash.
std::string SpeedCell(const std::optional<double>& speed) {
  return Cell(speed ? FrenchNumber(*speed, 1) : "–");
}
// Success rates are out of 100, as SuccessChart's axis takes them, while KeyCounts::ErrorRate is a
// share of 1.
std::string SuccessCell(const std::optional<double>& success) {
  return Cell(success ? Percent(*success, 1, true) : "–");
}

// A point for a figure that the lines gave.
void AddPoint(std::vector<DatedPoint>& points, Date day, const std::optional<double>& value) {
  if (value) points.push_back({day, *value});
}

// The success axis from the tens below the lowest rate to 100 %, so that the
// band where a grade is decided (95 to 100 %) is not flattened against 0.
double SuccessAxisBottom(const std::vector<DatedPoint>& successes) {
  // Starting from 100 means that an empty list gives the axis from 90 to 100.
  double lowest = 100;
  for (const DatedPoint& point : successes) lowest = std::min(lowest, point.Value);
  // One is taken off first, so that the lowest point does not lie on the axis' foot: 93 gives 90,
  // but 90 gives 80. A rate of 0 would give -10, which the clamp brings back to 0.
  return std::clamp(10 * std::floor((lowest - 1) / 10), 0.0, 90.0);
}

// The chart of success rates under its name, which tells where its axis
// starts.
std::string SuccessChart(std::string_view name, const std::vector<DatedPoint>& successes,
                         const std::string& title, ChartSize size) {
  // Computed once for both the name and the chart, so that the start announced is the one drawn.
  const double bottom = SuccessAxisBottom(successes);
  return Named(std::string(name) + " (axe de " + FrenchNumber(bottom, 0) + " à 100\u00a0%)",
               TimeChart(successes, title, bottom, 100, "%", size));
}

void WriteWeeks(const ClassSummary& group, const std::string& class_name, std::ostream& out) {
  const std::vector<WeekFigures> weeks = Weeks(group);
  std::vector<DatedPoint> speeds;
  std::vector<DatedPoint> successes;
  double top_speed = 0;
  for (const WeekFigures& week : weeks) {
    AddPoint(speeds, week.Monday, week.SpeedWpm);
    AddPoint(successes, week.Monday, week.SuccessRate);
    // A week without a speed counts as 0 here only to leave the maximum as it is; it gets no point
    // on the chart.
    top_speed = std::max(top_speed, week.SpeedWpm.value_or(0));
  }
  constexpr ChartSize kWide{360, 140};
  out << "<div class=\"partie\"><h3>Semaine après semaine</h3><div class=\"figure\"><div>"
      << Named("Vitesse médiane (mots par minute)",
               TimeChart(speeds,
                         "Vitesse médiane (mots par minute) de la classe " + class_name +
                             ", semaine par semaine",
                         0, SpeedAxisTop(top_speed), "", kWide))
      << SuccessChart(
             "Taux de réussite médian", successes,
             "Taux de réussite médian de la classe " + class_name + ", semaine par semaine", kWide)
      << "</div>"
      << TableHead("Médianes par semaine",
                   {"Semaine du", "Entraînements", "Vitesse (mots/min)", "Réussite"});
  // Every week has its row, with a dash for a missing median, even where the charts have no point.
  for (const WeekFigures& week : weeks) {
    out << "<tr>" << TextCell(FrenchDate(week.Monday)) << Cell(std::to_string(week.Trainings))
        << SpeedCell(week.SpeedWpm) << SuccessCell(week.SuccessRate) << "</tr>";
  }
  out << "</tbody></table></div></div>\n";
}

void WriteKeyboard(const ClassSummary& group, const std::string& class_name,
                   const JournalSummary& summary, Layout layout, std::ostream& out) {
  // ByKey is read below with the positions of KeysOf, so both must come from the same layout.
  const KeyboardFigures figures = FiguresOf(layout, group.Characters, summary.Names);
  const std::vector<KeyCap>& keys = KeysOf(layout);
  // Sorts positions, not keys, so that a key and its counts stay matched. Keys never awaited are
  // left out of the table, though the drawing still gets all the figures.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (figures.ByKey[i].Awaited() > 0) order.push_back(i);
  }
  // Ranked by the plain error rate, unlike the pupils' weakest keys: a key missed the one time it
  // was awaited comes first here, at 100 %. Keys of equal rate stay in the keyboard's order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return figures.ByKey[a].ErrorRate() > figures.ByKey[b].ErrorRate();
  });
  out << "<div class=\"partie\"><h3>Erreurs par touche (clavier " << Escaped(LayoutName(layout))
      << ")</h3><div class=\"figure\">"
      << KeyboardChart(layout, figures,
                       "Clavier " + std::string(LayoutName(layout)) + " de la classe " +
                           class_name + ", chaque touche colorée selon son taux d'erreur")
      << TableHead("Taux d'erreur par touche",
                   {"Touche", "Fois attendue", "Erreurs", "Taux d'erreur"});
  // The label goes out as it is, so both loops below pass it ready for HTML.
  const auto row = [&](const std::string& label, const KeyCounts& counts) {
    out << "<tr>" << TextCell(label) << Cell(std::to_string(counts.Awaited()))
        << Cell(std::to_string(counts.Wrong)) << Cell(Percent(counts.ErrorRate())) << "</tr>";
  };
  for (const std::size_t i : order) {
    const KeyCap& key = keys[i];
    std::string label = CharacterLabel(key.Base);
    if (!key.Shifted.empty()) label += " " + Escaped(key.Shifted);
    row(label, figures.ByKey[i]);
  }
  // Characters that no key of this layout gives come after the keys, in the order they were given,
  // so that their errors are not lost from the table.
  for (const WeakCharacter& off : figures.OffKeyboard)
    row(CharacterLabel(off.Character) + " (hors clavier)", off.Counts);
  out << "</tbody></table></div></div>\n";
}

void WriteConfusions(const ClassSummary& group, const JournalSummary& summary, std::ostream& out) {
  // The pairs exist only if the class' tally was built with confusions kept; one built without
  // them would read here as a class that made no typing error.
  const std::vector<ConfusionCount> confusions =
      group.Characters.MostFrequentConfusions(kConfusionsShown, summary.Names);
  out << "<div class=\"partie\"><h3>Les confusions les plus fréquentes</h3>";
  // This way out closes the part itself, since the closing tags below also end a table that was
  // not opened.
  if (confusions.empty()) {
    out << "<p>Aucune erreur de frappe.</p></div>\n";
    return;
  }
  out << TableHead("Caractère attendu → caractère tapé", {"Attendu", "Tapé", "Fois"});
  for (const ConfusionCount& confusion : confusions) {
    out << "<tr>" << TextCell(CharacterLabel(confusion.Awaited))
        << TextCell(CharacterLabel(confusion.Typed)) << Cell(std::to_string(confusion.Count))
        << "</tr>";
  }
  out << "</tbody></table></div>\n";
}

std::string WeakKeys(const PupilSummary& pupil, const JournalSummary& summary) {
  const std::vector<WeakCharacter> weak = pupil.Characters.Weakest(kWeakKeysShown, summary.Names);
  // Weakest lists only characters missed at least once, so an empty list means that the pupil
  // missed none.
  if (weak.empty()) return "<p class=\"note\">Touches les plus faibles\u00a0: aucune.</p>";
  std::string html =
      "<p class=\"note\">Touches les plus faibles, " + std::string(kWeaknessRule) + "\u00a0: ";
  // The order follows Weakness but the figure shown is the plain rate, so the percentages need not
  // fall from left to right: 7 missed of 13 (54 %) stands before 1 missed of 1 (100 %). The counts
  // in brackets let the reader see why.
  for (std::size_t i = 0; i < weak.size(); ++i) {
    html += (i == 0 ? "" : ", ") + std::string("<b>") + CharacterLabel(weak[i].Character) +
            "</b> " + Percent(weak[i].Counts.ErrorRate()) + " (" +
            std::to_string(weak[i].Counts.Wrong) + " sur " +
            std::to_string(weak[i].Counts.Awaited()) + ")";
  }
  return html + ".</p>";
}

// The lessons of the course that the pupil trained, in the order of their
// files' names (the order of the course), each with its figures; nothing
// for a pupil who trained none.
std::string CourseProgress(const std::string& name, const PupilSummary& pupil) {
  struct Lesson {
    std::string Title;
    std::size_t Trainings = 0;
    std::optional<double> BestSpeed;
    std::optional<double> BestSuccess;
  };
  // Keeps the larger value; a missing one never replaces a figure, and the first one found is
  // taken as it is.
  const auto best = [](std::optional<double>& kept, const std::optional<double>& value) {
    if (value && (!kept || *value > *kept)) kept = value;
  };
  // Keyed by the file's name, not the title, which gives the course's order and keeps a lesson in
  // one row even if its title changed.
  std::map<std::string, Lesson> lessons;
  for (const Attempt& attempt : pupil.Attempts) {
    // Other phrase files are told apart by their title alone and do not count as lessons.
    if (!attempt.PhraseFileTitle.starts_with(kLessonTitle)) continue;
    Lesson& lesson = lessons[attempt.PhraseFileName];
    // Overwritten at each training, so the title of the last one in the list is shown.
    lesson.Title = attempt.PhraseFileTitle;
    ++lesson.Trainings;
    // The two bests are kept apart and may come from different trainings.
    best(lesson.BestSpeed, attempt.SpeedWpm);
    best(lesson.BestSuccess, attempt.SuccessRate);
  }
  if (lessons.empty()) return "";
  std::string html = TableHead(
      "Leçons du cours travaillées par " + name,
      {"Leçon", "Entraînements notés", "Meilleure vitesse (mots/min)", "Meilleure réussite"});
  for (const auto& [file, lesson] : lessons) {
    html += "<tr>" + TextCell(Escaped(lesson.Title)) + Cell(std::to_string(lesson.Trainings)) +
            SpeedCell(lesson.BestSpeed) + SuccessCell(lesson.BestSuccess) + "</tr>";
  }
  return html + "</tbody></table>";
}

void WritePupil(const std::string& name, const PupilSummary& pupil, const JournalSummary& summary,
                std::ostream& out) {
  // Every attempt has a grade and so a point; the other two lists may be shorter, where the
  // journal's lines lacked the figure.
  std::vector<DatedPoint> grades, speeds, successes;
  double top_speed = 0;
  for (const Attempt& attempt : pupil.Attempts) {
    grades.push_back({attempt.Day, static_cast<double>(attempt.Grade)});
    AddPoint(speeds, attempt.Day, attempt.SpeedWpm);
    AddPoint(successes, attempt.Day, attempt.SuccessRate);
    top_speed = std::max(top_speed, attempt.SpeedWpm.value_or(0));
  }
  constexpr ChartSize kSmall{200, 90};
  out << "<div class=\"eleve\"><h3>" << Escaped(name) << "</h3><div class=\"figure\"><div>"
      << Named("Note sur 20",
               TimeChart(grades, "Notes de " + name, 0, static_cast<double>(kTopGrade), "", kSmall))
      << Named("Vitesse (mots/min)", TimeChart(speeds, "Vitesse (mots par minute) de " + name, 0,
                                               SpeedAxisTop(top_speed), "", kSmall))
      << SuccessChart("Réussite", successes, "Réussite de " + name, kSmall) << "</div>"
      << TableHead("Entraînements notés de " + name,
                   {"Date", "Exercice", "Note", "Vitesse (mots/min)", "Réussite"});
  // One row for each attempt in the order of the summary, whereas TimeChart sorts its own copy of
  // the points by day.
  for (const Attempt& attempt : pupil.Attempts) {
    out << "<tr>" << TextCell(FrenchDate(attempt.Day))
        << TextCell(std::string(results::JournalKindName(attempt.Kind)))
        << Cell(std::to_string(attempt.Grade)) << SpeedCell(attempt.SpeedWpm)
        << SuccessCell(attempt.SuccessRate) << "</tr>";
  }
  // The first closing div ends the figure, so that the lessons and the weak keys stand below the
  // charts and still inside the pupil's block, which the last div closes.
  out << "</tbody></table></div>" << CourseProgress(name, pupil) << WeakKeys(pupil, summary)
      << "</div>\n";
}

std::string ClassAnchor(std::size_t index) {
  // Numbered rather than named, because a class' name may hold spaces or signs that do not suit a
  // link: the first class is "classe-1".
  return "classe-" + std::to_string(index + 1);
}

void WriteClass(std::size_t index, const std::string& class_name, const ClassSummary& group,
                const JournalSummary& summary, Layout layout, std::ostream& out) {
  out << "<section class=\"classe\" id=\"" << ClassAnchor(index) << "\"><h2>Classe "
      << Escaped(class_name) << "</h2>"
      << "<p>" << results::Counted(group.Pupils.size(), "élève", "élèves") << ", "
      << results::Counted(group.Attempts.size(), "entraînement noté", "entraînements notés")
      << ".</p>\n";
  // The charts escape their titles themselves.
  WriteGrades(group, class_name, out);
  // Each part opens and closes its own block, so the order of these calls is simply the order on
  // the page.
  WriteWeeks(group, class_name, out);
  WriteKeyboard(group, class_name, summary, layout, out);
  WriteConfusions(group, summary, out);
  out << "<h3>Élève par élève</h3>\n";
  for (const auto& [name, pupil] : group.Pupils) WritePupil(name, pupil, summary, out);
  out << "</section>\n";
}

std::string PeriodText(const JournalSummary& summary, const Selection& chosen) {
  // A bound that was asked for goes before what the journal holds: asked from a date with no end,
  // the text runs from that date to the last training found. A side with neither means that there
  // is no period to tell.
  const std::optional<Date> from = chosen.From ? chosen.From : summary.First;
  const std::optional<Date> until = chosen.Until ? chosen.Until : summary.Last;
  if (!from || !until) return "aucun entraînement noté";
  return "du " + FrenchDate(*from) + " au " + FrenchDate(*until);
}

void WriteHeading(const JournalSummary& summary, const ReportOptions& options, std::ostream& out) {
  out << "<h1>Palimex\u00a0: rapport des entraînements</h1><p>"
      << (options.Chosen.ClassName ? "Classe " + Escaped(*options.Chosen.ClassName)
                                   : std::string("Toutes les classes"))
      << ", " << PeriodText(summary, options.Chosen) << ". Clavier "
      << Escaped(LayoutName(options.Keyboard)) << ".</p>\n";
  if (summary.Classes.empty()) {
    out << "<p>Le journal ne contient aucun entraînement noté pour cette demande.</p>\n";
  } else {
    out << "<nav><ul>";
    std::size_t index = 0;
    for (const auto& [class_name, group] : summary.Classes) {
      // The links count the classes from 0 in the order of summary.Classes, as WriteReport does
      // for the sections; a change of order or a class skipped in one of the two would send links
      // to the wrong class.
      out << "<li><a href=\"#" << ClassAnchor(index++) << "\">Classe " << Escaped(class_name)
          << "</a>\u00a0: "
          << results::Counted(group.Attempts.size(), "entraînement noté", "entraînements notés")
          << "</li>";
    }
    out << "</ul></nav>\n";
  }
  // The two counts of what was left out appear only when above 0, so an ordinary report does not
  // mention them.
  out << "<p class=\"note\">Les chiffres viennent des entraînements notés (cinq minutes au moins), "
         "les seuls où la "
         "classe et le nom de l'élève sont connus."
      << (summary.Ungraded > 0
              ? " Sans note, donc laissés de côté\u00a0: " +
                    results::Counted(summary.Ungraded, "entraînement", "entraînements") + "."
              : std::string())
      << (summary.Skipped > 0
              ? " Laissées de côté, incomplètes ou illisibles\u00a0: " +
                    results::Counted(summary.Skipped, "ligne du journal", "lignes du journal") + "."
              : std::string())
      << " Le taux d'erreur d'une touche compte les erreurs sur le nombre de fois où l'un de ses "
         "caractères était "
         "attendu\u00a0; vitesses et taux de réussite sont ceux qu'affichait l'entraînement.</p>\n";
}

}  // namespace

void WriteReport(const JournalSummary& summary, const ReportOptions& options, std::ostream& out) {
  out << "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
      << "<meta name=\"viewport\" content=\"width=device-width\">"
      << "<title>Palimex\u00a0: rapport des entraînements</title><style>" << FontStyle() << kStyle
      << "</style></head><body>\n";
  WriteHeading(summary, options, out);
  std::size_t index = 0;
  // With no class the loop writes nothing, and the page is the heading with its sentence saying
  // so.
  for (const auto& [class_name, group] : summary.Classes) {
    WriteClass(index++, class_name, group, summary, options.Keyboard, out);
  }
  out << "</body></html>\n";
}

}  // namespace report
