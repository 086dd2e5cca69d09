// The program's entry and outermost loop: the start-up, the main menu, the
// dispatch of the modules and the orderly exit.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/Machine.h"
#include "ui/Toolkit.h"

namespace shell {

// Runs the program on `machine` with the command-line arguments (UTF-8) in
// `working_directory`. It never returns: every end is a platform::ProgramExit.
[[noreturn]] void Run(platform::Machine& machine, const std::vector<std::string>& args,
                      const std::filesystem::path& working_directory);

// True when one argument, trimmed and with a to z made capital, equals `text`
// treated the same way. Arguments are code page 437.
bool ParamPresent(const std::vector<std::string>& args, std::string_view text);

// The class after the switches: "/EGA" lowers a VGA to EGA, "/CGA" lowers
// a VGA or an EGA to CGA; nothing raises a class.
ui::AdapterClass LowerAdapterClass(ui::AdapterClass detected, const std::vector<std::string>& args);

// The command codes of the main menu.
enum MainCommand : std::uint16_t {
  kTypingTraining = 257,
  kSpeedTraining = 258,
  kTeacherModule = 259,
  kConfiguration = 260,
  kQuit = 261,
};

}  // namespace shell
