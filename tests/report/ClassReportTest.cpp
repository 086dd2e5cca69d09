#include "report/ClassReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "report/Commands.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"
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
    entry.Characters = {{"ê", 30, 10, {{"e", 10}}}, {"â", 10, 0, {}}};
    WriteBytes(dir_.Path() / "PALIMEX.JNL", results::JournalLine(entry));
  }

  int Report(Layout layout, const std::optional<fs::path>& output = std::nullopt) {
    out_.str("");
    err_.str("");
    return WriteClassReport(dir_.Path(), {}, layout, output, out_, err_);
  }

  TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ClassReportCommandTest, DrawsTheChosenKeyboardWithItsOwnKeys) {
  // On AZERTY ê and â are typed after the dead key: both count for it.
  ASSERT_EQ(Report(Layout::Azerty), results::kCommandDone) << err_.str();
  EXPECT_NE(out_.str().find("<td class=\"texte\">^ ¨</td><td>50</td><td>10</td><td>20,0\u00a0%</td>"),
            std::string::npos);
  // On bépo ê has a key of its own.
  ASSERT_EQ(Report(Layout::Bepo), results::kCommandDone) << err_.str();
  const std::string html = out_.str();
  EXPECT_NE(html.find("Clavier bépo"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"texte\">ê Ê</td><td>40</td><td>10</td><td>25,0\u00a0%</td>"), std::string::npos);
  // A pupil's name is text, never markup.
  EXPECT_NE(html.find("DUPONT &lt;Marie&gt;"), std::string::npos);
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
  for (const char* title : {"<title>Répartition des notes de la classe 5E3&amp;B</title>",
                            "<title>Vitesse médiane (mots par minute) de la classe 5E3&amp;B, semaine par semaine</title>",
                            "<title>Clavier AZERTY de la classe 5E3&amp;B, chaque touche colorée"}) {
    EXPECT_NE(html.find(title), std::string::npos) << title;
  }
  EXPECT_EQ(html.find("&amp;amp;"), std::string::npos);
}

TEST_F(ClassReportCommandTest, WritesItsFileOrSaysWhyNotAndLeavesOthersAlone) {
  ASSERT_EQ(Report(Layout::Azerty, dir_.Path() / "rapport.html"), results::kCommandDone) << err_.str();
  EXPECT_TRUE(ReadBytes(dir_.Path() / "rapport.html").starts_with("<!DOCTYPE html>"));

  WriteReadOnlyFile(dir_.Path() / "garde.html", "à garder");
  EXPECT_EQ(Report(Layout::Azerty, dir_.Path() / "garde.html"), results::kCommandFailed);
  EXPECT_EQ(ReadBytes(dir_.Path() / "garde.html"), "à garder");
  EXPECT_EQ(Report(Layout::Azerty, dir_.Path() / "absent" / "rapport.html"), results::kCommandFailed);
  EXPECT_NE(err_.str().find("impossible d'écrire"), std::string::npos) << err_.str();

  fs::remove(dir_.Path() / "PALIMEX.JNL");
  EXPECT_EQ(Report(Layout::Azerty), results::kCommandFailed);
  EXPECT_NE(err_.str().find("il n'existe pas"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace report
