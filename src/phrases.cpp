// palimex-phrases: a teacher's phrase file seen before the pupils see it.
// "verifier" tells what the program will make of each file; "convertir"
// writes a code page 437 copy of a UTF-8 file for older machines.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "exercise/PhraseCheck.h"

namespace {

int UsageError(const std::string& problem) {
  std::cerr << "palimex-phrases : " << problem << "\n"
            << "Utilisation : palimex-phrases verifier FICHIER...\n"
            << "         ou : palimex-phrases convertir FICHIER COPIE\n"
            << "Pour en savoir plus : palimex-phrases --help\n";
  return exercise::kCheckUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (command_line::PrintHelpOrVersion([&](std::string_view option) { return command_line::Given(args, option); })) {
    return 0;
  }
  if (args.empty()) return UsageError("que faire ? verifier ou convertir.");
  const std::vector<std::filesystem::path> files(args.begin() + 1, args.end());
  for (const std::filesystem::path& file : files) {
    if (file.string().starts_with("-")) return UsageError("option inconnue « " + file.string() + " ».");
  }
  if (args[0] == "verifier") {
    if (files.empty()) return UsageError("quels fichiers vérifier ?");
    return exercise::VerifyPhraseFiles(files, std::cout, std::cerr);
  }
  if (args[0] == "convertir") {
    if (files.size() != 2) return UsageError("convertir prend un fichier et le nom de sa copie.");
    return exercise::ConvertPhraseFile(files[0], files[1], std::cout, std::cerr);
  }
  return UsageError("commande inconnue « " + args[0] + " » : verifier ou convertir.");
}
