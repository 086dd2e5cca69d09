// What a pupil may plant in the class folder, which every pupil can write
// in: a link named like a file that the teacher's commands write or read,
// a FIFO or a device in place of the journal. The teacher's commands, run
// as the teacher, replace a planted link rather than write through it,
// refuse to read or append through one, and never wait on a FIFO.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/DosNames.h"
#include "platform/host/FileIo.h"
#include "platform/host/RecordFile.h"
#include "results/Journal.h"
#include "support/Commands.h"
#include "support/ResultRecords.h"
#include "support/Scenario.h"
#include "support/SchoolAccounts.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTeachersOwn = "# le fichier du professeur\n";

std::string GradedLine() {
  results::JournalEntry entry;
  entry.Start = "2026-11-02T09:05:00+01:00";
  entry.Grade = results::JournalGrade{12, "5E3", "DUPONT Marie"};
  entry.Characters = {{"e", 30, 10, {{"r", 10}}}};
  return results::JournalLine(entry);
}

// The group-writable class folder of a room, the teacher's; a file of the
// teacher's own outside it, which a pupil's links point at.
class PlantedFilesTest : public SchoolAccountsTest {
 protected:
  void SetUp() override {
    SchoolAccountsTest::SetUp();
    if (IsSkipped()) return;
    Give(root_.Path(), school_.Teacher, school_, 0755);
    fs::create_directory(Folder());
    Give(Folder(), school_.Teacher, school_, 02775);
    TeachersFile(TeachersOwn(), kTeachersOwn, 0644);
    TeachersFile(Folder() / "PALIMEX.RES", RecordBytes("DUPONT Marie", "5E3", 12), 0664);
    TeachersFile(Folder() / "PALIMEX.JNL", GradedLine(), 0664);
  }

  fs::path Folder() const { return root_.Path() / "5E3"; }
  fs::path TeachersOwn() const { return root_.Path() / "bashrc"; }
  // What a pupil plants: `name` of the class folder, a link to the
  // teacher's own file.
  void PlantLinkToTeachersOwn(const std::string& name) {
    fs::remove(Folder() / name);
    PlantLink(TeachersOwn(), Folder() / name, school_.Pupil, school_);
  }
  CommandRun AsTeacher(const std::string& binary, std::vector<std::string> args) {
    args.insert(args.begin(), binary);
    return RunCommand(RunAs(school_.Teacher, args), Folder());
  }

  TempDir root_;
};

struct OutputCase {
  const char* Name;
  std::vector<std::string> Args;
};

TEST_F(PlantedFilesTest, AnOutputReplacesAPlantedLinkAndNeverItsTarget) {
  const std::vector<OutputCase> cases = {
      {"5E3.html", {"rapport", "-o", "5E3.html"}},
      {"notes.csv", {"exporter", "-o", "notes.csv"}},
      {"notes.json", {"exporter", "--format", "json", "-o", "notes.json"}},
      {"notes.xlsx", {"exporter", "--format", "xlsx", "-o", "notes.xlsx"}},
  };
  for (const OutputCase& output : cases) {
    PlantLinkToTeachersOwn(output.Name);
    const CommandRun run = AsTeacher(PALIMEX_RESULTATS_BINARY, output.Args);
    EXPECT_EQ(run.Status, 0) << output.Name << ": " << run.Err;
    EXPECT_EQ(ReadBytes(TeachersOwn()), kTeachersOwn) << output.Name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder() / output.Name))) << output.Name;
    EXPECT_GT(fs::file_size(Folder() / output.Name), 0u) << output.Name;
  }
}

TEST_F(PlantedFilesTest, AnOutputThatIsNoFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((Folder() / "5E3.html").c_str(), 0666), 0);
  fs::create_directory(Folder() / "notes.csv");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"rapport", "-o", "5E3.html"}, {"exporter", "-o", "notes.csv"}}) {
    const CommandRun run = AsTeacher(PALIMEX_RESULTATS_BINARY, args);
    EXPECT_EQ(run.Status, 1) << args[0] << ": " << run.Err;
    EXPECT_NE(run.Err.find("impossible"), std::string::npos) << run.Err;
  }
  EXPECT_TRUE(fs::is_fifo(Folder() / "5E3.html"));
  EXPECT_TRUE(fs::is_directory(Folder() / "notes.csv"));
}

TEST_F(PlantedFilesTest, TheSharedFilesAreNotReadOrWrittenThroughAPlantedLink) {
  TeachersFile(root_.Path() / "SALLE12.RES", RecordBytes("MARTIN Paul", "6A", 15), 0644);
  PlantLinkToTeachersOwn("PALIMEX.RES");
  const CommandRun merge =
      AsTeacher(PALIMEX_RESULTATS_BINARY, {"fusionner", (root_.Path() / "SALLE12.RES").string()});
  EXPECT_NE(merge.Status, 0) << merge.Out;
  EXPECT_NE(merge.Err.find("PALIMEX.RES"), std::string::npos) << merge.Err;
  const CommandRun exported = AsTeacher(PALIMEX_RESULTATS_BINARY, {"exporter"});
  EXPECT_NE(exported.Status, 0) << exported.Out;

  PlantLinkToTeachersOwn("PALIMEX.JNL");
  const CommandRun report = AsTeacher(PALIMEX_RESULTATS_BINARY, {"rapport", "-o", "5E3.html"});
  EXPECT_EQ(report.Status, 1) << report.Err;
  EXPECT_NE(report.Err.find("PALIMEX.JNL"), std::string::npos) << report.Err;
  EXPECT_EQ(ReadBytes(TeachersOwn()), kTeachersOwn);
}

TEST_F(PlantedFilesTest, ALinkOfTheTeachersOwnIsFollowed) {
  fs::remove(Folder() / "PALIMEX.JNL");
  TeachersFile(root_.Path() / "journal.jnl", GradedLine(), 0644);
  PlantLink(root_.Path() / "journal.jnl", Folder() / "PALIMEX.JNL", school_.Teacher, school_);
  const CommandRun report = AsTeacher(PALIMEX_RESULTATS_BINARY, {"rapport", "-o", "5E3.html"});
  EXPECT_EQ(report.Status, 0) << report.Err;
}

// A FIFO would hold an open for reading until a writer came: every reader
// of the class folder refuses it at once.
TEST_F(PlantedFilesTest, AFifoInPlaceOfTheJournalIsRefusedAtOnce) {
  fs::remove(Folder() / "PALIMEX.JNL");
  ASSERT_EQ(::mkfifo((Folder() / "PALIMEX.JNL").c_str(), 0666), 0);
  WriteBytes(root_.Path() / "PROVERBE.PLX", "@Proverbes\r\nqui dort dîne\r\n");
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
      {PALIMEX_RESULTATS_BINARY, {"rapport"}},
      {PALIMEX_PHRASES_BINARY, {"cibler", (root_.Path() / "PROVERBE.PLX").string()}},
  };
  for (const auto& [binary, args] : commands) {
    const CommandRun run = AsTeacher(binary, args);
    EXPECT_EQ(run.Status, 1) << args[0] << ": " << run.Err;
    EXPECT_NE(run.Err.find("PALIMEX.JNL"), std::string::npos) << run.Err;
  }
}

// The same rules in the host layer, whoever runs the tests: a link whose
// owner is neither the user nor the folder's owner is planted.
TEST(SharedFileOpen, RefusesPlantedLinksAndWhatIsNoRegularFile) {
  const TempDir dir;
  WriteBytes(dir.Path() / "own", "x");
  fs::create_symlink(dir.Path() / "own", dir.Path() / "mine");
  fs::create_symlink(dir.Path() / "own", dir.Path() / "planted");
  const uid_t someone_else = ::geteuid() + 4242;
  if (::geteuid() == 0) {
    ASSERT_EQ(::lchown((dir.Path() / "planted").c_str(), someone_else, 0), 0);
  }
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0666), 0);
  fs::create_directory(dir.Path() / "folder");
  fs::create_symlink("/dev/null", dir.Path() / "device");

  const auto opens = [&](const char* name) {
    const int fd = platform::OpenSharedFile(dir.Path() / name, O_RDONLY);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  };
  EXPECT_TRUE(opens("own"));
  EXPECT_TRUE(opens("mine"));
  EXPECT_FALSE(opens("fifo"));
  EXPECT_FALSE(opens("folder"));
  EXPECT_FALSE(opens("device"));
  if (::geteuid() == 0) {
    EXPECT_FALSE(opens("planted"));
    EXPECT_EQ(platform::KindOf(dir.Path() / "planted"), platform::HostFileKind::Unusable);
    platform::RecordFile file(1);
    EXPECT_FALSE(file.Open(dir.Path(), "planted"));
  }
}

}  // namespace
}  // namespace palimex::testing
