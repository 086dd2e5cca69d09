// The results file in a folder that a classroom's PCs share, tried on
// folders that are mounts and on file systems that refuse locks, through
// the commands as a teacher and a pupil use them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "results/Journal.h"
#include "results/ResultsExport.h"
#include "results/ResultsFile.h"
#include "support/Commands.h"
#include "support/FuseMounts.h"
#include "support/Processes.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"

namespace results {
namespace {

namespace fs = std::filesystem;
using palimex::testing::BackgroundCommand;
using palimex::testing::BindfsMount;
using palimex::testing::CommandRun;
using palimex::testing::LockForwarding;
using palimex::testing::ReadBytes;
using palimex::testing::RunCommand;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

constexpr std::string_view kShared =
    "le partage transmet les verrous\u00a0: plusieurs postes peuvent enregistrer ensemble";
constexpr std::string_view kNotShared = "ce partage ne transmet pas les verrous\u00a0: ";

// The environment of a command run on a file system that refuses locks as
// `mode` says (tests/support/LockShim.cpp).
std::vector<std::string> LocksRefused(const std::string& mode) {
  return {"LD_PRELOAD=" PALIMEX_LOCK_SHIM, "PALIMEX_TEST_LOCKS=" + mode,
          palimex::testing::SanitizersAfterPreload()};
}

CommandRun Resultats(const std::vector<std::string>& args, const fs::path& dir,
                     const std::vector<std::string>& environment = {}) {
  std::vector<std::string> command{PALIMEX_RESULTATS_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return RunCommand(command, dir, environment);
}

struct TwoChecks {
  CommandRun Holder;   // the first, which held the lock
  CommandRun Checker;  // the second, run meanwhile
};

// The check started in `first` and holding the lock, then run in `second`.
TwoChecks CheckFromTwoPlaces(const fs::path& first, const fs::path& second,
                             const std::vector<std::string>& environment = {}) {
  BackgroundCommand holder({PALIMEX_RESULTATS_BINARY, "partage", "--duree", "600"}, first,
                           environment);
  EXPECT_TRUE(holder.WaitForOutput("lancez maintenant"));
  TwoChecks checks;
  checks.Checker = Resultats({"partage"}, second, environment);
  checks.Holder = holder.Finish(SIGTERM);
  return checks;
}

void ExpectShared(const TwoChecks& checks, const fs::path& dir) {
  EXPECT_EQ(checks.Checker.Status, kCommandDone) << checks.Checker.Out << checks.Checker.Err;
  EXPECT_NE(checks.Checker.Out.find(kShared), std::string::npos) << checks.Checker.Out;
  EXPECT_NE(checks.Holder.Out.find("sur ce poste, un second programme voit le verrou."),
            std::string::npos)
      << checks.Holder.Out << checks.Holder.Err;
  EXPECT_NE(checks.Holder.Out.find("fin de la vérification\u00a0: le verrou est rendu."),
            std::string::npos);
  EXPECT_EQ(checks.Holder.Status, kCommandDone);
  EXPECT_FALSE(fs::exists(dir / "PALIMEX.VER"));
}

TEST(ShareCheck, OnTheLocalFolderTheSecondRunSeesTheLock) {
  const TempDir dir;
  ExpectShared(CheckFromTwoPlaces(dir.Path(), dir.Path()), dir.Path());
}

// A note left by a check that was killed, or forged by hand to never
// expire, does not fool the next one: it is removed and the check holds the
// lock itself. A note that is no host's writes nothing but a host's name on
// the terminal, and the verdict names the PC and the time of the note.
TEST(ShareCheck, ANoteOutOfDateOrForgedIsTakenForNone) {
  const TempDir dir;
  for (const std::time_t until :
       {std::time(nullptr) - 5, std::time_t{99999999999}, std::time(nullptr) + 3600 + 120}) {
    WriteBytes(dir.Path() / "PALIMEX.VER",
               "palimex-partage salle12-pc03 " + std::to_string(until) + "\n");
    ExpectShared(CheckFromTwoPlaces(dir.Path(), dir.Path()), dir.Path());
  }

  const std::time_t until = std::time(nullptr) + 60;
  WriteBytes(dir.Path() / "PALIMEX.VER",
             "palimex-partage \x1b]0;pc " + std::to_string(until) + "\n");
  const CommandRun check = Resultats({"partage"}, dir.Path());
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", std::localtime(&until));
  EXPECT_NE(check.Out.find("ce poste ne voit pas le verrou que tient le poste ? (d'après sa note "
                           "PALIMEX.VER, verrou tenu jusqu'à " +
                           std::string(time) + ")."),
            std::string::npos)
      << check.Out;
  EXPECT_EQ(check.Out.find('\x1b'), std::string::npos);
}

// A note of gigabytes (a sparse file costs no disk) is read for its first
// line alone.
TEST(ShareCheck, AHugeNoteIsReadForItsFirstLine) {
  const TempDir dir;
  const std::time_t until = std::time(nullptr) + 60;
  WriteBytes(dir.Path() / "PALIMEX.VER", "palimex-partage pc03 " + std::to_string(until) + "\n");
  fs::resize_file(dir.Path() / "PALIMEX.VER", std::uintmax_t{2} << 30);
  const CommandRun check = Resultats({"partage"}, dir.Path());
  EXPECT_NE(check.Out.find("le poste pc03 (d'après sa note"), std::string::npos) << check.Out;
}

// Where open-file-description locks are refused, the classic locks that
// stand in for them keep processes apart all the same: the check sees
// them, and merges run at once lose nothing.
TEST(SharedFolderWithoutOfdLocks, ClassicLocksKeepTheCheckAndTheMergesRight) {
  const TempDir dir;
  ExpectShared(CheckFromTwoPlaces(dir.Path(), dir.Path(), LocksRefused("sans-ofd")), dir.Path());

  const TempDir key;
  std::string room;
  for (int i = 0; i < 40; ++i)
    room += palimex::testing::RecordBytes("ELEVE " + std::to_string(i), "3A", i % 21);
  WriteBytes(key.Path() / "SALLE.RES", room);
  std::vector<std::unique_ptr<BackgroundCommand>> merges;
  for (int i = 0; i < 12; ++i) {
    merges.push_back(std::make_unique<BackgroundCommand>(
        std::vector<std::string>{PALIMEX_RESULTATS_BINARY, "fusionner",
                                 (key.Path() / "SALLE.RES").string()},
        dir.Path(), LocksRefused("sans-ofd")));
  }
  for (auto& merge : merges) EXPECT_EQ(merge->Finish().Status, kCommandDone);
  std::string all;
  for (int i = 0; i < 12; ++i) all += room;
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.RES"), all);
}

TEST(SharedFolderWithoutLocks, TheCheckAndTheMergeSaySoAndAddNothing) {
  const TempDir dir;
  const CommandRun check = Resultats({"partage"}, dir.Path(), LocksRefused("aucun"));
  EXPECT_EQ(check.Status, kCommandFailed);
  EXPECT_NE(check.Out.find("ce dossier refuse les verrous"), std::string::npos)
      << check.Out << check.Err;
  EXPECT_FALSE(fs::exists(dir.Path() / "PALIMEX.VER"));

  const TempDir key;
  const std::string kept = palimex::testing::RecordBytes("MARTIN Paul", "6A", 20);
  WriteBytes(dir.Path() / "PALIMEX.RES", kept);
  WriteBytes(key.Path() / "SALLE.RES", palimex::testing::RecordBytes("DUPONT Marie", "3A", 12));
  const CommandRun merge = Resultats({"fusionner", (key.Path() / "SALLE.RES").string()}, dir.Path(),
                                     LocksRefused("aucun"));
  EXPECT_EQ(merge.Status, kCommandFailed);
  EXPECT_NE(merge.Err.find("le partage refuse les verrous"), std::string::npos) << merge.Err;
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.RES"), kept);
}

// A pupil's graded training on a file system that takes no lock: the box
// says so and offers to retry; Annuler loses the grade, nothing is written
// without a lock.
TEST(SharedFolderWithoutLocks, TheProgramOffersToRetryAndRecordsNothingWithoutALock) {
  const TempDir dir;
  palimex::testing::WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", "ab\r\n");
  const palimex::testing::ScenarioResult result =
      palimex::testing::RunReplayCommand(R"(
      args /EGA
      wait 0.5
      key "f"
      wait 0.3
      key Enter
      wait 0.2
      key "ab"
      wait 299
      key Esc
      wait 0.3
      key Enter
      wait 0.2
      key "dupont" Enter
      key "marie" Enter
      key "3a" Enter
      wait 0.5
      screen
      key "r"
      wait 0.5
      screen
      key "a"
      wait 0.5
      screen
  )",
                                         dir.Path(), LocksRefused("aucun"));
  for (std::size_t shown : {0u, 1u}) {
    const palimex::testing::Block& box = result.Get("screen", shown);
    EXPECT_TRUE(box.Shows("Impossible de verrouiller le fichier de résultats"))
        << result.Output << result.Errors;
    EXPECT_TRUE(box.Shows("Réessayer"));
  }
  EXPECT_TRUE(result.Get("screen", 2).Shows("M E N U   G É N É R A L"));
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.RES"), "");
}

// A PC holds the results file's lock for ever: after two seconds the
// export says that another computer holds it, goes on trying, and exports
// once the lock is let go.
TEST(SharedFolder, ACompanionSaysWhenAnotherComputerHoldsTheFileAndGoesOnTrying) {
  const TempDir dir;
  const std::string record = palimex::testing::RecordBytes("DUPONT Marie", "3A", 12);
  WriteBytes(dir.Path() / "PALIMEX.RES", record);
  platform::RecordFile other_pc(kRecordSize);
  ASSERT_TRUE(other_pc.Open(dir.Path(), "PALIMEX.RES"));
  ASSERT_EQ(other_pc.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  BackgroundCommand exporter({PALIMEX_RESULTATS_BINARY, "exporter"}, dir.Path());
  EXPECT_TRUE(exporter.WaitForErrors(
      "est occupé sur un autre ordinateur\u00a0; nouvel essai jusqu'à ce qu'il se libère"));
  other_pc.Close();
  const CommandRun run = exporter.Finish();
  EXPECT_EQ(run.Status, kCommandDone) << run.Err;
  EXPECT_NE(run.Out.find("DUPONT Marie"), std::string::npos) << run.Out;
}

class SharedFolderMounts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto reason = palimex::testing::FuseUnavailable())
      GTEST_SKIP() << "no FUSE mount here: " << *reason;
  }
  TempDir dir_;
};

// Two PCs on a share that keeps each PC's lock to itself: the check run
// through the second mount does not see the first one's lock.
TEST_F(SharedFolderMounts, TwoMountsThatKeepTheirLocksAreNotShared) {
  const BindfsMount first(dir_.Path(), LockForwarding::Off);
  const BindfsMount second(dir_.Path(), LockForwarding::Off);
  ASSERT_TRUE(first.Mounted() && second.Mounted());
  const TwoChecks checks = CheckFromTwoPlaces(first.Path(), second.Path());
  EXPECT_EQ(checks.Checker.Status, kCommandFailed);
  EXPECT_NE(checks.Checker.Out.find("ce poste ne voit pas le verrou que tient le poste"),
            std::string::npos)
      << checks.Checker.Out << checks.Checker.Err;
  EXPECT_NE(checks.Checker.Out.find(kNotShared), std::string::npos);
  EXPECT_NE(checks.Checker.Out.find("nobrl"), std::string::npos);
  EXPECT_NE(checks.Checker.Out.find("nolock"), std::string::npos);
}

// A share that takes every lock for one owner's: not even a second process
// of the same PC sees the lock, which the check finds alone.
TEST_F(SharedFolderMounts, AMountThatForwardsLocksAsOneOwnerIsNotShared) {
  const BindfsMount forwarding(dir_.Path(), LockForwarding::On);
  ASSERT_TRUE(forwarding.Mounted());
  const CommandRun check = Resultats({"partage", "--duree", "600"}, forwarding.Path());
  EXPECT_EQ(check.Status, kCommandFailed);
  EXPECT_NE(check.Out.find("sur ce poste même, un second programme ne voit pas le verrou."),
            std::string::npos)
      << check.Out << check.Err;
  EXPECT_NE(check.Out.find(kNotShared), std::string::npos);
}

// Every process through one folder, where the locks hold: pupils append
// while the teacher empties the file again and again, and each grade is
// found exactly once, in the file or in one of its dated copies.
void ExpectAppendsAndEmptyingLoseNothing(const fs::path& folder, const fs::path& real_folder) {
  constexpr int kWriters = 8;
  constexpr int kRecordsEach = 60;
  WriteBytes(real_folder / "PALIMEX.RES", "");
  std::vector<pid_t> children;
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ForkWorkers(
      kWriters,
      [&](int writer) {
        ConsoleLockWait wait(std::cerr, "occupé");
        bool ok = true;
        for (int i = 0; i < kRecordsEach; ++i) {
          const std::string bytes = palimex::testing::RecordBytes(
              "W" + std::to_string(writer) + " R" + std::to_string(i), "1", 1);
          ok = ok && AppendRecordsToFile(folder, bytes, wait) == AppendOutcome::Written;
        }
        return ok;
      },
      children));
  // The teacher, emptying the file again and again meanwhile.
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ForkWorkers(
      1,
      [&](int) {
        ConsoleLockWait wait(std::cerr, "occupé");
        bool ok = true;
        for (int round = 0; round < 30; ++round) {
          std::tm when{};
          when.tm_year = 126;
          when.tm_mday = 1;
          when.tm_min = round / 60;
          when.tm_sec = round % 60;
          ok = ok && EmptyResultsFile(folder, when, wait) == EmptyOutcome::Emptied;
          ::usleep(5'000);
        }
        return ok;
      },
      children));
  ASSERT_NO_FATAL_FAILURE(palimex::testing::ExpectEachEndedWell(children));
  std::map<std::string, int> seen;
  for (const auto& entry : fs::directory_iterator(real_folder)) {
    const std::string bytes = ReadBytes(entry.path());
    ASSERT_EQ(bytes.size() % kRecordSize, 0u) << entry.path();
    for (const ResultEntry& result : DecodeResults(bytes, bytes.size() / kRecordSize))
      ++seen[std::string(result.Name.View())];
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kWriters * kRecordsEach));
  for (const auto& [name, times] : seen) EXPECT_EQ(times, 1) << name;
}

TEST(SharedFolder, AppendsAndEmptyingLoseNothingOnTheLocalFolder) {
  const TempDir dir;
  ExpectAppendsAndEmptyingLoseNothing(dir.Path(), dir.Path());
}

TEST_F(SharedFolderMounts, AppendsAndEmptyingThroughOneMountLoseNothing) {
  const BindfsMount mount(dir_.Path(), LockForwarding::Off);
  ASSERT_TRUE(mount.Mounted());
  ExpectAppendsAndEmptyingLoseNothing(mount.Path(), dir_.Path());
}

}  // namespace
}  // namespace results
