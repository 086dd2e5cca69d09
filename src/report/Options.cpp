/*
 * Walks the command line once, matching each word to the option table and calling that option's
 * Take at once. Options before a faulty word have therefore already taken effect when the problem
 * is returned.
 */
#include "report/Options.h"

#include <algorithm>

namespace report {

namespace {

// An option's value: after "=" in the same word, else the next word, which
// may not itself be an option ("--classe --depuis 2026-01-01" gives the
// class no value).
std::optional<std::string> ValueOf(const std::vector<std::string>& args, std::size_t& i,
                                   std::size_t equals) {
  if (equals != std::string::npos) return args[i].substr(equals + 1);
  if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::nullopt;
  // Moves the caller's index too, so that the loop does not read the value again as an operand.
  return args[++i];
}

}  // namespace

OptionProblem ParseOptions(const std::vector<std::string>& args, const std::vector<Option>& options,
                           std::vector<std::string>& operands) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("-") || arg == "-") {
      operands.push_back(arg);
      continue;
    }
    // Only a "--" word is split, at its first "=": "--name=a=b" gives the value "a=b", while
    // "-o=x" is looked up whole.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&](const Option& known) { return known.Name == name; });
    if (option == options.end()) return "option inconnue « " + arg + " ».";
    if (!option->TakesValue) {
      if (equals != std::string::npos) return name + " ne prend pas de valeur.";
      if (OptionProblem problem = option->Take("")) return problem;
      continue;
    }
    const std::optional<std::string> value = ValueOf(args, i, equals);
    // The empty case covers "--name=" as well as an empty next word.
    if (!value || value->empty()) return name + " attend une valeur.";
    if (OptionProblem problem = option->Take(*value)) return problem;
  }
  return std::nullopt;
}

}  // namespace report
