// palimex-replay: runs Palimex on the headless frontend from a script (see
// docs/replay.md) and prints what the script asks to see.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/host/DosNames.h"
#include "platform/headless/Replay.h"
#include "shell/Shell.h"

namespace {

int Usage() {
  std::cerr << "usage: palimex-replay [--dir DIR] [SCRIPT]\n";
  return platform::replay::kScriptErrorStatus;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = platform::StartingDirectory();
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (script_path.empty() && !arg.starts_with("--")) {
      script_path = arg;
    } else {
      return Usage();
    }
  }
  std::string script;
  if (script_path.empty()) {
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream file(script_path, std::ios::binary);
    if (!file) {
      std::cerr << "palimex-replay: cannot read " << script_path << '\n';
      return platform::replay::kScriptErrorStatus;
    }
    script.assign(std::istreambuf_iterator<char>(file), {});
  }
  return platform::replay::RunReplay(script, dir, shell::Run, std::cout, std::cerr);
}
