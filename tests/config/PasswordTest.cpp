/*
 * Drives the whole program through key scripts to check the password asked before the teacher
 * module and the configuration. RunWithPassword writes a configuration file into a fresh
 * directory, waits for the main menu and plays the script; the tests then read the captured
 * screens, attributes, cursor and sounds by name and order of capture. The waits in the scripts
 * matter, because the alarm ends only if Ctrl and Alt are held together at the moment an arpeggio
 * ends.
 */
#include <gtest/gtest.h>

#include "config/ConfigFile.h"
#include "config/Password.h"
#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::literals;
using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;

// 61 characters with the leading blank, the length the tests read from column 1 of row 25 to tell
// that the main menu is back.
constexpr std::string_view kMenuPrompt =
    " Cliquez sur un bouton ou pressez une lettre en surbrillance.";
constexpr std::string_view kReproach = "La curiosité est un vilain défaut...";

// The program started in a directory whose configuration holds `password`
// (code page 437), with the main menu ready.
ScenarioResult RunWithPassword(std::string_view password, const std::string& script) {
  const TempDir dir;
  config::Settings settings;
  settings.Password = password;
  // The record is built from default settings by the program's own encoder, so the password is the
  // only setting a test changes.
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  palimex::testing::WriteBytes(dir.Path() / "PALIMEX.CFG",
                               std::string_view(bytes.data(), bytes.size()));
  // The script goes on only once the prompt is on screen, so the waits that follow count from a
  // menu that is ready.
  return RunScenario("until \"Cliquez sur un bouton\"\n" + script, dir.Path());
}

TEST(CheckAccess, WithoutAPasswordNothingIsAsked) {
  const ScenarioResult result = RunWithPassword("", R"(
      key "p"
      wait 0.3
      screen
      sound
  )");
  const auto& screen = result.Get("screen");
  // This alone would also hold if the key had done nothing; the next check proves that the module
  // was entered.
  EXPECT_FALSE(screen.Shows("Protection d'accès"));
  // The teacher module at once, which finds no results to show.
  EXPECT_TRUE(screen.Shows("Impossible d'ouvrir le fichier de résultats"));
  EXPECT_TRUE(result.Get("sound").Lines.empty());
}

TEST(CheckAccess, AsksInAFrameOverTheMainScreenWithAMaskedEntry) {
  const ScenarioResult result = RunWithPassword("SECRET", R"(
          key "c"
          wait 0.3
          key "sec"
          wait 0.1
          screen
          attrs
          cursor
      )");
  const auto& screen = result.Get("screen");
  EXPECT_EQ(screen.Text(1, 25, 52), " Saisissez votre mot de passe puis pressez [Entrée].");
  EXPECT_EQ(screen.Text(19, 10, 1), "┌");
  EXPECT_EQ(screen.Text(60, 14, 1), "┘");
  EXPECT_TRUE(screen.Shows(" Protection d'accès "));
  // The blank after the third asterisk is read too, so a fourth one would fail the check.
  EXPECT_EQ(screen.Text(21, 12, 18), "Mot de passe: *** ");
  EXPECT_EQ(result.Get("attrs").Attr(21, 12), 0x70);
  EXPECT_EQ(screen.Text(7, 4, 5), result.Get("screen").Text(7, 4, 5));  // the menu stays around it
  // The label fills columns 21 to 34 and the three asterisks 35 to 37, which leaves the cursor at
  // 38.
  EXPECT_EQ(result.Get("cursor").Header.substr(0, 13), "38 12 shown");
}

struct EntryCase {
  const char* Name;
  std::string Stored;  // code page 437
  // Pasted unquoted into the script before Enter, so it can mix quoted text with key names such as
  // Backspace; when it is empty, Enter is pressed alone.
  std::string Typed;   // a key line
  bool Accepted;
};

// Found by GoogleTest through the argument's namespace; failures then show the case's name instead
// of the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.Name;
}

class PasswordEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PasswordEntries, AreMatchedTrimmedAndInCapitals) {
  const EntryCase& c = GetParam();
  const ScenarioResult result =
      RunWithPassword(c.Stored, "key \"p\"\nwait 0.3\nkey " + c.Typed + " Enter\nwait 1\nscreen\n");
  // Both outcomes are checked in every case: if the entry dialog were still open, neither text
  // would show and one of the two checks would fail.
  EXPECT_EQ(result.Get("screen").Shows(kReproach), !c.Accepted);
  // Let in, the teacher module finds no results to show.
  EXPECT_EQ(result.Get("screen").Shows("Impossible d'ouvrir le fichier de résultats"), c.Accepted)
      << result.Output;
}

// The byte 0x90 is É in code page 437. Folding touches only unaccented letters: "été" becomes
// "éTé" and is refused, while "ÉtÉ" becomes "ÉTÉ" and matches. The names become test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, PasswordEntries,
    ::testing::Values(
        EntryCase{"Exact", "SECRET", "\"SECRET\"", true},
        EntryCase{"SmallLetters", "SECRET", "\"secret\"", true},
        EntryCase{"MixedCaseWithSpacesAround", "SECRET", "\"  SeCrEt   \"", true},
        EntryCase{"InnerSpaceKept", "MOT DE PASSE", "\" mot de passe\"", true},
        EntryCase{"Empty", "SECRET", "", false},
        EntryCase{"SpacesOnly", "SECRET", "\"   \"", false},
        EntryCase{"LongerEvenWhenItBeginsWithIt", "SECRET", "\"SECRETS\"", false},
        EntryCase{"Shorter", "SECRET", "\"SECRE\"", false},
        EntryCase{"AccentedLettersAreNotFolded", std::string("\x90T\x90"), "\"été\"", false},
        EntryCase{"AccentedLettersAsStored", std::string("\x90T\x90"), "\"ÉtÉ\"", true},
        EntryCase{"BackspaceRemovesOne", "SECRET", "\"SECRETX\" Backspace", true},
        EntryCase{"EscRemovesAll", "SECRET", "\"XYZ\" Esc \"secret\"", true}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(CheckAccess, AWrongPasswordRaisesTheAlarmUntilCtrlAltIsHeld) {
  const ScenarioResult result = RunWithPassword("SECRET", R"(
          key "p"
          wait 0.3
          key "faux" Enter
          wait 0.1
          sound
          wait 1.7
          screen
          attrs
          sound
          key "q"
          shift ctrl
          wait 1
          shift alt
          wait 1
          screen
          shift ctrl alt
          wait 0.5
          shift
          wait 0.5
          screen
          sound
      )");
  const auto& alarm = result.Get("screen", 0);
  EXPECT_EQ(alarm.Text(22, 12, 36), kReproach);
  // Padded with blanks to the 36 characters of the reproach, so that both lines cover the same
  // columns, 22 to 57.
  EXPECT_EQ(alarm.Text(22, 13, 36), "      Appelle ton professeur!       ");
  // Unlike the entry dialog, which leaves the menu around it, the alarm clears the screen: the top
  // and bottom rows are blank.
  EXPECT_EQ(alarm.Text(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(alarm.Text(1, 25, 80), std::string(80, ' '));
  const auto& attrs = result.Get("attrs");
  EXPECT_EQ(attrs.Attr(22, 12), 0xFF);  // blinking white on light grey
  // The last column of the text: 22 + 36 - 1 = 57.
  EXPECT_EQ(attrs.Attr(57, 13), 0xFF);
  EXPECT_EQ(attrs.Attr(1, 1), 0x70);
  EXPECT_EQ(attrs.Attr(80, 25), 0x70);

  // Four tones of 100 ms, again and again, with nothing between them; the
  // last one sounds on while the shift flags are read (a poll: 1 ms).
  const std::vector<std::string> arpeggio = {"523 100", "659 100", "784 100", "1047 101"};
  const auto& tones = result.Get("sound", 1).Lines;
  // Twelve tones are three whole arpeggios, about 1.2 s, which fit in the wait of 1.7 s. The
  // assertion ends the test here if there are fewer, so the loop cannot read past the end.
  ASSERT_GE(tones.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(tones[i], arpeggio[i % 4]) << i;

  // Ctrl alone and Alt alone do not stop it, the chord does; the q typed
  // meanwhile is dropped instead of quitting from the main menu.
  EXPECT_TRUE(result.Get("screen", 1).Shows(kReproach));
  const auto& after = result.Get("screen", 2);
  EXPECT_FALSE(after.Shows(kReproach));
  EXPECT_EQ(after.Text(1, 25, 61), kMenuPrompt);
  // An "exit" section would mean that the program had ended on the q.
  EXPECT_EQ(result.Count("exit"), 0u);
  // The alarm ends after a whole arpeggio, so the last tone is the fourth one; its length is left
  // open.
  EXPECT_EQ(result.Get("sound", 2).Lines.back().substr(0, 5), "1047 ");
}

// The alarm starts with the Enter of the wrong entry; its first arpeggio
// ends, and the chord is looked at, 0.4 s later.
TEST(CheckAccess, AChordLetGoBeforeTheArpeggioEndsDoesNotStopIt) {
  const auto run = [](const char* hold_from) {
    return RunWithPassword(
        "SECRET", std::string("key \"p\"\nwait 0.3\nkey \"faux\" Enter\nwait ") + hold_from + R"(
                                             shift ctrl alt
                                             wait 0.1
                                             shift
                                             wait 2
                                             screen
                                         )");
  };
  // The chord is held from 0.1 to 0.2 s here and from 0.35 to 0.45 s in the next run; only the
  // second span covers the look at 0.4 s.
  EXPECT_TRUE(run("0.1").Get("screen").Shows(kReproach));
  EXPECT_FALSE(run("0.35").Get("screen").Shows(kReproach));
}

// The script leaves the configuration with "a" and asks for it again: an accepted password is not
// remembered, so the second "c" needs it once more.
TEST(CheckAccess, TheConfigurationOpensForTheRightPasswordAndARefusalGoesBackToTheMenu) {
  const ScenarioResult result = RunWithPassword("SECRET", R"(
          key "c"
          wait 0.3
          key "secret" Enter
          wait 0.5
          screen
          key "a"
          wait 0.3
          key "c"
          wait 0.3
          key "autre" Enter
          wait 0.5
          screen
          shift ctrl alt
          wait 0.5
          shift
          wait 0.5
          screen
      )");
  EXPECT_TRUE(result.Get("screen", 0).Shows(" Options de configuration "));
  EXPECT_TRUE(result.Get("screen", 1).Shows(kReproach));
  const auto& after = result.Get("screen", 2);
  EXPECT_FALSE(after.Shows(kReproach));
  EXPECT_FALSE(after.Shows("Options de configuration"));
  EXPECT_EQ(after.Text(10, 5, 24), "Entraînement à la frappe");
  EXPECT_EQ(after.Text(1, 25, 61), kMenuPrompt);
}

}  // namespace
