// palimex-resultats: the teacher's results beyond the screen. "exporter"
// writes a results file for a spreadsheet (CSV, JSON or a workbook) in the
// teacher module's order; "fusionner" adds the records of other rooms'
// files to the working directory's one; "partage" checks that the shared
// folder passes the results file's lock from one PC to another; "rapport"
// writes the class report of the journal; "oublier" removes a pupil's
// trainings, or the older ones, from the journal.
#include <unistd.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "report/Commands.h"
#include "report/Forgetting.h"
#include "report/Workbook.h"
#include "results/ResultsExport.h"
#include "results/ShareCheck.h"

namespace {

namespace fs = std::filesystem;

int UsageError(const std::string& problem) {
  return command_line::UsageError("palimex-resultats", problem, results::kCommandUsage);
}

// The text formats; the workbook is "xlsx".
std::optional<results::ExportFormat> TextFormatNamed(const std::string& name) {
  if (name == "csv") return results::ExportFormat::Csv;
  if (name == "json") return results::ExportFormat::Json;
  return std::nullopt;
}

int Export(const std::vector<std::string>& args) {
  std::string format = "csv";
  std::optional<fs::path> file;
  std::optional<fs::path> output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--format" || arg.starts_with("--format=")) {
      format = report::OptionValue(args, i).value_or("");
      if (format != "xlsx" && !TextFormatNamed(format)) {
        return UsageError("format inconnu « " + format + " » : csv, json ou xlsx.");
      }
    } else if (arg == "-o") {
      if (i + 1 == args.size()) return UsageError("-o attend le nom du fichier à écrire.");
      output = args[++i];
    } else if (arg.starts_with("-")) {
      return UsageError("option inconnue « " + arg + " ».");
    } else if (file) {
      return UsageError("un seul fichier à exporter.");
    } else {
      file = arg;
    }
  }
  const fs::path source = file.value_or(results::ResultsFilePath("."));
  if (format == "xlsx") {
    if (!output) return UsageError("un classeur xlsx ne s'écrit que dans un fichier : -o FICHIER.");
    return report::ExportWorkbook(source, *output, std::cerr);
  }
  if (!output)
    return results::ExportResults(source, *TextFormatNamed(format), std::cout, std::cerr);
  return results::ExportResultsToFile(source, *TextFormatNamed(format), *output, std::cerr);
}

int Merge(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError("quels fichiers fusionner ?");
  const std::vector<fs::path> sources(args.begin(), args.end());
  return results::MergeResults(".", sources, std::cout, std::cerr);
}

int CheckShare(const std::vector<std::string>& args) {
  int seconds = results::kDefaultShareHoldSeconds;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--duree" && !arg.starts_with("--duree="))
      return UsageError("option inconnue « " + arg + " ».");
    const std::string value = report::OptionValue(args, i).value_or("");
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (error != std::errc() || end != value.data() + value.size() || seconds < 1 ||
        seconds > results::kLongestShareHoldSeconds) {
      return UsageError("durée « " + value + " » : un nombre de secondes de 1 à 3600.");
    }
  }
  return results::CheckShare(".", seconds, std::cout, std::cerr);
}

int Report(const std::vector<std::string>& args) {
  report::JournalChoice choice;
  report::Layout layout = report::Layout::Azerty;
  std::optional<fs::path> output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string problem;
    switch (report::TakeJournalOption(args, i, false, choice, problem)) {
      case report::OptionTaken::Yes: continue;
      case report::OptionTaken::Wrong: return UsageError(problem);
      case report::OptionTaken::No: break;
    }
    const std::string& arg = args[i];
    if (arg == "--clavier" || arg.starts_with("--clavier=")) {
      const std::string name = report::OptionValue(args, i).value_or("");
      const auto named = report::LayoutNamed(name);
      if (!named) return UsageError("clavier inconnu « " + name + " » : azerty ou bepo.");
      layout = *named;
    } else if (arg == "-o") {
      if (i + 1 == args.size()) return UsageError("-o attend le nom du fichier à écrire.");
      output = args[++i];
    } else {
      return UsageError("option inconnue « " + arg + " ».");
    }
  }
  if (const auto problem = report::ImpossibleChoice(choice)) return UsageError(*problem);
  // A page of HTML is no text for a terminal, as compressors refuse to
  // write their output to one.
  if (!output && ::isatty(STDOUT_FILENO)) {
    return UsageError(
        "le rapport est une page HTML : donnez -o FICHIER.html, ou redirigez la sortie "
        "(> rapport.html).");
  }
  return report::WriteClassReport(".", choice, layout, output, std::cout, std::cerr);
}

int Forget(const std::vector<std::string>& args) {
  report::ForgetChoice choice;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--essai") {
      choice.DryRun = true;
      continue;
    }
    if (args[i] == "--sans-copie") {
      choice.KeepCopy = false;
      continue;
    }
    const std::string option = args[i].substr(0, args[i].find('='));
    if (option != "--classe" && option != "--eleve" && option != "--avant" &&
        option != "--journal") {
      return UsageError("option inconnue « " + args[i] + " ».");
    }
    const std::optional<std::string> value = report::OptionValue(args, i);
    if (!value || value->empty() || value->starts_with("--"))
      return UsageError(option + " attend une valeur.");
    if (option == "--classe") {
      choice.ClassName = *value;
    } else if (option == "--eleve") {
      choice.PupilName = *value;
    } else if (option == "--journal") {
      choice.Journal = *value;
    } else {
      choice.Before = report::DateNamed(*value);
      if (!choice.Before)
        return UsageError("date « " + *value + " » incomprise : AAAA-MM-JJ ou JJ/MM/AAAA.");
    }
  }
  if (choice.ClassName.has_value() != choice.PupilName.has_value()) {
    return UsageError("un élève se donne par sa classe et son nom : --classe CLASSE --eleve NOM.");
  }
  if (!choice.ClassName && !choice.Before) {
    return UsageError("que faut-il oublier ? --classe CLASSE --eleve NOM, ou --avant DATE.");
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return report::ForgetTrainings(".", choice, local, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (command_line::PrintHelpOrVersion(args)) return 0;
  if (args.empty())
    return UsageError("que faire ? exporter, fusionner, partage, rapport ou oublier.");
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "exporter") return Export(rest);
  if (args[0] == "fusionner") return Merge(rest);
  if (args[0] == "partage") return CheckShare(rest);
  if (args[0] == "rapport") return Report(rest);
  if (args[0] == "oublier") return Forget(rest);
  return UsageError("commande inconnue « " + args[0] +
                    " » : exporter, fusionner, partage, rapport ou oublier.");
}
