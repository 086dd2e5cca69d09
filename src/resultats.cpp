// palimex-resultats: the teacher's results beyond the screen. "exporter"
// writes a results file for a spreadsheet (CSV, JSON or a workbook) in the
// teacher module's order; "fusionner" adds the records of other rooms'
// files to the working directory's one; "partage" checks that the shared
// folder passes the results file's lock from one PC to another; "rapport"
// writes the class report of the journal; "oublier" removes a pupil's
// trainings, or the older ones, from the journal.
#include <charconv>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "platform/host/HostClock.h"
#include "platform/host/Processes.h"
#include "platform/host/Utf8Paths.h"
#include "report/Commands.h"
#include "report/Forgetting.h"
#include "report/Options.h"
#include "report/Workbook.h"
#include "results/ResultsExport.h"
#include "results/ShareCheck.h"

namespace {

namespace fs = std::filesystem;

// The value is an exit status, which the subcommands return as their own.
int UsageError(const std::string& problem) {
  return command_line::UsageError("palimex-resultats", problem, results::kCommandUsage);
}

// The text formats; the workbook is "xlsx".
std::optional<results::ExportFormat> TextFormatNamed(const std::string& name) {
  // The match is exact, capitals included. "xlsx" gives nothing, so a caller must deal with it
  // before using the result.
  if (name == "csv") return results::ExportFormat::Csv;
  if (name == "json") return results::ExportFormat::Json;
  return std::nullopt;
}

// The options of `args` through `options`, the rest into `operands`; a
// usage error's status, or nothing.
std::optional<int> Parsed(const std::vector<std::string>& args,
                          const std::vector<report::Option>& options,
                          std::vector<std::string>& operands) {
  // A problem converts to true and holds its message. Each subcommand returns the status at once,
  // so it starts no work on a command line that was refused.
  if (const report::OptionProblem problem = report::ParseOptions(args, options, operands))
    return UsageError(*problem);
  return std::nullopt;
}

int Export(const std::vector<std::string>& args) {
  // The format when --format is not given.
  std::string format = "csv";
  std::optional<fs::path> output;
  bool journal = false;
  report::JournalChoice choice;
  std::vector<std::string> files;
  // The handlers write straight into the locals above, which must therefore outlive the parsing
  // and are read only after it.
  std::vector<report::Option> options = {
      {"--format",
       [&](const std::string& value) -> report::OptionProblem {
         // Refusing unknown names here is what lets the code below dereference
         // TextFormatNamed(format) without a test, once xlsx has been dealt with.
         if (value != "xlsx" && !TextFormatNamed(value))
           return "format inconnu « " + value + " »\u00a0: csv, json ou xlsx.";
         format = value;
         return std::nullopt;
       }},
      report::Kept("-o", output),
      report::Flag("--journal", journal, true),
  };
  // These options are accepted with or without --journal, so that their use without it can be
  // answered below by a message of its own.
  report::AddSelectionOptions(options, true, choice.Chosen);
  if (const auto usage = Parsed(args, options, files)) return *usage;
  if (files.size() > 1) return UsageError("un seul fichier à exporter.");
  // Stands before the journal branch so that it covers both kinds of export. The workbook export
  // below dereferences `output` relying on it.
  if (format == "xlsx" && !output)
    return UsageError("un classeur xlsx ne s'écrit que dans un fichier\u00a0: -o FICHIER.");
  // The lone operand changes meaning here: with --journal it names the journal to read, otherwise
  // the results file. Without an operand, choice.Journal stays as the options left it.
  if (journal) {
    if (const auto problem = report::ImpossibleChoice(choice)) return UsageError(*problem);
    if (!files.empty()) choice.Journal = platform::PathFromUtf8(files[0]);
    return report::ExportJournal(".", choice, format, output, std::cout, std::cerr);
  }
  const report::Selection& chosen = choice.Chosen;
  // Past this point the choice is not passed on, so a selection would be ignored silently and the
  // whole file exported. It is refused instead.
  if (chosen.ClassName || chosen.PupilName || chosen.From || chosen.Until)
    return UsageError(
        "--classe, --eleve, --depuis et --jusqu-a choisissent dans le journal\u00a0: "
        "avec --journal.");
  // Without an operand, the source is the results file of the working directory.
  const fs::path source =
      files.empty() ? results::ResultsFilePath(".") : platform::PathFromUtf8(files[0]);
  // Must come before the text formats, since TextFormatNamed has no value for "xlsx".
  if (format == "xlsx") return report::ExportWorkbook(source, *output, std::cerr);
  if (!output)
    return results::ExportResults(source, *TextFormatNamed(format), std::cout, std::cerr);
  return results::ExportResultsToFile(source, *TextFormatNamed(format), *output, std::cerr);
}

int Merge(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  // The option list is empty: this command takes file names alone.
  if (const auto usage = Parsed(args, {}, files)) return *usage;
  if (files.empty()) return UsageError("quels fichiers fusionner\u00a0?");
  const std::vector<fs::path> sources = platform::PathsFromUtf8(files);
  return results::MergeResults(".", sources, std::cout, std::cerr);
}

int CheckShare(const std::vector<std::string>& args) {
  // Holds the default until --duree overwrites it.
  int seconds = results::kDefaultShareHoldSeconds;
  std::vector<std::string> operands;
  const std::vector<report::Option> options = {
      {"--duree",
       [&](const std::string& value) -> report::OptionProblem {
         // from_chars stops at the first character that is no digit without calling it an error,
         // hence the test on `end`: "60s" reads 60 but stops at the "s" and is refused. A number
         // too large for an int comes back as an error, and "0" falls to the lower bound.
         const auto [end, error] =
             std::from_chars(value.data(), value.data() + value.size(), seconds);
         if (error != std::errc() || end != value.data() + value.size() || seconds < 1 ||
             seconds > results::kLongestShareHoldSeconds) {
           // The upper bound is written out in this text, apart from the constant tested above:
           // the two must change together.
           return "durée « " + value + " »\u00a0: un nombre de secondes de 1 à 3600.";
         }
         return std::nullopt;
       }},
  };
  if (const auto usage = Parsed(args, options, operands)) return *usage;
  if (!operands.empty()) return UsageError("argument en trop « " + operands[0] + " ».");
  return results::CheckShare(".", seconds, std::cout, std::cerr);
}

int Report(const std::vector<std::string>& args) {
  report::JournalChoice choice;
  // The layout assumed when --clavier is not given.
  report::Layout layout = report::Layout::Azerty;
  std::optional<fs::path> output;
  std::vector<report::Option> options = {
      {"--clavier",
       [&](const std::string& value) -> report::OptionProblem {
         const auto named = report::LayoutNamed(value);
         if (!named) return "clavier inconnu « " + value + " »\u00a0: azerty ou bepo.";
         layout = *named;
         return std::nullopt;
       }},
      report::Kept("-o", output),
  };
  report::AddJournalOptions(options, false, choice);
  std::vector<std::string> operands;
  if (const auto usage = Parsed(args, options, operands)) return *usage;
  if (!operands.empty()) return UsageError("argument en trop « " + operands[0] + " ».");
  // Looks at the choice as a whole, so it can run only once all the options are read.
  if (const auto problem = report::ImpossibleChoice(choice)) return UsageError(*problem);
  // A page of HTML is no text for a terminal, as compressors refuse to
  // write their output to one.
  if (!output && platform::StandardOutputIsTerminal()) {
    return UsageError(
        "le rapport est une page HTML\u00a0: donnez -o FICHIER.html, ou redirigez la sortie "
        "(> rapport.html).");
  }
  return report::WriteClassReport(".", choice, layout, output, std::cout, std::cerr);
}

int Forget(const std::vector<std::string>& args) {
  report::ForgetChoice choice;
  // --sans-copie passes false: it is a switch that turns KeepCopy off, where --essai turns DryRun
  // on.
  const std::vector<report::Option> options = {
      report::Flag("--essai", choice.DryRun, true),
      report::Flag("--sans-copie", choice.KeepCopy, false),
      report::Kept("--classe", choice.ClassName),
      report::Kept("--eleve", choice.PupilName),
      report::Kept("--journal", choice.Journal),
      {"--avant",
       [&](const std::string& value) -> report::OptionProblem {
         // The date is stored first and tested in place: one that cannot be read leaves Before
         // empty and is answered with the accepted forms.
         choice.Before = report::DateNamed(value);
         if (!choice.Before)
           return "date « " + value + " » incomprise\u00a0: AAAA-MM-JJ ou JJ/MM/AAAA.";
         return std::nullopt;
       }},
  };
  std::vector<std::string> operands;
  if (const auto usage = Parsed(args, options, operands)) return *usage;
  if (!operands.empty()) return UsageError("argument en trop « " + operands[0] + " ».");
  // True when just one of the two is given. Both together pass, and so does neither, which the
  // next test looks at.
  if (choice.ClassName.has_value() != choice.PupilName.has_value()) {
    return UsageError(
        "un élève se donne par sa classe et son nom\u00a0: --classe CLASSE --eleve NOM.");
  }
  // The class and the name are now known to come together, so testing the class covers the pair. A
  // pupil and a date may both be given, but with neither the command would have nothing to select
  // by.
  if (!choice.ClassName && !choice.Before) {
    return UsageError("que faut-il oublier\u00a0? --classe CLASSE --eleve NOM, ou --avant DATE.");
  }
  return report::ForgetTrainings(".", choice, platform::LocalDateAndTime(), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandArguments(argc, argv);
  // Comes before the test for an empty line, so that a request for help ends with status 0 and not
  // as a usage error.
  if (command_line::PrintHelpOrVersion(args)) return 0;
  if (args.empty())
    return UsageError("que faire\u00a0? exporter, fusionner, partage, rapport ou oublier.");
  // `args` is not empty here, so begin() + 1 is valid. The subcommands see only what follows their
  // own name.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "exporter") return Export(rest);
  if (args[0] == "fusionner") return Merge(rest);
  if (args[0] == "partage") return CheckShare(rest);
  if (args[0] == "rapport") return Report(rest);
  if (args[0] == "oublier") return Forget(rest);
  // The commands are listed both here and in the message for an empty line: a new one belongs in
  // both, besides the tests above.
  return UsageError("commande inconnue « " + args[0] +
                    " »\u00a0: exporter, fusionner, partage, rapport ou oublier.");
}
