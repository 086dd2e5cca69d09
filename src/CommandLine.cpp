#include "CommandLine.h"

#include <algorithm>
#include <iostream>

namespace command_line {

bool PrintHelpOrVersion(const std::function<bool(std::string_view option)>& given) {
  const bool help = given("--help");
  if (!help && !given("--version")) return false;
  std::cout << (help ? kHelpText : kVersionText);
  return true;
}

bool Given(const std::vector<std::string>& args, std::string_view option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace command_line
