// The teacher module from the main menu: the password, the table of the
// sorted results, its scrolling by pages, printing, and emptying the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "platform/host/RecordFile.h"
#include "platform/machine/Cp437.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOpen = R"(
    key "p"
    wait 0.3
)";

std::string PupilName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "ELEVE %05d", number);
  return name;
}

// "ELEVE 00001" to "ELEVE nnnnn" of one class, recorded last first, so that the
// table's order is the sort's work.
std::string NumberedPupils(int count) {
  std::string bytes;
  for (int i = count; i >= 1; --i)
    bytes += RecordBytes(PupilName(i), "3A", static_cast<std::uint8_t>(i % 21));
  return bytes;
}

class TeacherModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteDefaultConfig(dir_.Path()); }
  fs::path Results() const { return dir_.Path() / "PALIMEX.RES"; }
  // The program on an EGA (plain captions), from its main menu on.
  ScenarioResult Run(std::string_view script) {
    return RunScenario(R"(
        args /EGA
        until "Cliquez sur un bouton"
    )" + std::string(script),
                       dir_.Path());
  }
  TempDir dir_;
};

TEST_F(TeacherModuleTest, AWrongPasswordRaisesTheAlarmAndGoesBackToTheMenu) {
  config::Settings settings;
  settings.Password = "SECRET";
  const config::ConfigBytes cfg = config::EncodeConfigRecord(config::RecordOf(settings));
  WriteBytes(dir_.Path() / "PALIMEX.CFG", std::string_view(cfg.data(), cfg.size()));
  WriteBytes(Results(), NumberedPupils(3));
  const ScenarioResult result = Run(std::string(kOpen) + R"(
      key "faux" Enter
      wait 0.5
      screen
      shift ctrl alt
      wait 0.5
      shift
      wait 0.3
      screen
      key "p"
      wait 0.3
      key "secret" Enter
      wait 0.3
      screen
  )");
  EXPECT_TRUE(result.Get("screen", 0).Shows("La curiosité est un vilain défaut..."))
      << result.Output;
  EXPECT_TRUE(result.Get("screen", 1).Shows("Cliquez sur un bouton"));
  EXPECT_EQ(result.Get("screen", 1).Text(1, 1, 12), "            ");
  EXPECT_EQ(result.Get("screen", 2).Text(1, 1, 30), " Palimex 2.55 - Programme Prof");
}

TEST_F(TeacherModuleTest, ShowsTheTableInItsColoursWithTheFiveButtons) {
  WriteBytes(Results(),
             RecordBytes("DUPONT Marie", "3E ", 36) + RecordBytes("MARTIN Paul", "6A", 5));
  const ScenarioResult result = Run(std::string(kOpen) + R"(
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  EXPECT_EQ(screen.Text(1, 1, 31), " Palimex 2.55 - Programme Prof ") << result.Output;
  EXPECT_EQ(attrs.Attr(2, 1), 0x74);
  EXPECT_EQ(screen.Text(60, 1, 21), "(c) L'équipe Palimex ");
  EXPECT_EQ(attrs.Attr(62, 1), 0x70);
  EXPECT_TRUE(ShowsPicture(screen, 1, 2, R"(
      ╔════════╤═══════════════════════════════════════════════════╤══════╤══════════╗
      ║ Classe │ Nom                                               │ Note │ Exercice ║
      ╟────────┼───────────────────────────────────────────────────┼──────┼──────────╢
      ║ 3E     │ DUPONT Marie                                      │ 15   │ Vitesse  ║
      ║ 6A     │ MARTIN Paul                                       │ 5    │ Frappe   ║
      )"));
  EXPECT_TRUE(ShowsPicture(screen, 1, 21, R"(
      ║        │                                                   │      │          ║
      ╚════════╧═══════════════════════════════════════════════════╧══════╧══════════╝
      )"));
  EXPECT_EQ(screen.Text(1, 23, 80),
            "      ↑ ▄     ↓ ▄           Imprimer ▄          Effacer ▄          Quitter ▄    ");
  // The table's bars in yellow, its entries in white.
  EXPECT_TRUE(ShowsColours(attrs, 1, 3, R"(
          Y

        W        W                                                   W      W







      Y        Y                                                   Y      Y          Y
      )",
                           {{'Y', 0x1E}, {'W', 0x1F}}));
  EXPECT_EQ(attrs.Attr(29, 23), 0x59);  // the hot letter I
  EXPECT_EQ(attrs.Attr(30, 23), 0x5E);
  EXPECT_EQ(attrs.Attr(7, 23), 0x5E);  // no hot key on the arrows
  EXPECT_EQ(attrs.Attr(1, 24) >> 4, 1);
  EXPECT_EQ(screen.Text(1, 25, 56), " Cliquez sur les boutons et faites défiler les résultats");
}

TEST_F(TeacherModuleTest, SortsByClassThenName) {
  WriteBytes(Results(), RecordBytes("ZOE", "B", 1) + RecordBytes("ZOE", "3AB", 2) +
                            RecordBytes("ANNE", "3A", 3) + RecordBytes("ZOE", "3A", 4) +
                            RecordBytes("ANNE", "6", 5));
  const ScenarioResult result = Run(std::string(kOpen) + "screen\n");
  const Block& screen = result.Get("screen");
  const std::pair<std::string, std::string> rows[] = {
      {"3A ", "ANNE"}, {"3A ", "ZOE "}, {"3AB", "ZOE "}, {"6  ", "ANNE"}, {"B  ", "ZOE "}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(screen.Text(3, 5 + i, 3), rows[i].first) << result.Output;
    EXPECT_EQ(screen.Text(12, 5 + i, 4), rows[i].second);
  }
}

// Each step is a script line and the entry that the first row then shows.
struct TopCase {
  int Count;
  std::vector<std::pair<std::string, int>> Steps;
};

constexpr const char* kDownButton = R"(
    mouse 15 23 left
    wait 0.05
    mouse 15 23
)";
constexpr const char* kUpButton = R"(
    mouse 7 23 left
    wait 0.05
    mouse 7 23
)";

TEST_F(TeacherModuleTest, TopMovesByOneAndByPagesWithinTheList) {
  std::vector<std::pair<std::string, int>> to_the_end;
  for (int top = 17; top <= 273; top += 16) to_the_end.emplace_back("key PgDn", top);
  to_the_end.emplace_back("key PgDn", 284);
  to_the_end.emplace_back("key PgDn", 284);
  to_the_end.emplace_back("key Down", 284);
  to_the_end.emplace_back("key Up", 283);
  to_the_end.emplace_back(kUpButton, 267);
  const TopCase cases[] = {
      {1, {{"key Down", 1}, {"key PgDn", 1}, {kDownButton, 1}, {"key Up", 1}}},
      {17, {{"key Down", 1}, {"key PgDn", 1}, {kDownButton, 1}}},
      {18,
       {{"key Down", 2},
        {"key Down", 2},
        {"key Up", 1},
        {"key Up", 1},
        {kDownButton, 2},
        {kUpButton, 1},
        {"key PgDn", 2},
        {"key PgUp", 1}}},
      {300, {{"key Down", 2}, {"key PgUp", 1}, {kDownButton, 17}, {"key Up", 16}, {"key PgUp", 1}}},
      {300, to_the_end},
  };
  for (const TopCase& c : cases) {
    WriteBytes(Results(), NumberedPupils(c.Count));
    std::string script(kOpen);
    for (const auto& [step, top] : c.Steps)
      script += step + R"(
        wait 0.1
        screen
    )";
    const ScenarioResult result = Run(script + R"(
        key "q"
        wait 0.2
    )");
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
      const int top = c.Steps[i].second;
      EXPECT_EQ(result.Get("screen", i).Text(12, 5, 11), PupilName(top))
          << c.Count << " step " << i;
      EXPECT_EQ(result.Get("screen", i).Text(12, std::min(c.Count - top, 16) + 5, 11),
                PupilName(std::min(c.Count, top + 16)))
          << c.Count << " step " << i;
    }
  }
}

// The text cursor stays where the last drawing left it: on row 24 after a
// button has been drawn let go, on the row of the last entry after the
// rows have been drawn again.
TEST_F(TeacherModuleTest, TheRowsAreNotDrawnAgainWhenTopStays) {
  WriteBytes(Results(), NumberedPupils(18));
  const ScenarioResult result = Run(std::string(kOpen) + kUpButton + R"(
      wait 0.1
      cursor
      key Up PgUp
      wait 0.1
      cursor
      key Down
      wait 0.1
      cursor
  )" + kDownButton + R"(
                                        wait 0.1
                                        cursor
                                        key PgDn Down
                                        wait 0.1
                                        cursor
                                    )");
  const std::string rows_of[] = {"24", "24", "21", "24", "24"};
  for (std::size_t i = 0; i < std::size(rows_of); ++i) {
    const std::string header = result.Get("cursor", i).Header;
    EXPECT_EQ(header.substr(header.find(' ') + 1, 2), rows_of[i]) << i << ": " << header;
  }
}

// Down, then Esc, then the viewer's Quitter.
constexpr std::string_view kEscThenQuitter = R"(
    key Down
    wait 0.1
    key Esc
    wait 0.3
    screen
    key "q"
    wait 0.3
    screen
)";

TEST_F(TeacherModuleTest, EscDoesNothing) {
  WriteBytes(Results(), NumberedPupils(18));
  const ScenarioResult result = Run(std::string(kOpen) + std::string(kEscThenQuitter));
  EXPECT_EQ(result.Get("screen", 0).Text(1, 1, 30), " Palimex 2.55 - Programme Prof");
  EXPECT_EQ(result.Get("screen", 0).Text(12, 5, 11), PupilName(2));
}

TEST_F(TeacherModuleTest, QuitterGoesBackToTheMenu) {
  WriteBytes(Results(), NumberedPupils(18));
  const ScenarioResult result = Run(std::string(kOpen) + std::string(kEscThenQuitter));
  EXPECT_TRUE(result.Get("screen", 1).Shows("Cliquez sur un bouton"));
}

// Effacer asks nothing: the file is empty at once, its records kept in a
// dated copy (dated 1 September 2026 at 09:00:00, as the headless clock
// starts), while the table and the printout keep the loaded list; the
// next visit finds nothing to show. The journal of the trainings is not the
// results file: it stays as it was.
TEST_F(TeacherModuleTest, EffacerEmptiesTheFileAndTheTableStays) {
  const std::string records = NumberedPupils(3);
  WriteBytes(Results(), records);
  const std::string journal = "{\"start\":\"2026-09-01T08:00:00+02:00\"}\n";
  WriteBytes(dir_.Path() / "PALIMEX.JNL", journal);
  const ScenarioResult result = Run(std::string(kOpen) + R"(
      screen
      key "e"
      wait 0.3
      screen
      key "i"
      wait 0.3
      printer
      key "q"
      wait 0.3
      key "p"
      wait 0.3
      screen
      key Enter
      wait 0.3
      screen
  )");
  for (int row = 2; row <= 22; ++row) {
    EXPECT_EQ(result.Get("screen", 1).Lines[row - 1], result.Get("screen", 0).Lines[row - 1])
        << row;
  }
  EXPECT_EQ(result.Get("printer").Lines.size(), 7u);
  EXPECT_EQ(fs::file_size(Results()), 0u);
  EXPECT_EQ(ReadBytes(dir_.Path() / "PALIMEX.JNL"), journal);
  // The copy is named by the program's own clock, which the replay's script decides.
  std::map<std::string, std::string> copies;
  for (const auto& entry : fs::directory_iterator(dir_.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("PALIMEX-")) copies[name] = ReadBytes(entry.path());
  }
  EXPECT_EQ(copies, (std::map<std::string, std::string>{{"PALIMEX-20260901-090000.RES", records}}));
  EXPECT_TRUE(result.Get("screen", 2).Shows("Impossible d'ouvrir le fichier de résultats"))
      << result.Output;
  EXPECT_TRUE(result.Get("screen", 3).Shows("Cliquez sur un bouton"));
}

// Another PC is in the middle of appending a record, under the writer's
// lock: the viewer waits for it (past two seconds of the program's clock,
// with the box that says so) and shows the whole record, never half.
TEST_F(TeacherModuleTest, TheViewerWaitsForARecordBeingAppended) {
  WriteBytes(Results(), RecordBytes("PREMIER", "1", 1));
  const std::string second = RecordBytes("SECOND", "2", 2);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    platform::RecordFile file(second.size() / 2);
    const bool locked =
        file.Open(dir_.Path(), "PALIMEX.RES") &&
        file.TryLock(platform::FileLock::Exclusive) == platform::LockAttempt::Locked &&
        file.Seek(2) && file.Write(std::string_view(second).substr(0, 19));
    [[maybe_unused]] const auto told = ::write(ready[1], locked ? "1" : "0", 1);
    ::usleep(300'000);
    ::_exit(file.Write(std::string_view(second).substr(19)) && file.Close() ? 0 : 1);
  }
  char locked = 0;
  ASSERT_EQ(::read(ready[0], &locked, 1), 1);
  ASSERT_EQ(locked, '1');
  const ScenarioResult result = Run(std::string(kOpen) + R"(
      until "SECOND" 36000
      screen
  )");
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(result.Get("screen").Text(12, 6, 6), "SECOND") << result.Output;
}

// Another PC keeps the file locked for ever: after two seconds the teacher
// is told, and Annuler goes back to the main menu without a list.
TEST_F(TeacherModuleTest, AFileLockedElsewhereForEverIsToldAndCanBeGivenUp) {
  WriteBytes(Results(), NumberedPupils(3));
  platform::RecordFile other_pc(38);
  ASSERT_TRUE(other_pc.Open(dir_.Path(), "PALIMEX.RES"));
  ASSERT_EQ(other_pc.TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
  const ScenarioResult result = Run(R"(
          key "p"
          until "occupé sur un autre ordinateur"
          screen
          key Esc
          wait 0.3
          screen
      )");
  EXPECT_TRUE(result.Get("screen", 0).Shows("les résultats ne seront pas affichés."))
      << result.Output;
  EXPECT_TRUE(result.Get("screen", 1).Shows("Cliquez sur un bouton")) << result.Output;
}

// Past entry 32,767 as well: 40,000 entries paged through to the end.
TEST_F(TeacherModuleTest, PagesReachTheEndOfTheLargestLists) {
  WriteBytes(Results(), NumberedPupils(40'000));
  std::string pages = "key";
  for (int i = 0; i < 2'500; ++i) pages += " PgDn";
  const ScenarioResult result = Run(std::string(kOpen) + pages + R"(
      wait 20
      screen
  )");
  EXPECT_EQ(result.Get("screen").Text(12, 5, 11), PupilName(39'984)) << result.Output;
  EXPECT_EQ(result.Get("screen").Text(12, 21, 11), PupilName(40'000));
}

}  // namespace
}  // namespace palimex::testing
