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

bool Given(const std::vector<std::string>& args, std::string_view option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace command_line
