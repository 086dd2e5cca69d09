/*
 * Checks how trainings are removed from a journal: by pupil, by date or by both, and what is kept,
 * copied and said. The fixture writes five entries that differ in PC, date and pupil; a test fills
 * a ForgetChoice, runs the command through Forget at a fixed time, then compares the messages and
 * the file left behind. Other tests write damaged lines, fill the disk or take the journal away.
 * The last one goes below the command and calls the journal functions directly, with several
 * processes appending while the parent rewrites the file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/DosNames.h"
#include "report/Forgetting.h"
#include "results/Journal.h"
#include "results/ResultsExport.h"
#include "support/Commands.h"
#include "support/FullDisk.h"
#include "support/Journals.h"
#include "support/Processes.h"
#include "support/Scenario.h"

namespace report {
namespace {

using palimex::testing::CallCommand;
using palimex::testing::CommandRun;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// Gives every entry the same figures, so that entries differ by start, PC and grade alone and a
// comparison tells which one was kept. Without a grade the entry names no pupil.
results::JournalEntry Training(std::string start, std::string host,
                               std::optional<results::JournalGrade> grade = {}) {
  results::JournalEntry entry;
  entry.Start = std::move(start);
  entry.Host = std::move(host);
  entry.Keystrokes = 10;
  entry.Letters = 10;
  entry.SuccessRate = 100;
  entry.Grade = std::move(grade);
  entry.Characters = {{"a", 10, 0, {}}};
  return entry;
}

// The June entries fall before 1 September 2026, the day that the tests by date use, and the
// October ones after it.
const results::JournalEntry kMarieInJune =
    Training("2026-06-20T10:00:00+02:00", "pc1", results::JournalGrade{14, "5E3", "DUPONT Marie"});
const results::JournalEntry kMarieInOctober =
    Training("2026-10-02T10:00:00+02:00", "pc2", results::JournalGrade{12, "5E3", "DUPONT Marie"});
const results::JournalEntry kPaulInJune =
    Training("2026-06-21T09:00:00+02:00", "pc1", results::JournalGrade{9, "5E3", "MARTIN Paul"});
// With no class or name to match, these two can go by date but never by pupil.
const results::JournalEntry kUngradedInJune = Training("2026-06-22T09:00:00+02:00", "pc3");
const results::JournalEntry kUngradedInOctober = Training("2026-10-05T09:00:00+02:00", "pc3");

std::vector<results::JournalEntry> Entries(const std::filesystem::path& file) {
  return palimex::testing::JournalEntries(ReadBytes(file));
}

// 3 January 2027 at 10:15:00, which names the copies of what was forgotten.
const std::tm kNow = [] {
  std::tm now{};
  // Years count from 1900 and months from 0, so 127 and 0 mean January 2027. The seconds stay 0
  // from the initialisation above.
  now.tm_year = 127;
  now.tm_mon = 0;
  now.tm_mday = 3;
  now.tm_hour = 10;
  now.tm_min = 15;
  return now;
}();

// Passing kNow instead of the clock makes the name of the copy predictable.
CommandRun Forget(const std::filesystem::path& dir, const ForgetChoice& choice) {
  return CallCommand([&](std::ostream& out, std::ostream& err) {
    return ForgetTrainings(dir, choice, kNow, out, err);
  });
}

class ForgettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string lines;
    // This order matters: the tests expect the kept entries, and the lines in the copy, in the
    // same order as here.
    for (const auto* entry :
         {&kMarieInJune, &kPaulInJune, &kUngradedInJune, &kMarieInOctober, &kUngradedInOctober}) {
      lines += results::JournalLine(*entry);
    }
    WriteBytes(Journal(), lines);
  }
  std::filesystem::path Journal() const { return dir_.Path() / "PALIMEX.JNL"; }
  TempDir dir_;
};

TEST_F(ForgettingTest, APupilsTrainingsGoByClassAndNameWhateverTheCase) {
  ForgetChoice choice;
  // The journal has 5E3 and DUPONT Marie: the match must ignore case and the space before the
  // name.
  choice.ClassName = "5e3";
  choice.PupilName = " dupont marie";
  const CommandRun run = Forget(dir_.Path(), choice);
  EXPECT_EQ(run.Status, results::kCommandDone) << run.Err;
  EXPECT_EQ(run.Out, "2 entraînements oubliés, 3 gardés dans « " + Journal().string() +
                         " ».\nLes lignes oubliées sont gardées dans « "
                         "PALIMEX-20270103-101500.JNL », à côté du journal (à effacer quand elles "
                         "ne servent plus).\n");
  EXPECT_EQ(Entries(Journal()), (std::vector{kPaulInJune, kUngradedInJune, kUngradedInOctober}));
  // The copy holds the removed lines byte for byte, the June one first.
  EXPECT_EQ(ReadBytes(dir_.Path() / "PALIMEX-20270103-101500.JNL"),
            results::JournalLine(kMarieInJune) + results::JournalLine(kMarieInOctober));
}

// --essai says what would go and changes nothing; --sans-copie keeps no
// copy; a choice that matches nothing, or takes everything, is said so.
TEST_F(ForgettingTest, ATrialChangesNothingAndEveryOutcomeIsSaid) {
  const std::string before = ReadBytes(Journal());
  struct Case {
    std::optional<std::string> Pupil;
    std::optional<Date> Before;
    bool DryRun;
    std::string Said;
  };
  // The second case is no trial, yet it must write nothing either, because no entry matches.
  const std::vector<Case> cases = {
      {"DUPONT Marie", std::nullopt, true,
       "Essai\u00a0: 2 entraînements seraient oubliés, 3 gardés"},
      {"DURAND Léa", std::nullopt, false, "Aucun entraînement ne correspond"},
      {std::nullopt, Date{2027, 1, 1}, true, "Tous les entraînements du journal seraient oubliés."},
  };
  for (const Case& c : cases) {
    ForgetChoice choice;
    // A pupil is chosen by class and name together, so the class is set along with the name.
    if (c.Pupil) {
      choice.ClassName = "5E3";
      choice.PupilName = c.Pupil;
    }
    choice.Before = c.Before;
    choice.DryRun = c.DryRun;
    const CommandRun run = Forget(dir_.Path(), choice);
    EXPECT_EQ(run.Status, results::kCommandDone) << run.Err;
    EXPECT_NE(run.Out.find(c.Said), std::string::npos) << run.Out;
    EXPECT_EQ(ReadBytes(Journal()), before) << c.Said;
    // The journal is the one file in the directory, which shows that no copy was made.
    EXPECT_EQ(platform::ListDirectory(dir_.Path()).size(), 1u) << c.Said;
  }
  ForgetChoice everything;
  everything.Before = Date{2027, 1, 1};
  everything.KeepCopy = false;
  const CommandRun run = Forget(dir_.Path(), everything);
  EXPECT_NE(run.Out.find("Tous les entraînements du journal sont oubliés\u00a0: il est vide."),
            std::string::npos)
      << run.Out;
  // The journal remains as an empty file; it is not deleted.
  EXPECT_EQ(ReadBytes(Journal()), "");
  EXPECT_EQ(platform::ListDirectory(dir_.Path()).size(), 1u);  // no copy
}

// A pupil's line goes whatever else it holds: numbers out of range, NaN,
// integers past 64 bits make it no entry, but it names the pupil. A whole
// last line without its line end is a line.
TEST_F(ForgettingTest, APupilsLinesGoWhateverElseTheyHold) {
  std::string lines;
  for (const char* odd : {"1e999", "NaN", "123456789012345678901234567890"}) {
    std::string line = results::JournalLine(kMarieInJune);
    // The key with its quotes and colon is 10 characters long, so this is where the value starts.
    // The replacement below runs up to the next comma.
    const std::size_t seconds = line.find("\"seconds\":") + 10;
    line.replace(seconds, line.find(',', seconds) - seconds, odd);
    lines += line;
  }
  const std::string paul = results::JournalLine(kPaulInJune);
  // The second line of Paul lacks its line end but is otherwise whole, so it counts as kept.
  WriteBytes(Journal(), lines + paul + paul.substr(0, paul.size() - 1));
  ForgetChoice choice;
  choice.ClassName = "5E3";
  choice.PupilName = "DUPONT Marie";
  const CommandRun run = Forget(dir_.Path(), choice);
  EXPECT_NE(run.Out.find("3 entraînements oubliés, 2 gardés"), std::string::npos) << run.Out;
  // The rewrite gives the last line its end back, so that a later append starts on a line of its
  // own.
  EXPECT_EQ(ReadBytes(Journal()), paul + paul);
}

TEST_F(ForgettingTest, EveryTrainingBeforeADayGoes) {
  ForgetChoice choice;
  // With no pupil chosen the date decides alone, and the ungraded June training goes too.
  choice.Before = Date{2026, 9, 1};
  EXPECT_EQ(Forget(dir_.Path(), choice).Status, results::kCommandDone);
  EXPECT_EQ(Entries(Journal()), (std::vector{kMarieInOctober, kUngradedInOctober}));
}

TEST_F(ForgettingTest, APupilAndADayTogetherTakeThatPupilsEarlierTrainings) {
  ForgetChoice choice;
  choice.ClassName = "5E3";
  choice.PupilName = "DUPONT Marie";
  // Both conditions must hold: Paul's June entry fails on the name and Marie's October entry on
  // the date, so one entry goes.
  choice.Before = Date{2026, 9, 1};
  EXPECT_EQ(Forget(dir_.Path(), choice).Status, results::kCommandDone);
  EXPECT_EQ(Entries(Journal()),
            (std::vector{kPaulInJune, kUngradedInJune, kMarieInOctober, kUngradedInOctober}));
}

// Lines that are no entry stay as they stand; a last line that a stopped PC
// left cut short goes with the rewrite. A journal with nothing to forget is
// not written at all.
TEST_F(ForgettingTest, UnreadableLinesStayAndALineCutShortGoes) {
  const std::string marie = results::JournalLine(kMarieInJune);
  const std::string paul = results::JournalLine(kPaulInJune);
  // Four pieces: a line to forget, a line that is no entry, a line to keep, and the first 40
  // characters of another with no line end.
  WriteBytes(Journal(), marie + "pas une ligne du journal\n" + paul + paul.substr(0, 40));
  ForgetChoice choice;
  choice.ClassName = "5E3";
  choice.PupilName = "DUPONT Marie";
  const CommandRun run = Forget(dir_.Path(), choice);
  EXPECT_EQ(run.Status, results::kCommandDone);
  EXPECT_NE(
      run.Out.find("1 ligne illisible, qui n'est pas un entraînement, est gardée telle quelle."),
      std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("incomplète"), std::string::npos) << run.Out;
  EXPECT_EQ(ReadBytes(Journal()), "pas une ligne du journal\n" + paul);

  const auto before = std::filesystem::last_write_time(Journal());
  const CommandRun nothing = Forget(dir_.Path(), choice);
  // Position 0 means that the message opens the output.
  EXPECT_EQ(nothing.Out.find("Aucun entraînement ne correspond"), 0u) << nothing.Out;
  EXPECT_EQ(std::filesystem::last_write_time(Journal()), before);
}

TEST_F(ForgettingTest, OnAFullDiskTheJournalStaysWhole) {
  const std::string kept = ReadBytes(Journal());
  ForgetChoice choice;
  choice.Before = Date{2026, 9, 1};
  CommandRun run;
  {
    // The object lives for this one call, so its scope has ended when the journal is read again
    // below.
    const palimex::testing::FullDisk full;
    run = Forget(dir_.Path(), choice);
  }
  EXPECT_EQ(run.Status, results::kCommandFailed);
  EXPECT_NE(run.Err.find("il n'a pas changé"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadBytes(Journal()), kept);
}

TEST_F(ForgettingTest, AMissingJournalIsSaid) {
  std::filesystem::remove(Journal());
  ForgetChoice choice;
  choice.Before = Date{2026, 9, 1};
  const CommandRun run = Forget(dir_.Path(), choice);
  // A missing journal is a failure, unlike a choice that matches nothing, which ends with
  // kCommandDone.
  EXPECT_EQ(run.Status, results::kCommandFailed);
  EXPECT_NE(run.Err.find("est introuvable"), std::string::npos);
}

// Trainings end on ten PCs while the journal is written anew again and
// again, each time without the line of a PC that left: not one line of the
// ten is lost.
TEST(ForgetInJournal, LinesAppendedMeanwhileAreNeverLost) {
  constexpr int kWriters = 10;
  constexpr int kLinesEach = 40;
  const TempDir dir;
  std::string gone;
  for (int i = 0; i < 20; ++i)
    gone += results::JournalLine(Training("2026-06-01T08:00:00+02:00", "gone"));
  WriteBytes(dir.Path() / "PALIMEX.JNL", gone);
  std::vector<pid_t> children;
  // A fatal assertion inside the helper returns from the helper alone; this macro makes it stop
  // the test as well.
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ForkWorkers(
      kWriters,
      [&](int writer) {
        bool ok = true;
        for (int i = 0; i < kLinesEach; ++i) {
          results::JournalEntry entry =
              Training("2026-10-01T08:00:00+02:00", "pc" + std::to_string(writer));
          // The PC and this number, 0 to 39, form a pair that no other line has, so a lost or
          // doubled line can be told.
          entry.Seconds = i;
          results::ConsoleLockWait wait(std::cerr, "occupé");
          // Once an append fails, ok stays false and the worker appends nothing more; the result
          // is returned for the parent to check.
          ok = ok &&
               results::AppendToJournal(dir.Path(), entry, wait) == results::AppendOutcome::Written;
        }
        return ok;
      },
      children));
  // Each round first appends a line to be forgotten, so there is something to remove even when the
  // round before took all the others.
  for (int round = 0; round < 20; ++round) {
    results::ConsoleLockWait wait(std::cerr, "occupé");
    ASSERT_EQ(
        results::AppendToJournal(dir.Path(), Training("2026-06-01T08:00:00+02:00", "gone"), wait),
        results::AppendOutcome::Written);
    results::ForgetCounts counts;
    const auto from_gone = [](const results::JournalEntry& entry) { return entry.Host == "gone"; };
    const results::ForgetWay way{false, false, kNow};
    ASSERT_EQ(results::ForgetInJournal(dir.Path(), "PALIMEX.JNL", from_gone, way, wait, counts),
              results::ForgetOutcome::Forgotten);
    EXPECT_GE(counts.Removed, 1u);
  }
  // The workers must have ended before the journal is read, or lines still to come would seem
  // lost.
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ExpectEachEndedWell(children));
  std::set<std::pair<std::string, std::int64_t>> seen;
  for (const results::JournalEntry& entry : Entries(dir.Path() / "PALIMEX.JNL")) {
    EXPECT_NE(entry.Host, "gone");
    // The insertion fails for a pair already seen, which catches a line that a rewrite doubled.
    EXPECT_TRUE(seen.insert({entry.Host, entry.Seconds}).second);
  }
  // 10 writers with 40 lines each make 400 distinct pairs; a smaller set means lost lines.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kLinesEach));
}

}  // namespace
}  // namespace report
