/*
 * Tells a teacher what a training will make of a phrase file, and writes the file's code page 437
 * copy. Both commands start from the decoded lines that Read obtains. For a check, CheckPhraseFile
 * passes the lines to small checks that append French messages to one of two lists, findings or
 * mere notes of equivalences; Report then merges the two by line number for printing. The copy is
 * built from the same lines, and only its replaced characters are told afterwards. Both commands
 * answer with an exit status that the findings raise and the notes leave alone.
 */
#include "exercise/PhraseCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>

#include "config/ConfigDialog.h"
#include "exercise/Training.h"
#include "platform/host/FileIo.h"
#include "platform/host/TextFile.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Cp437Equivalents.h"
#include "platform/machine/Keys.h"
#include "results/ResultsExport.h"

namespace exercise {

namespace {

constexpr std::string_view kCommand = results::kPhrasesCommand;

// Inside the phrase box a phrase stands between two blanks; a longer one
// covers the box's frame while it is shown.
constexpr std::size_t kFitsInTheBox = kBoxRight - kBoxLeft + 1 - 2;

// Line texts hold one byte per character, messages are UTF-8. Callers cut a text first and convert
// the piece after, so a cut cannot fall inside a multibyte sequence.
std::string Utf8(std::string_view cp437) {
  return platform::Cp437ToUtf8(cp437);
}

std::string Quoted(std::string_view utf8) {
  return "« " + std::string(utf8) + " »";
}

// At least four hexadecimal digits, as in U+263A. Even eight digits would fit in the buffer with
// their prefix and final zero.
std::string CodePoint(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

void CheckLength(const PhraseLine& line, std::vector<PhraseFinding>& findings) {
  const std::size_t length = line.Text.size();
  if (length > kPhraseCapacity) {
    findings.push_back(
        {line.Number, std::to_string(length) + " caractères\u00a0: au-delà du " +
                          std::to_string(kPhraseCapacity) + "e, " +
                          Quoted(Utf8(std::string_view(line.Text).substr(kPhraseCapacity))) +
                          " sera coupé"});
  }
  // The box is compared with what will be shown, not with the whole line. A line of 80 characters
  // thus gets two findings: its last 6 are cut, and the 74 kept are still measured against the
  // box.
  const std::size_t kept = std::min(length, kPhraseCapacity);
  if (kept > kFitsInTheBox) {
    findings.push_back(
        {line.Number, "phrase de " + std::to_string(kept) + " caractères\u00a0: plus de " +
                          std::to_string(kFitsInTheBox) +
                          ", elle couvre le cadre de sa boîte quand elle s'affiche"});
  }
}

// One note for a line, each character once, in the order of the line.
void CheckEquivalents(const PhraseLine& line, std::vector<PhraseFinding>& notes) {
  if (line.Equivalents.empty()) return;
  std::string text = "lu par la table d'équivalences\u00a0: ";
  std::vector<char32_t> told;
  for (const platform::LackedCharacter& equivalent : line.Equivalents) {
    if (std::find(told.begin(), told.end(), equivalent.Char) != told.end()) continue;
    // Tested before the character joins the list, so that no comma precedes the first one.
    if (!told.empty()) text += ", ";
    told.push_back(equivalent.Char);
    std::string shown;
    platform::AppendUtf8(shown, equivalent.Char);
    text += Quoted(shown) + " (" + CodePoint(equivalent.Char) + ") comme " +
            Quoted(Utf8(platform::Cp437FormOf(equivalent.Char).Codes));
  }
  notes.push_back({line.Number, text});
}

// A symbol that code page 437 draws for a control code (☺, ♪, →...) would
// act as that code in a text, so the reader takes it as missing too.
void CheckMissing(const PhraseLine& line, std::vector<PhraseFinding>& findings) {
  // Unlike the equivalences, each occurrence gets its own finding, because the teacher has to find
  // it by its column. Offsets count from 0 and columns from 1; on a title line the "@" is column
  // 1.
  for (const platform::LackedCharacter& missing : line.Missing) {
    std::string shown;
    platform::AppendUtf8(shown, missing.Char);
    const std::string_view why = platform::UnicodeToCp437(missing.Char)
                                     ? "le code page 437 le dessine pour un code de commande"
                                     : "le code page 437 ne l'a pas";
    findings.push_back({line.Number, Quoted(shown) + " (" + CodePoint(missing.Char) +
                                         "), colonne " + std::to_string(missing.Offset + 1) +
                                         "\u00a0: " + std::string(why) + ", il s'affichera « ? »"});
  }
}

// A training judges no key whose code is below the space's, and Esc leaves
// it; no keyboard gives code 127 (the terminal's DEL is Backspace). A phrase
// holding such a code can never be typed to its end.
void CheckControlCodes(const PhraseLine& line, std::vector<PhraseFinding>& findings) {
  constexpr std::uint8_t kDelete = 127;
  // Codes past the cut never reach the pupil, so only the kept part is searched.
  const std::string_view kept = std::string_view(line.Text).substr(0, kPhraseCapacity);
  for (std::size_t offset = 0; offset < kept.size(); ++offset) {
    // Where char is signed, an accented letter such as é (130) would be negative and pass for a
    // control code without this cast.
    const auto code = static_cast<std::uint8_t>(kept[offset]);
    if (code >= platform::code::kSpace && code != kDelete) continue;
    const std::string column = ", colonne " + std::to_string(offset + 1) + "\u00a0: ";
    findings.push_back({line.Number, code == platform::code::kEsc
                                         ? "« Échap » (code 27)" + column +
                                               "la touche [Esc] quitte l'entraînement, "
                                               "la phrase ne pourra pas être tapée"
                                         : "code de commande " + std::to_string(code) + column +
                                               "aucune touche ne le tape pendant un entraînement, "
                                               "la phrase ne pourra pas être tapée"});
  }
}

// Measures the title as KeptPhrases gives it, in code page 437, so that its size is a number of
// characters; the line serves only for its number. A title exactly as wide as the list gives no
// finding.
void CheckTitleWidth(const PhraseLine& line, std::string_view title,
                     std::vector<PhraseFinding>& findings) {
  if (title.size() <= config::kPhraseListWidth) return;
  findings.push_back(
      {line.Number,
       "titre de " + std::to_string(title.size()) +
           " caractères\u00a0: la liste du dialogue de configuration n'en montre que " +
           std::to_string(config::kPhraseListWidth) + ", " +
           Quoted(Utf8(title.substr(0, config::kPhraseListWidth)))});
}

std::string_view EncodingName(platform::TextEncoding encoding) {
  return encoding == platform::TextEncoding::Utf8 ? "UTF-8" : "code page 437";
}

void Report(const std::filesystem::path& file, const PhraseFileCheck& check, std::ostream& out) {
  out << platform::Utf8Of(file) << "\n"
      << "  encodage\u00a0: " << EncodingName(check.Encoding) << "\n"
      << "  titre\u00a0: "
      << (check.Title ? Quoted(*check.Title) : "aucun (la liste montre le nom du fichier)") << "\n"
      << "  phrases\u00a0: " << check.Phrases << "\n";
  if (check.NothingToType)
    out << "  aucune phrase à taper\u00a0: un entraînement refusera ce fichier\n";
  // The notes go in first and the sort is stable, so on a line that has both, the note about
  // equivalences comes before the findings.
  std::vector<PhraseFinding> by_line = check.Equivalences;
  by_line.insert(by_line.end(), check.Findings.begin(), check.Findings.end());
  std::stable_sort(by_line.begin(), by_line.end(),
                   [](const PhraseFinding& a, const PhraseFinding& b) { return a.Line < b.Line; });
  for (const PhraseFinding& finding : by_line) {
    out << "  ligne " << finding.Line << "\u00a0: " << finding.Text << "\n";
  }
  // Looks at the findings alone: a file with only equivalences prints its notes and then this
  // line.
  if (!check.NothingToType && check.Findings.empty()) out << "  rien à signaler\n";
}

// Writes the error message itself, so a caller that gets nothing back only has to set its status.
std::optional<PhraseFileLines> Read(const std::filesystem::path& file, std::ostream& err) {
  std::optional<PhraseFileLines> lines = ReadPhraseFileLines(file);
  if (!lines)
    err << kCommand << "impossible de lire le fichier " << Quoted(platform::Utf8Of(file)) << ".\n";
  return lines;
}

}  // namespace

// Length, control codes and duplicates are checked on phrases only, since the title is never
// typed.
PhraseFileCheck CheckPhraseFile(const PhraseFileLines& lines) {
  const PhraseFileContent kept = KeptPhrases(lines);
  PhraseFileCheck check;
  check.Encoding = lines.Encoding;
  if (kept.Title) check.Title = Utf8(kept.Title->View());
  if (lines.TitleLine) {
    CheckEquivalents(*lines.TitleLine, check.Equivalences);
    CheckMissing(*lines.TitleLine, check.Findings);
    if (kept.Title) CheckTitleWidth(*lines.TitleLine, kept.Title->View(), check.Findings);
  }
  check.Phrases = lines.Phrases.size();
  check.NothingToType = kept.NothingToType();
  if (lines.Truncated) {
    // There is no line to point at past the limit, so the finding takes the number of the last
    // phrase read, or 1 without any. It is added before the findings of the phrases; the sort in
    // Report moves it to its line. The shift by 20 turns bytes into Mio.
    check.Findings.push_back({lines.Phrases.empty() ? 1 : lines.Phrases.back().Number,
                              "le fichier dépasse " +
                                  std::to_string(platform::TextFile::kMaxBytes >> 20) +
                                  " Mio\u00a0: ce qui suit n'est pas lu"});
  }
  std::map<std::string, std::size_t> first_line_of;
  // One index serves both lists because KeptPhrases adds exactly one phrase for each line, empty
  // ones included. Dropping lines there would pair phrases with the wrong numbers.
  for (std::size_t i = 0; i < lines.Phrases.size(); ++i) {
    const PhraseLine& line = lines.Phrases[i];
    CheckEquivalents(line, check.Equivalences);
    CheckLength(line, check.Findings);
    CheckMissing(line, check.Findings);
    CheckControlCodes(line, check.Findings);
    // Duplicates are sought among the cut phrases, as the pupil sees them: two lines that differ
    // only after character 74 count as the same.
    const std::string phrase(kept.Phrases[i].View());
    if (phrase.empty()) {
      check.Findings.push_back(
          {line.Number, "ligne vide\u00a0: une phrase vide, à taper en pressant [Entrée]"});
      // Keeps empty lines out of the map, or the second one would also be told as a duplicate of
      // the first.
      continue;
    }
    const auto [first, inserted] = first_line_of.emplace(phrase, line.Number);
    if (!inserted) {
      check.Findings.push_back(
          {line.Number, "la même phrase qu'à la ligne " + std::to_string(first->second)});
    }
  }
  return check;
}

// Takes the whole lines, not the phrases cut for a training: the title keeps its "@" and long
// lines keep their end.
std::string Cp437Copy(const PhraseFileLines& lines) {
  std::string copy;
  if (lines.TitleLine) copy += lines.TitleLine->Text + "\r\n";
  for (const PhraseLine& line : lines.Phrases) copy += line.Text + "\r\n";
  return copy;
}

// A file that cannot be read does not stop the others, but its status wins over findings whatever
// the order of the files. The statuses are not ranked by their numbers (failed is 1, findings 3),
// so taking the highest would not do. An empty list gives kCheckClean.
int VerifyPhraseFiles(const std::vector<std::filesystem::path>& files, std::ostream& out,
                      std::ostream& err) {
  int status = kCheckClean;
  for (const std::filesystem::path& file : files) {
    const std::optional<PhraseFileLines> lines = Read(file, err);
    if (!lines) {
      status = kCheckFailed;
      continue;
    }
    const PhraseFileCheck check = CheckPhraseFile(*lines);
    Report(file, check, out);
    const bool findings = check.NothingToType || !check.Findings.empty();
    if (findings && status == kCheckClean) status = kCheckFindings;
  }
  return status;
}

int ConvertPhraseFile(const std::filesystem::path& source, const std::filesystem::path& copy,
                      std::ostream& out, std::ostream& err) {
  const std::optional<PhraseFileLines> lines = Read(source, err);
  if (!lines) return kCheckFailed;
  if (!platform::CreateFileWith(copy, Cp437Copy(*lines))) {
    // The cause is looked up only after the failure, to choose the message; the refusal to replace
    // a file comes from the creation itself.
    err << kCommand << "impossible d'écrire " << Quoted(platform::Utf8Of(copy))
        << (std::filesystem::exists(copy)
                ? "\u00a0: ce fichier existe déjà, il n'est jamais remplacé.\n"
                : " (dossier protégé en écriture ou disque plein\u00a0?).\n");
    return kCheckFailed;
  }
  if (lines->Encoding == platform::TextEncoding::Cp437) {
    out << Quoted(platform::Utf8Of(source))
        << " était déjà en code page 437\u00a0: la copie garde ses lignes telles quelles.\n";
  }
  // The copy is already written here: replaced characters change the status to kCheckFindings,
  // they do not undo the file. Equivalences are not told.
  std::vector<PhraseFinding> lost;
  if (lines->TitleLine) CheckMissing(*lines->TitleLine, lost);
  for (const PhraseLine& line : lines->Phrases) CheckMissing(line, lost);
  for (const PhraseFinding& finding : lost)
    out << "ligne " << finding.Line << "\u00a0: " << finding.Text << "\n";
  out << Quoted(platform::Utf8Of(copy)) << " écrit en code page 437.\n";
  return lost.empty() ? kCheckClean : kCheckFindings;
}

}  // namespace exercise
