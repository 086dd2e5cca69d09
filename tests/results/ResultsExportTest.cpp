/*
 * Checks the export of Palimex results files to CSV and JSON, and the merging of several such
 * files into the one of a folder. Each test writes raw record bytes into temporary folders, runs a
 * command with its output and error streams captured, then compares the status, the text and the
 * bytes left on disk. The statuses fall in three groups: done, damaged (the usable records were
 * still taken) and failed (nothing was exported or added). Formatting is also checked without
 * files, on entries handed directly to the writer. The last tests fill the disk part way and
 * repeat the command once there is room.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/machine/Cp437.h"
#include "results/ResultsExport.h"
#include "support/Commands.h"
#include "support/FullDisk.h"
#include "support/Scenario.h"
#include "support/System.h"

namespace results {
namespace {

namespace fs = std::filesystem;
using namespace platform::literals;
using palimex::testing::CallCommand;
using palimex::testing::CommandRun;
using palimex::testing::OnWindows;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;
using palimex::testing::WriteReadOnlyFile;

// The CSV's header line, after its byte-order mark.
constexpr std::string_view kHeader = "\xEF\xBB\xBF\"Classe\";\"Nom\";\"Note\";\"Exercice\"\r\n";

// Returns the bytes of one record as they stand in a results file, so a whole file is made by
// joining such strings. The code is narrowed to a byte without a range check, which lets a test
// build a record that the commands must refuse, such as code 42.
std::string Record(std::string_view name, std::string_view class_name, int code) {
  ResultRecord record;
  record.Name = name;
  record.ClassName = class_name;
  record.ResultCode = static_cast<std::uint8_t>(code);
  const RecordBytes bytes = EncodeRecord(record);
  return {bytes.begin(), bytes.end()};
}

// Four pupils in the order they finished, two of them in a speed training.
std::string Room() {
  // The code carries both the exercise and the grade. Codes 20 and 7 come out as typing grades 20
  // and 7, while the speed codes are shifted by 21: 36 gives 15 and 41 gives 20. The accented
  // names are converted with _cp because records hold code page 437, not UTF-8.
  return Record("MARTIN Paul", "6A", 20) + Record("ÉMERY Chloé"_cp, "3A", 36) +
         Record("CHâTEAU Agnès"_cp, "3A", 7) + Record("NUñEZ José"_cp, "B", 41);
}

// Runs the export with both streams captured, so that a test can check the rows and the messages
// to the teacher separately.
CommandRun Export(const fs::path& file, ExportFormat format = ExportFormat::Csv) {
  return CallCommand(
      [&](std::ostream& out, std::ostream& err) { return ExportResults(file, format, out, err); });
}

// The sources are passed on in the order given, which decides the order of the appended records.
CommandRun Merge(const fs::path& dir, const std::vector<fs::path>& sources) {
  return CallCommand(
      [&](std::ostream& out, std::ostream& err) { return MergeResults(dir, sources, out, err); });
}

// Formats entries without a results file, a lock or a sort in between, so the tests of quoting and
// escaping see only what the writer does.
std::string Written(const std::vector<ResultEntry>& entries, ExportFormat format) {
  std::ostringstream out;
  WriteResults(entries, format, out);
  return out.str();
}

TEST(ExportResults, CsvForAFrenchSpreadsheetInTheTeacherModulesOrder) {
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.RES", Room());
  const CommandRun run = Export(dir.Path() / "PALIMEX.RES");
  EXPECT_EQ(run.Status, kCommandDone);
  EXPECT_EQ(run.Err, "");
  // The rows are sorted by class and then by name, not in the order of the file. In class 3A,
  // CHâTEAU comes before ÉMERY because the code of É lies above those of the plain letters, and
  // class B follows 6A because digits come before letters. The text has changed from code page 437
  // to UTF-8.
  EXPECT_EQ(run.Out, std::string(kHeader) +
                         "\"3A\";\"CHâTEAU Agnès\";7;\"Frappe\"\r\n"
                         "\"3A\";\"ÉMERY Chloé\";15;\"Vitesse\"\r\n"
                         "\"6A\";\"MARTIN Paul\";20;\"Frappe\"\r\n"
                         "\"B\";\"NUñEZ José\";20;\"Vitesse\"\r\n");
}

TEST(ExportResults, JsonOfTheSameFourFieldsTheGradeANumber) {
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.RES", Room());
  // Same rows and same order as the CSV. The last object has no comma after it, and the grade
  // stands without quotes.
  EXPECT_EQ(Export(dir.Path() / "PALIMEX.RES", ExportFormat::Json).Out,
            "[\n"
            "  {\"Classe\":\"3A\",\"Nom\":\"CHâTEAU Agnès\",\"Note\":7,\"Exercice\":\"Frappe\"},\n"
            "  {\"Classe\":\"3A\",\"Nom\":\"ÉMERY Chloé\",\"Note\":15,\"Exercice\":\"Vitesse\"},\n"
            "  {\"Classe\":\"6A\",\"Nom\":\"MARTIN Paul\",\"Note\":20,\"Exercice\":\"Frappe\"},\n"
            "  {\"Classe\":\"B\",\"Nom\":\"NUñEZ José\",\"Note\":20,\"Exercice\":\"Vitesse\"}\n"
            "]\n");
}

// A PC that stopped in the middle of an append on a shared folder leaves a
// record cut short: the teacher is told, and gets every whole one.
TEST(ExportResults, ATornLastRecordIsToldAndTheWholeRecordsExported) {
  const TempDir dir;
  // The second record keeps 20 of its 38 bytes, the two figures that the message must quote.
  WriteBytes(dir.Path() / "PALIMEX.RES",
             Record("MARTIN Paul", "6A", 20) + Record("DUPONT Marie", "6A", 12).substr(0, 20));
  const CommandRun run = Export(dir.Path() / "PALIMEX.RES");
  // Damaged is not failed: the rows that could be read are in the output, and the status tells a
  // caller that some were left out.
  EXPECT_EQ(run.Status, kCommandDamaged);
  EXPECT_NE(run.Out.find("\"6A\";\"MARTIN Paul\";20;\"Frappe\"\r\n"), std::string::npos);
  EXPECT_EQ(run.Out.find("DUPONT"), std::string::npos);
  EXPECT_NE(run.Err.find("est incomplet (20 octets sur 38)"), std::string::npos) << run.Err;
}

// Zeros where records should be (a hole of a sparse file, a crash before
// the data reached the disk) are damage that no program wrote: told, and
// left out of the export as of a merge, as a torn record is.
TEST(ExportResults, RecordsOfZerosOnlyAreToldAsDamageAndLeftOut) {
  const TempDir dir;
  const std::string zeros(3 * kRecordSize, '\0');
  // The zeros stand between two good records, so a reader that stopped at the first empty record
  // would lose DUPONT Marie. Three records are left out and two kept, the counts given in the
  // message.
  WriteBytes(dir.Path() / "PALIMEX.RES",
             Record("MARTIN Paul", "6A", 20) + zeros + Record("DUPONT Marie", "6A", 12));
  const CommandRun run = Export(dir.Path() / "PALIMEX.RES");
  EXPECT_EQ(run.Status, kCommandDamaged);
  EXPECT_EQ(
      run.Out,
      std::string(kHeader) +
          "\"6A\";\"DUPONT Marie\";12;\"Frappe\"\r\n\"6A\";\"MARTIN Paul\";20;\"Frappe\"\r\n");
  EXPECT_NE(run.Err.find("est endommagé\u00a0: 3 résultats ne sont faits que de zéros, ce qu'aucun "
                         "programme n'écrit\u00a0; "
                         "ils sont laissés de côté, les 2 autres sont pris en compte."),
            std::string::npos)
      << run.Err;

  const TempDir room;
  // Here the zeros come first, and the merged file must hold only the good record, with no gap
  // where they were.
  WriteBytes(dir.Path() / "TROUS.RES", zeros + Record("MARTIN Paul", "6A", 20));
  const CommandRun merge = Merge(room.Path(), {dir.Path() / "TROUS.RES"});
  EXPECT_EQ(merge.Status, kCommandDamaged);
  EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"), Record("MARTIN Paul", "6A", 20));
}

// The damage told in French for one result and for none as for several.
TEST(ExportResults, TheDamageIsToldInTheSingularForOneAndNone) {
  const std::string zeros(kRecordSize, '\0');
  const std::string paul = Record("MARTIN Paul", "6A", 20);
  // The first two cases are whole records of zeros, with one good record beside them and then
  // none. The last two are a record cut after 10 bytes, again with one whole record and then none.
  // Each text is only the part of the message that changes with the number, so it is searched for
  // rather than compared whole.
  const struct {
    std::string Bytes;
    std::string_view Told;
  } kCases[] = {
      {paul + zeros,
       "1 résultat n'est fait que de zéros, ce qu'aucun programme n'écrit\u00a0; il est laissé de "
       "côté, l'autre est pris en compte."},
      {zeros + zeros,
       "2 résultats ne sont faits que de zéros, ce qu'aucun programme n'écrit\u00a0; ils sont "
       "laissés de côté, aucun autre n'est pris en compte."},
      {paul + paul.substr(0, 10),
       "il est laissé de côté, le seul résultat entier est pris en compte."},
      {paul.substr(0, 10), "il est laissé de côté, aucun résultat entier n'est pris en compte."},
  };
  for (const auto& c : kCases) {
    const TempDir dir;
    WriteBytes(dir.Path() / "PALIMEX.RES", c.Bytes);
    const CommandRun run = Export(dir.Path() / "PALIMEX.RES");
    EXPECT_EQ(run.Status, kCommandDamaged);
    EXPECT_NE(run.Err.find(c.Told), std::string::npos) << run.Err;
  }
}

// A file of zeros alone, as big as a sparse file makes it at no cost, is
// read a block at a time and exports nothing.
TEST(ExportResults, AFileOfZerosAloneExportsNoRow) {
  const TempDir dir;
  const fs::path file = dir.Path() / "PALIMEX.RES";
  WriteBytes(file, "");
  // Growing an empty file fills it with zeros: 10,000 records of 38 bytes make 380,000 bytes, an
  // exact number of records, so only the zeros are reported and no torn end.
  fs::resize_file(file, 10'000 * kRecordSize);
  const CommandRun run = Export(file);
  EXPECT_EQ(run.Status, kCommandDamaged);
  // The header is still written when no row follows, so the output remains a valid CSV.
  EXPECT_EQ(run.Out, kHeader);
  EXPECT_NE(run.Err.find("10000 résultats ne sont faits que de zéros"), std::string::npos)
      << run.Err;
}

TEST(ExportResults, AFileThatCannotBeExportedExportsNothing) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "DOSSIER.RES");
  // The bad record is the second one. Since the output must stay empty, the whole file has to be
  // checked before the first row, or even the header, is written.
  WriteBytes(dir.Path() / "CODE.RES",
             Record("MARTIN Paul", "6A", 20) + Record("DUPONT Marie", "6A", 42));
  // Only the first byte is changed and the length stays that of one record, so the file must be
  // refused for its content and not for its size.
  WriteBytes(dir.Path() / "NOM.RES", Record("MARTIN Paul", "6A", 20).replace(0, 1, 1, '\x21'));
  WriteBytes(dir.Path() / "notes.csv", "Classe;Nom;Note;Exercice\r\n6A;MARTIN Paul;20;Frappe\r\n");
  const struct {
    std::string File;
    std::string Said;
  } cases[] = {
      {"ABSENT.RES",
       "le fichier « " + (dir.Path() / "ABSENT.RES").string() + " » est introuvable."},
      {"DOSSIER.RES", "impossible de lire le fichier"},
      {"CODE.RES", "n'est pas un fichier de résultats de Palimex."},
      {"NOM.RES", "n'est pas un fichier de résultats de Palimex."},
      {"notes.csv", "n'est pas un fichier de résultats de Palimex."},
  };
  // The absent file and the folder have messages of their own, while the three files with wrong
  // content share one. In all five cases not even the CSV header may appear.
  for (const auto& c : cases) {
    const CommandRun run = Export(dir.Path() / c.File);
    EXPECT_EQ(run.Status, kCommandFailed) << c.File;
    EXPECT_EQ(run.Out, "") << c.File;
    EXPECT_NE(run.Err.find(c.Said), std::string::npos) << c.File << ": " << run.Err;
  }
}

// An emptied file, and a copy kept on a read-only disk, are results files.
TEST(ExportResults, AnEmptiedFileAndAReadOnlyCopyAreExported) {
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.RES", "");
  WriteReadOnlyFile(dir.Path() / "PALIMEX-20261223-101500.RES", Record("MARTIN Paul", "6A", 20));
  EXPECT_EQ(Export(dir.Path() / "PALIMEX.RES").Out, kHeader);
  // With no entry the JSON is an empty array on one line, without the line breaks that surround
  // the rows otherwise.
  EXPECT_EQ(Export(dir.Path() / "PALIMEX.RES", ExportFormat::Json).Out, "[]\n");
  const CommandRun copy = Export(dir.Path() / "PALIMEX-20261223-101500.RES");
  EXPECT_EQ(copy.Status, kCommandDone);
  EXPECT_NE(copy.Out.find("\"6A\";\"MARTIN Paul\";20;\"Frappe\""), std::string::npos);
}

// Every text field is quoted, and a quote inside it is doubled. A field that begins with =, +, -
// or @ gets an apostrophe in front, so that a spreadsheet shows it instead of computing it. The
// rule applies to each field separately: class +1 becomes '+1 just as the name does. Trailing
// blanks and an empty class are kept as they are.
TEST(WriteResults, CsvQuotesEveryTextAndKeepsFormulasAsText) {
  const struct {
    std::string_view Name;
    std::string_view ClassName;
    std::string_view Row;
  } cases[] = {
      {"DUPONT Marie", "5E3", "\"5E3\";\"DUPONT Marie\";0;\"Frappe\""},
      {"DUPONT; Marie", "4E2", "\"4E2\";\"DUPONT; Marie\";0;\"Frappe\""},
      {"DE \"LA\" TOUR", "1", "\"1\";\"DE \"\"LA\"\" TOUR\";0;\"Frappe\""},
      {"=HYPERLINK(1)", "6A", "\"6A\";\"'=HYPERLINK(1)\";0;\"Frappe\""},
      {"+33 Marie", "+1", "\"'+1\";\"'+33 Marie\";0;\"Frappe\""},
      {"-1 Marie", "6A", "\"6A\";\"'-1 Marie\";0;\"Frappe\""},
      {"@SUM Marie", "6A", "\"6A\";\"'@SUM Marie\";0;\"Frappe\""},
      {"=A;B", "6A", "\"6A\";\"'=A;B\";0;\"Frappe\""},
      {"DUPONT ", "", "\"\";\"DUPONT \";0;\"Frappe\""},
  };
  for (const auto& c : cases) {
    // Grade and kind are left at their defaults, which is why each expected row ends in 0 and
    // Frappe.
    ResultEntry entry;
    entry.Name = c.Name;
    entry.ClassName = c.ClassName;
    EXPECT_EQ(Written({entry}, ExportFormat::Csv),
              std::string(kHeader) + std::string(c.Row) + "\r\n")
        << c.Name;
  }
}

TEST(WriteResults, JsonEscapesQuotesAndBackslashesAndShowsCodeZeroAsABlank) {
  ResultEntry entry;
  // The length is given because the text holds a zero byte: a view built from the pointer alone
  // would end after the C. The seven characters are A, a quote, B, a backslash, C, the zero and D.
  entry.Name = std::string_view("A\"B\\C\0D", 7);
  entry.ClassName = "6A";
  entry.Kind = SpeedKind;
  EXPECT_EQ(Written({entry}, ExportFormat::Json),
            "[\n  {\"Classe\":\"6A\",\"Nom\":\"A\\\"B\\\\C "
            "D\",\"Note\":0,\"Exercice\":\"Vitesse\"}\n]\n");
}

// The export takes the program's reader's lock: while a PC holds the
// writer's lock to append, it waits, and then reads the record whole.
TEST(ExportResults, WaitsForAPcThatIsAppendingAndReadsItsRecordWhole) {
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.RES", Record("MARTIN Paul", "6A", 20));
  platform::RecordFile writer(kRecordSize);
  ASSERT_TRUE(writer.Open(dir.Path(), "PALIMEX.RES"));
  // The lock must be held before the export starts, otherwise the export could finish before the
  // second record is written.
  ASSERT_EQ(writer.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  // The async policy gives the export its own thread at once. A deferred call would not run until
  // get(), and wait_for would then report deferred instead of timeout.
  auto exported =
      std::async(std::launch::async, [&] { return Export(dir.Path() / "PALIMEX.RES"); });
  EXPECT_EQ(exported.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  const std::string record = Record("DUPONT Marie", "6A", 12);
  // Records are counted from 0, so position 1 is right after the one already in the file.
  ASSERT_TRUE(writer.Seek(1));
  ASSERT_TRUE(writer.Write(record));
  // Closing gives up the writer's lock, which lets the waiting export go on. It must come before
  // get(), which would otherwise wait for an export that is itself waiting for this lock.
  ASSERT_TRUE(writer.Close());
  const CommandRun run = exported.get();
  EXPECT_EQ(run.Status, kCommandDone);
  EXPECT_NE(run.Out.find("\"6A\";\"DUPONT Marie\";12;\"Frappe\""), std::string::npos) << run.Out;
}

TEST(MergeResults, AppendsEverySourceInOrderToTheFileThatTheProgramUses) {
  const TempDir room;
  const TempDir key;
  // The existing file has its name in lower case, and the merge must find it and append to it
  // rather than create a second one in capitals.
  WriteBytes(room.Path() / "palimex.res", Record("MARTIN Paul", "6A", 20));
  WriteBytes(key.Path() / "SALLE12.RES", Record("ÉMERY Chloé"_cp, "3A", 36));
  WriteBytes(key.Path() / "SALLE14.RES",
             Record("NUñEZ José"_cp, "B", 41) + Record("CHâTEAU Agnès"_cp, "3A", 7));
  const CommandRun run =
      Merge(room.Path(), {key.Path() / "SALLE12.RES", key.Path() / "SALLE14.RES"});
  EXPECT_EQ(run.Status, kCommandDone) << run.Err;
  // The records are copied byte for byte behind those already there, source after source. Sorting
  // belongs to the export, so the merged file keeps the order of arrival.
  EXPECT_EQ(ReadBytes(room.Path() / "palimex.res"), Record("MARTIN Paul", "6A", 20) +
                                                        ReadBytes(key.Path() / "SALLE12.RES") +
                                                        ReadBytes(key.Path() / "SALLE14.RES"));
  EXPECT_NE(run.Out.find("3 résultats ajoutés à"), std::string::npos) << run.Out;
  // No second file of another case (Windows has but one name for both).
  if (!OnWindows()) {
    EXPECT_FALSE(fs::exists(room.Path() / "PALIMEX.RES"));
  }
}

// By a second path, a link or a hard link, a file given again is the same
// file: its records go in once.
TEST(MergeResults, AFileGivenTwiceByAnyPathIsMergedOnce) {
  if (OnWindows())
    GTEST_SKIP() << "on Windows links, FIFOs and devices need rights that pupils lack";
  const TempDir room;
  const TempDir key;
  const fs::path salle = key.Path() / "SALLE12.RES";
  WriteBytes(salle, Record("ÉMERY Chloé"_cp, "3A", 36));
  WriteBytes(key.Path() / "SALLE14.RES", Record("NUñEZ José"_cp, "B", 41));
  fs::create_symlink(salle, key.Path() / "lien.res");
  fs::create_hard_link(salle, key.Path() / "copie.res");
  // Six paths lead to only two files. SALLE12.RES comes in by its plain path, through a dot
  // folder, by both links and by its plain path again, so a comparison of path texts would not be
  // enough. Its record goes in where it is first named, ahead of that of SALLE14.RES.
  const CommandRun run =
      Merge(room.Path(), {salle, key.Path() / "." / "SALLE12.RES", key.Path() / "SALLE14.RES",
                          key.Path() / "lien.res", key.Path() / "copie.res", salle});
  EXPECT_EQ(run.Status, kCommandDone) << run.Err;
  EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"),
            ReadBytes(salle) + ReadBytes(key.Path() / "SALLE14.RES"));
  EXPECT_NE(run.Out.find("2 résultats ajoutés à"), std::string::npos) << run.Out;
  EXPECT_NE(run.Err.find("lien.res » est le même fichier que « " + salle.string() +
                         " »\u00a0: il n'est ajouté qu'une fois."),
            std::string::npos)
      << run.Err;
}

TEST(MergeResults, MakesTheFileWhenThereIsNoneAndTakesATornSourcesWholeRecords) {
  const TempDir room;
  const TempDir key;
  // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
  // A, B and C are such digits. The tail is therefore four bytes, the number quoted in the
  // message.
  WriteBytes(key.Path() / "SALLE12.RES", Record("MARTIN Paul", "6A", 20) +
                                             "\x05"
                                             "ABC");
  const CommandRun run = Merge(room.Path(), {key.Path() / "SALLE12.RES"});
  EXPECT_EQ(run.Status, kCommandDamaged);
  EXPECT_NE(run.Err.find("incomplet (4 octets sur 38)"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"), Record("MARTIN Paul", "6A", 20));
}

TEST(MergeResults, NothingIsAddedWhenOneSourceCannotBeUsed) {
  const TempDir room;
  const TempDir key;
  const std::string kept = Record("MARTIN Paul", "6A", 20);
  WriteBytes(room.Path() / "PALIMEX.RES", kept);
  WriteBytes(key.Path() / "SALLE12.RES", Record("ÉMERY Chloé"_cp, "3A", 36));
  WriteBytes(key.Path() / "notes.csv", "Classe;Nom;Note;Exercice\r\n6A;MARTIN Paul;20;Frappe\r\n");
  const struct {
    fs::path Source;
    std::string Said;
  } cases[] = {
      {key.Path() / "ABSENT.RES", "est introuvable."},
      {key.Path() / "notes.csv", "n'est pas un fichier de résultats de Palimex."},
      {room.Path() / "." / "PALIMEX.RES", "est le fichier de résultats du dossier lui-même"},
  };
  for (const auto& c : cases) {
    // The good source comes first and the bad one second. The folder's file must not change, so a
    // merge that appended each source as soon as it was read would fail here.
    const CommandRun run = Merge(room.Path(), {key.Path() / "SALLE12.RES", c.Source});
    EXPECT_EQ(run.Status, kCommandFailed) << c.Source;
    EXPECT_NE(run.Err.find(c.Said), std::string::npos) << c.Source << ": " << run.Err;
    EXPECT_NE(run.Err.find("rien n'a été ajouté"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"), kept) << c.Source;
  }
}

// A folder without write bits takes no new file, as the program sees it.
TEST(MergeResults, AReadOnlyFolderIsToldAndLeftAsItWas) {
  if (OnWindows())
    GTEST_SKIP() << "Windows keeps its rights in access control lists, which Wine does not enforce";
  const TempDir room;
  const TempDir key;
  WriteBytes(key.Path() / "SALLE12.RES", Record("MARTIN Paul", "6A", 20));
  const fs::perms writable = fs::status(room.Path()).permissions();
  // Read and execute still let the command enter the folder and see that there is no results file,
  // but it cannot create one.
  fs::permissions(room.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const CommandRun run = Merge(room.Path(), {key.Path() / "SALLE12.RES"});
  // Put back straight after the run and before the checks, so that the folder is writable again
  // whatever they find.
  fs::permissions(room.Path(), writable);
  EXPECT_EQ(run.Status, kCommandFailed);
  EXPECT_NE(run.Err.find("impossible d'ouvrir ou de créer"), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(room.Path() / "PALIMEX.RES"));
}

// Only the error stream is passed on, since the rows go to the output file. The captured output of
// such a run therefore stays empty and the tests read the file instead.
CommandRun ExportToFile(const fs::path& file, const fs::path& output) {
  return CallCommand([&](std::ostream&, std::ostream& err) {
    return ExportResultsToFile(file, ExportFormat::Csv, output, err);
  });
}

// An export into a file touches it only once the results are read, and
// leaves nothing that looks whole when it cannot finish.
TEST(ExportResultsToFile, WritesItsFileOnlyWhenItCanExportItWhole) {
  if (!palimex::testing::FullDisk::Possible())
    GTEST_SKIP() << "no full disk can be made on this system";
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.RES", Room());
  const fs::path output = dir.Path() / "notes.csv";
  WriteBytes(output, "l'export d'hier");
  // A source that is missing must be noticed before the output is touched: yesterday's export has
  // to survive.
  CommandRun run = ExportToFile(dir.Path() / "ABSENT.RES", output);
  EXPECT_EQ(run.Status, kCommandFailed);
  EXPECT_NE(run.Err.find("introuvable"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(output), "l'export d'hier");

  WriteReadOnlyFile(dir.Path() / "garde.csv", "à garder");
  run = ExportToFile(dir.Path() / "PALIMEX.RES", dir.Path() / "garde.csv");
  EXPECT_EQ(run.Status, kCommandFailed);
  EXPECT_NE(run.Err.find("impossible de créer"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(dir.Path() / "garde.csv"), "à garder");

  {
    // Room for the 37 bytes of the header and 10 more, so the export breaks off in its first row,
    // after some of it could already have been written. The block ends the shortage before the
    // files are checked and the export is run again.
    const palimex::testing::FullDisk nearly_full(kHeader.size() + 10);
    run = ExportToFile(dir.Path() / "PALIMEX.RES", output);
  }
  EXPECT_EQ(run.Status, kCommandFailed);
  EXPECT_NE(run.Err.find("impossible d'écrire l'export"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(output), "l'export d'hier");            // the old file stays whole
  // The three are PALIMEX.RES, notes.csv and garde.csv; a fourth would be a partial export left
  // behind.
  EXPECT_EQ(platform::ListDirectory(dir.Path()).size(), 3u);  // and no new one is left

  run = ExportToFile(dir.Path() / "PALIMEX.RES", output);
  EXPECT_EQ(run.Status, kCommandDone) << run.Err;
  // The file must hold the same bytes as the export to a stream, byte-order mark and line ends
  // included.
  EXPECT_EQ(ReadBytes(output), Export(dir.Path() / "PALIMEX.RES").Out);
}

// The disk fills up in the middle of the merge: nothing of it stays, so
// that the same merge, once there is room, adds every record exactly once.
TEST(MergeResults, ADiskThatFillsUpMidwayKeepsNothingOfTheMerge) {
  if (!palimex::testing::FullDisk::Possible())
    GTEST_SKIP() << "no full disk can be made on this system";
  const TempDir room;
  const TempDir key;
  const std::string kept = Record("MARTIN Paul", "6A", 20);
  WriteBytes(room.Path() / "PALIMEX.RES", kept);
  std::string many;
  // The remainder keeps the codes within 0 to 41. Code 42 would get the source refused as no
  // results file, and the merge would never reach the full disk.
  for (int i = 0; i < 300; ++i) many += Record("ÉLÈVE " + std::to_string(i), "3A", i % 42);
  WriteBytes(key.Path() / "SALLE12.RES", many);
  CommandRun run;
  {
    // With 38-byte records this is 38 + 4370 + 22 = 4430 bytes, not a multiple of 38, so the limit
    // falls inside a record. The merge has to take back the whole records it added as well as the
    // torn one.
    const palimex::testing::FullDisk nearly_full(kRecordSize + 115 * kRecordSize + 22);
    run = Merge(room.Path(), {key.Path() / "SALLE12.RES"});
  }
  EXPECT_EQ(run.Status, kCommandFailed);
  EXPECT_NE(run.Err.find("rien n'a été ajouté"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"), kept);

  run = Merge(room.Path(), {key.Path() / "SALLE12.RES"});
  EXPECT_EQ(run.Status, kCommandDone) << run.Err;
  // The second run adds all 300 records after the one that was kept. Anything left from the failed
  // run would show here as a duplicate or a shift.
  EXPECT_EQ(ReadBytes(room.Path() / "PALIMEX.RES"), kept + many);
}

}  // namespace
}  // namespace results
