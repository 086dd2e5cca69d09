// The program's files when their names lead to no usable file, as school
// networks can leave them: a loop of links, or a link into a folder that
// cannot be read (refused to root too). Each is a file that cannot be opened:
// the program says so in its own words, goes on, and leaves the file as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "config/ConfigFile.h"
#include "program/Program.h"
#include "results/ResultsFile.h"
#include "support/Scenario.h"
#include "support/UnreachableFiles.h"
#include "teacher/ResultsBoxes.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

enum class Unreachable { LinkLoop, InLockedFolder };

const char* NameOf(Unreachable how) {
  return how == Unreachable::LinkLoop ? "link loop" : "locked folder";
}

// `name` in `dir` made unreachable; for a locked folder, the file behind the
// link holds `bytes`.
std::unique_ptr<LockedFolder> MakeUnreachable(Unreachable how, const fs::path& dir,
                                              const std::string& name, std::string_view bytes) {
  if (how == Unreachable::LinkLoop) {
    MakeLinkLoop(dir, name);
    return nullptr;
  }
  auto locked = std::make_unique<LockedFolder>(dir / "locked", name, bytes);
  fs::create_symlink("locked/" + name, dir / name);
  return locked;
}

// The link is still there, and the file behind it holds what it held.
void ExpectLeftAlone(const fs::path& dir, const std::string& name, LockedFolder* locked,
                     std::string_view bytes) {
  EXPECT_TRUE(fs::is_symlink(dir / name));
  if (locked == nullptr) return;
  locked->Unlock();
  EXPECT_EQ(ReadBytes(locked->File()), bytes);
}

constexpr Unreachable kWays[] = {Unreachable::LinkLoop, Unreachable::InLockedFolder};

std::string SavedRecord() {
  config::Settings settings;
  settings.Password = "SECRET";
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  return std::string(bytes.data(), bytes.size());
}

constexpr std::string_view kLoadScript = R"(
    until "Impossible de charger"
    screen
    key Enter
    wait 0.3
    screen
    key Enter
    wait 0.5
    screen
    key "q"
    wait 0.5
)";

void ExpectDefaultsThatCannotBeSaved(const ScenarioResult& result) {
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_TRUE(result.Get("screen", 0).Shows("Impossible de charger le fichier de configuration"));
  EXPECT_TRUE(result.Get("screen", 1).Shows("Les nouveaux paramètres n'ont pu être sauvegardés."));
  EXPECT_FALSE(result.Get("screen", 2).Shows("Erreur"));
  EXPECT_TRUE(result.Get("screen", 2).Shows("M E N U   G É N É R A L"));
}

TEST(UnreachableFiles, TheConfigurationFallsBackToTheDefaultsAndIsNotReplaced) {
  const std::string saved = SavedRecord();
  for (const Unreachable how : kWays) {
    SCOPED_TRACE(NameOf(how));
    const TempDir dir;
    const auto locked = MakeUnreachable(how, dir.Path(), "PALIMEX.CFG", saved);
    ExpectDefaultsThatCannotBeSaved(RunScenario(kLoadScript, dir.Path()));
    ExpectLeftAlone(dir.Path(), "PALIMEX.CFG", locked.get(), saved);
  }
}

// A working directory that cannot be read: the configuration is not found,
// and the file of that name, which might be it, is not replaced by the
// defaults.
TEST(UnreachableFiles, AWorkingDirectoryThatCannotBeReadKeepsItsConfiguration) {
  const TempDir dir;
  const std::string saved = SavedRecord();
  WriteBytes(dir.Path() / "PALIMEX.CFG", saved);
  fs::permissions(dir.Path(), fs::perms::none);
  const ScenarioResult result = RunScenario(kLoadScript, dir.Path());
  fs::permissions(dir.Path(), fs::perms::owner_all);
  ExpectDefaultsThatCannotBeSaved(result);
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG"), saved);
}

// A grade recorded, then the teacher's list loaded, from an unreachable
// results file; `check` looks at what the user saw and at the file.
void RecordThenLoadResults(const std::function<void(const ScenarioResult&, bool failed)>& check) {
  const std::string kept(38, 'r');
  for (const Unreachable how : kWays) {
    SCOPED_TRACE(NameOf(how));
    const TempDir dir;
    const auto locked = MakeUnreachable(how, dir.Path(), "PALIMEX.RES", kept);
    bool failed = false;
    const ScenarioResult result = RunScenario(
        R"(
        wait 0.2
        screen
        key "a"
        wait 0.3
        screen
        key Enter
        wait 0.2
    )",
        dir.Path(), WithProgram([&](program::Program& program) {
          teacher::AppendResult(program, "martin", "paul", "6a", 20, results::TypingKind);
          failed = !teacher::LoadResults(program);
        }));
    EXPECT_EQ(result.Count("exit"), 1u) << result.Output;
    check(result, failed);
    ExpectLeftAlone(dir.Path(), "PALIMEX.RES", locked.get(), kept);
  }
}

TEST(UnreachableFiles, AGradeCannotBeRecorded) {
  RecordThenLoadResults([](const ScenarioResult& result, bool) {
    EXPECT_TRUE(
        result.Get("screen", 0).Shows("Impossible d'enregistrer les résultats sur disque."));
  });
}

TEST(UnreachableFiles, TheTeacherSeesNoList) {
  RecordThenLoadResults([](const ScenarioResult& result, bool failed) {
    EXPECT_TRUE(result.Get("screen", 1).Shows("Impossible d'ouvrir le fichier de résultats"));
    EXPECT_TRUE(failed);
  });
}

TEST(UnreachableFiles, APhraseFileCannotBeReadAndTheTrainingDoesNotStart) {
  for (const Unreachable how : kWays) {
    SCOPED_TRACE(NameOf(how));
    const TempDir dir;
    WriteDefaultConfig(dir.Path());
    const auto locked = MakeUnreachable(how, dir.Path(), "PROVERBE.PLX", "Une phrase.\r\n");
    const ScenarioResult result = RunScenario(R"(
            wait 0.5
            key "f"
            wait 0.3
            screen
            key Enter
            wait 0.3
            screen
        )",
                                              dir.Path());
    EXPECT_EQ(result.Count("exit"), 0u) << result.Output;
    EXPECT_TRUE(result.Get("screen", 0).Shows("Impossible de lire le fichier de phrases."));
    EXPECT_FALSE(result.Get("screen", 1).Shows("Erreur"));
    EXPECT_TRUE(result.Get("screen", 1).Shows("M E N U   G É N É R A L"));
    ExpectLeftAlone(dir.Path(), "PROVERBE.PLX", locked.get(), "Une phrase.\r\n");
  }
}

}  // namespace
}  // namespace palimex::testing
