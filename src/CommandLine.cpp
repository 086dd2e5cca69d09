#include "CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace command_line {

bool PrintHelpOrVersion(const std::function<bool(std::string_view option)>& given) {
  const bool help = given("--help");
  if (!help && !given("--version")) return false;
  // Through C's stdio: the C++ streams would bring their locales into every
  // command's memory for these two texts.
  const std::string_view text = help ? kHelpText : kVersionText;
  std::fwrite(text.data(), 1, text.size(), stdout);
  return true;
}

namespace {

// The help's first lines: "Utilisation : ...", then those that begin with a
// space ("ou : ..." and the lines that go on with one).
std::string_view UsageLines(std::string_view help) {
  std::size_t end = help.find('\n');
  while (end != std::string_view::npos && end + 1 < help.size() && help[end + 1] == ' ')
    end = help.find('\n', end + 1);
  return end == std::string_view::npos ? help : help.substr(0, end + 1);
}

void WriteError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

int UsageError(std::string_view command, std::string_view problem, int status) {
  if (!problem.empty()) {
    WriteError(command);
    WriteError("\u00a0: ");
    WriteError(problem);
    WriteError("\n");
  }
  WriteError(UsageLines(kHelpText));
  WriteError("Pour en savoir plus\u00a0: ");
  WriteError(command);
  WriteError(" --help\n");
  return status;
}

bool Given(const std::vector<std::string>& args, std::string_view option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

bool PrintHelpOrVersion(const std::vector<std::string>& args) {
  return PrintHelpOrVersion([&](std::string_view option) { return Given(args, option); });
}

}  // namespace command_line
