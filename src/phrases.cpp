// palimex-phrases: a teacher's phrase file seen before the pupils see it.
// "verifier" tells what the program will make of each file; "convertir"
// writes a code page 437 copy of a UTF-8 file for older machines; "cibler"
// makes a phrase file of the characters that a class or a pupil misses.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "exercise/PhraseCheck.h"
#include "report/Commands.h"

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
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string problem;
    switch (report::TakeJournalOption(args, i, true, choice, problem)) {
      case report::OptionTaken::Yes: continue;
      case report::OptionTaken::Wrong: return UsageError(problem);
      case report::OptionTaken::No: break;
    }
    const std::string& arg = args[i];
    if (arg == "--phrases" || arg == "-o") {
      if (i + 1 == args.size()) return UsageError(arg + " attend une valeur.");
      const std::string& value = args[++i];
      if (arg == "-o") {
        output = value;
        continue;
      }
      std::size_t end = 0;
      try {
        count = std::stoul(value, &end);
      } catch (const std::exception&) {
        end = 0;
      }
      if (end != value.size() || count == 0)
        return UsageError("--phrases attend un nombre de phrases.");
    } else if (arg.starts_with("-")) {
      return UsageError("option inconnue « " + arg + " ».");
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) return UsageError("de quels fichiers de phrases tirer les phrases ?");
  if (const auto problem = report::ImpossibleChoice(choice)) return UsageError(*problem);
  return report::WriteTargetedPhrases(".", choice, files, count, output, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (command_line::PrintHelpOrVersion(args)) return 0;
  if (args.empty()) return UsageError("que faire ? verifier, convertir ou cibler.");
  if (args[0] == "cibler") return Target({args.begin() + 1, args.end()});
  const std::vector<std::filesystem::path> files(args.begin() + 1, args.end());
  for (const std::filesystem::path& file : files) {
    if (file.string().starts_with("-"))
      return UsageError("option inconnue « " + file.string() + " ».");
  }
  if (args[0] == "verifier") {
    if (files.empty()) return UsageError("quels fichiers vérifier ?");
    return exercise::VerifyPhraseFiles(files, std::cout, std::cerr);
  }
  if (args[0] == "convertir") {
    if (files.size() != 2) return UsageError("convertir prend un fichier et le nom de sa copie.");
    return exercise::ConvertPhraseFile(files[0], files[1], std::cout, std::cerr);
  }
  return UsageError("commande inconnue « " + args[0] + " » : verifier, convertir ou cibler.");
}
