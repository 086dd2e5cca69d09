// The commands over the journal as a teacher types them, the executables run
// with their arguments: requests that can match nothing are said to be so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/Journal.h"
#include "support/Commands.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

struct CommandLine {
  std::vector<std::string> Args;
  int Status;
  std::string Said;  // in the error stream
};

class JournalCommandLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results::JournalEntry entry;
    entry.Start = "2026-11-02T09:05:00+01:00";
    entry.Grade = results::JournalGrade{12, "5E3", "DUPONT Marie"};
    entry.Characters = {{"e", 30, 10, {{"r", 10}}}};
    WriteBytes(dir_.Path() / "PALIMEX.JNL", results::JournalLine(entry));
    WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Proverbes\r\nqui se ressemble s'assemble\r\n");
  }
  TempDir dir_;
};

TEST_F(JournalCommandLinesTest, RequestsThatCannotMatchAreSaidToBeSo) {
  const std::string resultats = PALIMEX_RESULTATS_BINARY;
  const std::string phrases = PALIMEX_PHRASES_BINARY;
  const std::vector<CommandLine> lines = {
      {{resultats, "rapport", "--depuis", "2026-12-01", "--jusqu-a", "2026-11-01", "-o", "r.html"},
       2,
       "la période finit (--jusqu-a 01/11/2026) avant de commencer (--depuis 01/12/2026)"},
      {{resultats, "rapport", "--classe", "--depuis", "2026-01-01", "-o", "r.html"},
       2,
       "--classe attend une valeur."},
      {{phrases, "cibler", "--eleve", "--classe", "5E3", "PROVERBE.PLX"},
       2,
       "--eleve attend une valeur."},
      {{resultats, "rapport", "--classe", "6Z", "-o", "r.html"},
       0,
       "aucun entraînement noté de la classe « 6Z » dans le journal ; il nomme : 5E3."},
      {{phrases, "cibler", "--eleve", "DURAND Léa", "PROVERBE.PLX"},
       1,
       "aucun entraînement noté de l'élève « DURAND Léa » dans le journal ; il nomme : DUPONT "
       "Marie."},
      {{resultats, "rapport", "--classe", "5e3", "-o", "r.html"}, 0, ""},
  };
  for (const CommandLine& line : lines) {
    const CommandRun run = RunCommand(line.Args, dir_.Path());
    const std::string typed = line.Args[1] + " " + line.Args[2] + " " + line.Args[3];
    EXPECT_EQ(run.Status, line.Status) << typed << ": " << run.Err;
    if (line.Said.empty()) {
      EXPECT_EQ(run.Err, "") << typed;
    } else {
      EXPECT_NE(run.Err.find(line.Said), std::string::npos) << typed << ": " << run.Err;
    }
  }
}

// Every command reads its options through the same table: a wrong option
// is answered alike, with the usage lines, exit 2.
TEST_F(JournalCommandLinesTest, EveryCommandAnswersAWrongOptionAlike) {
  const std::string resultats = PALIMEX_RESULTATS_BINARY;
  const std::string phrases = PALIMEX_PHRASES_BINARY;
  const std::vector<CommandLine> lines = {
      {{resultats, "exporter", "--format"}, 2, "--format attend une valeur."},
      {{resultats, "exporter", "--format=ods"}, 2, "format inconnu « ods » : csv, json ou xlsx."},
      {{resultats, "exporter", "-x"}, 2, "option inconnue « -x »."},
      {{resultats, "partage", "--duree=abc"}, 2, "durée « abc » : un nombre de secondes"},
      {{resultats, "oublier", "--essai=oui", "--avant", "2026-09-01"},
       2,
       "--essai ne prend pas de valeur."},
      {{resultats, "rapport", "--clavier", "qwerty", "-o", "r.html"},
       2,
       "clavier inconnu « qwerty » : azerty ou bepo."},
      {{phrases, "cibler", "--phrases", "0", "PROVERBE.PLX"},
       2,
       "--phrases attend un nombre de phrases."},
      {{phrases, "verifier", "--vite", "PROVERBE.PLX"}, 2, "option inconnue « --vite »."},
  };
  for (const CommandLine& line : lines) {
    const CommandRun run = RunCommand(line.Args, dir_.Path());
    EXPECT_EQ(run.Status, line.Status) << line.Args[1] << " " << line.Args[2] << ": " << run.Err;
    EXPECT_NE(run.Err.find(line.Said), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("Utilisation : "), std::string::npos) << run.Err;
  }
}

}  // namespace
}  // namespace palimex::testing
