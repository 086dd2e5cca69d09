// A pupil's typing training from the main menu to its end, as the pupil sees
// and hears it, on the headless machine.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

using namespace platform::literals;

// "f" opens the training at 0.5 s; Enter dismisses the instructions at
// 0.8 s, so counted time starts from 09:00:00 and the script goes on at 1 s.
// On an EGA, whose captions are the plain texts.
const std::string kStart = TrainingOpened('f');

class TrainingTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteDefaultConfig(dir_.Path()); }

  // The phrase file of the default configuration, from UTF-8 lines.
  void Phrases(const std::vector<std::string>& lines) {
    std::string bytes = "@Essai\r\n";
    for (const std::string& line : lines) bytes += platform::Utf8ToCp437(line) + "\r\n";
    WriteBytes(dir_.Path() / "PROVERBE.PLX", bytes);
  }
  ScenarioResult Run(std::string_view script) { return RunScenario(script, dir_.Path()); }
  ScenarioResult Train(std::string_view script) {
    return Run(std::string(kStart) + std::string(script));
  }
  std::string Results() const { return ReadBytes(dir_.Path() / "PALIMEX.RES"); }
  bool HasResults() const { return std::filesystem::exists(dir_.Path() / "PALIMEX.RES"); }

  TempDir dir_;
};

TEST_F(TrainingTest, ShowsInstructionsThenTheTrainingScreen) {
  Phrases({"abc d"});
  const ScenarioResult result = Run(R"(
      args /EGA
      wait 0.5
      key "f"
      wait 0.3
      screen
      key Enter
      wait 0.2
      screen
      attrs
  )");
  const Block& instructions = result.Get("screen", 0);
  EXPECT_EQ(instructions.Text(1, 1, 40), " Palimex 2.55 - Entraînement à la frappe");
  EXPECT_EQ(instructions.Text(60, 1, 21), "(c) L'équipe Palimex ");
  EXPECT_EQ(instructions.Text(1, 2, 26), "traînement à la frappe ■ E");
  EXPECT_TRUE(instructions.Shows(" Avant de commencer "));
  EXPECT_TRUE(instructions.Shows("(Attention: vous n'avez droit qu'à deux utilisations!)"));

  const Block& screen = result.Get("screen", 1);
  const Block& attrs = result.Get("attrs", 0);
  EXPECT_EQ(screen.Text(1, 25, 38), " [F1]: Pause   [Esc]: Sortir du module");
  EXPECT_EQ(screen.Text(3, 4, 74),
            "┌─────────────────── Recopiez exactement cette phrase ───────────────────┐");
  EXPECT_EQ(screen.Text(3, 12, 74),
            "┌───────────────────────────── Statistiques ─────────────────────────────┐");
  // "abc d": 5 letters, margin 37, bands from column 36 to 42 in white on black.
  EXPECT_EQ(screen.Text(35, 6, 9), "  abc d  ");
  EXPECT_EQ(attrs.Attr(35, 6), 0x70);
  for (int column = 36; column <= 42; ++column) EXPECT_EQ(attrs.Attr(column, 6), 0x0F) << column;
  EXPECT_EQ(attrs.Attr(36, 8), 0x0F);
  EXPECT_EQ(attrs.Attr(37, 8), 0x0E);  // the awaited letter's cell, yellow for the cursor
  EXPECT_EQ(attrs.Attr(43, 8), 0x70);
  // The first panel: 100 % at the end of the success gauge, no speed.
  EXPECT_EQ(screen.Text(5, 14, 64),
            "Réussite:                                             █ 100.00 %");
  EXPECT_EQ(screen.Text(5, 17, 71),
            "Vitesse:  █                                               0.00 mots/min");
  EXPECT_EQ(screen.Text(5, 20, 64),
            "Temps:  0:00              Frappes: 0                  Erreurs: 0");
  EXPECT_EQ(screen.Text(15, 15, 45), "95-                                       100");
  EXPECT_EQ(screen.Text(15, 18, 45), "10-                   20                  30+");
  // The markers are full blocks in light magenta: only their colour shows.
  EXPECT_EQ(screen.Text(59, 14, 1), "█");
  EXPECT_EQ(attrs.Attr(59, 14) & 0x0F, 0x0D);
  EXPECT_EQ(attrs.Attr(15, 17) & 0x0F, 0x0D);
  EXPECT_EQ(attrs.Attr(29, 14), 0x60);
  EXPECT_EQ(attrs.Attr(30, 14), 0x50);
  EXPECT_EQ(attrs.Attr(15, 15), 0x7F);
}

// "abcdef" typed as a, then x, c and d at once: margin 37, so a on 37, the
// x on 38, and c and d never judged.
constexpr std::string_view kRightThenWrong = R"(
    key "a"
    wait 0.1
    sound
    key "x" "c" "d"
    wait 0.5
    screen
    attrs
    sound
)";

TEST_F(TrainingTest, ARightLetterTurnsWhiteWithoutASound) {
  Phrases({"abcdef"});
  const ScenarioResult result = Train(kRightThenWrong);
  EXPECT_EQ(result.Get("screen").Text(37, 8, 1), "a");
  EXPECT_EQ(result.Get("attrs").Attr(37, 8), 0x0F);
  EXPECT_TRUE(result.Get("sound", 0).Lines.empty());
}

TEST_F(TrainingTest, AWrongLetterTurnsRedWithTheErrorTones) {
  Phrases({"abcdef"});
  const ScenarioResult result = Train(kRightThenWrong);
  EXPECT_EQ(result.Get("screen").Text(38, 8, 1), "x");
  EXPECT_EQ(result.Get("attrs").Attr(38, 8), 0x0C);
  EXPECT_EQ(result.Get("sound", 1).Lines, (std::vector<std::string>{"400 100", "200 200"}));
}

TEST_F(TrainingTest, KeysTypedAheadOfTheErrorTonesAreDropped) {
  Phrases({"abcdef"});
  const ScenarioResult result = Train(kRightThenWrong);
  EXPECT_EQ(result.Get("screen").Text(39, 8, 1), " ");
  EXPECT_EQ(result.Get("attrs").Attr(39, 8), 0x0E);
  EXPECT_EQ(result.Get("screen").Text(31, 20, 46),
            "Frappes: 2                  Erreurs: 1       │");
}

TEST_F(TrainingTest, SpaceForAnotherLetterIsAWordAKeystrokeAndAnError) {
  Phrases({"ab"});
  // One minute into the training: a space where a was awaited, then b. The
  // panel drawn at the end of the phrase counts the space's word alone.
  const ScenarioResult result = Train(R"(
      wait 58.5
      key Space
      wait 0.8
      key "b"
      wait 0.1
      screen
      attrs
  )");
  const Block& screen = result.Get("screen");
  EXPECT_EQ(screen.Text(60, 14, 9), "  50.00 %");
  EXPECT_EQ(screen.Text(60, 17, 16), "   1.00 mots/min");
  EXPECT_EQ(screen.Text(5, 20, 64),
            "Temps:  1:00              Frappes: 2                  Erreurs: 1");
}

TEST_F(TrainingTest, ControlAndArrowKeysChangeNothing) {
  Phrases({"abc"});
  const ScenarioResult result = Train(R"(
      key Enter Backspace Tab Left Right Up Down Ctrl+A
      wait 0.5
      screen
      attrs
      sound
  )");
  EXPECT_EQ(result.Get("screen").Text(31, 20, 38), "Frappes: 0                  Erreurs: 0");
  EXPECT_EQ(result.Get("attrs").Attr(38, 8), 0x0E);  // still awaiting the first letter of "abc"
  EXPECT_TRUE(result.Get("sound").Lines.empty());
}

TEST_F(TrainingTest, TwoPausesThenF1IsIgnored) {
  Phrases({"abc"});
  const ScenarioResult result = Train(R"(
      # pause 1, ended by ;
      wait 4
      key F1
      wait 0.5
      attrs
      wait 10
      key "a" ";"
      wait 3
      screen
      attrs
      # pause 2, ended by F1
      key F1
      wait 5
      key F1
      wait 1.7
      screen
      # the third F1
      key F1
      wait 3
      screen
      attrs
  )");
  EXPECT_EQ(result.Get("attrs", 0).Attr(3, 25), 0xBF);  // "F1" blinks during the pause
  // Paused in the 5th second, from 09:00:05 to 09:00:17 (the pause reads a
  // key a second: a, then ;): the training's clock goes on from 0:05, and
  // the letter typed during the pause was dropped.
  EXPECT_EQ(result.Get("screen", 0).Text(5, 20, 64),
            "Temps:  0:06              Frappes: 0                  Erreurs: 0");
  EXPECT_EQ(result.Get("attrs", 1).Attr(3, 25), 0x3F);
  EXPECT_EQ(result.Get("screen", 1).Text(12, 20, 5), " 0:07");
  // The third F1 pauses nothing: time runs on.
  EXPECT_EQ(result.Get("screen", 2).Text(12, 20, 5), " 0:10");
  EXPECT_EQ(result.Get("attrs", 2).Attr(3, 25), 0x3F);
}

TEST_F(TrainingTest, PanelGaugesFollowTheCounters) {
  Phrases({"aaaaaaaaaa"});
  // 20 phrases of 10 letters, 5 of them with a wrong first letter: 200
  // keystrokes, 5 errors; the 20th phrase ends in the 57th second, when 19
  // words have been counted: 97.50 % and 20.00 words per minute.
  std::string script;
  for (int phrase = 0; phrase < 19; ++phrase) {
    if (phrase % 4 == 0) {
      script += R"(
          key "x"
          wait 0.4
          key "aaaaaaaaa"
          wait 0.1
      )";
    } else {
      script += R"(
          key "aaaaaaaaaa"
          wait 0.1
      )";
    }
  }
  script += R"(
      key "aaaaaaaaa"
      wait 1
  )";
  script += R"(
      wait 51.5
      key "a"
      wait 0.1
      screen
      attrs
  )";
  const ScenarioResult result = Train(script);
  const Block& screen = result.Get("screen");
  const Block& attrs = result.Get("attrs");
  EXPECT_EQ(screen.Text(60, 14, 9), "  97.50 %");
  EXPECT_EQ(screen.Text(60, 17, 16), "  20.00 mots/min");
  EXPECT_EQ(screen.Text(5, 20, 64),
            "Temps:  0:57              Frappes: 200                Erreurs: 5");
  EXPECT_EQ(screen.Text(38, 14, 1), "█");
  EXPECT_EQ(attrs.Attr(38, 14) & 0x0F, 0x0D);
  EXPECT_EQ(attrs.Attr(37, 14), 0x50);  // in the magenta zone
  EXPECT_EQ(screen.Text(38, 17, 1), "█");
}

TEST_F(TrainingTest, FanfarePlaysOnceAfterFiveMinutes) {
  Phrases({"abc"});
  const ScenarioResult result = Train(R"(
      wait 299
      sound
      wait 5
      sound
      key F1
      wait 2
      key F1
      wait 20
      sound
  )");
  EXPECT_TRUE(result.Get("sound", 0).Lines.empty());
  const std::vector<std::string>& fanfare = result.Get("sound", 1).Lines;
  ASSERT_GE(fanfare.size(), 20u);
  ASSERT_LE(fanfare.size(), 36u);
  // Groups of four notes of 100 ms (the last one of a group runs on while
  // the clock is read again).
  for (std::size_t i = 0; i < fanfare.size(); ++i) {
    const char* notes[] = {"523 ", "659 ", "784 ", "1047 "};
    EXPECT_TRUE(fanfare[i].starts_with(notes[i % 4])) << fanfare[i];
    EXPECT_EQ(fanfare[i].substr(fanfare[i].find(' ') + 1, 2), "10") << fanfare[i];
  }
  // Afterwards only the clicks of the pause.
  for (const std::string& tone : result.Get("sound", 2).Lines) EXPECT_EQ(tone, "1000 30");
}

TEST_F(TrainingTest, EscAtOnceEndsWithTheShortMessageAlone) {
  Phrases({"abc"});
  const ScenarioResult result = Train(R"(
      key Esc
      wait 0.3
      screen
      key Enter
      wait 0.3
      screen
  )");
  const Block& box = result.Get("screen", 0);
  EXPECT_TRUE(box.Shows(" Fin de l'exercice "));
  EXPECT_TRUE(box.Shows("L'exercice a duré moins de 5 minutes. Votre note ne sera"));
  EXPECT_FALSE(box.Shows("A titre indicatif"));
  EXPECT_TRUE(result.Get("screen", 1).Shows("M E N U   G É N É R A L"));
  EXPECT_FALSE(HasResults());
}

TEST_F(TrainingTest, ShortTrainingShowsTheIndicativeGrade) {
  Phrases({"ab"});
  // 100 % right (10 points) and one word in a minute (0.5): 10.5 shows as 11.
  const ScenarioResult result = Train(R"(
      wait 59
      key "ab"
      wait 0.5
      key Esc
      wait 0.3
      screen
  )");
  EXPECT_TRUE(result.Get("screen").Shows("A titre indicatif, vous aviez 11/20 jusqu'à présent."));
  EXPECT_FALSE(HasResults());
}

TEST_F(TrainingTest, LowGradeIsRightAligned) {
  Phrases({"ab"});
  // 3 right keys of 4 (75 %: no accuracy points), 2 words in 20 s (6 words
  // a minute): 3 points.
  const ScenarioResult result = Train(R"(
      key "ax"
      wait 0.5
      key "ab"
      wait 18.5
      key Esc
      wait 0.3
      screen
  )");
  EXPECT_TRUE(result.Get("screen").Shows("vous aviez  3/20 jusqu'à présent."));
}

TEST_F(TrainingTest, TwoHundredNinetyNineSecondsAreNotRecorded) {
  Phrases({"ab"});
  const ScenarioResult result = Train(R"(
      key "ab"
      wait 298
      key Esc
      wait 0.3
      screen
  )");
  EXPECT_TRUE(result.Get("screen").Shows("moins de 5 minutes"));
  EXPECT_FALSE(HasResults());
}

TEST_F(TrainingTest, FiveMinutesAreRecordedAfterTheIdentityEntry) {
  Phrases({"ab"});
  // Esc read in the 300th counted second: 100 % and 1 word in 5 minutes,
  // 10 + 0.1 = 10.1, recorded as 10.
  const ScenarioResult result = Train(R"(
      key "ab"
      wait 299
      key Esc
      wait 0.3
      screen
      key Enter
      wait 0.2
      cursor
      key "  dupont " Enter Enter
      wait 0.2
      cursor
      key "mARIE" Enter Enter
      wait 0.2
      cursor
      key "3e b" Enter
      wait 0.5
      screen
  )");
  const Block& entry = result.Get("screen", 0);
  EXPECT_EQ(entry.Text(20, 7, 40), "┌────────────── Quitter ───────────────┐");
  EXPECT_EQ(entry.Text(29, 9, 21), "Votre note est: 10/20");
  EXPECT_EQ(entry.Text(20, 13, 40), "│ Nom:                                 │");
  EXPECT_EQ(entry.Text(1, 25, 54), " Saisissez scrupuleusement les informations demandées.");
  EXPECT_EQ(entry.Text(1, 2, 24), "ltats ■ Résultats ■ Résu");
  // Enter on an empty field leaves the cursor on it, whichever field it is.
  EXPECT_EQ(result.Get("cursor", 0).Header, "27 13 shown");
  EXPECT_EQ(result.Get("cursor", 1).Header, "30 14 shown");
  EXPECT_EQ(result.Get("cursor", 2).Header, "30 15 shown");
  std::string record(38, '\0');
  record[0] = 12;
  record.replace(1, 12, "DUPONT Marie");
  record[33] = 3;
  record.replace(34, 3, "3E ");
  record[37] = 10;
  EXPECT_EQ(Results(), record);
  EXPECT_TRUE(result.Get("screen", 1).Shows("M E N U   G É N É R A L"));
}

TEST_F(TrainingTest, FiveMinutesWithoutAKeyRecordNothing) {
  Phrases({"ab"});
  const ScenarioResult result = Train(R"(
      wait 310
      key Esc
      wait 0.3
      screen
  )");
  const Block& box = result.Get("screen");
  EXPECT_TRUE(box.Shows("Aucune touche n'a été frappée pendant l'exercice."));
  EXPECT_FALSE(HasResults());
}

TEST_F(TrainingTest, TrainingAcrossMidnightCountsItsTime) {
  Phrases({"ab"});
  const ScenarioResult result = Run("clock 23:58:00.00\n" + std::string(kStart) + R"(
          key "ab"
          wait 150
          key F1
          wait 3
          key F1
          wait 160
          screen
          sound
          key Esc
          wait 0.3
          screen
      )");
  // 4 minutes past midnight, 3 s of them paused: 5:10 counted, fanfare played.
  EXPECT_EQ(result.Get("screen", 0).Text(12, 20, 5), " 5:10");
  bool fanfare = false;
  for (const std::string& tone : result.Get("sound").Lines)
    fanfare = fanfare || tone.starts_with("1047 ");
  EXPECT_TRUE(fanfare);
  EXPECT_EQ(result.Get("screen", 1).Text(29, 9, 15), "Votre note est:");
}

TEST_F(TrainingTest, FileWithoutPhrasesIsReportedLikeAnUnreadableOne) {
  for (const std::string& content :
       {std::string("@Titre seul\r\n"), std::string("\r\n\r\n"), std::string()}) {
    WriteBytes(dir_.Path() / "PROVERBE.PLX", content);
    const ScenarioResult result = Run(R"(
        args /EGA
        wait 0.5
        key "f"
        wait 0.3
        screen
        key Enter
        wait 0.3
        screen
    )");
    const Block& box = result.Get("screen", 0);
    EXPECT_TRUE(box.Shows("Impossible de lire le fichier de phrases."));
    EXPECT_TRUE(box.Shows("M E N U   G É N É R A L"));
    EXPECT_FALSE(result.Get("screen", 1).Shows("Impossible de lire"));
  }
  std::filesystem::remove(dir_.Path() / "PROVERBE.PLX");
  const ScenarioResult missing = Run(R"(
      wait 0.5
      key "f"
      wait 0.3
      screen
  )");
  EXPECT_TRUE(missing.Get("screen").Shows("Impossible de lire le fichier de phrases."));
}

TEST_F(TrainingTest, LongPhrasesLeaveTheFrameOfTheBoxAlone) {
  // 72 letters: margin 4, the letters fill the inside and the frame stays whole.
  Phrases({std::string(72, 'b')});
  const Block narrow = Train(R"(
      wait 0.1
      screen
  )")
                           .Get("screen");
  EXPECT_EQ(narrow.Text(3, 6, 74), "│" + std::string(72, 'b') + "│");
  EXPECT_EQ(narrow.Text(3, 8, 1), "│");
  EXPECT_EQ(narrow.Text(76, 8, 1), "│");
  // 74 letters: margin 3, letters must stand on the frame's columns, but the
  // wallpaper and the shadow beside them are not touched. Once they are
  // typed, the shorter phrase that follows gives the frame back.
  Phrases({std::string(72, 'a'), std::string(74, 'a')});
  const ScenarioResult result =
      Train("wait 0.1\nscreen\nkey \"" + std::string(74, 'a') + "\"\nwait 1\nscreen\n");
  const Block& wide = result.Get("screen", 0);
  ASSERT_EQ(wide.Text(3, 6, 74), std::string(74, 'a'));  // the draw of this script's time of day
  EXPECT_EQ(wide.Text(2, 6, 1), narrow.Text(2, 6, 1));
  EXPECT_EQ(wide.Text(77, 6, 1), narrow.Text(77, 6, 1));
  EXPECT_EQ(wide.Text(2, 8, 1), narrow.Text(2, 8, 1));
  const Block& next = result.Get("screen", 1);
  EXPECT_EQ(next.Text(3, 6, 74), "│" + std::string(72, 'a') + "│");
  EXPECT_EQ(next.Text(3, 8, 1), "│");
  EXPECT_EQ(next.Text(76, 8, 1), "│");
}

TEST_F(TrainingTest, AWordProcessorsTypographyIsTypedAsOnAFrenchKeyboard) {
  // A UTF-8 phrase of typographic characters that code page 437 lacks.
  WriteBytes(dir_.Path() / "PROVERBE.PLX",
             "@Essai\r\nL\u2019\u0153il\u00A0: \u201Coui\u201D \u2013 non\u2026 \u0152uf\u202F! "
             "Quoi\u00A0? \u2014 fin\u00A0;\r\n");
  const std::string typed = "L'oeil : \\\"oui\\\" - non... OEuf ! Quoi ? - fin ;";
  const ScenarioResult result =
      Train("wait 0.1\nscreen\nkey \"" + typed + "\"\nwait 0.5\nscreen\nsound\n");
  EXPECT_TRUE(result.Get("screen", 0).Shows("  L'oeil : \"oui\" - non... OEuf ! Quoi ? - fin ;  "));
  EXPECT_EQ(result.Get("screen", 1).Text(31, 20, 38), "Frappes: 45                 Erreurs: 0");
  EXPECT_TRUE(result.Get("sound").Lines.empty());
}

TEST_F(TrainingTest, AFileWithLineFeedsAloneIsReadAsItsLines) {
  WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Essai\nabc\n");
  const ScenarioResult result = Train(R"(
      wait 0.1
      screen
      key "abc"
      wait 0.5
      screen
  )");
  EXPECT_EQ(result.Get("screen", 0).Text(37, 6, 5), " abc ");
  EXPECT_EQ(result.Get("screen", 1).Text(31, 20, 38), "Frappes: 3                  Erreurs: 0");
  EXPECT_EQ(result.Get("screen", 1).Text(37, 6, 5), " abc ");
}

}  // namespace
}  // namespace palimex::testing
