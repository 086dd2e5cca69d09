/*
 * Checks the 45-byte configuration record twice over: in memory, and through scripted runs of the
 * program. In memory, settings pass through `RecordOf` and `EncodeConfigRecord` to bytes, and back
 * through `DecodeConfigRecord` and `SettingsOf`. The scripted runs start in a temporary folder of
 * their own, so no test sees another's file; the script presses keys and takes screens, and the
 * file's bytes are compared afterwards. Where a test needs `LoadConfig` or `SaveConfig` directly,
 * a `WithProgram` callback calls them and copies the settings out.
 */
#include <gtest/gtest.h>

#include "config/ConfigFile.h"
#include "platform/host/DosNames.h"
#include "platform/host/TextFile.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "support/FullDisk.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::literals;
using palimex::testing::FullDisk;
using palimex::testing::ReadBytes;
using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;
using palimex::testing::WithProgram;
using palimex::testing::WriteBytes;
using palimex::testing::WriteReadOnlyFile;

// Byte 0 is the marker, byte 1 the length of the name (12), bytes 2 to 13 the name, 14 to 19 the
// speed, 20 the length of the password and 21 to 44 its characters: 1 + 1 + 12 + 6 + 1 + 24 = 45.
constexpr char kDefaultRecord[] =
    "\x1A\x0CPROVERBE.PLX\x82\0\0\0\0\0\0"
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
// The length is given because the record holds zero bytes: built from the pointer alone, the
// string would end at the first of them, after the speed's first byte.
const std::string kDefaults(kDefaultRecord, 45);

// A record with its own phrase file, speed 6.0 and a password.
std::string CustomRecord() {
  config::ConfigRecord record;
  record.PhraseFile = "METEO.PLX";
  // The speed is stored in its six-byte encoded form; the tests below expect these bytes to read
  // back as exactly 6.0.
  record.Speed = {0x83, 0, 0, 0, 0, 0x40};
  record.Password = "SECRET";
  const config::ConfigBytes bytes = config::EncodeConfigRecord(record);
  return std::string(bytes.data(), bytes.size());
}

constexpr std::string_view kDefaultsNotice = "Impossible de charger le fichier de configuration";
constexpr std::string_view kNotSavedNotice = "Les nouveaux paramètres n'ont pu être sauvegardés.";
constexpr std::string_view kRetryNotice = "Impossible d'écrire la configuration sur disque.";

TEST(ConfigRecord, DefaultsAreLaidOutAsTheSharedFormatSays) {
  const config::ConfigBytes bytes =
      config::EncodeConfigRecord(config::RecordOf(config::Settings{}));
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), kDefaults);
}

TEST(ConfigRecord, LengthBytesBeyondTheCapacityReadAsTheCapacity) {
  std::string bytes = CustomRecord();
  // Both length bytes claim 200 characters, far more than their fields hold. Byte 1 must read as
  // 12 and byte 20 as 24, or decoding would run past the name into the speed and past the end of
  // the record.
  bytes[1] = static_cast<char>(200);
  bytes[20] = static_cast<char>(200);
  const auto record = config::DecodeConfigRecord(std::span(bytes.data(), bytes.size()));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->PhraseFile.Length(), 12u);
  EXPECT_EQ(record->Password.Length(), 24u);
  // "METEO.PLX" fills 9 of the 12 places, so the name read at full capacity has three more
  // characters; the comparison stops before them.
  EXPECT_EQ(record->PhraseFile.View().substr(0, 9), "METEO.PLX");
}

TEST(ConfigRecord, FewerThan45BytesAreNoRecordAndTheMarkerIsNotExamined) {
  std::string bytes = CustomRecord();
  // One byte short of a record must give nothing, while the whole 45 bytes below decode even with
  // a wrong byte 0.
  EXPECT_FALSE(config::DecodeConfigRecord(std::span(bytes.data(), 44)));
  bytes[0] = 'X';
  const auto record = config::DecodeConfigRecord(std::span(bytes.data(), bytes.size()));
  ASSERT_TRUE(record);
  const config::Settings settings = config::SettingsOf(*record);
  EXPECT_EQ(settings.PhraseFile.View(), "METEO.PLX");
  EXPECT_EQ(settings.Speed, 6.0);
  EXPECT_EQ(settings.Password.View(), "SECRET");
}

TEST(ConfigRecord, APasswordLongerThan24IsWrittenAsItsFirst24) {
  config::Settings settings;
  // 26 letters go in and the 24th, X, is the last to come back: Y and Z are dropped without an
  // error.
  settings.Password = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const auto bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  const auto record = config::DecodeConfigRecord(bytes);
  EXPECT_EQ(config::SettingsOf(*record).Password.View(), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

// The screens are numbered in the order of the script: 0 shows the message, 1 the same message
// after the ignored "q", 2 the main screen after Enter. The second "q" then does quit, which is
// why exactly one exit is expected.
TEST(LoadConfig, FirstStartShowsTheDefaultsOverTheMainScreenThenWritesThem) {
  const TempDir dir;
  // "q" would quit from the main menu: while the message waits it is nobody's.
  const ScenarioResult result = RunScenario(R"(
      until "Impossible de charger"
      screen
      key "q"
      wait 0.5
      screen
      key Enter
      wait 0.5
      screen
      key "q"
      wait 0.5
  )",
                                            dir.Path());
  const auto& box = result.Get("screen", 0);
  EXPECT_EQ(box.Text(1, 1, 80),
            result.Get("screen", 2).Text(1, 1, 80));  // the main screen's title bar
  EXPECT_TRUE(box.Shows("  - Fichier de phrases: Proverbes"));
  EXPECT_TRUE(box.Shows("  - Vitesse: 2.00 lettres/s"));
  EXPECT_TRUE(box.Shows("  - Pas de mot de passe"));
  // Row 25 is the status line, and 53 is the width of this prompt in cells, the "é" counting once.
  EXPECT_EQ(box.Text(1, 25, 53), " Cliquez sur <OK> ou pressez [Entrée] pour continuer.");
  EXPECT_TRUE(result.Get("screen", 1).Shows(kDefaultsNotice));
  EXPECT_FALSE(result.Get("screen", 2).Shows(kDefaultsNotice));
  EXPECT_EQ(result.Get("screen", 2).Text(1, 25, 20), " Cliquez sur un bout");
  EXPECT_EQ(result.Count("exit"), 1u);
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG"), kDefaults);

  // A second run in the same folder proves that the file just written is accepted: no error box
  // may show.
  const ScenarioResult next = RunScenario(R"(
      wait 1
      screen
  )",
                                          dir.Path());
  EXPECT_FALSE(next.Get("screen", 0).Shows("Erreur"));
}

// One file content and whether the program must replace it with the defaults. `Name` also becomes
// the end of the test's name, so it keeps to letters and digits.
struct FileCase {
  const char* Name;
  std::string Bytes;
  bool Replaced;
};

// GoogleTest finds this by its name and prints the case with it on a failure, instead of dumping
// the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.Name;
}

class LoadConfigFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(LoadConfigFiles, LoadOrReplaceAsTheirLengthSays) {
  const TempDir dir;
  // The name is in lower case on purpose of the check below: the same lower-case file must hold
  // the result, so on a case-sensitive system the program has to find it and replace it in place,
  // not add an upper-case one beside it.
  WriteBytes(dir.Path() / "palimex.cfg", GetParam().Bytes);
  const ScenarioResult result = RunScenario(R"(
      wait 1
      screen
      key Enter
      wait 0.5
  )",
                                            dir.Path());
  EXPECT_EQ(result.Get("screen", 0).Shows(kDefaultsNotice), GetParam().Replaced);
  EXPECT_EQ(ReadBytes(dir.Path() / "palimex.cfg"),
            GetParam().Replaced ? kDefaults : GetParam().Bytes);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LoadConfigFiles,
                         ::testing::Values(FileCase{"Empty", "", true},
                                           FileCase{"Bytes44", CustomRecord().substr(0, 44), true},
                                           FileCase{"Bytes45", CustomRecord(), false},
                                           FileCase{"Bytes46", CustomRecord() + "!", false}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(LoadConfig, ALongerFileLoadsFromItsFirst45Bytes) {
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.CFG", CustomRecord() + "tail");
  config::Settings loaded;
  RunScenario("wait 1\n", dir.Path(), WithProgram([&](program::Program& program) {
                config::LoadConfig(program);
                loaded = program.CurrentConfig;
              }));
  EXPECT_EQ(loaded.PhraseFile.View(), "METEO.PLX");
  EXPECT_EQ(loaded.Speed, 6.0);
  EXPECT_EQ(loaded.Password.View(), "SECRET");
}

// The pupils of a classroom read the teacher's configuration without the
// right to write it: it is in force for them, password included.
TEST(LoadConfig, AReadOnlyFileIsInForceAndStaysUntouched) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.CFG";
  WriteReadOnlyFile(path, CustomRecord());
  config::Settings loaded;
  const ScenarioResult result =
      RunScenario("wait 1\nscreen\n", dir.Path(), WithProgram([&](program::Program& program) {
                    config::LoadConfig(program);
                    loaded = program.CurrentConfig;
                  }));
  EXPECT_FALSE(result.Get("screen").Shows(kDefaultsNotice));
  EXPECT_EQ(result.Count("exit"), 1u);
  EXPECT_EQ(loaded.PhraseFile.View(), "METEO.PLX");
  EXPECT_EQ(loaded.Speed, 6.0);
  EXPECT_EQ(loaded.Password.View(), "SECRET");
  EXPECT_EQ(ReadBytes(path), CustomRecord());
  // The mode is compared exactly, so a load that granted itself the right to write would fail here
  // even with the bytes unchanged.
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST(LoadConfig, APhraseFileNameWithAPathIsKeptButOpensNothing) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "sub");
  WriteBytes(dir.Path() / "PROVERBE.PLX", "@Proverbes\r\nUn\r\n");
  config::ConfigRecord record;
  // These are 12 characters, the full capacity of the name field, so the path comes back uncut.
  record.PhraseFile = "../PROVERBE.";
  const auto bytes = config::EncodeConfigRecord(record);
  WriteBytes(dir.Path() / "sub" / "PALIMEX.CFG", std::string(bytes.data(), bytes.size()));
  config::Settings loaded;
  RunScenario("wait 1\n", dir.Path() / "sub", WithProgram([&](program::Program& program) {
                config::LoadConfig(program);
                loaded = program.CurrentConfig;
              }));
  EXPECT_EQ(loaded.PhraseFile.View(), "../PROVERBE.");
  platform::TextFile text;
  EXPECT_FALSE(text.Open(dir.Path() / "sub", loaded.PhraseFile));
  // A drive prefix is refused just as the climb to the parent folder is.
  EXPECT_FALSE(text.Open(dir.Path() / "sub", "C:PROVERBE.PLX"));
}

// Saves settings of its own over the custom record, giving up after the
// first retry.
ScenarioResult SaveAndGiveUp(const fs::path& dir) {
  // "r" asks for another try and "a" gives up. Screen 0 is taken at the first failure and screen 1
  // after the retry, so callers can tell that the question came back.
  return RunScenario(R"(
      until "Impossible d'écrire"
      screen
      key "r"
      wait 0.5
      screen
      key "a"
      wait 0.5
  )",
                     dir, WithProgram([](program::Program& program) {
                       // The name differs from the "METEO.PLX" of the custom record, so a save
                       // that got through, even in part, would show in the file's bytes.
                       program.CurrentConfig.PhraseFile = "AUTRE.PLX";
                       config::SaveConfig(program);
                     }));
}

TEST(SaveConfig, AFullDiskOffersToRetryAndLeavesTheOldFileWhole) {
  if (!FullDisk::Possible()) GTEST_SKIP() << "no full disk can be made on this system";
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.CFG", CustomRecord());
  ScenarioResult result;
  {
    // The old file is written before this object exists, and the inner block ends its life before
    // the folder is examined; `result` is declared outside to outlast it.
    const FullDisk full;
    result = SaveAndGiveUp(dir.Path());
  }
  EXPECT_TRUE(result.Get("screen", 0).Shows(kRetryNotice));
  EXPECT_TRUE(result.Get("screen", 1).Shows(kRetryNotice));  // asked again after the retry
  EXPECT_EQ(result.Count("exit"), 1u);
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG"), CustomRecord());
  // One entry means that the failed save left no second file next to the old one.
  EXPECT_EQ(platform::ListDirectory(dir.Path()).size(), 1u);
}

TEST(SaveConfig, AReadOnlyFileOffersToRetryAndStaysAsItWas) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.CFG";
  WriteReadOnlyFile(path, CustomRecord());
  const ScenarioResult result = SaveAndGiveUp(dir.Path());
  EXPECT_TRUE(result.Get("screen", 0).Shows(kRetryNotice));
  EXPECT_EQ(result.Count("exit"), 1u);
  EXPECT_EQ(ReadBytes(path), CustomRecord());
}

TEST(SaveConfig, WritesExactly45BytesAndReloadsThem) {
  const TempDir dir;
  // The file starts at 49 bytes, so the 45 expected below also prove that saving drops the old
  // tail and does not merely overwrite the beginning.
  WriteBytes(dir.Path() / "PALIMEX.CFG", CustomRecord() + "tail");
  config::Settings reloaded;
  const ScenarioResult result =
      RunScenario("wait 1\n", dir.Path(), WithProgram([&](program::Program& program) {
                    // This first load brings in "METEO.PLX", which is not set here but must
                    // survive the save and the second load.
                    config::LoadConfig(program);
                    program.CurrentConfig.Speed = 1.6;
                    program.CurrentConfig.Password = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
                    config::SaveConfig(program);
                    config::LoadConfig(program);
                    reloaded = program.CurrentConfig;
                  }));
  EXPECT_EQ(result.Count("exit"), 1u);
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG").size(), 45u);
  EXPECT_EQ(reloaded.PhraseFile.View(), "METEO.PLX");
  // 1.6 has no finite binary form, and six bytes keep fewer digits of it than a double does, hence
  // the tolerance; 6.0 can be compared exactly.
  EXPECT_NEAR(reloaded.Speed, 1.6, 1e-11);
  EXPECT_EQ(reloaded.Password.View(), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

// On a disk that takes nothing the file stays missing, so each load says so:
// once at start-up, then before and after the configuration module.
TEST(MainMenu, TheConfigurationCommandLoadsTheFileBeforeAndAfterTheModule) {
  if (!FullDisk::Possible()) GTEST_SKIP() << "no full disk can be made on this system";
  const TempDir dir;
  std::string script;
  // One failed load gives two messages in this order: the file cannot be read, then the defaults
  // cannot be written. Enter answers each.
  const std::string both_messages = R"(
      until "Impossible de charger"
      key Enter
      until "n'ont pu"
      key Enter
  )";
  // This round belongs to start-up; the next follows "c", before the module's screen appears, and
  // the last follows "a", on the way back to the menu. A missing load would leave the script
  // waiting for its message.
  script += both_messages + R"(
      until "Cliquez sur un bouton"
      key "c"
  )";
  script += both_messages + R"(
      until "Options de configuration"
      key "a"
  )";
  script += both_messages + R"(
      until "Cliquez sur un bouton"
      key "q"
      wait 0.5
  )";
  ScenarioResult result;
  {
    const FullDisk full;
    result = RunScenario(script, dir.Path());
  }
  EXPECT_EQ(result.Errors, "");
  EXPECT_EQ(result.Count("exit"), 1u);
  // None of the three failed saves may leave a file behind, not even an empty one.
  EXPECT_TRUE(platform::ListDirectory(dir.Path()).empty());
}

}  // namespace
