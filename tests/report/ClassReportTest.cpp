/*
 * Checks the HTML class report by writing a small journal to a temporary directory, running the
 * report command on it and searching the page that comes back. The fixture records one graded
 * training before each test; a test that needs other data writes the journal again before it calls
 * Report, which leaves the page and the messages in two string streams. The assertions look for
 * table rows, titles and fragments of markup, so they fix the wording and number format as well as
 * the figures. A helper gathers the fonts a page declares and asks for, to show that it brings its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/ClassReport.h"
#include "report/Commands.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"
#include "support/HtmlTables.h"
#include "support/Scenario.h"

namespace report {
namespace {

namespace fs = std::filesystem;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;
using palimex::testing::WriteReadOnlyFile;

class ClassReportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results::JournalEntry entry;
    entry.Start = "2026-11-02T09:05:00+01:00";
    entry.Grade = results::JournalGrade{12, "5E3", "DUPONT <Marie>"};
    // Right strokes come first, then wrong ones, then what was typed instead: ê was awaited 40
    // times, 30 typed right and 10 typed as e.
    entry.Characters = {{"ê", 30, 10, {{"e", 10}}}, {"â", 10, 0, {}}};
    WriteBytes(dir_.Path() / "PALIMEX.JNL", results::JournalLine(entry));
  }

  // Empties both streams first, so that they hold the latest run alone and a test can report
  // twice. Without an output path the page goes to out_.
  int Report(Layout layout, const std::optional<fs::path>& output = std::nullopt) {
    out_.str("");
    err_.str("");
    return WriteClassReport(dir_.Path(), {}, layout, output, out_, err_);
  }

  TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// A graded line without its success rate counts its grade and speed; its
// success is a dash, never a false 0 %.
TEST_F(ClassReportCommandTest, AFigureThatALineLacksIsLeftOut) {
  results::JournalEntry entry;
  entry.Start = "2026-11-03T09:05:00+01:00";
  entry.Grade = results::JournalGrade{15, "5E3", "DUPONT <Marie>"};
  entry.SpeedWpm = 31.5;
  std::string line = results::JournalLine(entry);
  const std::size_t at = line.find("\"success_rate\":");
  // Cuts from the key's opening quote through the comma after its value, so the rest of the line
  // stays well formed. Were the key absent, erase would throw instead of leaving the line whole.
  line.erase(at, line.find(',', at) + 1 - at);
  WriteBytes(dir_.Path() / "PALIMEX.JNL", ReadBytes(dir_.Path() / "PALIMEX.JNL") + line);
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  EXPECT_TRUE(palimex::testing::HasTableRow(html, {"03/11/2026", "frappe", "15", "31,5", "–"}));
}

TEST_F(ClassReportCommandTest, DrawsTheChosenKeyboardWithItsOwnKeys) {
  // On AZERTY ê and â are typed after the dead key: both count for it.
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  // ê gives 30 right and 10 wrong, â 10 right: 50 strokes awaited, 10 of them wrong, hence 20,0 %.
  EXPECT_TRUE(palimex::testing::HasTableRow(out_.str(), {"^ ¨", "50", "10", "20,0\u00a0%"}));
  // On bépo ê has a key of its own.
  ASSERT_EQ(Report(Layout::Bepo), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  EXPECT_NE(html.find("Clavier bépo"), std::string::npos);
  // â no longer counts here, which leaves 30 + 10 = 40 strokes and 10 / 40 = 25,0 %.
  EXPECT_TRUE(palimex::testing::HasTableRow(html, {"ê Ê", "40", "10", "25,0\u00a0%"}));
  // A pupil's name is text, never markup.
  EXPECT_NE(html.find("DUPONT &lt;Marie&gt;"), std::string::npos);
  // Finding the escaped name once does not prove that each place escapes it; this search covers
  // the whole page.
  EXPECT_EQ(html.find("<Marie>"), std::string::npos);
}

TEST_F(ClassReportCommandTest, NamesTheClassInItsChartsTitlesAsRecorded) {
  results::JournalEntry entry;
  entry.Start = "2026-11-02T09:05:00+01:00";
  entry.Grade = results::JournalGrade{12, "5E3&B", "DUPONT Marie"};
  entry.Characters = {{"e", 10, 1, {{"r", 1}}}};
  WriteBytes(dir_.Path() / "PALIMEX.JNL", results::JournalLine(entry));
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  // The last string stops before its title ends, so it matches whatever text follows there.
  for (const char* title :
       {"<title>Répartition des notes de la classe 5E3&amp;B</title>",
        "<title>Vitesse médiane (mots par minute) de la classe 5E3&amp;B, semaine par "
        "semaine</title>",
        "<title>Clavier AZERTY de la classe 5E3&amp;B, chaque touche colorée"}) {
    EXPECT_NE(html.find(title), std::string::npos) << title;
  }
  // An ampersand escaped twice would show as &amp; to the reader.
  EXPECT_EQ(html.find("&amp;amp;"), std::string::npos);
}

TEST_F(ClassReportCommandTest, WritesItsFileOrSaysWhyNotAndLeavesOthersAlone) {
  ASSERT_EQ(Report(Layout::Azerty, dir_.Path() / "rapport.html"), results::kCommandDone)
      << err_.str();
  EXPECT_TRUE(ReadBytes(dir_.Path() / "rapport.html").starts_with("<!DOCTYPE html>"));

  WriteReadOnlyFile(dir_.Path() / "garde.html", "à garder");
  EXPECT_EQ(Report(Layout::Azerty, dir_.Path() / "garde.html"), results::kCommandFailed);
  EXPECT_EQ(ReadBytes(dir_.Path() / "garde.html"), "à garder");
  EXPECT_EQ(Report(Layout::Azerty, dir_.Path() / "absent" / "rapport.html"),
            results::kCommandFailed);
  // Report emptied err_ before the run into the absent directory, so this message belongs to that
  // run and not to the read-only file.
  EXPECT_NE(err_.str().find("impossible d'écrire"), std::string::npos) << err_.str();

  // Without a journal the command must fail before it writes any part of a page.
  fs::remove(dir_.Path() / "PALIMEX.JNL");
  EXPECT_EQ(Report(Layout::Azerty), results::kCommandFailed);
  EXPECT_NE(err_.str().find("il n'existe pas"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");
}

// The fonts a page declares with @font-face, each with its inline data; the
// families it asks for anywhere, in its style or in its drawings.
struct PageFonts {
  std::set<std::string> Declared;
  // Holds a weight once its font data has passed the checks in FontsOf; Declared takes the family
  // name before them.
  std::set<int> Weights;
  std::set<std::string> Asked;
  std::vector<std::string> Sources;  // the start of every url(...) of the page
};

PageFonts FontsOf(const std::string& html) {
  PageFonts fonts;
  // Each rule read by hand: a regular expression would recurse over the data.
  const std::regex family_name(R"re(font-family: "([^"]+)"; font-weight: (\d+);)re");
  const std::string data_start = "src: url(data:font/woff2;base64,";
  for (std::size_t at = html.find("@font-face {"); at != std::string::npos;
       at = html.find("@font-face {", at + 1)) {
    // The first closing brace ends the rule, since base64 has no brace in its alphabet.
    const std::string rule = html.substr(at, html.find('}', at) - at);
    std::smatch names;
    if (!std::regex_search(rule, names, family_name)) continue;
    fonts.Declared.insert(names[1]);
    const std::size_t data = rule.find(data_start);
    const std::size_t data_end = rule.find(") format(\"woff2\")");
    if (data == std::string::npos || data_end == std::string::npos) continue;
    const std::string base64 =
        rule.substr(data + data_start.size(), data_end - data - data_start.size());
    const bool well_formed = std::all_of(base64.begin(), base64.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    });
    // A cut of a typeface is some kilobytes, never a stub.
    if (well_formed && base64.size() > 4000) fonts.Weights.insert(std::stoi(names[2]));
  }
  // Matches a CSS declaration, its value in group 1, or an SVG attribute, its value in group 2;
  // one of the two is set for each match.
  const std::regex family(R"re(font-family(?::\s*([^;}]+)|="([^"]*)"))re");
  // Splits a list at its commas and drops the quotes: "DejaVu Sans", sans-serif gives DejaVu Sans
  // and sans-serif.
  const std::regex name(R"re(\s*"?([^",]+?)"?\s*(?:,|$))re");
  for (std::sregex_iterator it(html.begin(), html.end(), family), end; it != end; ++it) {
    const std::string list = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    for (std::sregex_iterator n(list.begin(), list.end(), name); n != end; ++n)
      fonts.Asked.insert((*n)[1]);
  }
  // Forty characters are enough to show the 23 of the expected data prefix, and the bound keeps
  // the match from running through a whole font.
  const std::regex url(R"re(url\(([^)]{0,40}))re");
  for (std::sregex_iterator it(html.begin(), html.end(), url), end; it != end; ++it) {
    fonts.Sources.push_back((*it)[1]);
  }
  return fonts;
}

TEST_F(ClassReportCommandTest, CarriesItsFontInlineAndAsksForNoOther) {
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  const PageFonts fonts = FontsOf(out_.str());
  EXPECT_EQ(fonts.Declared, std::set<std::string>{"DejaVu Sans"});
  EXPECT_EQ(fonts.Weights, (std::set<int>{400, 700}));  // the text and its bold
  ASSERT_FALSE(fonts.Asked.empty());
  for (const std::string& asked : fonts.Asked) {
    EXPECT_TRUE(fonts.Declared.contains(asked) || asked == "sans-serif")
        << "asks for the font " << asked;
  }
  // The two weights found above already prove that the page has inline sources, so this loop has
  // something to check.
  for (const std::string& source : fonts.Sources) {
    EXPECT_TRUE(source.starts_with("data:font/woff2;base64,")) << "fetches " << source;
  }
}

// A pupil's trainings on the course's lessons, lesson by lesson in the
// course's order, with the best figures of each; other files are not
// lessons.
TEST_F(ClassReportCommandTest, TellsTheLessonsOfTheCourseThatAPupilTrained) {
  std::string journal;
  const struct {
    const char* File;
    const char* Title;
    double Speed, Success;
  } kTrainings[] = {
      {"COURS03.PLX", "Leçon 3 : s l (AZERTY)", 10.5, 97},
      {"COURS01.PLX", "Leçon 1 : f j (AZERTY)", 8, 99},
      {"COURS03.PLX", "Leçon 3 : s l (AZERTY)", 14, 95.5},
      {"PROVERBE.PLX", "Proverbes", 20, 100},
  };
  // The lessons are recorded out of order and one of them twice, so both the sorting and the
  // grouping show in the table.
  for (const auto& training : kTrainings) {
    results::JournalEntry entry;
    entry.Start = "2026-11-04T09:05:00+01:00";
    entry.Grade = results::JournalGrade{12, "5E3", "MARTIN Léa"};
    entry.PhraseFileName = training.File;
    entry.PhraseFileTitle = training.Title;
    entry.SpeedWpm = training.Speed;
    entry.SuccessRate = training.Success;
    journal += results::JournalLine(entry);
  }
  WriteBytes(dir_.Path() / "PALIMEX.JNL", journal);
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  const std::size_t table = html.find("Leçons du cours travaillées par MARTIN Léa");
  ASSERT_NE(table, std::string::npos) << html;
  // Keeps the text up to the end of this one table, so that rows of the other tables are not
  // counted.
  const std::string lessons = html.substr(table, html.find("</table>", table) - table);
  const auto rows = palimex::testing::TableRows(lessons);
  ASSERT_EQ(rows.size(), 3u) << lessons;
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"Leçon 1 : f j (AZERTY)", "1", "8,0", "99,0\u00a0%"}));
  // The best figures may come from different trainings: the speed of 14 is from the second, the
  // success of 97 from the first.
  EXPECT_EQ(rows[2],
            (std::vector<std::string>{"Leçon 3 : s l (AZERTY)", "2", "14,0", "97,0\u00a0%"}));
  // DUPONT trained no lesson: no such table for him.
  EXPECT_EQ(html.find("travaillées par DUPONT"), std::string::npos);
}

// Success drawn from the tens below the lowest rate, the axis' start in the
// chart's name; the keys never awaited named in the keyboard's legend.
TEST_F(ClassReportCommandTest, FitsTheSuccessAxisAndTellsTheKeysNeverAwaited) {
  std::string journal;
  for (const double success : {99.0, 94.5}) {
    results::JournalEntry entry;
    entry.Start = "2026-11-09T09:05:00+01:00";
    entry.Grade = results::JournalGrade{15, "5E3", "DUPONT <Marie>"};
    // No characters are recorded in these entries, so no key of the keyboard was awaited.
    entry.SuccessRate = success;
    journal += results::JournalLine(entry);
  }
  WriteBytes(dir_.Path() / "PALIMEX.JNL", journal);
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  // The lowest rate is 94.5, and the ten below it is 90.
  EXPECT_NE(html.find("Réussite (axe de 90 à 100\u00a0%)"), std::string::npos);
  EXPECT_NE(html.find(">90 %</text>"), std::string::npos);
  EXPECT_NE(html.find(">touche jamais attendue</text>"), std::string::npos);
}

}  // namespace
}  // namespace report
