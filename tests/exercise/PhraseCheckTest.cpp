/*
 * Pins down what the phrase file checker tells about a file: its findings word for word in French,
 * its counts and its exit statuses. The first tests hand bytes in memory to DecodePhraseFileLines
 * and pass the lines to CheckPhraseFile or Cp437Copy; the later ones write files into temporary
 * folders and run VerifyPhraseFiles and ConvertPhraseFile through Verify and Convert, which catch
 * both output streams. Lines and columns count from 1, and the title line counts as a line. A
 * change in the checker's wording, or in the order of its findings, must be made here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/PhraseCheck.h"
#include "support/Commands.h"
#include "support/Scenario.h"
#include "support/System.h"

namespace exercise {

// googletest finds this through the namespace of its argument when a comparison of findings fails,
// so it stays outside the unnamed namespace below, where that lookup would miss it.
void PrintTo(const PhraseFinding& finding, std::ostream* os) {
  *os << "line " << finding.Line << ": " << finding.Text;
}

namespace {

namespace fs = std::filesystem;
using palimex::testing::CallCommand;
using palimex::testing::CommandRun;
using palimex::testing::OnWindows;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// The two sides of the frame's limit: a phrase of 70 characters draws no finding, one of 71 does.
const std::string k70(70, 'a');
const std::string k71(71, 'a');
// The first 74 characters fit, so the cut takes off exactly « coupé ». The é is two bytes in
// UTF-8, so a count of bytes would give 80 and show at once.
const std::string kLong = std::string(74, 'a') + "coupé";  // UTF-8: 79 characters

struct CheckCase {
  const char* What;
  std::string Bytes;
  // Compared as a whole, so a missing finding, one too many or a changed order fails the case.
  std::vector<PhraseFinding> Findings;
};

class CheckPhraseFileTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckPhraseFileTest, TellsEachFindingOnItsLine) {
  const CheckCase& c = GetParam();
  const PhraseFileCheck check = CheckPhraseFile(DecodePhraseFileLines(c.Bytes));
  EXPECT_EQ(check.Findings, c.Findings) << c.What;
  // Even the case of empty lines has « Un » and « Deux »: a case added here needs at least one
  // phrase that is not empty.
  EXPECT_FALSE(check.NothingToType) << c.What;
}

// One line can give several findings, in a fixed order: the cut at 74, then the frame, then the
// duplicate. Duplicates are judged after the cut, so 74 b's and an x equal 74 b's and a y; two
// empty lines are not told as duplicates. A column counts from the start of the line, the @
// included: ☺ is at 14 though it is the 13th character of its title. The literal "A\x7F" is closed
// before the B, since a hexadecimal escape would take the B as another digit.
INSTANTIATE_TEST_SUITE_P(
    Findings, CheckPhraseFileTest,
    ::testing::Values(
        CheckCase{"a clean file", "@Titre\r\nUn\r\nDeux\r\n", {}},
        // Today's editors: UTF-8, line feeds alone, typographic characters
        // that read as the keys typing them.
        CheckCase{"typographic characters", "\xEF\xBB\xBF@Titre\nL’œil… « oui »\n", {}},
        CheckCase{"70 characters fit", "@T\r\n" + k70 + "\r\n", {}},
        CheckCase{
            "71 characters cover the frame",
            "@T\r\n" + k71 + "\r\n",
            {{2,
              "phrase de 71 caractères\u00a0: plus de 70, elle couvre le cadre de sa boîte quand "
              "elle s'affiche"}}},
        CheckCase{
            "a line cut at 74",
            "@T\n" + kLong + "\n",
            {{2, "79 caractères\u00a0: au-delà du 74e, « coupé » sera coupé"},
             {2,
              "phrase de 74 caractères\u00a0: plus de 70, elle couvre le cadre de sa boîte quand "
              "elle s'affiche"}}},
        // Columns count the characters as the program reads them: ’ is one, œ two.
        CheckCase{"a character that code page 437 lacks",
                  "@T\nL’œil 5 €\n",
                  {{2,
                    "« € » (U+20AC), colonne 10\u00a0: le code page 437 ne l'a pas, il s'affichera "
                    "« ? »"}}},
        // The configuration dialog's list shows 31 characters of a title.
        CheckCase{
            "a title that the list shows whole", "@Pangrammes : toutes les lettres\nUn\n", {}},
        CheckCase{"a title longer than the list shows",
                  "@Dictons de la météo et des saisons\nUn\n",
                  {{1,
                    "titre de 34 caractères\u00a0: la liste du dialogue de configuration n'en "
                    "montre que 31, "
                    "« Dictons de la météo et des sais »"}}},
        CheckCase{"a symbol of a control code, in the title",
                  "@Mes phrases ☺\nUn\n",
                  {{1,
                    "« ☺ » (U+263A), colonne 14\u00a0: le code page 437 le dessine pour un code de "
                    "commande, "
                    "il s'affichera « ? »"}}},
        // A training judges no key below the space, and Esc leaves it.
        CheckCase{"Escape and other control codes in phrases",
                  "@T\r\nFin\x1B ici\r\nA\tB\x01\r\n" + std::string(1, '\0') + "\r\n",
                  {{2,
                    "« Échap » (code 27), colonne 4\u00a0: la touche [Esc] quitte l'entraînement, "
                    "la phrase ne pourra pas être tapée"},
                   {3,
                    "code de commande 9, colonne 2\u00a0: aucune touche ne le tape pendant un "
                    "entraînement, "
                    "la phrase ne pourra pas être tapée"},
                   {3,
                    "code de commande 1, colonne 4\u00a0: aucune touche ne le tape pendant un "
                    "entraînement, "
                    "la phrase ne pourra pas être tapée"},
                   {4,
                    "code de commande 0, colonne 1\u00a0: aucune touche ne le tape pendant un "
                    "entraînement, "
                    "la phrase ne pourra pas être tapée"}}},
        // Neither keyboard gives code 127: the terminal's DEL is Backspace.
        CheckCase{"the delete code in a phrase",
                  "@T\nA\x7F"
                  "B\n",
                  {{2,
                    "code de commande 127, colonne 2\u00a0: aucune touche ne le tape pendant un "
                    "entraînement, "
                    "la phrase ne pourra pas être tapée"}}},
        CheckCase{"Escape in a UTF-8 phrase, counted in characters",
                  "@T\nÉté\x1B\n",
                  {{2,
                    "« Échap » (code 27), colonne 4\u00a0: la touche [Esc] quitte l'entraînement, "
                    "la phrase ne pourra pas être tapée"}}},
        CheckCase{"empty lines, not the last line end",
                  "Un\r\n\r\nDeux\r\n\r\n",
                  {{2, "ligne vide\u00a0: une phrase vide, à taper en pressant [Entrée]"},
                   {4, "ligne vide\u00a0: une phrase vide, à taper en pressant [Entrée]"}}},
        CheckCase{
            "duplicates, as the training keeps them",
            "Un\nDeux\nUn\n" + std::string(74, 'b') + "x\n" + std::string(74, 'b') + "y\n",
            {{3, "la même phrase qu'à la ligne 1"},
             {4, "75 caractères\u00a0: au-delà du 74e, « x » sera coupé"},
             {4,
              "phrase de 74 caractères\u00a0: plus de 70, elle couvre le cadre de sa boîte quand "
              "elle s'affiche"},
             {5, "75 caractères\u00a0: au-delà du 74e, « y » sera coupé"},
             {5,
              "phrase de 74 caractères\u00a0: plus de 70, elle couvre le cadre de sa boîte quand "
              "elle s'affiche"},
             {5, "la même phrase qu'à la ligne 4"}}}));

TEST(CheckPhraseFile, TellsTheEncodingTheTitleAndTheCount) {
  // The byte 0x82 after an x cannot be UTF-8, so the whole file is read as code page 437, where it
  // is é.
  const PhraseFileCheck cp437 =
      CheckPhraseFile(DecodePhraseFileLines("@ Proverbes \r\nUn\r\nDeux\x82\r\n"));
  EXPECT_EQ(cp437.Encoding, platform::TextEncoding::Cp437);
  // The @ and the blanks around the title are dropped.
  EXPECT_EQ(cp437.Title, "Proverbes");
  EXPECT_EQ(cp437.Phrases, 2u);
  // No @ opens this file, so its first line is a phrase; the last line counts although no line end
  // closes it.
  const PhraseFileCheck utf8 = CheckPhraseFile(DecodePhraseFileLines("Été\nHiver\nAutomne"));
  EXPECT_EQ(utf8.Encoding, platform::TextEncoding::Utf8);
  EXPECT_EQ(utf8.Title, std::nullopt);
  EXPECT_EQ(utf8.Phrases, 3u);
}

TEST(CheckPhraseFile, AFileWithoutAPhraseToTypeIsTold) {
  // An empty file, a title alone, and a title with two empty lines: an empty phrase does not count
  // as something to type.
  for (const std::string bytes : {"", "@Titre seul\r\n", "@Titre\r\n\r\n\r\n"}) {
    EXPECT_TRUE(CheckPhraseFile(DecodePhraseFileLines(bytes)).NothingToType) << bytes;
  }
}

// The copy reads back as the same lines, now in code page 437 with CR LF.
TEST(Cp437Copy, HoldsTheLinesAsTheProgramReadsThem) {
  const std::string utf8 = "\xEF\xBB\xBF@Été\nL’œil € voit\n\n" + kLong + "\n";
  const std::string copy = Cp437Copy(DecodePhraseFileLines(utf8));
  // The byte order mark is gone, œ has become two letters, € a question mark, and the empty line
  // stays. The long line is copied whole, all 79 characters: the cut at 74 belongs to the reading
  // of phrases, not to the copy.
  EXPECT_EQ(copy, "@\x90t\x82\r\nL'oeil ? voit\r\n\r\n" + std::string(74, 'a') + "coup\x82\r\n");
  // This decoder gives the phrases already cut to their capacity; read that way, source and copy
  // must agree.
  const PhraseFileContent original = DecodePhraseFile(utf8);
  const PhraseFileContent again = DecodePhraseFile(copy);
  EXPECT_EQ(again.Title->View(), original.Title->View());
  // Ends the test if the counts differ, since the loop indexes both lists with one counter.
  ASSERT_EQ(again.Phrases.size(), original.Phrases.size());
  for (std::size_t i = 0; i < again.Phrases.size(); ++i)
    EXPECT_EQ(again.Phrases[i].View(), original.Phrases[i].View());
  // The encoding is told from the bytes: 0x90 followed by t is not UTF-8.
  EXPECT_EQ(DecodePhraseFileLines(copy).Encoding, platform::TextEncoding::Cp437);
}

// Keeps the exit status apart from what was written to out and to err, so that a test can look at
// the three separately.
CommandRun Verify(const std::vector<fs::path>& files) {
  return CallCommand(
      [&](std::ostream& out, std::ostream& err) { return VerifyPhraseFiles(files, out, err); });
}

CommandRun Convert(const fs::path& source, const fs::path& copy) {
  return CallCommand([&](std::ostream& out, std::ostream& err) {
    return ConvertPhraseFile(source, copy, out, err);
  });
}

TEST(VerifyPhraseFiles, ReportsEveryFileAndSaysWhetherThereIsAnythingToTell) {
  const TempDir dir;
  WriteBytes(dir.Path() / "BON.PLX", "@Bon\r\nUn\r\n");
  WriteBytes(dir.Path() / "VIDE.PLX", "@Vide\r\n");
  const CommandRun clean = Verify({dir.Path() / "BON.PLX"});
  EXPECT_EQ(clean.Status, kCheckClean);
  EXPECT_EQ(clean.Out, (dir.Path() / "BON.PLX").string() +
                           "\n  encodage\u00a0: code page 437\n  titre\u00a0: « Bon »\n  "
                           "phrases\u00a0: 1\n  rien à signaler\n");
  // One status stands for the whole run: BON.PLX is clean, yet the file without a phrase decides.
  const CommandRun empty = Verify({dir.Path() / "VIDE.PLX", dir.Path() / "BON.PLX"});
  EXPECT_EQ(empty.Status, kCheckFindings);
  EXPECT_NE(empty.Out.find("aucune phrase à taper\u00a0: un entraînement refusera ce fichier"),
            std::string::npos);
  // A file that cannot be read goes to err and sets the status, but does not stop the run: BON.PLX
  // is still reported on out.
  const CommandRun missing = Verify({dir.Path() / "ABSENT.PLX", dir.Path() / "BON.PLX"});
  EXPECT_EQ(missing.Status, kCheckFailed);
  EXPECT_NE(missing.Err.find("impossible de lire le fichier « " +
                             (dir.Path() / "ABSENT.PLX").string() + " »"),
            std::string::npos);
  EXPECT_NE(missing.Out.find("BON.PLX"), std::string::npos);
}

// The report names, line by line among the findings, each character read
// through the table of equivalences once, and what the pupil types for it;
// that alone is nothing to tell.
TEST(VerifyPhraseFiles, NamesLineByLineTheCharactersReadThroughTheTable) {
  const TempDir dir;
  WriteBytes(dir.Path() / "U.PLX", "@Œuvres\nL’œil et l’oreille\n" + kLong + "\nÀ demain\u00A0!\n");
  const CommandRun run = Verify({dir.Path() / "U.PLX"});
  EXPECT_EQ(run.Status, kCheckFindings);
  EXPECT_EQ(
      run.Out,
      (dir.Path() / "U.PLX").string() +
          "\n  encodage\u00a0: UTF-8\n  titre\u00a0: « OEuvres »\n  phrases\u00a0: 3\n"
          "  ligne 1\u00a0: lu par la table d'équivalences\u00a0: « Œ » (U+0152) comme « OE »\n"
          "  ligne 2\u00a0: lu par la table d'équivalences\u00a0: « ’ » (U+2019) comme « ' », "
          "« œ » (U+0153) comme « oe »\n"
          "  ligne 3\u00a0: 79 caractères\u00a0: au-delà du 74e, « coupé » sera coupé\n"
          "  ligne 3\u00a0: phrase de 74 caractères\u00a0: plus de 70, elle couvre le cadre de sa "
          "boîte "
          "quand elle s'affiche\n"
          "  ligne 4\u00a0: lu par la table d'équivalences\u00a0: « À » (U+00C0) comme « A », "
          "« \u00A0 » (U+00A0) comme «   »\n");
  WriteBytes(dir.Path() / "V.PLX", "L’œil\n");
  const CommandRun table_only = Verify({dir.Path() / "V.PLX"});
  EXPECT_EQ(table_only.Status, kCheckClean);
  EXPECT_NE(table_only.Out.find("  ligne 1\u00a0: lu par la table"), std::string::npos)
      << table_only.Out;
  EXPECT_NE(table_only.Out.find("  rien à signaler\n"), std::string::npos) << table_only.Out;
}

TEST(VerifyPhraseFiles, TheShippedFilesHaveNothingToTell) {
  std::vector<fs::path> shipped;
  // Takes whatever lies in the folder, so a phrase file added there is held to the same rule
  // without a change here.
  for (const auto& entry : fs::directory_iterator(PALIMEX_DATA_DIR))
    shipped.push_back(entry.path());
  // With an empty folder the test would check no file at all.
  ASSERT_FALSE(shipped.empty());
  const CommandRun run = Verify(shipped);
  EXPECT_EQ(run.Status, kCheckClean) << run.Out;
}

TEST(ConvertPhraseFile, WritesANewFileAndNeverReplacesOne) {
  const TempDir dir;
  WriteBytes(dir.Path() / "U.PLX", "@Été\nUn €\n");
  const CommandRun run = Convert(dir.Path() / "U.PLX", dir.Path() / "C.PLX");
  // € has no code in the page, so the status tells of a finding, but the copy is written all the
  // same, with ? in its place.
  EXPECT_EQ(run.Status, kCheckFindings);
  EXPECT_EQ(ReadBytes(dir.Path() / "C.PLX"), "@\x90t\x82\r\nUn ?\r\n");
  EXPECT_NE(run.Out.find("ligne 2\u00a0: « € » (U+20AC), colonne 4"), std::string::npos) << run.Out;

  WriteBytes(dir.Path() / "MIEN.PLX", "à garder");
  // The target already holds other bytes: the call must fail, and the file is read again below to
  // see that they are unchanged.
  const CommandRun again = Convert(dir.Path() / "U.PLX", dir.Path() / "MIEN.PLX");
  EXPECT_EQ(again.Status, kCheckFailed);
  EXPECT_NE(again.Err.find("ce fichier existe déjà, il n'est jamais remplacé"), std::string::npos)
      << again.Err;
  EXPECT_EQ(ReadBytes(dir.Path() / "MIEN.PLX"), "à garder");
}

// A folder without write bits takes no new file, as the program sees it.
TEST(ConvertPhraseFile, AReadOnlyFolderTakesNoCopy) {
  if (OnWindows())
    GTEST_SKIP() << "Windows keeps its rights in access control lists, which Wine does not enforce";
  const TempDir dir;
  const TempDir target;
  WriteBytes(dir.Path() / "U.PLX", "Un\n");
  // Kept so that the rights can be put back right after the call, before the checks.
  const fs::perms writable = fs::status(target.Path()).permissions();
  // Reading and searching stay allowed, so that only the missing write bit stops the copy and
  // fs::exists can still look inside.
  fs::permissions(target.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const CommandRun run = Convert(dir.Path() / "U.PLX", target.Path() / "C.PLX");
  fs::permissions(target.Path(), writable);
  EXPECT_EQ(run.Status, kCheckFailed);
  EXPECT_FALSE(fs::exists(target.Path() / "C.PLX"));
}

}  // namespace
}  // namespace exercise
