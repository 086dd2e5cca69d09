// The teacher's configuration dialog from the main menu: the default speed
// on the slider, the phrase file from the list, the password, kept with
// " &Enregistrer " or given up with " &Annuler ".
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigFile.h"
#include "platform/host/DosNames.h"
#include "platform/machine/Cp437.h"
#include "support/Scenario.h"
#include "support/System.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMenuPrompt =
    " Cliquez sur un bouton ou pressez une lettre en surbrillance.";
constexpr std::string_view kDialogPrompt =
    " Modifiez les options voulues et cliquez sur un bouton. ";
constexpr std::string_view kOpen = R"(
    key "c"
    wait 0.3
)";

class ConfigDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { Store(config::Settings{}); }

  void Store(const config::Settings& settings) {
    const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
    WriteBytes(Cfg(), std::string_view(bytes.data(), bytes.size()));
  }
  config::Settings Stored() const {
    const std::string bytes = ReadBytes(Cfg());
    return config::SettingsOf(config::DecodeConfigRecord(bytes).value_or(config::ConfigRecord{}));
  }
  // A phrase file of a title line (none when empty) and one phrase.
  void Phrases(const std::string& name, const std::string& title, const std::string& phrase) {
    WriteBytes(dir_.Path() / name, (title.empty() ? "" : "@" + title + "\r\n") + phrase + "\r\n");
  }
  fs::path Cfg() const { return dir_.Path() / "PALIMEX.CFG"; }

  // The program on an EGA (plain captions), from its main menu on; `setup`
  // holds lines that must come before the first wait.
  ScenarioResult Run(std::string_view script, std::string_view setup = "") {
    return RunScenario("args /EGA\n" + std::string(setup) + "until \"Cliquez sur un bouton\"\n" +
                           std::string(script),
                       dir_.Path());
  }

  TempDir dir_;
};

TEST_F(ConfigDialogTest, LaysOutTheOptionsOverTheModulesBackground) {
  Phrases("PROVERBE.PLX", "  Proverbes", "Qui vivra verra.");
  const ScenarioResult result = Run(std::string(kOpen) + R"(
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  EXPECT_EQ(screen.Text(1, 1, 30), " Palimex 2.55 - Configuration ");
  EXPECT_EQ(attrs.Attr(2, 1), 0x74);
  EXPECT_EQ(screen.Text(60, 1, 21), "(c) L'équipe Palimex ");
  EXPECT_EQ(attrs.Attr(79, 1), 0x70);
  EXPECT_EQ(attrs.Attr(1, 2) >> 4, 1);  // blue around the frame
  EXPECT_EQ(screen.Text(1, 25, 56), kDialogPrompt);

  EXPECT_EQ(screen.Text(3, 3, 74),
            "┌─────────────────────── Options de configuration ───────────────────────┐");
  std::string bottom = "└";
  for (int i = 0; i < 72; ++i) bottom += "─";
  EXPECT_EQ(screen.Text(3, 22, 74), bottom + "┘");
  EXPECT_EQ(screen.Text(39, 5, 33), "Vitesse par défaut dans le module");
  EXPECT_EQ(screen.Text(39, 6, 31), "« Entraînement à la vitesse » :");
  EXPECT_EQ(screen.Text(41, 8, 10), "Moins vite");
  EXPECT_EQ(attrs.Attr(41, 8), 0x72);
  EXPECT_EQ(screen.Text(62, 8, 9), "Plus vite");
  EXPECT_EQ(attrs.Attr(70, 8), 0x76);  // brown but on a VGA

  EXPECT_EQ(screen.Text(41, 9, 30), "┌────────█───────────────────┐");
  EXPECT_EQ(screen.Text(38, 10, 36), "0.20                            6.00");
  EXPECT_EQ(screen.Text(41, 12, 31), "Vitesse choisie: 2.00 lettres/s");
  EXPECT_EQ(attrs.Attr(41, 12), 0x70);

  EXPECT_EQ(screen.Text(5, 5, 31), "Fichier de phrases           ↑↓");
  EXPECT_EQ(screen.Text(5, 6, 31), "Proverbes                      ");
  EXPECT_EQ(attrs.Attr(5, 6), 0x50);
  EXPECT_EQ(attrs.Attr(5, 7), 0x30);

  EXPECT_EQ(screen.Text(13, 20, 15), "  Enregistrer  ");
  EXPECT_EQ(screen.Text(55, 20, 11), "  Annuler  ");
  EXPECT_EQ(screen.Text(42, 16, 27), "  Modifier le mot de passe ");
}

TEST_F(ConfigDialogTest, TheFastEndIsRedOnAVga) {
  const ScenarioResult result = RunScenario(
      "until \"Cliquez sur un bouton\"\n" + std::string(kOpen) + "attrs\n", dir_.Path());
  EXPECT_EQ(result.Get("attrs").Attr(70, 7), 0x74);
  EXPECT_EQ(result.Get("attrs").Attr(70, 8), 0x74);
  EXPECT_EQ(result.Get("attrs").Attr(41, 7), 0x72);
}

struct SpeedCase {
  const char* Name;
  double Stored;
  std::string Script;
  std::string Line;  // row 12 from column 41
  int Handle;        // its column on row 9
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << c.Name;
}

class ConfigDialogSpeeds : public ConfigDialogTest,
                           public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ConfigDialogSpeeds, ShowTheChosenSpeedUnderTheSlider) {
  const SpeedCase& c = GetParam();
  config::Settings settings;
  settings.Speed = c.Stored;
  Store(settings);
  const ScenarioResult result = Run(std::string(kOpen) + c.Script + R"(
      wait 0.2
      screen
  )");
  const Block& screen = result.Get("screen");
  EXPECT_EQ(screen.Text(41, 12, 31), c.Line);
  EXPECT_EQ(screen.Text(c.Handle, 9, 1), "█");
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, ConfigDialogSpeeds,
    ::testing::Values(
        SpeedCase{"Stored", 2.0, "", "Vitesse choisie: 2.00 lettres/s", 50},
        SpeedCase{"OneStepLeftIsSingular", 2.0, "key Left", "Vitesse choisie: 1.80 lettre/s ", 49},
        SpeedCase{"BackToThePlural", 1.8, "key Right", "Vitesse choisie: 2.00 lettres/s", 50},
        SpeedCase{"ClickOnTheTrack", 2.0, R"(
                          mouse 45 9 left
                          wait 0.1
                          mouse 45 9
                      )",
                  "Vitesse choisie: 1.00 lettre/s ", 45},
        SpeedCase{"RightAtTheFastEnd", 6.0, "key Right", "Vitesse choisie: 6.00 lettres/s", 70},
        SpeedCase{"LeftAtTheSlowEnd", 0.2, "key Left", "Vitesse choisie: 0.20 lettre/s ", 41},
        SpeedCase{"StoredZero", 0.0, "", "Vitesse choisie: 0.20 lettre/s ", 41},
        SpeedCase{"StoredAboveTheScale", 7.0, "", "Vitesse choisie: 6.00 lettres/s", 70}),
    [](const auto& test) { return std::string(test.param.Name); });

// A button held down keeps the dialog in its first poll: the screen shows
// what was written before it, the stored speed as it stands.
TEST_F(ConfigDialogTest, AStoredZeroIsShownAsItStandsThenBroughtOntoTheScale) {
  config::Settings settings;
  settings.Speed = 0;
  Store(settings);
  const ScenarioResult result = Run(R"(
      mouse 45 16 left
      wait 0.1
      key "c"
      wait 0.3
      screen
      mouse 2 2 left
      wait 0.1
      mouse 2 2
      wait 0.2
      screen
  )");
  EXPECT_EQ(result.Get("screen", 0).Text(41, 12, 31), "Vitesse choisie: 0.00 lettre/s ");
  EXPECT_EQ(result.Get("screen", 1).Text(41, 12, 31), "Vitesse choisie: 0.20 lettre/s ");
  EXPECT_EQ(result.Get("screen", 1).Text(41, 9, 2), "█─");
  EXPECT_FALSE(result.Get("screen", 1).Shows("Saisie du mot de passe"));
}

// Up chooses A.PLX and two steps right 2.40 letters a second; the next
// training tells which phrase file is in force.
// The speed set to 2.40 and the phrase file A.PLX chosen over PROVERBE.PLX,
// then the dialog left by the button of `letter` and a typing training
// started: the screens of the choices, of the menu and of the training.
class ConfigDialogChoices : public ConfigDialogTest {
 protected:
  ScenarioResult ChooseThenLeaveBy(std::string_view letter) {
    Phrases("A.PLX", "Alpha", "phrase alpha");
    Phrases("PROVERBE.PLX", "Proverbes", "phrase proverbe");
    Store(config::Settings{});
    return Run(std::string(kOpen) + R"(
        key Up Right Right
        wait 0.2
        screen
        key ")" +
               std::string(letter) + R"("
        wait 0.3
        screen
        key "f"
        wait 0.3
        key Enter
        wait 0.3
        screen
    )");
  }
};

TEST_F(ConfigDialogChoices, SaveWritesTheChoices) {
  const ScenarioResult result = ChooseThenLeaveBy("e");
  EXPECT_EQ(result.Get("screen", 0).Text(41, 12, 31), "Vitesse choisie: 2.40 lettres/s");
  EXPECT_EQ(result.Get("screen", 1).Text(1, 25, 61), kMenuPrompt);
  EXPECT_TRUE(result.Get("screen", 2).Shows("phrase alpha"));
  EXPECT_FALSE(result.Get("screen", 2).Shows("phrase proverbe"));
  const std::string bytes = ReadBytes(Cfg());
  ASSERT_EQ(bytes.size(), config::kConfigRecordSize);
  const config::ConfigRecord record = config::DecodeConfigRecord(bytes).value();
  EXPECT_EQ(record.PhraseFile.View(), "A.PLX");
  EXPECT_EQ(record.Speed, config::EncodeFloat48(2.4));
  EXPECT_EQ(record.Password.View(), "");
}

TEST_F(ConfigDialogChoices, CancelGivesThemUp) {
  const std::string stored = ReadBytes(Cfg());
  const ScenarioResult result = ChooseThenLeaveBy("a");
  EXPECT_EQ(result.Get("screen", 0).Text(41, 12, 31), "Vitesse choisie: 2.40 lettres/s");
  EXPECT_EQ(result.Get("screen", 1).Text(1, 25, 61), kMenuPrompt);
  EXPECT_FALSE(result.Get("screen", 2).Shows("phrase alpha"));
  EXPECT_TRUE(result.Get("screen", 2).Shows("phrase proverbe"));
  EXPECT_EQ(ReadBytes(Cfg()), stored);
}

// The configured file was deleted and one other is left: the list can only
// highlight that one, and Enregistrer keeps it, so that the trainings open
// a file that is there.
TEST_F(ConfigDialogTest, WhenTheConfiguredFileIsGoneEnregistrerKeepsTheHighlightedOne) {
  Phrases("SEUL.PLX", "Seul", "phrase seule");
  const ScenarioResult result = Run(std::string(kOpen) + R"(
          key "e"
          wait 0.3
          key "f"
          wait 0.3
          key Enter
          wait 0.3
          screen
      )");
  EXPECT_EQ(Stored().PhraseFile.View(), "SEUL.PLX");
  EXPECT_TRUE(result.Get("screen").Shows("phrase seule")) << result.Output;
}

struct PasswordCase {
  const char* Name;
  std::string Typed;  // key tokens before Enter
  std::string Stored;
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
  *os << c.Name;
}

class ConfigDialogPasswords : public ConfigDialogTest,
                              public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(ConfigDialogPasswords, AreStoredTrimmedInCapitalsAndAtMost24Long) {
  const PasswordCase& c = GetParam();
  config::Settings settings;
  settings.Password = "ANCIEN";
  Store(settings);
  Run(std::string(kOpen) + "key \"ancien\" Enter\nwait 0.3\nkey \"m\"\nwait 0.2\nkey " + c.Typed +
      " Enter\nwait 0.2\nkey \"e\"\nwait 0.3\n");
  EXPECT_EQ(Stored().Password.View(), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, ConfigDialogPasswords,
    ::testing::Values(PasswordCase{"SmallLettersInCapitals", "\"nouveau\"", "NOUVEAU"},
                      PasswordCase{"SpacesAroundDropped", "\"  Mot de passe \"", "MOT DE PASSE"},
                      PasswordCase{"EnterKeepsIt", "", "ANCIEN"},
                      PasswordCase{"SpacesKeepIt", "\"   \"", "ANCIEN"},
                      PasswordCase{"StarRemovesIt", "\"*\"", ""},
                      PasswordCase{"StarWithSpacesRemovesIt", "\" * \"", ""},
                      PasswordCase{"TwoStarsAreAPassword", "\"**\"", "**"},
                      PasswordCase{"TheFirst24ReachTheFile", "\"abcdefghijklmnopqrstuvwxyz12\"",
                                   "ABCDEFGHIJKLMNOPQRSTUVWX"}),
    [](const auto& test) { return std::string(test.param.Name); });

// The password "ANCIEN" asked for, then the dialog's password window, a
// star typed in it and Enter; then the window again, Enter, Enregistrer, and
// the configuration opened once more.
constexpr std::string_view kStarForThePassword = R"(
    key "ancien" Enter
    wait 0.3
    key "m"
    wait 0.2
    key "*"
    wait 0.1
    screen
    attrs
    cursor
    key Enter
    wait 0.2
    screen
    key "m"
    wait 0.2
    screen
    key Enter
    wait 0.2
    key "e"
    wait 0.3
    key "c"
    wait 0.3
    screen
)";

TEST_F(ConfigDialogTest, ThePasswordWindowShowsTheCurrentOneMasked) {
  config::Settings settings;
  settings.Password = "ANCIEN";
  Store(settings);
  const ScenarioResult result = Run(std::string(kOpen) + std::string(kStarForThePassword));
  const Block& asking = result.Get("screen", 0);
  EXPECT_TRUE(asking.Shows(" Saisie du mot de passe "));
  EXPECT_EQ(asking.Text(16, 9, 1), "┌");
  EXPECT_EQ(asking.Text(63, 15, 1), "┘");
  EXPECT_EQ(asking.Text(18, 11, 28), "Mot de passe courant: ******");
  EXPECT_EQ(asking.Text(18, 13, 24), "Nouveau mot de passe: * ");
  EXPECT_EQ(result.Get("attrs").Attr(18, 11), 0x70);
  EXPECT_EQ(asking.Text(1, 25, 60), " Tapez [Entrée] pour ne pas modifier le mot de passe actuel.");
  EXPECT_EQ(result.Get("cursor").Header.substr(0, 11), "41 13 shown");

  // Closed, the window gives back the dialog and its status line.
  const Block& closed = result.Get("screen", 1);
  EXPECT_FALSE(closed.Shows("Saisie du mot de passe"));
  EXPECT_EQ(closed.Text(41, 12, 31), "Vitesse choisie: 2.00 lettres/s");
  EXPECT_EQ(closed.Text(1, 25, 56), kDialogPrompt);
}

TEST_F(ConfigDialogTest, AStarRemovesThePassword) {
  config::Settings settings;
  settings.Password = "ANCIEN";
  Store(settings);
  const ScenarioResult result = Run(std::string(kOpen) + std::string(kStarForThePassword));
  EXPECT_EQ(result.Get("screen", 2).Text(18, 11, 43),
            "Mot de passe courant: <pas de mot de passe>");
  // Saved without a password, the configuration opens with nothing asked.
  EXPECT_FALSE(result.Get("screen", 3).Shows("Protection d'accès"));
  EXPECT_TRUE(result.Get("screen", 3).Shows(" Options de configuration "));
  EXPECT_EQ(Stored().Password.View(), "");
}

// Where the system keeps long names the list shows them; the setting holds
// the short name, which opens the same file for the next training.
TEST_F(ConfigDialogTest, ALongNamedFileIsShownByItsLongNameAndStoredByItsShortOne) {
  Phrases("PROVERBE.PLX", "Proverbes", "phrase proverbe");
  Phrases("mes phrases du lundi.plx", "", "phrase du lundi");
  for (const bool long_names : {true, false}) {
    Store(config::Settings{});
    const ScenarioResult result = Run(std::string(kOpen) + R"(
            screen
            key Down
            wait 0.1
            key "e"
            wait 0.3
            key "f"
            wait 0.3
            key Enter
            wait 0.3
            screen
        )",
                                      long_names ? "windows 4.10\n" : "");
    const std::string stored(Stored().PhraseFile.View());
    // Windows gives the short name of its own.
    EXPECT_TRUE(stored.starts_with("ME") && stored.ends_with(OnWindows() ? ".PLX" : "~1.PLX"))
        << stored;
    EXPECT_EQ(platform::FindFile(dir_.Path(), stored), dir_.Path() / "mes phrases du lundi.plx");
    const std::string shown =
        long_names ? "mes phrases du lundi" : stored.substr(0, stored.size() - 4);
    EXPECT_EQ(result.Get("screen", 0).Text(5, 7, 31), shown + std::string(31 - shown.size(), ' '))
        << long_names;
    EXPECT_TRUE(result.Get("screen", 1).Shows("phrase du lundi")) << long_names;
  }
}

}  // namespace
}  // namespace palimex::testing
