// A pupil's speed training, as the pupil sees and hears it on the headless
// machine: the speed chosen on the slider, the phrase wiped from the left
// after a head start, "Perdu !" when the eraser catches up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/ConfigFile.h"
#include "platform/machine/Cp437.h"
#include "shell/CaptionForms.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

// "v" opens the training at 0.5 s; Enter dismisses the instructions at 0.8 s
// and the settings form is open from then on (on an EGA, whose captions are
// the plain texts).
const std::string kSettingsOpen = TrainingOpened('v');
// Enter in the settings form at 1.00 s: the first phrase appears then. The
// script goes on 0.01 s later, when the keys that come with Enter, which the
// closing form drops, have gone.
constexpr std::string_view kPhraseShown = R"(
    key Enter
    wait 0.01
)";

constexpr int kErased = 0x70;  // a blank of the eraser: the light grey of the box

class SpeedTrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDefaultConfig(dir_.Path());
    Phrases({"abcdefghijklmnop"});  // 16 letters: margin 32, the blank before them on column 31
  }

  void Phrases(const std::vector<std::string>& lines) {
    std::string bytes = "@Essai\r\n";
    for (const std::string& line : lines) bytes += platform::Utf8ToCp437(line) + "\r\n";
    WriteBytes(dir_.Path() / "PROVERBE.PLX", bytes);
  }
  void ConfiguredSpeed(double speed) {
    program::Settings settings;
    settings.Speed = speed;
    const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
    WriteBytes(dir_.Path() / "PALIMEX.CFG", std::string_view(bytes.data(), bytes.size()));
  }
  ScenarioResult Run(std::string_view script) { return RunScenario(script, dir_.Path()); }
  // The settings form, then `script`.
  ScenarioResult Settings(std::string_view script) {
    return Run(std::string(kSettingsOpen) + std::string(script));
  }
  // The training at the configured speed from its first phrase, then `script`.
  ScenarioResult Train(std::string_view script) {
    return Settings(std::string(kPhraseShown) + std::string(script));
  }

  TempDir dir_;
};

TEST_F(SpeedTrainingTest, TheInstructionsLikenItToTheTypingTraining) {
  const ScenarioResult result = Run(R"(
      args /EGA
      wait 0.5
      key "v"
      wait 0.3
      screen
  )");
  // The box's words, its lines joined again.
  std::string text;
  for (int row = 7; row <= 17; ++row) {
    std::istringstream words(result.Get("screen").Text(8, row, 60));
    for (std::string word; words >> word;) text += word + " ";
  }
  EXPECT_NE(text.find("de la même manière que l'entraînement à la frappe. Mais ici"),
            std::string::npos)
      << result.Output;
}

TEST_F(SpeedTrainingTest, TheSettingsFormOnAPlainAdapter) {
  const ScenarioResult result = Settings(R"(
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  EXPECT_EQ(screen.Text(20, 8, 40), "┌─────── Réglage de la vitesse ────────┐");
  EXPECT_EQ(screen.Text(20, 18, 40), "└──────────────────────────────────────┘");
  EXPECT_EQ(screen.Text(25, 9, 30), std::string(30, ' '));
  EXPECT_EQ(screen.Text(25, 10, 30), "Moins vite           Plus vite");
  EXPECT_EQ(attrs.Attr(25, 10), 0x72);
  EXPECT_EQ(attrs.Attr(46, 10), 0x76);  // brown, off VGA
  // The slider at 2.00: position 10, its handle on column 34.
  EXPECT_EQ(screen.Text(25, 11, 30), "┌────────█───────────────────┐");
  EXPECT_EQ(attrs.Attr(34, 11), 0xDF);
  EXPECT_EQ(screen.Text(21, 12, 37), " 0.20                            6.00");
  EXPECT_EQ(screen.Text(26, 14, 28), "Actuellement: 2.00 lettres/s");
  EXPECT_EQ(attrs.Attr(26, 14), 0x70);
  EXPECT_EQ(screen.Text(36, 16, 9), "   OK   ▄");
  EXPECT_EQ(attrs.Attr(36, 16), 0x5E);
  EXPECT_EQ(screen.Text(1, 25, 62),
            " Réglez la vitesse en cliquant ou avec les touches [←] et [→].");
}

TEST_F(SpeedTrainingTest, OnVgaTheCaptionsAreThePicturesInRedAndGreen) {
  const ScenarioResult result = Run(R"(
      wait 0.5
      key "v"
      wait 0.3
      key Enter
      wait 0.2
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  const ui::TwoRowCaption slower = shell::VgaSlowerCaption();
  const ui::TwoRowCaption faster = shell::VgaFasterCaption();
  EXPECT_EQ(screen.Text(25, 9, 6), platform::Cp437ToUtf8(slower.Upper.View()));
  EXPECT_EQ(screen.Text(25, 10, 6), platform::Cp437ToUtf8(slower.Lower.View()));
  EXPECT_EQ(screen.Text(49, 9, 6), platform::Cp437ToUtf8(faster.Upper.View()));
  EXPECT_EQ(screen.Text(49, 10, 6), platform::Cp437ToUtf8(faster.Lower.View()));
  EXPECT_EQ(attrs.Attr(25, 10), 0x72);
  EXPECT_EQ(attrs.Attr(54, 10), 0x74);
  EXPECT_EQ(screen.Text(25, 11, 30), "┌────────█───────────────────┐");
}

TEST_F(SpeedTrainingTest, ArrowsAClickAndADragMoveTheHandleAndTheSpeedLine) {
  const struct {
    const char* Gesture;
    int Handle;
    const char* Line;
  } kCases[] = {
      {"key Right\n", 35, "2.20 lettres/s"},
      {"key Left\n", 33, "1.80 lettre/s "},
      {"key Left Right Right Left\n", 34, "2.00 lettres/s"},
      {"key Left Left Left Left Left Left Left Left Left Left\n", 25, "0.20 lettre/s "},
      {R"(
          mouse 30 11 left
          wait 0.1
          mouse 30 11 none
      )",
       30, "1.20 lettre/s "},
      {R"(
          mouse 54 11 left
          wait 0.1
          mouse 54 11 none
          wait 0.1
          key Right
      )",
       54, "6.00 lettres/s"},
      // A click beside the track or on the end values moves nothing.
      {R"(
          mouse 56 11 left
          wait 0.1
          mouse 30 12 left
          wait 0.1
          mouse 30 12 none
      )",
       34, "2.00 lettres/s"},
      // The handle follows the pointer while the button stays down.
      {R"(
          mouse 30 11 left
          wait 0.1
          mouse 40 11 left
          wait 0.1
          mouse 50 11 left
          wait 0.1
          mouse 50 11 none
      )",
       50, "5.20 lettres/s"},
  };
  for (const auto& c : kCases) {
    const Block screen = Settings(std::string(c.Gesture) + R"(
        wait 0.2
        screen
    )")
                             .Get("screen");
    EXPECT_EQ(screen.Text(c.Handle, 11, 1), "█") << c.Gesture;
    EXPECT_EQ(screen.Text(26, 14, 28), std::string("Actuellement: ") + c.Line) << c.Gesture;
  }
}

TEST_F(SpeedTrainingTest, EscDoesNothingInTheSettingsForm) {
  const ScenarioResult result = Settings(R"(
      key Esc
      wait 0.3
      screen
      key Enter
      wait 0.3
      screen
  )");
  EXPECT_TRUE(result.Get("screen", 0).Shows("Réglage de la vitesse"));
  EXPECT_EQ(result.Get("screen", 1).Text(1, 25, 38), " [F1]: Pause   [Esc]: Sortir du module");
}

TEST_F(SpeedTrainingTest, ConfiguredSpeedsOffTheScaleAreBroughtToTheNearestEnd) {
  const struct {
    double Speed;
    int Handle;
    const char* Line;
  } kCases[] = {
      {0, 25, "0.20 lettre/s "},
      {-3, 25, "0.20 lettre/s "},
      {7, 54, "6.00 lettres/s"},
      {1e30, 54, "6.00 lettres/s"},
  };
  for (const auto& c : kCases) {
    ConfiguredSpeed(c.Speed);
    const Block screen = Settings("screen\n").Get("screen");
    EXPECT_EQ(screen.Text(c.Handle, 11, 1), "█") << c.Speed;
    EXPECT_EQ(screen.Text(24, 11, 32), " " + std::string(screen.Text(25, 11, 30)) + " ") << c.Speed;
    EXPECT_EQ(screen.Text(26, 14, 28), std::string("Actuellement: ") + c.Line) << c.Speed;
  }
}

TEST_F(SpeedTrainingTest, TheChosenSpeedStaysForTheNextTrainingButNotInTheFile) {
  Phrases({"abc"});
  const std::string file_before = ReadBytes(dir_.Path() / "PALIMEX.CFG");
  // O accepts like Enter; Esc ends the training, Enter the short message.
  const ScenarioResult result = Settings(R"(
      key Left Left
      wait 0.2
      key "o"
      wait 0.3
      key Esc
      wait 0.3
      key Enter
      wait 0.5
      key "v"
      wait 0.3
      key Enter
      wait 0.2
      screen
  )");
  const Block& again = result.Get("screen");
  EXPECT_EQ(again.Text(26, 14, 28), "Actuellement: 1.60 lettre/s ");
  EXPECT_EQ(again.Text(32, 11, 1), "█");
  EXPECT_EQ(ReadBytes(dir_.Path() / "PALIMEX.CFG"), file_before);
}

TEST_F(SpeedTrainingTest, TheEraserWipesThePhraseFromTheLeftAfterAThreeSecondHeadStart) {
  const ScenarioResult result = Train(R"(
      key "abcdefghi"
      wait 2.98
      attrs
      wait 0.03
      attrs
      # 2.99 and 3.02 s after the phrase appeared
      wait 0.47
      attrs
      wait 0.03
      attrs
      # 3.49 and 3.52
      wait 4.46
      attrs
      sound
      wait 0.03
      attrs
      # 7.98 and 8.01
      wait 0.7
      screen
      sound
  )");
  EXPECT_EQ(result.Get("attrs", 0).Attr(31, 8), 0x0F);
  EXPECT_EQ(result.Get("attrs", 1).Attr(31, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 1).Attr(32, 8), 0x0F);
  EXPECT_EQ(result.Get("attrs", 2).Attr(32, 8), 0x0F);
  EXPECT_EQ(result.Get("attrs", 3).Attr(32, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 3).Attr(33, 8), 0x0F);
  // Nine letters typed: the tenth, on column 41, is covered at 8.00 s.
  EXPECT_EQ(result.Get("attrs", 4).Attr(40, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 4).Attr(41, 8), 0x0E);
  EXPECT_TRUE(result.Get("sound", 0).Lines.empty());
  EXPECT_EQ(result.Get("attrs", 5).Attr(41, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 5).Attr(42, 8), 0x0F);
  const Block& lost = result.Get("screen");
  EXPECT_EQ(lost.Text(20, 6, 40), "┌────────────── Perdu ! ───────────────┐");
  EXPECT_EQ(result.Get("sound", 1).Lines,
            (std::vector<std::string>{"400 200", "100 200", "800 200"}));
}

TEST_F(SpeedTrainingTest, APauseLeavesTheEraserWhereItWas) {
  // Paused at 4.01 s with two letters covered, for 20 seconds; the eraser
  // then goes on from there.
  const ScenarioResult result = Train(R"(
      key "abcde"
      wait 4
      key F1
      wait 0.2
      attrs
      wait 20
      key F1
      wait 1.1
      attrs
      wait 0.7
      attrs
  )");
  // The pause ends at the second after the F1 that ends it, after 20.99 s.
  for (int n = 0; n < 2; ++n) {
    const Block& attrs = result.Get("attrs", n);
    EXPECT_EQ(attrs.Attr(33, 8), kErased) << n;
    EXPECT_EQ(attrs.Attr(34, 8), 0x0F) << n;
  }
  // 5.01 s of the phrase counted: four letters covered.
  EXPECT_EQ(result.Get("attrs", 2).Attr(35, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 2).Attr(36, 8), 0x0F);
}

TEST_F(SpeedTrainingTest, PerduShowsItsMessageSliderAndButtons) {
  const ScenarioResult result = Train(R"(
      wait 4.2
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  EXPECT_EQ(screen.Text(20, 6, 40), "┌────────────── Perdu ! ───────────────┐");
  EXPECT_EQ(screen.Text(20, 20, 40), "└──────────────────────────────────────┘");
  EXPECT_TRUE(ShowsPicture(screen, 22, 8, R"(
      La gomme vous a rattrapé. Réglez une
      autre vitesse et cliquez sur <OK> ou
      sélectionnez <Fin> pour terminer.
      )"));
  EXPECT_EQ(attrs.Attr(22, 8), 0x70);
  EXPECT_TRUE(ShowsPicture(screen, 25, 12, R"(
      Moins vite           Plus vite
      ┌────────█───────────────────┐
      )"));
  EXPECT_EQ(screen.Text(21, 14, 37), " 0.20                            6.00");
  EXPECT_EQ(screen.Text(26, 16, 28), "Actuellement: 2.00 lettres/s");
  EXPECT_EQ(screen.Text(27, 18, 25), "   OK   ▄           Fin  ");
  EXPECT_EQ(attrs.Attr(28, 18), 0x5E);
  EXPECT_EQ(attrs.Attr(45, 18), 0x5E);
  EXPECT_EQ(screen.Text(1, 25, 62),
            " Réglez la vitesse en cliquant ou avec les touches [←] et [→].");
}

TEST_F(SpeedTrainingTest, OkAfterPerduGoesOnWithANewPhraseAtTheNewSpeedWithoutCountingTheDialog) {
  // Caught at 4.50 s with two letters typed, then 30 s in the dialog; 0.20
  // letters per second chosen.
  const ScenarioResult result = Train(R"(
      key "ab"
      wait 5.2
      screen
      wait 30
      key Left Left Left Left Left Left Left Left Left Left
      wait 0.3
      key Enter
      wait 0.3
      screen
      attrs
      wait 7
      attrs
  )");
  EXPECT_TRUE(result.Get("screen", 0).Shows("Perdu !"));
  const Block& next = result.Get("screen", 1);
  EXPECT_FALSE(next.Shows("Perdu !"));
  EXPECT_EQ(next.Text(32, 6, 16), "abcdefghijklmnop");
  EXPECT_EQ(next.Text(5, 20, 64),
            "Temps:  0:04              Frappes: 2                  Erreurs: 0");
  EXPECT_EQ(result.Get("attrs", 0).Attr(32, 8), 0x0E);
  // At 0.20 letters per second the new phrase's first letter lasts 8 seconds.
  EXPECT_EQ(result.Get("attrs", 1).Attr(31, 8), kErased);
  EXPECT_EQ(result.Get("attrs", 1).Attr(32, 8), 0x0E);
}

TEST_F(SpeedTrainingTest, FinOrEscAfterPerduEndTheTraining) {
  for (const std::string_view stop : {"key \"f\"\n", "key Esc\n", R"(
      mouse 46 18 left
      wait 0.1
      mouse 46 18 none
  )"}) {
    const ScenarioResult result = Train("wait 4.2\n" + std::string(stop) + R"(
        wait 0.3
        screen
        key Enter
        wait 0.3
        screen
    )");
    EXPECT_TRUE(result.Get("screen", 0).Shows(" Fin de l'exercice ")) << stop;
    EXPECT_TRUE(result.Get("screen", 0).Shows("L'exercice a duré moins de 5 minutes.")) << stop;
    EXPECT_TRUE(result.Get("screen", 1).Shows("M E N U   G É N É R A L")) << stop;
  }
}

TEST_F(SpeedTrainingTest, KeysTypedAsTheDialogOpensAndClosesAreDropped) {
  // Caught at 3.50 s: "a" comes during the sound, "b" with the Enter that closes.
  const ScenarioResult result = Train(R"(
      wait 3.8
      key "a"
      wait 0.6
      key Enter "b"
      wait 0.3
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  EXPECT_FALSE(screen.Shows("Perdu !"));
  EXPECT_EQ(screen.Text(5, 20, 64),
            "Temps:  0:03              Frappes: 0                  Erreurs: 0");
  EXPECT_EQ(result.Get("attrs").Attr(32, 8), 0x0E);
}

// At 6.00 letters per second, a whole phrase typed every 2 seconds keeps
// the pupil ahead. The last one is typed at 299 counted seconds; eight
// more keys come just before the fanfare, at 300.98 counted seconds. The pass that plays it
// reads one of them, and when the fanfare is over the eraser covers 11
// letters: that key and the ones waiting are judged all the same, and the
// pupil is caught only after them.
std::string CaughtAtTheFanfare() {
  std::string script = "wait 0.99\n";
  const std::string phrase = "key \"" + std::string(30, 'a') + "\"\n";
  for (int second = 2; second < 300; second += 2) script += phrase + "wait 2\n";
  script += phrase + R"(
      wait 1.98
      key "aaaaaaaa"
      wait 4
      screen
      key Enter
      wait 0.3
      screen
      key Esc
      wait 0.3
      screen
      key Enter
      wait 0.2
      key "Durand" Enter
      wait 0.2
      key "Zoe" Enter
      wait 0.2
      key "4A" Enter
      wait 0.5
  )";
  return script;
}

TEST_F(SpeedTrainingTest, AKeyReadInThePassOfTheCatchIsJudgedFirst) {
  ConfiguredSpeed(6.0);
  Phrases({std::string(30, 'a')});
  const ScenarioResult result = Train(CaughtAtTheFanfare());
  EXPECT_TRUE(result.Get("screen", 0).Shows("Perdu !"));
  EXPECT_EQ(result.Get("screen", 1).Text(5, 20, 64),
            "Temps:  5:05              Frappes: 4508               Erreurs: 0");
}

TEST_F(SpeedTrainingTest, FiveMinutesEndedByTheEraserAreRecordedAsSpeed) {
  ConfiguredSpeed(6.0);
  Phrases({std::string(30, 'a')});
  const ScenarioResult result = Train(CaughtAtTheFanfare());
  EXPECT_EQ(result.Get("screen", 2).Text(29, 9, 21), "Votre note est: 20/20");
  const std::string record = ReadBytes(dir_.Path() / "PALIMEX.RES");
  ASSERT_EQ(record.size(), 38u);
  EXPECT_EQ(record.substr(0, 11),
            "\x0A"
            "DURAND Zoe");
  EXPECT_EQ(static_cast<int>(record[37]), 20 + 21);
}

}  // namespace
}  // namespace palimex::testing
