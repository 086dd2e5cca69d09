// palimex as a person meets it in a real terminal: one tmux server of its
// own, with one 80 by 25 pane that runs the program in a scratch directory,
// looked at and typed at.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "support/Scenario.h"

namespace palimex::testing {

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// One tmux server of its own, with one 80 by 25 pane running palimex in a
// scratch directory. After palimex ends, the pane's shell notes its exit
// code and the terminal's modes, and waits.
class TmuxSession {
 public:
  // palimex in `dir`, run by a plain shell that keeps its exit code.
  explicit TmuxSession(const std::filesystem::path& dir, const std::string& environment = kXterm)
      : TmuxSession(
            dir, PaneCommand{"sh -c " + Quoted(RunLine(dir, environment) + "; exec sleep 600")}) {}
  // Any command in the pane.
  struct PaneCommand {
    std::string Text;
  };
  TmuxSession(const std::filesystem::path& dir, const PaneCommand& command)
      : dir_(dir), socket_(SocketName()) {
    Tmux("new-session -d -x 80 -y 25 -s t " + Quoted(command.Text));
  }
  // The shell line that starts palimex in `dir` and notes its exit code and
  // the terminal's modes once it has ended.
  static constexpr const char* kXterm = "TERM=tmux-256color COLORTERM=truecolor";
  static std::string RunLine(const std::filesystem::path& dir,
                             const std::string& environment = kXterm) {
    return "cd " + Quoted(dir.string()) + " && env " + environment + " " + Quoted(PALIMEX_BINARY) +
           "; echo $? > rc; stty -a > modes";
  }
  ~TmuxSession() { Tmux("kill-server"); }

  std::string Tmux(const std::string& args) const {
    std::string output;
    const std::string command = "tmux -L " + socket_ + " -f /dev/null " + args + " 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      std::size_t got = 0;
      while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
      pclose(pipe);
    }
    return output;
  }

  std::string Screen() const { return Tmux("capture-pane -p -t t"); }
  std::string ScreenWithColours() const { return Tmux("capture-pane -p -e -t t"); }
  std::string Row(int row) const {
    std::istringstream lines(Screen());
    std::string line;
    for (int i = 1; i <= row && std::getline(lines, line); ++i) {
    }
    return line;
  }
  void Keys(const std::string& keys) const { Tmux("send-keys -t t " + keys); }
  // Bytes as the terminal would send them (mouse reports).
  void Bytes(std::string_view bytes) const {
    std::string hex;
    char digits[4];
    for (const char c : bytes) {
      std::snprintf(digits, sizeof digits, " %02x", static_cast<unsigned char>(c));
      hex += digits;
    }
    Tmux("send-keys -t t -H" + hex);
  }
  // alternate screen, cursor shown, any-motion mouse, SGR mouse.
  std::string Modes() const {
    return Tmux(
        "display -p -t t '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag}'");
  }
  // The palimex that the pane runs, started by its command or by the shell
  // in it; 0 when there is none.
  pid_t ProgramPid() const {
    const std::string shell = Tmux("display -p -t t '#{pane_pid}'");
    const pid_t pane = static_cast<pid_t>(std::stol(shell));
    std::map<pid_t, pid_t> parents;
    std::vector<pid_t> programs;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      pid_t pid = 0;
      std::string name;
      char state = 0;
      pid_t ppid = 0;
      if (!(stat >> pid >> name >> state >> ppid)) continue;
      parents[pid] = ppid;
      if (name == "(palimex)") programs.push_back(pid);
    }
    for (const pid_t program : programs) {
      for (pid_t up = parents[program]; up > 1; up = parents[up]) {
        if (up == pane) return program;
      }
    }
    return 0;
  }

  // A loaded machine (the whole test command at once, the sanitizers) may
  // take seconds to show what is awaited.
  bool WaitFor(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(15000)) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
  }
  bool WaitForText(const std::string& text) const {
    return WaitFor([&] { return Screen().find(text) != std::string::npos; });
  }
  bool WaitForMainScreen() const { return WaitForText("Cliquez sur un bouton"); }
  // The main menu, once the message of a first start (no configuration
  // file yet) has been answered.
  bool StartOnMainMenu() const {
    if (!WaitForText("Cliquez sur")) return false;
    if (Screen().find("[Entrée]") != std::string::npos) Keys("Enter");
    return WaitFor([&] {
      const std::string screen = Screen();
      return screen.find("Cliquez sur un bouton") != std::string::npos &&
             screen.find("Erreur") == std::string::npos;
    });
  }
  // The exit code once the program has ended.
  std::string ExitCode() const {
    WaitFor([&] {
      return std::filesystem::exists(dir_ / "modes") && !ReadBytes(dir_ / "modes").empty();
    });
    std::string code = ReadBytes(dir_ / "rc");
    while (!code.empty() && code.back() == '\n') code.pop_back();
    return code;
  }
  // True when the terminal is as it was: the main screen, the cursor shown,
  // no mouse reporting, echo and canonical input.
  void ExpectGivenBack() const {
    EXPECT_EQ(Modes(), "0 1 0 0\n");
    std::istringstream modes(ReadBytes(dir_ / "modes"));
    std::set<std::string> words;
    for (std::string word; modes >> word;) words.insert(word);
    for (const char* mode : {"icanon", "echo", "isig", "icrnl", "opost"}) {
      EXPECT_TRUE(words.count(mode)) << mode;
    }
  }

 private:
  // A server of its own for every session: a session started in the same
  // directory right after another must not meet the one still shutting down.
  static std::string SocketName() {
    static int sessions = 0;
    return "palimex-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  }

  std::filesystem::path dir_;
  std::string socket_;
};

}  // namespace palimex::testing
