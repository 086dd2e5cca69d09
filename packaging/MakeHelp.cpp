// palimex-make-help SOURCE NAME SECTION VERSION [--cpp OUT] [--man OUT] [--shell OUT]
//
// Makes, from one help source (packaging/aide/NAME.txt), what a command says
// to --help and --version and its manual page, so that the two never part:
//   --cpp OUT    the texts as command_line::kHelpText and kVersionText
//   --man OUT    the manual page, in roff
//   --shell OUT  two shell functions, print_help and print_version
//
// A help source is UTF-8 text:
//   - line 1: "name - summary", the manual's NOM line (not part of --help);
//   - then the help as --help prints it: "Utilisation : ..." and the
//     "ou : ..." lines under it (the manual's SYNOPSIS), paragraphs (the
//     DESCRIPTION), and sections, each under a line "Heading :" at the left
//     margin; inside a section a line indented by two spaces is an entry
//     "  term  text" (two spaces or more between them), and lines indented
//     further go on with the text of the entry above (and, after no entry,
//     are shown as they stand, an example);
//   - a line "--- manuel ---" ends the help: what follows, in the same form,
//     is in the manual alone.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kManualOnly = "--- manuel ---";
constexpr std::string_view kUsage = "Utilisation : ";
constexpr std::string_view kOr = "ou : ";

struct Source {
  std::string Name;
  std::string Summary;
  std::vector<std::string> Help;    // the lines that --help prints
  std::vector<std::string> Manual;  // the lines after the marker
};

bool ReadSource(const std::string& path, Source& source) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return false;
  const auto dash = line.find(" - ");
  if (dash == std::string::npos) return false;
  source.Name = line.substr(0, dash);
  source.Summary = line.substr(dash + 3);
  bool manual = false;
  while (std::getline(in, line)) {
    if (line == kManualOnly) {
      manual = true;
    } else {
      (manual ? source.Manual : source.Help).push_back(line);
    }
  }
  return !source.Help.empty() && source.Help.front().starts_with(kUsage);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string VersionText(const std::string& name, const std::string& version) {
  return name + " (Palimex) " + version +
         "\n"
         "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
         "Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.\n"
         "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n";
}

// --- The manual page ----------------------------------------------------

// Capitals of the letters that French headings use.
std::string UpperCase(std::string_view text) {
  static const std::map<std::string, std::string> kAccented = {
      {"à", "À"}, {"â", "Â"}, {"ç", "Ç"}, {"é", "É"}, {"è", "È"}, {"ê", "Ê"}, {"ë", "Ë"},
      {"î", "Î"}, {"ï", "Ï"}, {"ô", "Ô"}, {"ù", "Ù"}, {"û", "Û"}, {"ü", "Ü"},
  };
  std::string upper;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] >= 'a' && text[i] <= 'z') {
      upper += static_cast<char>(text[i] - 'a' + 'A');
      ++i;
      continue;
    }
    bool found = false;
    for (const auto& [small, capital] : kAccented) {
      if (text.substr(i).starts_with(small)) {
        upper += capital;
        i += small.size();
        found = true;
        break;
      }
    }
    if (!found) upper += text[i++];
  }
  return upper;
}

// Text made safe for roff: backslashes shown as such, "-" the ASCII minus
// that options are typed with, no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A line "Heading :" at the left margin, first in its part or after a blank
// line (a paragraph's line may end with " :" too).
bool IsHeading(const std::vector<std::string>& lines, std::size_t i) {
  const std::string& line = lines[i];
  return !line.empty() && line.front() != ' ' && line.ends_with(" :") &&
         (i == 0 || Trimmed(lines[i - 1]).empty());
}

std::size_t Indent(const std::string& line) {
  return line.find_first_not_of(' ');
}

// The body of a section (or of the description): paragraphs, entries, and
// lines indented by more than two spaces that follow no entry, shown as
// they stand (an example).
void WriteBody(std::ostream& out, const std::vector<std::string>& lines, std::size_t& i) {
  enum class Kind { Nothing, Paragraph, Entry, Literal };
  Kind last = Kind::Nothing;  // what the last line written belongs to
  bool blank = false;         // a blank line since then
  const auto start = [&](Kind kind) {
    const bool new_block = blank || kind != last;
    if (last == Kind::Literal && new_block) out << ".fi\n";
    if (last != Kind::Nothing && new_block && kind != Kind::Entry) out << ".PP\n";
    if (kind == Kind::Literal && new_block) out << ".nf\n";
    last = kind;
    blank = false;
  };
  for (; i < lines.size() && !IsHeading(lines, i); ++i) {
    const std::string& line = lines[i];
    const std::size_t indent = Indent(line);
    if (indent == std::string::npos) {
      blank = true;
    } else if (indent == 2) {
      start(Kind::Entry);
      const auto gap = line.find("  ", 2);
      out << ".TP\n\\fB" << Roff(line.substr(2, gap == std::string::npos ? gap : gap - 2))
          << "\\fR\n";
      if (gap != std::string::npos) out << Roff(Trimmed(line.substr(gap))) << "\n";
    } else if (indent > 2 && last == Kind::Entry && !blank) {
      out << Roff(Trimmed(line)) << "\n";
    } else if (indent > 2) {
      start(Kind::Literal);
      out << Roff(line.substr(std::min<std::size_t>(indent, 4))) << "\n";
    } else {
      start(Kind::Paragraph);
      out << Roff(line) << "\n";
    }
  }
  if (last == Kind::Literal) out << ".fi\n";
}

void WriteSections(std::ostream& out, const std::vector<std::string>& lines, std::size_t i) {
  while (i < lines.size()) {
    if (IsHeading(lines, i)) {
      out << ".SH " << Roff(UpperCase(lines[i].substr(0, lines[i].size() - 2))) << "\n";
      ++i;
    }
    WriteBody(out, lines, i);
  }
}

std::string Manual(const Source& source, const std::string& section, const std::string& version) {
  std::ostringstream out;
  out << ".\\\" -*- coding: UTF-8 -*-\n"
      << ".\\\" Made by palimex-make-help from the help text of " << source.Name << ".\n"
      << ".TH " << UpperCase(source.Name) << " " << section << " \"\" \"Palimex " << version
      << "\" \"Palimex\"\n"
      // Paths and options are not to be cut at a line's end.
      << ".nh\n"
      << ".SH NOM\n"
      << Roff(source.Name) << " \\- " << Roff(source.Summary) << "\n"
      << ".SH SYNOPSIS\n.nf\n";
  std::size_t i = 0;
  for (; i < source.Help.size(); ++i) {
    const std::string& line = source.Help[i];
    if (line.starts_with(kUsage)) {
      out << Roff(line.substr(kUsage.size())) << "\n";
    } else if (Trimmed(line).starts_with(kOr)) {
      out << Roff(Trimmed(line).substr(kOr.size())) << "\n";
    } else if (line.starts_with(" ")) {
      out << "    " << Roff(Trimmed(line)) << "\n";  // goes on with the line above
    } else {
      break;
    }
  }
  out << ".fi\n.SH DESCRIPTION\n";
  WriteSections(out, source.Help, i);
  WriteSections(out, source.Manual, 0);
  return out.str();
}

// --- The texts for the programs -----------------------------------------

std::string CppSource(const Source& source, const std::string& version) {
  constexpr std::string_view kDelimiter = "palimex_aide";
  return "// Made by palimex-make-help from the help text of " + source.Name +
         ".\n"
         "#include \"CommandLine.h\"\n\n"
         "namespace command_line {\n\n"
         "const std::string_view kHelpText = R\"" +
         std::string(kDelimiter) + "(" + Joined(source.Help) + ")" + std::string(kDelimiter) +
         "\";\n\n"
         "const std::string_view kVersionText = R\"" +
         std::string(kDelimiter) + "(" + VersionText(source.Name, version) + ")" +
         std::string(kDelimiter) +
         "\";\n\n"
         "}  // namespace command_line\n";
}

std::string ShellFunctions(const Source& source, const std::string& version) {
  return "# Made by palimex-make-help from the help text of " + source.Name +
         ".\n"
         "print_help() {\n  cat <<'PALIMEX_AIDE'\n" +
         Joined(source.Help) +
         "PALIMEX_AIDE\n}\n"
         "print_version() {\n  cat <<'PALIMEX_AIDE'\n" +
         VersionText(source.Name, version) + "PALIMEX_AIDE\n}\n";
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 5) % 2 != 0) {
    std::cerr << "usage: palimex-make-help SOURCE NAME SECTION VERSION [--cpp OUT] [--man OUT] "
                 "[--shell OUT]\n";
    return 2;
  }
  Source source;
  if (!ReadSource(argv[1], source) || source.Name != argv[2]) {
    std::cerr << "palimex-make-help: " << argv[1] << " is not the help source of " << argv[2]
              << "\n";
    return 1;
  }
  const std::string section = argv[3];
  const std::string version = argv[4];
  for (int i = 5; i < argc; i += 2) {
    const std::string option = argv[i];
    std::string text;
    if (option == "--cpp") {
      text = CppSource(source, version);
    } else if (option == "--man") {
      text = Manual(source, section, version);
    } else if (option == "--shell") {
      text = ShellFunctions(source, version);
    } else {
      std::cerr << "palimex-make-help: unknown output " << option << "\n";
      return 2;
    }
    if (!Write(argv[i + 1], text)) {
      std::cerr << "palimex-make-help: cannot write " << argv[i + 1] << "\n";
      return 1;
    }
  }
  return EXIT_SUCCESS;
}
