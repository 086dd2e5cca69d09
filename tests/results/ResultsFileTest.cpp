#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "platform/host/ReplaceFile.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "results/DatedCopy.h"
#include "results/ResultsFile.h"
#include "support/FullDisk.h"
#include "support/Processes.h"
#include "support/Scenario.h"
#include "support/ToolkitFixture.h"
#include "teacher/ResultsBoxes.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace results {
namespace {

using namespace platform::literals;
using palimex::testing::ReadBytes;
using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;
using palimex::testing::WithProgram;
using palimex::testing::WriteBytes;
using teacher::AppendResult;
using teacher::EraseResults;
using teacher::LoadResults;
using teacher::MakeRecord;

// A record as the file holds it: texts padded with zeros.
std::string Record(std::string_view name, std::string_view class_name, int code) {
  // Builds the 38 bytes by hand, so the layout is checked without the program's own encoder. Byte
  // 0 is the name's length, 1 to 32 the name, 33 the class's length, 34 to 36 the class and 37 the
  // result code. Texts longer than 32 and 3 would run into the next field.
  std::string bytes(kRecordSize, '\0');
  bytes[0] = static_cast<char>(name.size());
  bytes.replace(1, name.size(), name);
  bytes[33] = static_cast<char>(class_name.size());
  bytes.replace(34, class_name.size(), class_name);
  bytes[37] = static_cast<char>(code);
  return bytes;
}

// A wait for a lock held elsewhere as the companions wait, telling the
// test's log.
ConsoleLockWait LogWait() {
  return ConsoleLockWait(std::cerr, "occupé");
}

// Each test gets a new fixture object, and so an empty folder of its own. The program's functions
// find the file through tk_.WorkingDirectory, so it has to be set before any of them is called.
class ResultsFileTest : public palimex::testing::ToolkitTest {
 protected:
  void SetUp() override { tk_.WorkingDirectory = dir_.Path(); }
  std::filesystem::path File() const { return dir_.Path() / "PALIMEX.RES"; }
  TempDir dir_;
};

TEST_F(ResultsFileTest, AppendsRecordsByteForByte) {
  AppendResult(tk_, "  dupont ", "mARIE", "3e b", 15, SpeedKind);
  // The name is trimmed and its case changed, and the class is cut to three characters, which
  // leaves the space in `3E `. A speed grade is stored 21 higher: 15 becomes 36.
  EXPECT_EQ(ReadBytes(File()), Record("DUPONT Marie", "3E ", 36));
  AppendResult(tk_, "Martin", "paul", "6a", 20, TypingKind);
  EXPECT_EQ(ReadBytes(File()), Record("DUPONT Marie", "3E ", 36) + Record("MARTIN Paul", "6A", 20));
}

// The first three members are what a pupil types, in UTF-8. The last two are what the record must
// hold, in code page 437.
struct NameCase {
  std::string Name, FirstName, ClassName, StoredName, StoredClass;
};

TEST(MakeRecord, AppliesTheCaseAndLengthRules) {
  // In the third case 25 letters, a space and 6 of the 10 letters of the first name fill the 32
  // characters. A blank first name still leaves the separating space. Accented letters keep their
  // case, so é stays small before LODIE. A class of spaces only becomes empty, though the space in
  // `3E ` is kept.
  const NameCase cases[] = {
      {"  dupont ", "mARIE", "3e b", "DUPONT Marie", "3E "},
      {"dupont", "   ", "5c", "DUPONT ", "5C"},
      {std::string(25, 'n'), std::string(10, 'p'), "4",
       std::string(25, 'N') + " P" + std::string(5, 'p'), "4"},
      {"élodie", "éric", "cm2", std::string("éLODIE éric"_cp), "CM2"},
      {"x", "y", "   ", "X Y", ""},
  };
  for (const NameCase& c : cases) {
    const ResultRecord record =
        MakeRecord(platform::Utf8ToCp437(c.Name), platform::Utf8ToCp437(c.FirstName), c.ClassName,
                   7, TypingKind);
    EXPECT_EQ(record.Name.View(), c.StoredName) << c.Name;
    EXPECT_EQ(record.ClassName.View(), c.StoredClass) << c.Name;
  }
}

TEST(DecodeEntry, SplitsTheResultCode) {
  // 36 is above 20, so it is a speed result, and 36 - 21 gives 15. The 20 below is the highest
  // code that still means a typing grade.
  const ResultEntry speed = DecodeEntry(DecodeRecord(Record("A B", "3A", 36).data()));
  EXPECT_EQ(speed.Grade, 15);
  EXPECT_EQ(speed.Kind, SpeedKind);
  const ResultEntry typing = DecodeEntry(DecodeRecord(Record("A B", "3A", 20).data()));
  EXPECT_EQ(typing.Grade, 20);
  EXPECT_EQ(typing.Kind, TypingKind);
}

TEST_F(ResultsFileTest, FileAnswersToItsNameInAnyCase) {
  // The file exists under a lower-case name only. Appending has to use it, because a second file
  // in capitals would split the results in two.
  WriteBytes(dir_.Path() / "palimex.res", "");
  AppendResult(tk_, "a", "b", "c", 1, TypingKind);
  EXPECT_EQ(ReadBytes(dir_.Path() / "palimex.res"), Record("A B", "C", 1));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ResultsFileTest, MissingFileIsCreatedWithOneRecord) {
  AppendResult(tk_, "a", "b", "c", 1, TypingKind);
  EXPECT_EQ(std::filesystem::file_size(File()), kRecordSize);
}

TEST_F(ResultsFileTest, PartialRecordIsOverwritten) {
  const std::string whole = Record("DUPONT Marie", "3E ", 36);
  // After one whole record come 12 stray bytes. The next record must start at byte 38, not at byte
  // 50, or every later record would be out of step.
  WriteBytes(File(), whole + std::string(12, 'x'));
  AppendResult(tk_, "martin", "paul", "6a", 20, TypingKind);
  // The new record covers the 12 bytes completely, so the file is exactly 76 bytes long.
  EXPECT_EQ(ReadBytes(File()), whole + Record("MARTIN Paul", "6A", 20));

  const std::optional<ResultList> list = LoadResults(tk_);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count, 2);
}

TEST_F(ResultsFileTest, LoadSortsByClassThenName) {
  // Each record has a grade of its own, which identifies it after sorting. Class 3A comes before
  // 3AB, since the shorter class counts as padded with a space, and within 3A the name decides:
  // BOB (4), then ZOE (2).
  WriteBytes(File(), Record("ZOE A", "3AB", 1) + Record("ZOE A", "3A", 2) +
                         Record("ALAIN B", "B", 3) + Record("BOB C", "3A", 4) +
                         Record("ANNE D", "6", 5));
  const std::optional<ResultList> list = LoadResults(tk_);
  ASSERT_TRUE(list);
  std::vector<int> grades;
  for (const ResultEntry& entry : list->Entries) grades.push_back(entry.Grade);
  EXPECT_EQ(grades, (std::vector<int>{4, 2, 1, 5, 3}));
}

TEST_F(ResultsFileTest, ProgressShowsOnTheStatusRow) {
  std::string bytes;
  // The names run backwards from Z to J, so there is something to exchange. With 17 records the
  // sort's gaps are 8, 4, 2 and 1, and the last of the four steps shows 100 %.
  for (int i = 0; i < 17; ++i) bytes += Record(std::string(1, static_cast<char>('Z' - i)), "1", i);
  WriteBytes(File(), bytes);
  ASSERT_TRUE(LoadResults(tk_));
  // The last progress text stays on row 25 after the load; nothing here removes it.
  EXPECT_EQ(Cells(1, 25, 16), " En cours: 100 %");
  EXPECT_EQ(AttrAt(1, 25), 0x3F);
}

TEST_F(ResultsFileTest, EraseKeepsAnEmptyFileThatLoadReportsAsEmpty) {
  WriteBytes(File(), Record("A B", "1", 1));
  // Erasing cuts the file to no bytes instead of deleting it, and the next record then goes in at
  // the start.
  EraseResults(tk_);
  ASSERT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(std::filesystem::file_size(File()), 0u);
  AppendResult(tk_, "c", "d", "2", 2, TypingKind);
  EXPECT_EQ(ReadBytes(File()), Record("C D", "2", 2));
}

// Loading with nothing to show, and appending to a read-only file, as the
// user sees them: the message box, and a file left as it was.
TEST(ResultsFileMessages, NoWholeRecordIsReportedLikeAMissingFile) {
  // The two cases are no file at all and one of 37 bytes, a byte short of a record. Both must give
  // the same box.
  for (const std::optional<std::string>& content :
       {std::optional<std::string>{}, std::optional(std::string(37, 'x'))}) {
    const TempDir dir;
    if (content) WriteBytes(dir.Path() / "PALIMEX.RES", *content);
    bool failed = false;
    const ScenarioResult result = RunScenario(
        R"(
        wait 0.2
        screen
        key Enter
        wait 0.2
    )",
        dir.Path(),
        WithProgram([&](program::Program& program) { failed = !LoadResults(program); }));
    EXPECT_TRUE(failed);
    EXPECT_EQ(result.Count("exit"), 1u);
    EXPECT_NE(result.Get("screen").Lines[10].find("Impossible d'ouvrir le fichier de résultats"),
              std::string::npos)
        << result.Output;
  }
}

TEST(ResultsFileMessages, ReadOnlyFileIsNeverEmptiedAndOffersRetry) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  palimex::testing::WriteReadOnlyFile(file, kept);
  // The first screen shows the box, `r` tries again and fails the same way, and `a` gives up. Two
  // screens with the same text show that a retry does not slip through.
  const ScenarioResult result =
      RunScenario(R"(
          wait 0.2
          screen
          key "r"
          wait 0.3
          screen
          key "a"
          wait 0.2
      )",
                  dir.Path(), WithProgram([](program::Program& program) {
                    AppendResult(program, "martin", "paul", "6a", 20, TypingKind);
                  }));
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  for (std::size_t shown = 0; shown < 2; ++shown) {
    EXPECT_TRUE(
        result.Get("screen", shown).Shows("Impossible d'enregistrer les résultats sur disque."));
  }
  EXPECT_EQ(ReadBytes(file), kept);
}

// The disk fills up in the middle of the record: the file keeps what it
// held, without a torn tail, and the pupil is told that the grade is lost.
TEST(ResultsFileMessages, ARecordThatTheDiskCutsShortLeavesTheFileAsItWas) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  WriteBytes(file, kept);
  ScenarioResult result;
  {
    // The limit is 38 + 20 = 58 bytes, while two records need 76, so the disk takes only 20 bytes
    // of the new one. The block ends the limit before the file is compared.
    const palimex::testing::FullDisk nearly_full(kRecordSize + 20);
    result = RunScenario(R"(
        wait 0.2
        screen
        key Enter
        wait 0.2
    )",
                         dir.Path(), WithProgram([](program::Program& program) {
                           AppendResult(program, "martin", "paul", "6a", 20, TypingKind);
                         }));
  }
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  EXPECT_TRUE(result.Get("screen").Shows("Erreur générale en écriture.")) << result.Output;
  // The 20 bytes already written have to be taken off again, or the file would end in a torn
  // record.
  EXPECT_EQ(ReadBytes(file), kept);
}

// Another PC holds the lock and never lets it go (a crashed share, a hung
// client): two seconds of real time without a word (the program's clock
// stands still meanwhile), then the pupil is told and may give up, and the
// grade is then not recorded.
TEST(ResultsFileMessages, ALockHeldElsewhereForEverIsToldAfterTwoSecondsAndCanBeGivenUp) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  WriteBytes(file, kept);
  platform::RecordFile other_pc(kRecordSize);
  ASSERT_TRUE(other_pc.Open(dir.Path(), "PALIMEX.RES"));
  ASSERT_EQ(other_pc.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  const auto start = std::chrono::steady_clock::now();
  const ScenarioResult result =
      RunScenario(R"(
          wait 0.5
          screen
          wait 30
          screen
          key "a"
          wait 0.3
          screen
      )",
                  dir.Path(), WithProgram([](program::Program& program) {
                    ui::ShowStatus(program, " Avant"_cp);
                    AppendResult(program, "martin", "paul", "6a", 20, TypingKind);
                    ui::ShowStatus(program, " Après"_cp);
                    for (;;) ui::TickClock(program);
                  }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(result.Get("screen", 0).Time, "09:00:00.50");
  for (std::size_t shown : {0u, 1u}) {
    const palimex::testing::Block& box = result.Get("screen", shown);
    EXPECT_TRUE(box.Shows("Le fichier de résultats est occupé sur un autre ordinateur."))
        << result.Output;
    EXPECT_TRUE(box.Shows("la note ne sera pas enregistrée."));
  }
  EXPECT_TRUE(result.Get("screen", 2).Shows(" Après")) << result.Output;
  EXPECT_EQ(ReadBytes(file), kept);
}

// A read-only file cannot be opened for reading and writing: the teacher is
// told that there is nothing to show, and erasing it offers to retry.
TEST(ResultsFileMessages, ReadOnlyFileIsNeitherLoadedNorErased) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  palimex::testing::WriteReadOnlyFile(file, kept);
  bool failed = false;
  // The first box belongs to LoadResults and Enter closes it. The next two belong to EraseResults,
  // before and after the retry, and `a` gives up.
  const ScenarioResult result = RunScenario(R"(
      wait 0.2
      screen
      key Enter
      wait 0.2
      screen
      key "r"
      wait 0.3
      screen
      key "a"
      wait 0.2
  )",
                                            dir.Path(), WithProgram([&](program::Program& program) {
                                              failed = !LoadResults(program);
                                              EraseResults(program);
                                            }));
  EXPECT_TRUE(failed);
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  EXPECT_TRUE(result.Get("screen", 0).Shows("Impossible d'ouvrir le fichier de résultats"));
  for (std::size_t shown = 1; shown < 3; ++shown) {
    EXPECT_TRUE(result.Get("screen", shown).Shows("Impossible d'effacer le fichier de résultats."));
  }
  EXPECT_EQ(ReadBytes(file), kept);
}

// The list counts in 16 bits: a larger file shows its first 65,535 records,
// and the teacher is told so.
TEST(ResultsFileMessages, MoreRecordsThanTheListHoldsAreToldAndTheFirstShown) {
  const TempDir dir;
  std::string bytes;
  // The two records past the limit are named LATE, which would sort before PUPIL in the same
  // class. They would be in the list if the cut were made after sorting.
  for (int i = 0; i < 65'537; ++i) bytes += Record(i < 65'535 ? "PUPIL" : "LATE", "1", i % 21);
  WriteBytes(dir.Path() / "PALIMEX.RES", bytes);
  std::optional<ResultList> loaded;
  const ScenarioResult result = RunScenario(
      R"(
      wait 0.2
      screen
      key Enter
      wait 0.2
  )",
      dir.Path(), WithProgram([&](program::Program& program) { loaded = LoadResults(program); }));
  ASSERT_TRUE(loaded);
  const ResultList& list = *loaded;
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  const palimex::testing::Block& screen = result.Get("screen");
  // The message gives the number of records in the file, 65,537, not the number that was kept.
  EXPECT_TRUE(screen.Shows("Le fichier de résultats contient 65537 résultats, plus que"))
      << result.Output;
  EXPECT_TRUE(screen.Shows("premiers enregistrés sont affichés et imprimés."));
  EXPECT_EQ(list.Count, 65'535);
  EXPECT_TRUE(std::none_of(list.Entries.begin(), list.Entries.end(),
                           [](const ResultEntry& entry) { return entry.Name.View() == "LATE"; }));
}

// The copies that emptying left in `dir`, by host name, with their bytes.
std::map<std::string, std::string> DatedCopies(const std::filesystem::path& dir) {
  std::map<std::string, std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // The prefix with its hyphen leaves out PALIMEX.RES itself. The map sorts by name, so the
    // result does not depend on the order in which the folder is listed.
    const std::string name = entry.path().filename().string();
    if (name.starts_with("PALIMEX-")) copies[name] = ReadBytes(entry.path());
  }
  return copies;
}

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11. The
// weekday and the day of the year stay zero.
std::tm Moment(int year, int month, int day, int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  return when;
}

TEST(DatedCopyName, NamesTheMomentAndCountsCopiesOfTheSameSecond) {
  // Month, day and time are padded to two digits, which keeps the copies' names in the order of
  // time. A count given as second argument is put after the seconds.
  EXPECT_EQ(DatedCopyName(Moment(2026, 12, 23, 10, 15, 0)), "PALIMEX-20261223-101500.RES");
  EXPECT_EQ(DatedCopyName(Moment(2027, 1, 5, 8, 4, 9), 2), "PALIMEX-20270105-080409-2.RES");
}

TEST(EmptyResultsFile, KeepsTheWholeRecordsInADatedCopyFirst) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string two = Record("DUPONT Marie", "3E ", 36) + Record("MARTIN Paul", "6A", 20);
  // The 12 bytes after the two records are a torn tail. The copy must hold the 76 bytes before
  // them and nothing of the tail.
  WriteBytes(file, two + std::string(12, 'x'));
  const std::tm when = Moment(2026, 12, 23, 10, 15, 0);
  ConsoleLockWait wait = LogWait();
  ASSERT_EQ(EmptyResultsFile(dir.Path(), when, wait), EmptyOutcome::Emptied);
  EXPECT_EQ(ReadBytes(file), "");
  using Copies = std::map<std::string, std::string>;
  EXPECT_EQ(DatedCopies(dir.Path()), (Copies{{"PALIMEX-20261223-101500.RES", two}}));

  // Emptied again within the same second: a second copy, the first untouched.
  const std::string late = Record("LEGRAND Luc", "5B", 12);
  // The moment passed in is the same as before, so the plain name is already taken and the copy
  // has to get -2 instead of replacing the first.
  WriteBytes(file, late);
  ASSERT_EQ(EmptyResultsFile(dir.Path(), when, wait), EmptyOutcome::Emptied);
  EXPECT_EQ(DatedCopies(dir.Path()), (Copies{{"PALIMEX-20261223-101500.RES", two},
                                             {"PALIMEX-20261223-101500-2.RES", late}}));

  // An empty file has nothing to keep.
  ASSERT_EQ(EmptyResultsFile(dir.Path(), Moment(2026, 12, 23, 10, 16, 0), wait),
            EmptyOutcome::Emptied);
  // The moment is a minute later, so a needless copy would have a new name and raise the count to
  // three.
  EXPECT_EQ(DatedCopies(dir.Path()).size(), 2u);
}

TEST(EmptyResultsFile, OnAFullDiskNothingIsEmptiedAndNoCopyLeft) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  WriteBytes(file, kept);
  {
    ConsoleLockWait wait = LogWait();
    const palimex::testing::FullDisk full;
    // The copy is made before the file is emptied, so its failure must stop everything while the
    // results are still there.
    EXPECT_EQ(EmptyResultsFile(dir.Path(), Moment(2026, 12, 23, 10, 15, 0), wait),
              EmptyOutcome::CopyFailed);
  }
  EXPECT_EQ(ReadBytes(file), kept);
  EXPECT_TRUE(DatedCopies(dir.Path()).empty());
}

// Emptying a large file killed while its copy is being written, at moments
// from the copy's first byte on: a dated copy, when there is one, holds every
// record, and whatever else is left is a temporary file that the start-up's
// clean-up removes once it is a minute old.
TEST(EmptyResultsFile, AKilledEmptyingLeavesNoPartialCopy) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  std::string records;
  // 300,000 records are 11.4 million bytes, so that the copy takes long enough to be interrupted
  // at different points.
  for (int i = 0; i < 300'000; ++i) records += Record("ELEVE", "3A", i % 21);
  for (const int delay_us : {0, 200, 1'000, 3'000, 10'000}) {
    SCOPED_TRACE("killed " + std::to_string(delay_us) + " µs after the copy appeared");
    WriteBytes(file, records);
    const pid_t eraser = ::fork();
    ASSERT_GE(eraser, 0);
    // The child leaves through _exit, so it never goes on into the rest of the test or the test
    // runner.
    if (eraser == 0) {
      ConsoleLockWait wait = LogWait();
      const EmptyOutcome outcome =
          EmptyResultsFile(dir.Path(), Moment(2026, 12, 23, 10, 15, 0), wait);
      ::_exit(outcome == EmptyOutcome::Emptied ? 0 : 1);
    }
    // Waits until the folder holds a second entry beside the results file, the first trace of the
    // copy. That works only if every round starts with no other file there.
    while (std::distance(std::filesystem::directory_iterator(dir.Path()), {}) < 2) {
    }
    ::usleep(delay_us);
    ::kill(eraser, SIGKILL);
    ::waitpid(eraser, nullptr, 0);
    for (const auto& [name, bytes] : DatedCopies(dir.Path())) {
      // A file under a dated name must be complete, however early the kill came. It is then
      // removed so that the next round can use the same moment again.
      EXPECT_EQ(bytes.size(), records.size()) << name;
      std::filesystem::remove(dir.Path() / name);
    }
    const std::string kept = ReadBytes(file);
    // The file is either not yet touched or fully emptied; anything between would mean records cut
    // away.
    EXPECT_TRUE(kept.empty() || kept == records);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      // The clean-up spares files younger than a minute, so all are set back two minutes. The
      // results file is aged as well, and must be the one entry that remains.
      std::filesystem::last_write_time(
          entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    platform::RemoveStaleTemporaryFiles(dir.Path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  }
}

// Another PC appends after the viewer has read the file: the teacher never
// saw that record, and emptying must not lose it.
TEST(EraseResults, ARecordAppendedAfterTheLoadIsKeptInTheCopy) {
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  const std::string seen = Record("DUPONT Marie", "3E ", 36);
  WriteBytes(file, seen);
  std::optional<ResultList> list;
  // Load, append and erase all happen inside one run of the program, so the list it holds is
  // already out of date when it erases.
  RunScenario("wait 0.5\n", dir.Path(), WithProgram([&](program::Program& program) {
                list = LoadResults(program);
                ASSERT_TRUE(list);
                const pid_t pid = ::fork();
                ASSERT_GE(pid, 0);
                if (pid == 0) {
                  ResultRecord record = DecodeRecord(Record("MARTIN Paul", "6A", 20).data());
                  ConsoleLockWait wait = LogWait();
                  ::_exit(AppendRecordToFile(program.WorkingDirectory, record, wait) ==
                                  AppendOutcome::Written
                              ? 0
                              : 1);
                }
                int status = 0;
                // Waiting for the child fixes the order: its record is in the file before
                // EraseResults begins.
                ASSERT_EQ(::waitpid(pid, &status, 0), pid);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                EraseResults(program);
              }));
  ASSERT_TRUE(list);
  // The list still has the one record that was loaded, while the copy has two. Emptying must
  // therefore copy what the file holds now, not what was shown.
  EXPECT_EQ(list->Count, 1);
  EXPECT_EQ(ReadBytes(file), "");
  const auto copies = DatedCopies(dir.Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies.begin()->second, seen + Record("MARTIN Paul", "6A", 20));
}

// A folder without write bits, as root too: no copy can be made there, so
// the file is left as it was and the teacher is told why.
TEST(EraseResults, InAReadOnlyFolderNothingIsEmptiedAndTheBoxSaysWhy) {
  namespace fs = std::filesystem;
  const TempDir dir;
  const fs::path file = dir.Path() / "PALIMEX.RES";
  const std::string kept = Record("DUPONT Marie", "3E ", 36);
  WriteBytes(file, kept);
  const fs::perms writable = fs::status(dir.Path()).permissions();
  // Read and execute bits stay for everybody, so the file can still be found and read; only making
  // a new file in the folder is refused.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const ScenarioResult result = RunScenario(
      R"(
          wait 0.2
          screen
          key "r"
          wait 0.3
          screen
          key "a"
          wait 0.2
      )",
      dir.Path(), WithProgram([](program::Program& program) { EraseResults(program); }));
  // Gives the write bits back before the checks, since the temporary folder has to be removable
  // when the test ends.
  fs::permissions(dir.Path(), writable);
  EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
  for (std::size_t shown = 0; shown < 2; ++shown) {
    const palimex::testing::Block& screen = result.Get("screen", shown);
    EXPECT_TRUE(screen.Shows("Impossible d'effacer le fichier de résultats: sa copie"))
        << result.Output;
    EXPECT_TRUE(screen.Shows("Rien n'a été effacé."));
  }
  EXPECT_EQ(ReadBytes(file), kept);
  EXPECT_TRUE(DatedCopies(dir.Path()).empty());
}

// Twenty PCs finishing at the same moment: every record lands whole, none is
// lost or torn, and each is found exactly once.
TEST(AppendRecordToFile, ConcurrentWritersLoseNothing) {
  constexpr int kWriters = 20;
  constexpr int kRecordsEach = 200;
  const TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.RES";
  std::vector<pid_t> children;
  // A failed assertion inside the helper only returns from the helper; the macro around it makes
  // the test stop too.
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ForkWorkers(
      kWriters,
      [&](int writer) {
        bool ok = true;
        ConsoleLockWait wait = LogWait();
        for (int i = 0; i < kRecordsEach; ++i) {
          ResultRecord record;
          // Writer and number are both in the name, as in `W12 R150`, so each of the 4,000 records
          // can be recognised.
          record.Name = "W" + std::to_string(writer) + " R" + std::to_string(i);
          record.ClassName = std::to_string(writer);
          record.ResultCode = static_cast<std::uint8_t>(i % 42);
          // After a first failure nothing more is appended, and the worker reports false at its
          // end.
          ok = ok && AppendRecordToFile(dir.Path(), record, wait) == AppendOutcome::Written;
        }
        return ok;
      },
      children));
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ExpectEachEndedWell(children));
  const std::string bytes = ReadBytes(file);
  // 20 writers with 200 records of 38 bytes make 152,000 bytes. One record overwritten by another,
  // or a torn one, would change the size or the names below.
  ASSERT_EQ(bytes.size(), kWriters * kRecordsEach * kRecordSize);
  std::set<std::string> seen;
  for (const ResultEntry& entry : DecodeResults(bytes, 65535)) {
    const std::string name(entry.Name.View());
    // For `W12 R150`, stoi reads 12 and stops at the space; the second search starts after ` R`
    // and gives 150.
    const int writer = std::stoi(name.substr(1));
    const int i = std::stoi(name.substr(name.find(" R") + 2));
    EXPECT_EQ(entry.ClassName.View(), std::to_string(writer));
    // Rebuilds the stored code from grade and kind. For 150 the code is 150 % 42 = 24, decoded as
    // a speed grade of 3, and 3 + 21 is 24 again.
    EXPECT_EQ(entry.Kind == SpeedKind ? entry.Grade + 21 : entry.Grade, i % 42);
    // insert gives false for a name already seen, so a record written twice is reported by name.
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kRecordsEach));
}

}  // namespace
}  // namespace results
