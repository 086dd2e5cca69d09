// What every command of Palimex answers to --help and --version. The texts
// are made at build time from the command's help source (packaging/aide/),
// which its manual page is made from too.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

// Defined by the help made for each command.
extern const std::string_view kHelpText;
extern const std::string_view kVersionText;

// Prints the help or the version on standard output when `given` says that
// --help or --version is on the command line (--help first); true when it did.
bool PrintHelpOrVersion(const std::function<bool(std::string_view option)>& given);

// Answers a wrong command line on the error stream: "COMMAND : PROBLEM", the
// usage lines that head the help (the same text, so that the two never
// part), and where to learn more; gives `status`.
int UsageError(std::string_view command, std::string_view problem, int status);

// True when `option` is one of `args`, exactly as written.
bool Given(const std::vector<std::string>& args, std::string_view option);

// The same as a companion asks it: --help or --version among `args`, as
// written.
bool PrintHelpOrVersion(const std::vector<std::string>& args);

}  // namespace command_line
