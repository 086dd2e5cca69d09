// palimex-replay: runs Palimex on the headless frontend from a script (see
// docs/replay.md) and prints what the script asks to see.
#include "platform/headless/Replay.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "platform/host/DosNames.h"
#include "platform/host/Processes.h"
#include "platform/host/Utf8Paths.h"
#include "shell/Shell.h"

namespace {

int Usage() {
  return command_line::UsageError("palimex-replay", "", platform::replay::kScriptErrorStatus);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandArguments(argc, argv);
  if (command_line::PrintHelpOrVersion(args)) return 0;
  std::filesystem::path dir = platform::StartingDirectory();
  std::string script_path;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // As the last argument, "--dir" has no folder to take; it fails this test, and the next one
    // since it starts with "--", and so ends in the usage error.
    if (arg == "--dir" && i + 1 < args.size()) {
      dir = platform::PathFromUtf8(args[++i]);
    } else if (script_path.empty() && !arg.starts_with("--")) {
      script_path = arg;
    } else {
      // A second script path ends here too, since only the first is accepted.
      return Usage();
    }
  }
  std::string script;
  if (script_path.empty()) {
    // With no path on the command line the script comes from standard input, so it can be piped
    // in.
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    // Binary, so that the script's bytes arrive unchanged: in text mode Windows would translate
    // the line ends.
    std::ifstream file(platform::PathFromUtf8(script_path), std::ios::binary);
    if (!file) {
      std::cerr << "palimex-replay : impossible de lire le script « " << script_path << " ».\n";
      return platform::replay::kScriptErrorStatus;
    }
    script.assign(std::istreambuf_iterator<char>(file), {});
  }
  return platform::replay::RunReplay(script, dir, shell::Run, std::cout, std::cerr);
}
