#include "CommandLine.h"

#include <algorithm>

namespace command_line {

std::optional<std::string_view> HelpOrVersion(const std::function<bool(std::string_view option)>& given) {
  if (given("--help")) return kHelpText;
  if (given("--version")) return kVersionText;
  return std::nullopt;
}

bool Given(const std::vector<std::string>& args, std::string_view option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace command_line
