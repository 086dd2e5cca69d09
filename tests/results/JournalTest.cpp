#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "results/Journal.h"
#include "support/FullDisk.h"
#include "support/Journals.h"
#include "support/Processes.h"
#include "support/Scenario.h"

namespace results {
namespace {

using palimex::testing::JournalEntries;

// The full sample: grade, speed setting and lost count are all present. Its texts hold accents,
// quotes and a backslash, so a round trip also proves the escaping.
JournalEntry SpeedEntry() {
  JournalEntry entry;
  entry.Start = "2026-12-25T10:15:03+01:00";
  entry.Host = "salle-b-07";
  entry.Login = "mdupont";
  entry.Kind = SpeedKind;
  entry.PhraseFileName = "PROVERBE.PLX";
  entry.PhraseFileTitle = "Proverbes \"choisis\" à l'été";
  entry.Seconds = 312;
  entry.Keystrokes = 1210;
  entry.Errors = 25;
  entry.Words = 230;
  entry.Letters = 1185;
  entry.SuccessRate = 97.93;
  entry.SpeedWpm = 44.23;
  entry.SpeedSetting = 2.5;
  entry.Lost = 2;
  entry.Grade = JournalGrade{14, "5E3", "DUPONT Marie"};
  entry.Characters = {
      {"é", 120, 3, {{"è", 2}, {"e", 1}}}, {"a", 300, 0, {}}, {"\"", 1, 1, {{"\\", 1}}}};
  return entry;
}

// The sparse sample: kind, speed, speed setting, lost count and grade keep their defaults, which
// are written as "frappe", 0.0 and null. b stands before a to show that the characters keep their
// order and are not sorted.
JournalEntry TypingEntry() {
  JournalEntry entry;
  entry.Start = "2026-06-30T23:59:59-04:00";
  entry.Host = "poste1";
  entry.Login = "eleve";
  entry.PhraseFileName = "ABC.PLX";
  entry.Seconds = 4;
  entry.Keystrokes = 3;
  entry.Errors = 1;
  entry.Words = 0;
  entry.Letters = 2;
  entry.SuccessRate = 66.67;
  entry.Characters = {{"b", 0, 1, {{"n", 1}}}, {"a", 2, 0, {}}};
  return entry;
}

TEST(JournalLine, WritesTheMembersInTheirOrderOnOneLine) {
  // Compared byte for byte, since the order of the members and the form of the numbers are part of
  // what is checked.
  EXPECT_EQ(
      JournalLine(TypingEntry()),
      R"({"start":"2026-06-30T23:59:59-04:00","host":"poste1","login":"eleve","kind":"frappe",)"
      R"("phrase_file":{"name":"ABC.PLX","title":""},"seconds":4,"keystrokes":3,"errors":1,"words":0,)"
      R"("letters":2,"success_rate":66.67,"speed_wpm":0.0,"speed_setting":null,"lost":null,"grade":null,)"
      R"("characters":{"b":{"right":0,"wrong":1,"typed":{"n":1}},"a":{"right":2,"wrong":0,"typed":{}}}})"
      "\n");
  const std::string speed = JournalLine(SpeedEntry());
  EXPECT_NE(speed.find(R"("kind":"vitesse")"), std::string::npos);
  EXPECT_NE(
      speed.find(
          R"("speed_setting":2.5,"lost":2,"grade":{"value":14,"class":"5E3","name":"DUPONT Marie"})"),
      std::string::npos);
  EXPECT_NE(speed.find(R"("title":"Proverbes \"choisis\" à l'été")"), std::string::npos);
  // The first newline is also the last byte: one inside the line would split the entry in two for
  // the reader.
  EXPECT_EQ(speed.find('\n'), speed.size() - 1);
}

// The reader refuses a line that is not UTF-8, so writing the name as it stands would lose the
// whole training. The stray byte becomes U+FFFD, the three bytes EF BF BD, and the rest of the
// entry survives.
TEST(JournalLine, ANameThatIsNotUtf8StillGivesALine) {
  JournalEntry entry = TypingEntry();
  entry.Host = "poste\xE9";
  const std::string line = JournalLine(entry);
  // ParseJournalLine takes the line without its newline.
  const std::optional<JournalEntry> read = ParseJournalLine(line.substr(0, line.size() - 1));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Host, "poste\xEF\xBF\xBD");
}

TEST(JournalReader, ReadsBackWhatWasWritten) {
  const std::vector<JournalEntry> entries =
      JournalEntries(JournalLine(SpeedEntry()) + JournalLine(TypingEntry()));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], SpeedEntry());
  EXPECT_EQ(entries[1], TypingEntry());
}

TEST(JournalReader, ReadsMembersInAnyOrderAndLeavesUnknownOnesAside) {
  // Unknown members stand both at the top, version, and inside phrase_file, size. The speed is
  // written 12 rather than 12.0 and must be read all the same.
  const std::string line =
      R"({"characters":{},"grade":null,"lost":null,"speed_setting":null,"speed_wpm":12,"success_rate":100,)"
      R"("letters":5,"words":1,"errors":0,"keystrokes":5,"seconds":30,"phrase_file":{"title":"T","name":"A.PLX",)"
      R"("size":3},"kind":"frappe","login":"l","host":"h","start":"2026-01-05T08:00:00+01:00","version":[2,{}]})"
      "\n";
  const std::vector<JournalEntry> entries = JournalEntries(line);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].SpeedWpm, 12);
  EXPECT_EQ(entries[0].PhraseFileName, "A.PLX");
  EXPECT_EQ(entries[0].PhraseFileTitle, "T");
  EXPECT_EQ(entries[0].Start, "2026-01-05T08:00:00+01:00");
}

// Each of these lines stands between two good ones: both good ones are read
// and the bad one is counted as skipped.
TEST(JournalReader, SkipsLinesThatAreNoEntry) {
  const std::string good = JournalLine(TypingEntry());
  // Each case that starts from body closes the object itself, so its one fault is the only thing
  // wrong with the line.
  const std::string body = good.substr(0, good.size() - 2);  // without "}\n"
  const std::vector<std::string> bad = {
      "",
      "not json",
      "{}",
      "[1,2]",
      body + "}} trailing",
      body + "}{\"a\":1}",
      body.substr(0, body.find(",\"host\"")) + "}",                       // members missing
      std::string(body).replace(body.find("frappe"), 6, "dictee") + "}",  // no such kind
      std::string(body).replace(body.find("\"seconds\":4"), 11, "\"seconds\":\"4\"") + "}",
      std::string(body).replace(body.find("\"seconds\":4"), 11, "\"seconds\":4.5") + "}",
      std::string(body).replace(body.find("\"n\":1"), 5, "\"n\":null") + "}",
      std::string(body).replace(body.find("\"right\":2,"), 10, "") + "}",    // a count missing
      std::string(body).replace(body.find("poste1"), 6, "poste\xE9") + "}",  // not UTF-8
  };
  for (const std::string& line : bad) {
    std::uint64_t skipped = 0;
    // The good line after the bad one shows that reading resumes at the next newline. Even an
    // empty line counts as skipped.
    const std::vector<JournalEntry> entries = JournalEntries(good + line + "\n" + good, &skipped);
    EXPECT_EQ(entries.size(), 2u) << line;
    EXPECT_EQ(skipped, 1u) << line;
  }
}

// A line is read for what it has: a member missing (one that a later
// version adds, or one left out by hand) leaves its field at its default and
// says so, and the next line, read into the same entry, is whole again.
TEST(JournalReader, ReadsALineForTheMembersItHas) {
  const JournalEntry whole = SpeedEntry();
  const std::string good = JournalLine(whole);
  struct Case {
    std::string Member;
    JournalMember Lacked;
  };
  for (const Case& c :
       {Case{"lost", JournalMember::Lost}, Case{"success_rate", JournalMember::SuccessRate},
        Case{"characters", JournalMember::Characters}, Case{"grade", JournalMember::Grade},
        Case{"host", JournalMember::Host}}) {
    nlohmann::json json = nlohmann::json::parse(good);
    json.erase(c.Member);
    std::uint64_t skipped = 0;
    const std::vector<JournalEntry> entries = JournalEntries(json.dump() + "\n" + good, &skipped);
    ASSERT_EQ(entries.size(), 2u) << c.Member;
    EXPECT_EQ(skipped, 0u);
    EXPECT_FALSE(entries[0].Has(c.Lacked)) << c.Member;
    EXPECT_EQ(entries[0].Members, kEveryMember & ~(1u << static_cast<unsigned>(c.Lacked)));
    EXPECT_EQ(entries[0].Start, whole.Start);
    EXPECT_EQ(entries[1], whole) << c.Member;
  }
  EXPECT_FALSE(JournalEntries(JournalLine(whole)).front().Characters.empty());
}

// A last line cut short is skipped; one whole but for its line end is read.
TEST(JournalReader, SkipsALastLineCutShort) {
  const std::string good = JournalLine(SpeedEntry());
  for (const std::size_t cut : {std::size_t{1}, good.size() / 2, good.size() - 2}) {
    std::uint64_t skipped = 0;
    const std::vector<JournalEntry> entries = JournalEntries(good + good.substr(0, cut), &skipped);
    EXPECT_EQ(entries.size(), 1u) << cut;
    EXPECT_EQ(skipped, 1u) << cut;
  }
  std::uint64_t none = 0;
  EXPECT_EQ(JournalEntries(good + good.substr(0, good.size() - 1), &none).size(), 2u);
  EXPECT_EQ(none, 0u);
  std::uint64_t skipped = 0;
  EXPECT_TRUE(JournalEntries("", &skipped).empty());
  EXPECT_EQ(skipped, 0u);
}

// A "line" of tens of megabytes, without or with a line end, is no entry:
// skipped without being held, and the lines after it are read.
TEST(JournalReader, SkipsALineTooLongToBeAnEntry) {
  const std::string good = JournalLine(SpeedEntry());
  const std::string huge(std::size_t{40} << 20, 'x');
  std::uint64_t skipped = 0;
  EXPECT_EQ(JournalEntries(good + huge + "\n" + good, &skipped).size(), 2u);
  EXPECT_EQ(skipped, 1u);
  EXPECT_EQ(JournalEntries(good + huge, &skipped).size(), 1u);
  EXPECT_EQ(skipped, 1u);
}

// A year's journal is read block by block: lines that straddle the blocks,
// and a line longer than a block, are read whole.
TEST(JournalReader, ReadsLinesAcrossItsBlocks) {
  JournalEntry long_entry = TypingEntry();
  // 3 << 20 is 3,145,728 characters, for the line meant to outgrow a block.
  long_entry.PhraseFileTitle = std::string(3 << 20, 'x');
  std::string text;
  for (int i = 0; i < 20'000; ++i) text += JournalLine(i == 7'000 ? long_entry : SpeedEntry());
  const std::vector<JournalEntry> entries = JournalEntries(text);
  ASSERT_EQ(entries.size(), 20'000u);
  // The neighbours of the long line are checked too, as a slip in joining the blocks would damage
  // them first.
  EXPECT_EQ(entries[6'999], SpeedEntry());
  EXPECT_EQ(entries[7'000], long_entry);
  EXPECT_EQ(entries[19'999], SpeedEntry());
}

// Appended as the companions wait for a lock held elsewhere.
bool Append(const std::filesystem::path& dir, const JournalEntry& entry) {
  ConsoleLockWait wait(std::cerr, "occupé");
  // Any outcome other than Written counts as a failure, so the tests need not tell the reasons
  // apart.
  return AppendToJournal(dir, entry, wait) == AppendOutcome::Written;
}

std::vector<JournalEntry> ReadFile(const std::filesystem::path& path,
                                   std::uint64_t* skipped = nullptr) {
  return JournalEntries(palimex::testing::ReadBytes(path), skipped);
}

TEST(JournalTime, WritesTheLocalTimeWithItsOffset) {
  struct Case {
    long OffsetSeconds;
    std::string Text;
  };
  for (const Case& c :
       {Case{3600, "2026-12-25T10:15:03+01:00"}, Case{0, "2026-12-25T10:15:03+00:00"},
        Case{-16200, "2026-12-25T10:15:03-04:30"}, Case{20700, "2026-12-25T10:15:03+05:45"}}) {
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 25;
    local.tm_hour = 10;
    local.tm_min = 15;
    local.tm_sec = 3;
    EXPECT_EQ(JournalTime(local, c.OffsetSeconds), c.Text);
  }
}

TEST(AppendToJournal, CreatesTheFileThenAppendsToItUnderAnyCase) {
  const palimex::testing::TempDir dir;
  ASSERT_TRUE(Append(dir.Path(), TypingEntry()));
  EXPECT_EQ(JournalFilePath(dir.Path()), dir.Path() / "PALIMEX.JNL");
  // Gives the file a lower-case name, as if another system had renamed it. The next append must
  // find it by that name; a second file beside it would split the journal.
  std::filesystem::rename(dir.Path() / "PALIMEX.JNL", dir.Path() / "palimex.jnl");
  ASSERT_TRUE(Append(dir.Path(), SpeedEntry()));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "PALIMEX.JNL"));
  EXPECT_EQ(palimex::testing::ReadBytes(JournalFilePath(dir.Path())),
            JournalLine(TypingEntry()) + JournalLine(SpeedEntry()));
}

// A PC stopped in the middle of its line: the next line starts on a line of
// its own, and only the cut one is lost.
TEST(AppendToJournal, ALineCutShortCostsNoOtherLine) {
  const palimex::testing::TempDir dir;
  // The first 100 bytes hold no newline, as the line's only one is at its end. Appending straight
  // after them would glue the new entry to the cut one and lose both.
  const std::string cut = JournalLine(SpeedEntry()).substr(0, 100);
  palimex::testing::WriteBytes(dir.Path() / "PALIMEX.JNL", JournalLine(TypingEntry()) + cut);
  ASSERT_TRUE(Append(dir.Path(), SpeedEntry()));
  std::uint64_t skipped = 0;
  const std::vector<JournalEntry> entries = ReadFile(dir.Path() / "PALIMEX.JNL", &skipped);
  EXPECT_EQ(entries, (std::vector<JournalEntry>{TypingEntry(), SpeedEntry()}));
  EXPECT_EQ(skipped, 1u);
}

// Sizes and offsets are 64-bit: past 2 GiB and past 4 GiB (a sparse file,
// which costs no disk), a line lands after the last one, never inside.
TEST(AppendToJournal, ALineLandsAtTheEndOfAJournalPastFourGiB) {
  for (const std::uint64_t size :
       {(std::uint64_t{2} << 30) + 600, (std::uint64_t{4} << 30) + 600}) {
    const palimex::testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "PALIMEX.JNL";
    const std::string first = JournalLine(TypingEntry());
    palimex::testing::WriteBytes(file, first + first);
    std::filesystem::resize_file(file, size);
    ASSERT_TRUE(Append(dir.Path(), SpeedEntry())) << size;
    const std::string line = JournalLine(SpeedEntry());
    EXPECT_EQ(std::filesystem::file_size(file), size + 1 + line.size());
    std::ifstream in(file, std::ios::binary);
    std::string head(first.size() * 2, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, first + first) << size;
    std::string tail(line.size() + 1, '\0');
    in.seekg(static_cast<std::streamoff>(size));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    EXPECT_EQ(tail, "\n" + line) << size;
  }
}

TEST(AppendToJournal, WhereNothingCanBeWrittenTheFileStaysAsItWas) {
  const palimex::testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "PALIMEX.JNL";
  const std::string kept = JournalLine(TypingEntry());
  palimex::testing::WriteBytes(file, kept);
  {
    // The disk is full only while this object lives; the block ends it before the file is compared
    // and the second case is set up.
    const palimex::testing::FullDisk full;
    EXPECT_FALSE(Append(dir.Path(), SpeedEntry()));
  }
  // Not even a part of the line may stay behind after the failed write.
  EXPECT_EQ(palimex::testing::ReadBytes(file), kept);

  std::filesystem::remove(file);
  // Second case: the disk has room but the file itself refuses writing.
  palimex::testing::WriteReadOnlyFile(file, kept);
  EXPECT_FALSE(Append(dir.Path(), SpeedEntry()));
  EXPECT_EQ(palimex::testing::ReadBytes(file), kept);
}

// A PC that waited for the lock while the journal was written anew (lines
// forgotten) writes its line into the new journal, not the one left behind.
TEST(AppendToJournal, ALineWaitingWhileTheJournalIsWrittenAnewGoesIntoTheNewOne) {
  const palimex::testing::TempDir dir;
  palimex::testing::WriteBytes(dir.Path() / "PALIMEX.JNL", JournalLine(TypingEntry()));
  // The writer starts before the journal is opened here, so that it holds
  // no descriptor of it, and appends once the lock is held.
  int locked[2];
  // The pipe holds the child back until the parent has the lock: its read blocks until a byte
  // comes.
  ASSERT_EQ(::pipe(locked), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child leaves by _exit, so it runs neither the rest of the test nor the cleanup inherited
  // from the parent, which would remove the shared folder. Should the parent give up early, its
  // end of the pipe closes, the read returns 0 and the child ends with 1.
  if (pid == 0) {
    char go = 0;
    ::close(locked[1]);
    ::_exit(::read(locked[0], &go, 1) == 1 && Append(dir.Path(), SpeedEntry()) ? 0 : 1);
  }
  ::close(locked[0]);
  platform::RecordFile held(1);
  ASSERT_TRUE(held.Open(dir.Path(), "PALIMEX.JNL"));
  ASSERT_EQ(held.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  // Sent only once the lock is held; earlier, the child could append before the replacement and
  // its line would go with the old file.
  ASSERT_EQ(::write(locked[1], "g", 1), 1);
  ::close(locked[1]);
  // Whether the writer is already waiting on the lock or comes later, its
  // line must end in the new file.
  ::usleep(100'000);
  // The lock is still held here, but on the old file: the name now leads to a new, empty one.
  ASSERT_TRUE(platform::ReplaceFile(dir.Path(), "PALIMEX.JNL", ""));
  // Frees the old file's lock. A writer that was waiting on it gets it now, and must notice that
  // the name leads elsewhere and start again on the new file.
  held.Close();
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Only the child's line is there: the old entry went with the old file, and the line was neither
  // lost nor written twice.
  EXPECT_EQ(palimex::testing::ReadBytes(dir.Path() / "PALIMEX.JNL"), JournalLine(SpeedEntry()));
}

// Twenty PCs finishing trainings at the same moment: every line lands whole
// and none is lost.
TEST(AppendToJournal, ConcurrentWritersLoseNothing) {
  constexpr int kWriters = 20;
  constexpr int kLinesEach = 50;
  const palimex::testing::TempDir dir;
  std::vector<pid_t> children;
  // A fatal failure inside a helper returns from the helper alone; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ForkWorkers(
      kWriters,
      [&](int writer) {
        bool ok = true;
        for (int i = 0; i < kLinesEach; ++i) {
          JournalEntry entry = SpeedEntry();
          // Host and seconds together make each of the 20 × 50 = 1000 lines unique, so a lost or
          // doubled one can be told.
          entry.Host = "pc" + std::to_string(writer);
          entry.Seconds = i;
          // After a first failure the writer appends nothing more and reports it through its
          // result.
          ok = ok && Append(dir.Path(), entry);
        }
        return ok;
      },
      children));
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ExpectEachEndedWell(children));
  std::uint64_t skipped = 0;
  std::set<std::pair<std::string, std::int64_t>> seen;
  for (const JournalEntry& entry : ReadFile(dir.Path() / "PALIMEX.JNL", &skipped)) {
    // insert gives false for a pair already seen, which means a line written twice.
    EXPECT_TRUE(seen.insert({entry.Host, entry.Seconds}).second)
        << entry.Host << " " << entry.Seconds;
  }
  // Lines mixed into one another would no longer parse and would be counted here.
  EXPECT_EQ(skipped, 0u);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kLinesEach));
}

}  // namespace
}  // namespace results
