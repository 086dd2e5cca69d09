// palimex-phrases: a teacher's phrase file seen before the pupils see it.
// "verifier" tells what the program will make of each file; "convertir"
// writes a code page 437 copy of a UTF-8 file for older machines; "cibler"
// makes a phrase file of the characters that a class or a pupil misses.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "exercise/PhraseCheck.h"
#include "platform/host/Processes.h"
#include "platform/host/Utf8Paths.h"
#include "report/Commands.h"
#include "report/Options.h"

namespace {

int UsageError(const std::string& problem) {
  return command_line::UsageError("palimex-phrases", problem, exercise::kCheckUsage);
}

// The default size of a targeted file: some ten minutes of typing.
constexpr std::size_t kTargetedPhrases = 30;

int Target(const std::vector<std::string>& args) {
  report::JournalChoice choice;
  std::size_t count = kTargetedPhrases;
  std::optional<std::filesystem::path> output;
  std::vector<report::Option> options = {
      report::Kept("-o", output),
      {"--phrases",
       [&](const std::string& value) -> report::OptionProblem {
         const auto [end, error] =
             std::from_chars(value.data(), value.data() + value.size(), count);
         if (error != std::errc() || end != value.data() + value.size() || count == 0)
           return "--phrases attend un nombre de phrases.";
         return std::nullopt;
       }},
  };
  report::AddJournalOptions(options, true, choice);
  std::vector<std::string> names;
  if (const report::OptionProblem problem = report::ParseOptions(args, options, names))
    return UsageError(*problem);
  if (names.empty()) return UsageError("de quels fichiers de phrases tirer les phrases\u00a0?");
  if (const auto problem = report::ImpossibleChoice(choice)) return UsageError(*problem);
  const std::vector<std::filesystem::path> files = platform::PathsFromUtf8(names);
  return report::WriteTargetedPhrases(".", choice, files, count, output, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandArguments(argc, argv);
  if (command_line::PrintHelpOrVersion(args)) return 0;
  if (args.empty()) return UsageError("que faire\u00a0? verifier, convertir ou cibler.");
  if (args[0] == "cibler") return Target({args.begin() + 1, args.end()});
  std::vector<std::string> names;
  if (const report::OptionProblem problem =
          report::ParseOptions({args.begin() + 1, args.end()}, {}, names)) {
    return UsageError(*problem);
  }
  const std::vector<std::filesystem::path> files = platform::PathsFromUtf8(names);
  if (args[0] == "verifier") {
    if (files.empty()) return UsageError("quels fichiers vérifier\u00a0?");
    return exercise::VerifyPhraseFiles(files, std::cout, std::cerr);
  }
  if (args[0] == "convertir") {
    if (files.size() != 2) return UsageError("convertir prend un fichier et le nom de sa copie.");
    return exercise::ConvertPhraseFile(files[0], files[1], std::cout, std::cerr);
  }
  return UsageError("commande inconnue « " + args[0] + " »\u00a0: verifier, convertir ou cibler.");
}
