// palimex: the typing tutor, on the display that this machine offers.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "platform/host/DosNames.h"
#include "platform/host/FrontendChoice.h"
#include "platform/host/Processes.h"
#include "platform/machine/Machine.h"
#include "platform/machine/ProgramExit.h"
#include "platform/terminal/TerminalFrontend.h"
#include "platform/window/WindowFrontend.h"
#include "shell/Shell.h"

namespace {

// The program in the terminal; the terminal is given back before the exit
// goes on to main, so that the report is printed on the terminal as it was.
[[noreturn]] void RunInTerminal(const std::vector<std::string>& args) {
  platform::terminal::TerminalFrontend frontend(
      platform::terminal::TerminalSettings::FromEnvironment());
  platform::Machine machine(frontend);
  const platform::ProgramExit exit =
      platform::RunToExit([&] { shell::Run(machine, args, platform::StartingDirectory()); });
  platform::HoldEndingSignals();
  frontend.Close();
  throw exit;
}

// The program in a window, which is closed before the exit goes on to main.
[[noreturn]] void RunInWindow(std::unique_ptr<platform::Frontend> frontend,
                              const std::vector<std::string>& args) {
  const platform::ProgramExit exit = [&] {
    platform::Machine machine(*frontend);
    return platform::RunToExit([&] { shell::Run(machine, args, platform::StartingDirectory()); });
  }();
  platform::HoldEndingSignals();
  frontend.reset();
  throw exit;
}

// The window when a display can be opened, else the terminal.
[[noreturn]] void Run(const std::vector<std::string>& args) {
  const auto forced = platform::ForcedFrontend(std::getenv(platform::kFrontendVariable));
  if (forced != platform::FrontendKind::Terminal) {
    if (auto window = platform::window::OpenWindowFrontend()) RunInWindow(std::move(window), args);
    if (forced == platform::FrontendKind::Window) {
      throw platform::ProgramExit{1, "palimex: no window can be opened here (is DISPLAY set?)."};
    }
  }
  RunInTerminal(args);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandArguments(argc, argv);
  // Before the program's own switches, and compared as the program compares
  // them: whole, trimmed, without regard to case.
  if (command_line::PrintHelpOrVersion(
          [&](std::string_view option) { return shell::ParamPresent(args, option); })) {
    return 0;
  }
  platform::IgnoreLostReaders();
  const platform::ProgramExit exit = platform::RunToExit([&] { Run(args); });
  if (!exit.Report.empty()) std::fprintf(stderr, "%s\n", exit.Report.c_str());
  return exit.Code;
}
