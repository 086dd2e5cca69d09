// The companions' commands as a teacher types them, the executables run with
// their arguments: each command's work reaches its files, requests that can
// match nothing are said to be so, and wrong command lines are answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/Journal.h"
#include "support/Commands.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

// A row of a request that is refused or matches nothing. Said is looked for as a part of the error
// stream, so a row can quote just the start of a long message. An empty Said needs the special
// case that only one of the loops below has.
struct CommandLine {
  std::vector<std::string> Args;
  int Status;
  std::string Said;  // in the error stream
};

// Each test gets its own fixture object, hence its own directory and its own three files: what one
// test converts, exports or forgets is not there for the next.
class JournalCommandLinesTest : public ::testing::Test {
 protected:
  // The messages expected below follow from this one graded training: the trial run of oublier
  // says 1 forgotten and 0 kept. Adding an entry here changes those counts and the classes and
  // pupils that the answers list. PALIMEX.RES holds the same pupil, class and grade, so an export
  // of either file can be searched for her name.
  void SetUp() override {
    results::JournalEntry entry;
    entry.Start = "2026-11-02T09:05:00+01:00";
    entry.Grade = results::JournalGrade{12, "5E3", "DUPONT Marie"};
    // 30 right and 10 wrong, each time r for e. It is the one character counted, which is why the
    // targeted title reads « Cible 5E3 : e ».
    entry.Characters = {{"e", 30, 10, {{"r", 10}}}};
    WriteBytes(dir_.Path() / "PALIMEX.JNL", results::JournalLine(entry));
    WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Proverbes\r\nqui se ressemble s'assemble\r\n");
    WriteBytes(dir_.Path() / "PALIMEX.RES", RecordBytes("DUPONT Marie", "5E3", 12));
  }
  TempDir dir_;
};

// A command line that does its work: its exit status, what it says on its
// output, and the file that it writes with a part of what the file holds.
struct WorkingLine {
  std::vector<std::string> Args;
  int Status;
  // Where it is empty the search succeeds at once, so such a row does not prove that the output
  // was empty.
  std::string Said;
  std::string File;
  std::string Holds;
};

// The rows share one directory and run in order. The exports and reports write to names of their
// own, and the last row only tries to forget, so the journal is still whole for the final command,
// which removes the pupil for good.
TEST_F(JournalCommandLinesTest, EachCommandDoesItsWorkAsTyped) {
  const std::string resultats = PALIMEX_RESULTATS_BINARY;
  const std::string phrases = PALIMEX_PHRASES_BINARY;
  // In UTF-8, with bare LF line ends and a typographic apostrophe. The copy must have CR LF, a
  // plain ' and one byte a letter: É becomes 0x90, é 0x82, à 0x85 and ë 0x89.
  WriteBytes(dir_.Path() / "UTF8.PLX", "@Été\nl’été à Noël\n");
  // The rows mix the two ways to give a value, as in --clavier bepo and --format=json, and one
  // types the class as 5e3 where the journal has 5E3.
  const std::vector<WorkingLine> lines = {
      {{phrases, "verifier", "PROVERBE.PLX"}, 0, "rien à signaler", "", ""},
      {{phrases, "convertir", "UTF8.PLX", "COPIE.PLX"},
       0,
       "« COPIE.PLX » écrit en code page 437.",
       "COPIE.PLX",
       "@\x90t\x82\r\nl'\x82t\x82 \x85 No\x89l\r\n"},
      {{phrases, "cibler", "--classe", "5E3", "--phrases", "2", "-o", "CIBLE.PLX", "PROVERBE.PLX"},
       0,
       "",
       "CIBLE.PLX",
       "@Cible 5E3 : e"},
      {{resultats, "exporter", "-o", "notes.csv"},
       0,
       "",
       "notes.csv",
       "\"5E3\";\"DUPONT Marie\";12;"},
      {{resultats, "exporter", "--format=json", "-o", "notes.json"},
       0,
       "",
       "notes.json",
       "\"DUPONT Marie\""},
      {{resultats, "rapport", "--clavier", "bepo", "-o", "r.html"}, 0, "", "r.html", "bépo"},
      {{resultats, "exporter", "--journal", "--classe", "5e3", "-o", "j.csv"},
       0,
       "",
       "j.csv",
       "\"Date\";\"Heure\";\"Classe\";\"Nom\";\"Exercice\";\"Fichier de phrases\";\"Titre\";"
       "\"Secondes\";\"Frappes\";\"Erreurs\";\"Réussite\";\"Vitesse\";\"Note\"\r\n"
       "2026-11-02;09:05:00;\"5E3\";\"DUPONT Marie\";\"Frappe\";\"\";\"\";0;0;0;0,00;0,00;12\r\n"},
      {{resultats, "exporter", "--journal", "--depuis", "2026-11-02", "--format=json",
        "PALIMEX.JNL"},
       0,
       "{\"Date\":\"2026-11-02\",\"Heure\":\"09:05:00\",\"Classe\":\"5E3\",\"Nom\":\"DUPONT "
       "Marie\"",
       "",
       ""},
      {{resultats, "oublier", "--classe", "5E3", "--eleve", "DUPONT Marie", "--essai"},
       0,
       "Essai\u00a0: 1 entraînement serait oublié, 0 gardé dans « PALIMEX.JNL »\u00a0; rien n'est "
       "changé.",
       "PALIMEX.JNL",
       "DUPONT Marie"},
  };
  for (const WorkingLine& line : lines) {
    const CommandRun run = RunCommand(line.Args, dir_.Path());
    // Reads Args[2]: a new row needs at least two words after the executable.
    const std::string typed = line.Args[1] + " " + line.Args[2];
    EXPECT_EQ(run.Status, line.Status) << typed << ": " << run.Err;
    EXPECT_NE(run.Out.find(line.Said), std::string::npos) << typed << ": " << run.Out;
    if (!line.File.empty()) {
      // For the trial run this reads the journal itself again: her name must still be in it.
      EXPECT_NE(ReadBytes(dir_.Path() / line.File).find(line.Holds), std::string::npos)
          << typed << ": " << ReadBytes(dir_.Path() / line.File);
    }
  }
  // Then for real, with no copy kept: the journal keeps nothing of her.
  const CommandRun forgotten = RunCommand(
      {resultats, "oublier", "--classe", "5E3", "--eleve", "DUPONT Marie", "--sans-copie"},
      dir_.Path());
  EXPECT_EQ(forgotten.Status, 0) << forgotten.Err;
  EXPECT_EQ(ReadBytes(dir_.Path() / "PALIMEX.JNL").find("DUPONT Marie"), std::string::npos);
}

// What a command line lacks, or has too much of, is answered with the
// usage lines, exit 2.
TEST_F(JournalCommandLinesTest, IncompleteCommandLinesAreAnswered) {
  const std::string resultats = PALIMEX_RESULTATS_BINARY;
  const std::string phrases = PALIMEX_PHRASES_BINARY;
  // UTF8.PLX, a.RES and b.RES are not in the directory during this test: the answers expected are
  // about the number of arguments, not about files that cannot be found.
  const std::vector<CommandLine> lines = {
      {{phrases}, 2, "que faire\u00a0? verifier, convertir ou cibler."},
      {{phrases, "melanger"},
       2,
       "commande inconnue « melanger »\u00a0: verifier, convertir ou cibler."},
      {{phrases, "verifier"}, 2, "quels fichiers vérifier\u00a0?"},
      {{phrases, "convertir", "UTF8.PLX"}, 2, "convertir prend un fichier et le nom de sa copie."},
      {{phrases, "cibler", "--classe", "5E3"},
       2,
       "de quels fichiers de phrases tirer les phrases\u00a0?"},
      {{resultats}, 2, "que faire\u00a0? exporter, fusionner, partage, rapport ou oublier."},
      {{resultats, "trier"}, 2, "commande inconnue « trier »"},
      {{resultats, "exporter", "a.RES", "b.RES"}, 2, "un seul fichier à exporter."},
      {{resultats, "exporter", "--classe", "5E3"},
       2,
       "choisissent dans le journal\u00a0: avec --journal."},
      {{resultats, "exporter", "--journal", "--depuis", "2026-12-01", "--jusqu-a", "2026-11-01"},
       2,
       "la période finit"},
      {{resultats, "exporter", "--format", "xlsx"},
       2,
       "un classeur xlsx ne s'écrit que dans un fichier"},
      {{resultats, "fusionner"}, 2, "quels fichiers fusionner\u00a0?"},
      {{resultats, "partage", "salle12"}, 2, "argument en trop « salle12 »."},
      {{resultats, "rapport", "5E3", "-o", "r.html"}, 2, "argument en trop « 5E3 »."},
      {{resultats, "oublier", "--classe", "5E3"}, 2, "un élève se donne par sa classe et son nom"},
      {{resultats, "oublier"}, 2, "que faut-il oublier\u00a0?"},
      {{resultats, "oublier", "--avant", "hier"}, 2, "date « hier » incomprise"},
  };
  for (const CommandLine& line : lines) {
    const CommandRun run = RunCommand(line.Args, dir_.Path());
    // The rows that give no command hold the executable alone, where Args[1] would be out of
    // bounds.
    const std::string typed = line.Args.size() > 1 ? line.Args[1] : "(rien)";
    EXPECT_EQ(run.Status, line.Status) << typed << ": " << run.Err;
    EXPECT_NE(run.Err.find(line.Said), std::string::npos) << typed << ": " << run.Err;
    EXPECT_NE(run.Err.find("Utilisation : "), std::string::npos) << typed << ": " << run.Err;
  }
}

// The exit status tells three situations apart. 2: the request contradicts itself or lacks a
// value. 0: a well-formed choice matches nothing, and the report or export ends normally with a
// warning. 1: cibler, which has no mistakes to build its file from.
TEST_F(JournalCommandLinesTest, RequestsThatCannotMatchAreSaidToBeSo) {
  const std::string resultats = PALIMEX_RESULTATS_BINARY;
  const std::string phrases = PALIMEX_PHRASES_BINARY;
  // An option followed by another one lacks its value: --classe --depuis must not choose a class
  // called « --depuis ». The last row is the counterpart, 5e3 matching 5E3 without a word on the
  // error stream.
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
       "aucun entraînement noté de la classe « 6Z » dans le journal\u00a0; il nomme\u00a0: 5E3."},
      {{resultats, "exporter", "--journal", "--eleve", "DURAND Léa"},
       0,
       "aucun entraînement noté du journal « PALIMEX.JNL » ne répond au choix."},
      {{phrases, "cibler", "--eleve", "DURAND Léa", "PROVERBE.PLX"},
       1,
       "aucun entraînement noté de l'élève « DURAND Léa » dans le journal\u00a0; il nomme\u00a0: "
       "DUPONT "
       "Marie."},
      {{resultats, "rapport", "--classe", "5e3", "-o", "r.html"}, 0, ""},
  };
  for (const CommandLine& line : lines) {
    const CommandRun run = RunCommand(line.Args, dir_.Path());
    // Reads three words after the executable: a shorter row would go past the end of Args.
    const std::string typed = line.Args[1] + " " + line.Args[2] + " " + line.Args[3];
    EXPECT_EQ(run.Status, line.Status) << typed << ": " << run.Err;
    if (line.Said.empty()) {
      // Compared with the whole stream, since looking for an empty text succeeds whatever was
      // printed.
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
  // The rows cover a value missing at the end of the line, an unknown value, an unknown option in
  // short and long form, a value given to an option that takes none, and a count of 0.
  const std::vector<CommandLine> lines = {
      {{resultats, "exporter", "--format"}, 2, "--format attend une valeur."},
      {{resultats, "exporter", "--format=ods"},
       2,
       "format inconnu « ods »\u00a0: csv, json ou xlsx."},
      {{resultats, "exporter", "-x"}, 2, "option inconnue « -x »."},
      {{resultats, "partage", "--duree=abc"}, 2, "durée « abc »\u00a0: un nombre de secondes"},
      {{resultats, "oublier", "--essai=oui", "--avant", "2026-09-01"},
       2,
       "--essai ne prend pas de valeur."},
      {{resultats, "rapport", "--clavier", "qwerty", "-o", "r.html"},
       2,
       "clavier inconnu « qwerty »\u00a0: azerty ou bepo."},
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
