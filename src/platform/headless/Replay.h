// Runs the program on the headless frontend from a script, printing what the
// script asks to see. palimex-replay and the scenario tests both use it.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/Machine.h"

namespace platform::replay {

// The program's entry: it runs on the machine until it ends by ProgramExit.
using ProgramEntry = std::function<void(Machine&, const std::vector<std::string>& args,
                                        const std::filesystem::path& working_directory)>;

// Shown the machine as the run leaves it: the program ended, or the script
// did (tools that look at the picture itself, not the printed blocks).
using FinalMachine = std::function<void(const Machine&)>;

// Exit status of the runner for a fault of the script.
inline constexpr int kScriptErrorStatus = 125;

// Runs `script` and prints its output blocks and the console to `out`, script
// errors to `err`. Gives the program's exit code, 0 when the script ended
// first, or kScriptErrorStatus.
int RunReplay(std::string_view script, const std::filesystem::path& working_directory,
              const ProgramEntry& program, std::ostream& out, std::ostream& err,
              const FinalMachine& at_end = {});

}  // namespace platform::replay
