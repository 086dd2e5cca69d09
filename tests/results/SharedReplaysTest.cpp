// The room's PCs recording grades in one folder at once, each its own
// process: Linux's locks, and Windows's LockFileEx under Wine.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "results/Journal.h"
#include "results/ResultsFile.h"
#include "support/Commands.h"
#include "support/Scenario.h"

namespace results {
namespace {

using palimex::testing::BackgroundCommand;
using palimex::testing::CommandRun;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// Thirty PCs replaying a hundred graded trainings each in one folder: the
// waits for another PC's lock go by the real clock, not the replay's, so
// that each replay gives exactly what it gives alone: 3,000 whole records,
// 3,000 journal lines.
TEST(SharedFolder, ReplaysSharingAFolderGiveWhatEachGivesAlone) {
  constexpr int kPcs = 30;
  constexpr int kTrainings = 100;
  const TempDir dir;
  palimex::testing::WriteDefaultConfig(dir.Path());
  WriteBytes(dir.Path() / "PROVERBE.PLX", "@Essai\r\nab\r\n");
  std::string script = "args /EGA\n";
  for (int i = 0; i < kTrainings; ++i) {
    script += R"(
        until "Cliquez sur un bouton"
        key "f"
        wait 0.3
        key Enter
        wait 0.2
        key "ab"
        wait 301
        key Esc
        wait 0.3
        key Enter
        until "Saisissez scrupuleusement"
        key "dupont" Enter
        key "marie" Enter
        key "3a" Enter
        wait 0.5
    )";
  }
  // The pupil quits: a journal line that another PC's lock kept back is
  // written on the way out.
  script += R"(
      until "Cliquez sur un bouton"
      key "q"
      wait 1
  )";
  WriteBytes(dir.Path() / "script.txt", script);
  std::vector<std::unique_ptr<BackgroundCommand>> pcs;
  for (int pc = 0; pc < kPcs; ++pc) {
    pcs.push_back(std::make_unique<BackgroundCommand>(
        std::vector<std::string>{PALIMEX_REPLAY_BINARY, "--dir", dir.Path().string(),
                                 (dir.Path() / "script.txt").string()},
        dir.Path()));
  }
  for (const auto& pc : pcs) {
    const CommandRun run = pc->Finish();
    EXPECT_EQ(run.Status, 0) << run.Err;
  }
  const std::string records = ReadBytes(dir.Path() / "PALIMEX.RES");
  ASSERT_EQ(records.size(), std::size_t{kPcs * kTrainings} * results::kRecordSize);
  std::map<std::string, int> kinds;
  for (std::size_t at = 0; at < records.size(); at += results::kRecordSize)
    ++kinds[records.substr(at, results::kRecordSize)];
  EXPECT_EQ(kinds.size(), 1u);  // the same grade of the same pupil each time
  std::istringstream journal(ReadBytes(dir.Path() / "PALIMEX.JNL"));
  results::JournalReader reader(journal);
  results::JournalEntry entry;
  int lines = 0;
  while (reader.Next(entry)) lines += entry.Grade.has_value() ? 1 : 0;
  EXPECT_EQ(lines, kPcs * kTrainings);
  EXPECT_EQ(reader.SkippedLines(), 0u);
}
}  // namespace
}  // namespace results
