// palimex: the typing tutor, on the display that this machine offers.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Frontend.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "shell/Shell.h"

namespace {

// Until a window or terminal frontend is chosen here, the program can only
// answer what needs no display: its console output (the usage lines) goes to
// standard output, and its first wish to use the display ends it.
class ConsoleOnlyFrontend final : public platform::Frontend {
 public:
  void Poll(platform::Machine&, platform::PollKind) override { NoDisplay(); }
  void Delay(platform::Machine&, std::uint32_t) override { NoDisplay(); }
  std::uint32_t HundredthsSinceMidnight() override { NoDisplay(); }
  void SpeakerChanged(std::uint32_t) override {}
  void ConsoleOutput(std::string_view cp437) override {
    std::cout << platform::Cp437ToUtf8(cp437, platform::ControlCodes::AsControls) << std::flush;
  }
  platform::VideoAnswers Video() const override { return {std::uint8_t{8}, true, 3}; }
  platform::SystemAnswers System() const override { return {}; }
  bool MousePresent() const override { return false; }

 private:
  [[noreturn]] static void NoDisplay() {
    throw platform::ProgramExit{1, "palimex: no display frontend is available yet; "
                                   "palimex-replay runs the program headless."};
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  ConsoleOnlyFrontend frontend;
  platform::Machine machine(frontend);
  const platform::ProgramExit exit = platform::RunToExit(
      [&] { shell::Run(machine, args, std::filesystem::current_path()); });
  if (!exit.Report.empty()) std::cerr << exit.Report << '\n';
  return exit.Code;
}
