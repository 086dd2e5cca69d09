// The terminal frontend as a person meets it: palimex runs in a real
// terminal (tmux, 80 by 25), is looked at and typed at, and the terminal is
// checked to be as it was once the program has gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "support/Scenario.h"
#include "support/TmuxSession.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using palimex::testing::Quoted;
using palimex::testing::TmuxSession;

class TerminalSessionTest : public ::testing::Test {
 protected:
  palimex::testing::TempDir dir_;
};

TEST_F(TerminalSessionTest, MainScreenInUnicodeAndColours) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  EXPECT_EQ(tmux.Modes(), "1 0 1 1\n");
  EXPECT_NE(tmux.Row(1).find("-=≡  M E N U   G É N É R A L  ≡=-"), std::string::npos)
      << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Entraînement à la frappe"), std::string::npos);
  EXPECT_NE(tmux.Screen().find("██████▄"), std::string::npos);
  // The logo's colour 5, recoloured orange through its palette register.
  EXPECT_NE(tmux.ScreenWithColours().find("38;2;255;170;0"), std::string::npos);
}

// As the Linux console is told: the 16 colours, no mouse, no cursor styles.
TEST_F(TerminalSessionTest, LinuxConsoleGetsSixteenColoursAndNoMouse) {
  TmuxSession tmux(dir_.Path(), "TERM=linux");
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  EXPECT_EQ(tmux.Modes(), "1 0 0 0\n");
  const std::string colours = tmux.ScreenWithColours();
  EXPECT_EQ(colours.find("38;2;"), std::string::npos);
  EXPECT_EQ(colours.find("38;5;"), std::string::npos);
  EXPECT_NE(colours.find("\x1b[93m"), std::string::npos);  // the logo, nearest of 16 to orange
  tmux.Keys("q");
  EXPECT_EQ(tmux.ExitCode(), "0");
  tmux.ExpectGivenBack();
}

TEST_F(TerminalSessionTest, TheClockTicks) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  // The time at the end of the status line, or nothing while it is blank (a
  // redraw blanks it until its next second).
  const auto shown_clock = [&] {
    const std::string row = tmux.Row(25);
    const bool shown = row.size() >= 8 && row[row.size() - 3] == ':' && row[row.size() - 6] == ':';
    return shown ? row.substr(row.size() - 8) : std::string();
  };
  std::string first;
  ASSERT_TRUE(tmux.WaitFor([&] { return !(first = shown_clock()).empty(); })) << tmux.Row(25);
  EXPECT_TRUE(tmux.WaitFor(
      [&] {
        const std::string now = shown_clock();
        return !now.empty() && now != first;
      },
      3000ms))
      << first;
}

// Looked at seven tenths into a second, the clock shows that second: an
// idle program's wait ends when the second comes.
TEST_F(TerminalSessionTest, TheClockChangesAtItsSecond) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  // The first start's message redrew the screen, which blanks the clock until its next second.
  ASSERT_TRUE(tmux.WaitFor([&] {
    const std::string row = tmux.Row(25);
    return row.size() >= 8 && row[row.size() - 3] == ':' && row[row.size() - 6] == ':';
  })) << tmux.Row(25);
  const auto clock_at = [](std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%2d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(text);
  };
  for (int sample = 0; sample < 3; ++sample) {
    const auto now = std::chrono::system_clock::now();
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    std::this_thread::sleep_until(second + (now - second < 700ms ? 700ms : 1700ms));
    const auto before = std::chrono::system_clock::now();
    const std::string row = tmux.Row(25);
    const auto after = std::chrono::system_clock::now();
    const std::string shown = row.size() >= 8 ? row.substr(row.size() - 8) : row;
    EXPECT_TRUE(shown == clock_at(before) || shown == clock_at(after))
        << shown << " between " << clock_at(before) << " and " << clock_at(after);
  }
}

TEST_F(TerminalSessionTest, HotKeyQuitsAndGivesTheTerminalBack) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Keys("q");
  EXPECT_EQ(tmux.ExitCode(), "0");
  tmux.ExpectGivenBack();
}

TEST_F(TerminalSessionTest, ClickOnQuitButtonQuits) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Bytes("\x1b[<35;30;10M\x1b[<35;65;20M\x1b[<0;65;20M\x1b[<0;65;20m");
  EXPECT_EQ(tmux.ExitCode(), "0");
  tmux.ExpectGivenBack();
}

// A speed training as a pupil meets it: five letters typed, then nothing;
// after its head start the eraser wipes them from the left, one every half
// second, and catches the pupil on the sixth.
TEST_F(TerminalSessionTest, TheEraserWipesThePhraseThenPerdu) {
  palimex::testing::WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Essai\r\nabcdefghij\r\n");
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Keys("v");
  ASSERT_TRUE(tmux.WaitForText("Avant de commencer")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitForText("Actuellement: 2.00 lettres/s")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(6).find(" abcdefghij ") != std::string::npos; }))
      << tmux.Screen();
  tmux.Keys("abcde");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(8).find("abcde") != std::string::npos; }))
      << tmux.Screen();
  // What the row shows inside the phrase box, blanks left out.
  const auto typed_letters = [&] {
    const std::string row = tmux.Row(8);
    const std::size_t inside = row.find("│") + std::string("│").size();
    const std::string field = row.substr(inside, row.rfind("│") - inside);
    const std::size_t first = field.find_first_not_of(' ');
    return first == std::string::npos
               ? std::string()
               : field.substr(first, field.find_last_not_of(' ') + 1 - first);
  };
  for (const std::string left : {"bcde", "cde", "de", "e"}) {
    EXPECT_TRUE(tmux.WaitFor([&] { return typed_letters() == left; })) << left << "\n"
                                                                       << tmux.Screen();
  }
  EXPECT_TRUE(tmux.WaitForText("La gomme vous a rattrapé")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Perdu !"), std::string::npos);
  tmux.Keys("f");
  EXPECT_TRUE(tmux.WaitForText("Fin de l'exercice")) << tmux.Screen();
}

TEST_F(TerminalSessionTest, CtrlCThenAKeyEndsWithCaretC) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Keys("C-c");
  std::this_thread::sleep_for(100ms);
  tmux.Keys("x");
  EXPECT_EQ(tmux.ExitCode(), "255");
  tmux.ExpectGivenBack();
  EXPECT_NE(tmux.Screen().find("^C"), std::string::npos);
}

TEST_F(TerminalSessionTest, SignalsGiveTheTerminalBack) {
  // SIGSEGV stands for the fatal signals: the terminal is given back, then
  // the signal takes its course (the shell sees 128 + its number).
  for (const int signal_number : {SIGTERM, SIGHUP, SIGSEGV}) {
    palimex::testing::TempDir dir;
    TmuxSession tmux(dir.Path());
    ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
    const pid_t pid = tmux.ProgramPid();
    ASSERT_NE(pid, 0);
    kill(pid, signal_number);
    EXPECT_EQ(tmux.ExitCode(), std::to_string(128 + signal_number)) << signal_number;
    tmux.ExpectGivenBack();
  }
}

// Ctrl+Z, or a stop asked from outside (kill -TSTP): the terminal is given
// back to the shell, and fg brings the program back, redrawn.
TEST_F(TerminalSessionTest, CtrlZSuspendsAndTheResumeRedraws) {
  for (const bool from_outside : {false, true}) {
    SCOPED_TRACE(from_outside ? "kill -TSTP" : "Ctrl+Z");
    palimex::testing::TempDir dir;
    TmuxSession tmux(dir.Path(), TmuxSession::PaneCommand{"bash --norc --noprofile -i"});
    // One job for the shell: palimex stops with it, and the exit code is
    // noted only when palimex has ended.
    tmux.Keys(Quoted("sh -c " + Quoted(TmuxSession::RunLine(dir.Path()))) + " Enter");
    ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
    if (from_outside) {
      const pid_t pid = tmux.ProgramPid();
      ASSERT_NE(pid, 0);
      kill(pid, SIGTSTP);
    } else {
      tmux.Keys("C-z");
    }
    EXPECT_TRUE(tmux.WaitForText("Stopped")) << tmux.Screen();
    EXPECT_EQ(tmux.Modes(), "0 1 0 0\n");
    tmux.Keys("fg Enter");
    EXPECT_TRUE(tmux.WaitForMainScreen()) << tmux.Screen();
    EXPECT_NE(tmux.Row(1).find("M E N U"), std::string::npos) << tmux.Screen();
    EXPECT_EQ(tmux.Modes(), "1 0 1 1\n");
    tmux.Keys("q");
    EXPECT_EQ(tmux.ExitCode(), "0");
    tmux.ExpectGivenBack();
  }
}

// Stopped where it cannot see it (SIGSTOP, as a debugger stops it) while
// something puts the terminal's own modes back, then continued: the
// program puts its raw modes back, and a key goes to it without Enter.
TEST_F(TerminalSessionTest, AContinueAfterAStopPutsTheRawModesBack) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  const pid_t pid = tmux.ProgramPid();
  ASSERT_NE(pid, 0);
  kill(pid, SIGSTOP);
  std::string tty = tmux.Tmux("display -p -t t '#{pane_tty}'");
  tty.erase(tty.find_last_not_of('\n') + 1);
  ASSERT_EQ(std::system(("stty sane < " + tty).c_str()), 0);
  kill(pid, SIGCONT);
  // The modes as the terminal has them, until the program has put its own
  // back (a key typed before would be dropped by that change).
  const std::string modes = (dir_.Path() / "continued-modes").string();
  EXPECT_TRUE(tmux.WaitFor([&] {
    return std::system(("stty -a < " + tty + " > " + modes).c_str()) == 0 &&
           palimex::testing::ReadBytes(modes).find("-icanon") != std::string::npos;
  })) << palimex::testing::ReadBytes(modes);
  tmux.Keys("q");
  EXPECT_EQ(tmux.ExitCode(), "0") << tmux.Screen();
  tmux.ExpectGivenBack();
}

TEST_F(TerminalSessionTest, TooSmallTerminalIsToldUntilLargeEnough) {
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Tmux("resize-window -t t -x 60 -y 20");
  EXPECT_TRUE(tmux.WaitForText("80 colonnes sur 25 lignes")) << tmux.Screen();
  tmux.Tmux("resize-window -t t -x 80 -y 25");
  EXPECT_TRUE(tmux.WaitForMainScreen()) << tmux.Screen();
  EXPECT_NE(tmux.Row(1).find("M E N U"), std::string::npos);
}

// A terminal shrunk during a training: the training waits while the pupil
// cannot see it, as a pause that spends none of the pupil's. Keys typed
// blind are not judged, and the clock stands still until it is large
// enough again.
TEST_F(TerminalSessionTest, AShrunkTerminalPausesTheTraining) {
  palimex::testing::WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Essai\r\nabcdefghij\r\n");
  TmuxSession tmux(dir_.Path());
  ASSERT_TRUE(tmux.StartOnMainMenu()) << tmux.Screen();
  tmux.Keys("f");
  ASSERT_TRUE(tmux.WaitForText("Avant de commencer")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(6).find(" abcdefghij ") != std::string::npos; }))
      << tmux.Screen();
  tmux.Keys("ab");
  ASSERT_TRUE(tmux.WaitForText("Frappes: 2")) << tmux.Screen();
  const auto seconds_shown = [&] {
    const std::string screen = tmux.Screen();
    const std::size_t at = screen.find("Temps:");
    int minutes = 0;
    int seconds = 0;
    return at != std::string::npos &&
                   std::sscanf(screen.c_str() + at, "Temps: %d:%d", &minutes, &seconds) == 2
               ? minutes * 60 + seconds
               : -1;
  };
  const int before = seconds_shown();
  tmux.Tmux("resize-window -t t -x 60 -y 20");
  ASSERT_TRUE(tmux.WaitForText("80 colonnes sur 25 lignes")) << tmux.Screen();
  tmux.Keys("cdxy");
  std::this_thread::sleep_for(3s);  // real time that the training must not count
  tmux.Tmux("resize-window -t t -x 80 -y 25");
  ASSERT_TRUE(tmux.WaitForText("Frappes: 2")) << tmux.Screen();
  EXPECT_LE(seconds_shown() - before, 1) << tmux.Screen();
  tmux.Keys("c");
  EXPECT_TRUE(tmux.WaitForText("Frappes: 3")) << tmux.Screen();
  EXPECT_NE(tmux.Screen().find("Erreurs: 0"), std::string::npos) << tmux.Screen();
}

}  // namespace
