/*
 * Turns the text of a script into its start settings, the program's arguments and a timeline of
 * typed steps. ParseScript offers each line first as printer set-up, then as another set-up line,
 * then as a timeline step, and the first wait or until closes the set-up. Set-up lines are split
 * by SplitWords, which drops quotes, while timeline lines go through SplitKeepingQuotes, which
 * marks quoted words so that typed text and key names stay apart. Numbers and cell positions are
 * checked here against their ranges, so the player can use them as they are. Faults are thrown as
 * ScriptError with the number of the line.
 */
#include "platform/headless/ReplayScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/machine/Cp437.h"
#include "platform/machine/Cp437Equivalents.h"
#include "platform/machine/Keys.h"
#include "platform/machine/TimeOfDay.h"

namespace platform::replay {

namespace {

// SplitWords knows nothing of line numbers; its error gets one here, so that it is reported like
// the other faults of a script.
std::vector<std::string> SplitWordsOrThrow(std::string_view line, int line_number) {
  try {
    return SplitWords(line);
  } catch (const std::invalid_argument& e) {
    throw ScriptError(line_number, e.what());
  }
}

// A key word: a name, Ctrl+X, Alt+X, code:N or scan:N.
std::optional<Key> NamedKey(const std::string& word) {
  // Pairs of character code and scan code; a code of 0 marks a key that gives no character. Names
  // match with exact case. F11 and F12 stand here because their scan codes don't follow on from
  // F10.
  static const std::map<std::string, Key> kNames = {
      {"Enter", {13, scan::kEnter}},  {"Esc", {27, scan::kEsc}},
      {"Tab", {9, scan::kTab}},       {"Backspace", {8, scan::kBackspace}},
      {"Space", {' ', scan::kSpace}}, {"F11", {0, scan::kF11}},
      {"F12", {0, scan::kF12}},       {"Up", {0, scan::kUp}},
      {"Down", {0, scan::kDown}},     {"Left", {0, scan::kLeft}},
      {"Right", {0, scan::kRight}},   {"PgUp", {0, scan::kPgUp}},
      {"PgDn", {0, scan::kPgDn}},     {"Home", {0, scan::kHome}},
      {"End", {0, scan::kEnd}},       {"Ins", {0, scan::kIns}},
      {"Del", {0, scan::kDel}},
  };
  if (const auto found = kNames.find(word); found != kNames.end()) return found->second;
  // F1 to F10 have consecutive scan codes, so F3 is kF1 + 2. The digits must fill the rest of the
  // word, which refuses "F1x".
  if (word.size() >= 2 && word.size() <= 3 && word[0] == 'F') {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), number);
    if (error == std::errc{} && end == word.data() + word.size() && number >= 1 && number <= 10) {
      return Key{0, static_cast<std::uint8_t>(scan::kF1 + number - 1)};
    }
  }
  // Gives 0 to 25 for the single letter after the prefix, or -1. Case makes no difference: Ctrl+C
  // and Ctrl+c both give 2, and so the key of 'c'.
  const auto letter_after = [&](std::string_view prefix) -> int {
    if (word.size() != prefix.size() + 1 || word.compare(0, prefix.size(), prefix) != 0) return -1;
    const char letter = word.back();
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    return -1;
  };
  if (const int i = letter_after("Ctrl+"); i >= 0)
    return CtrlLetterKey(static_cast<std::uint8_t>('a' + i));
  if (const int i = letter_after("Alt+"); i >= 0)
    return Key{0, AltScanCode(static_cast<std::uint8_t>('a' + i))};
  // Gives 0 to 255, or -1 when the prefix is missing or the rest isn't wholly a number in that
  // range: "code:" and "code:256" both fail.
  const auto number_after = [&](std::string_view prefix) -> int {
    if (word.compare(0, prefix.size(), prefix) != 0) return -1;
    int value = -1;
    const auto [end, error] =
        std::from_chars(word.data() + prefix.size(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value > 255)
      return -1;
    return value;
  };
  // `code:` gives a character together with the scan code that belongs to it; `scan:` below gives
  // a bare scan code with character code 0.
  if (const int code = number_after("code:"); code >= 0) {
    const auto byte = static_cast<std::uint8_t>(code);
    return Key{byte, ScanCodeOfChar(byte)};
  }
  if (const int code = number_after("scan:"); code >= 0)
    return Key{0, static_cast<std::uint8_t>(code)};
  return std::nullopt;
}

// Gives milliseconds, rounded to the nearest with halves going up: "0.0625" is 62.5 and becomes
// 63.
std::uint64_t ParseSeconds(const std::string& word, int line) {
  char* end = nullptr;
  const double seconds = std::strtod(word.c_str(), &end);
  // Written as !(seconds >= 0) so that NaN is refused along with negative numbers. The upper bound
  // refuses infinity too and keeps the product well within what llround can return.
  if (end != word.c_str() + word.size() || !(seconds >= 0) || seconds > 1e7) {
    throw ScriptError(line, "not a number of seconds: " + word);
  }
  return static_cast<std::uint64_t>(std::llround(seconds * 1000));
}

// Both bounds are included. The whole word has to be the number: "5x" and "+5" are refused, as is
// a value too large for int.
int ParseInt(const std::string& word, int low, int high, int line) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
    throw ScriptError(line, "expected a number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ": " + word);
  }
  return value;
}

// The parts are two whole numbers, not a decimal fraction: "3.1" has minor 1 and "3.10" has minor
// 10. A second dot stays in the minor part and makes ParseInt refuse it.
Version ParseVersion(const std::string& word, int line) {
  const auto dot = word.find('.');
  if (dot == std::string::npos) throw ScriptError(line, "expected MAJOR.MINOR: " + word);
  return Version{static_cast<std::uint8_t>(ParseInt(word.substr(0, dot), 0, 255, line)),
                 static_cast<std::uint8_t>(ParseInt(word.substr(dot + 1), 0, 255, line))};
}

// 09:30:00.00 gives 9 * 360000 + 30 * 6000 = 3420000 hundredths.
std::uint32_t ParseClock(const std::string& word, int line) {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
  char tail = 0;
  // The extra %c catches anything after the hundredths: a well-formed time fills four fields, one
  // with a tail fills five and is refused.
  if (std::sscanf(word.c_str(), "%2d:%2d:%2d.%2d%c", &hours, &minutes, &seconds, &hundredths,
                  &tail) != 4 ||
      hours > 23 || minutes > 59 || seconds > 59 || hundredths > 99 || hours < 0 || minutes < 0 ||
      seconds < 0 || hundredths < 0) {
    throw ScriptError(line, "expected HH:MM:SS.hh: " + word);
  }
  return static_cast<std::uint32_t>(hours * kHundredthsPerHour + minutes * kHundredthsPerMinute +
                                    seconds * kHundredthsPerSecond + hundredths);
}

// The counts include the verb itself, so a verb with one argument asks for 2. `words` must not be
// empty, as the message names its first word.
void ExpectCount(const std::vector<std::string>& words, std::size_t low, std::size_t high,
                 int line) {
  if (words.size() < low || words.size() > high) {
    throw ScriptError(line, "wrong number of words for '" + words[0] + "'");
  }
}

// The codes that typing `utf8` gives, as on the real keyboards: through the
// table of equivalences for what code page 437 lacks.
std::string TypedText(std::string_view utf8, int line) {
  std::string codes;
  for (std::size_t pos = 0; pos < utf8.size();) {
    // A character takes one to four bytes in UTF-8, so the position moves on to where the decoder
    // says the next one starts.
    const auto step = DecodeUtf8(utf8, pos);
    if (!step) throw ScriptError(line, "the typed text is not UTF-8");
    codes += Cp437FormOf(step->Char).Codes;
    pos = step->Next;
  }
  return codes;
}

// Keys of a `key` line. Quoted strings were kept as words starting with a
// double quote by the line reader below.
std::vector<Key> ParseKeys(const std::vector<std::string>& raw_words, int line) {
  // `key "ab" Enter` gives three keys: a, b and Enter. Index 0 is the verb and is passed over.
  std::vector<Key> keys;
  for (std::size_t i = 1; i < raw_words.size(); ++i) {
    const std::string& word = raw_words[i];
    // The leading quote marks text to type, so "Enter" in quotes is five letters. Without quotes a
    // word has to be a key name; a bare `a` is refused as unknown.
    if (word.starts_with('"')) {
      for (const char byte : TypedText(word.substr(1), line)) {
        const auto code = static_cast<std::uint8_t>(byte);
        keys.push_back(Key{code, ScanCodeOfChar(code)});
      }
    } else if (const auto key = NamedKey(word)) {
      keys.push_back(*key);
    } else {
      throw ScriptError(line, "unknown key: " + word);
    }
  }
  return keys;
}

// Words of a timeline line: like SplitWords, but a double-quoted word keeps a
// leading double quote so that "Enter" and Enter stay apart.
// The quoted word that starts at `pos` (on its opening quote), kept with its
// opening quote and without its backslashes; `pos` moves past its closing one.
std::string QuotedWord(std::string_view line, std::size_t& pos, int line_number) {
  std::string word = "\"";
  ++pos;
  while (pos < line.size() && line[pos] != '"') {
    // The backslash is dropped and the next character taken as it is, so \" doesn't close the
    // word. A backslash that ends the line stays, and the word is then reported as unclosed.
    if (line[pos] == '\\' && pos + 1 < line.size()) ++pos;
    word += line[pos++];
  }
  if (pos >= line.size()) throw ScriptError(line_number, "unclosed double quote");
  ++pos;
  return word;
}

// A double quote groups only at the start of a word: ab"c d" splits into ab"c and d". What follows
// a closing quote directly starts a new word. Single quotes and backslashes outside double quotes
// are ordinary characters.
std::vector<std::string> SplitKeepingQuotes(std::string_view line, int line_number) {
  const auto is_blank = [&](std::size_t pos) { return line[pos] == ' ' || line[pos] == '\t'; };
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && is_blank(pos)) ++pos;
    if (pos >= line.size()) break;
    if (line[pos] == '"') {
      words.push_back(QuotedWord(line, pos, line_number));
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !is_blank(pos)) ++pos;
    words.emplace_back(line.substr(start, pos - start));
  }
  return words;
}

std::uint8_t ParseButtons(const std::string& word, int line) {
  if (word == "none") return 0;
  if (word == "left") return kLeftButton;
  if (word == "right") return kRightButton;
  if (word == "both") return kLeftButton | kRightButton;
  throw ScriptError(line, "expected none, left, right or both: " + word);
}

// The flags start from none at each line, so the result holds just the keys named on it, and
// `shift` alone gives 0. Naming a key twice changes nothing.
std::uint8_t ParseShift(const std::vector<std::string>& words, int line) {
  std::uint8_t flags = 0;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "ctrl")
      flags |= kCtrlHeld;
    else if (words[i] == "alt")
      flags |= kAltHeld;
    else if (words[i] == "lshift")
      flags |= kLeftShift;
    else if (words[i] == "rshift")
      flags |= kRightShift;
    else
      throw ScriptError(line, "unknown shift key: " + words[i]);
  }
  return flags;
}

// An unknown name is no error here; the caller reports it as an unknown line.
std::optional<Output> OutputNamed(const std::string& word) {
  static const std::map<std::string, Output> kOutputs = {
      {"screen", Output::Screen},   {"attrs", Output::Attrs}, {"cursor", Output::Cursor},
      {"pointer", Output::Pointer}, {"sound", Output::Sound}, {"palette", Output::Palette},
      {"printer", Output::Printer}};
  const auto found = kOutputs.find(word);
  if (found == kOutputs.end()) return std::nullopt;
  return found->second;
}

// `printer ready|absent|fails-after N`, which sets the printer up or, on the
// timeline, changes it at its time; `printer` alone is an output line.
bool IsPrinterBehaviourLine(const std::string& line_text) {
  // 7 is the length of "printer". A blank must follow, which keeps out longer words, and then
  // something not blank, so that `printer` with trailing blanks still counts as the output line.
  return line_text.starts_with("printer") && line_text.size() > 7 &&
         (line_text[7] == ' ' || line_text[7] == '\t') &&
         line_text.find_first_not_of(" \t", 7) != std::string::npos;
}

// Expects a line that IsPrinterBehaviourLine accepted; that is what makes words[1] exist.
PrinterBehaviour ParsePrinterBehaviour(const std::string& line_text, int line) {
  const auto words = SplitWordsOrThrow(line_text, line);
  if (words[1] == "ready" || words[1] == "absent") {
    ExpectCount(words, 2, 2, line);
    return {words[1] == "ready" ? PrinterBehaviour::Ready : PrinterBehaviour::Absent, 0};
  }
  if (words[1] == "fails-after") {
    ExpectCount(words, 3, 3, line);
    return {PrinterBehaviour::FailsAfter,
            static_cast<std::uint32_t>(ParseInt(words[2], 0, 1'000'000, line))};
  }
  throw ScriptError(line, "expected ready, absent or fails-after N: " + words[1]);
}

// Applies a set-up line; false when the line is not one.
bool ApplySetup(Script& script, const std::string& line_text, int line) {
  // These verbs and the branches below must be kept in step: a verb listed here without a branch
  // would be accepted and do nothing.
  static const std::set<std::string> kSetupVerbs = {"args", "adapter", "display", "ega",
                                                    "dos",  "windows", "clock"};
  // The verb is looked up before the line is split, so timeline lines aren't put through the
  // splitter that drops quotes. Without a blank in the line the whole of it is the verb.
  if (!kSetupVerbs.contains(line_text.substr(0, line_text.find_first_of(" \t")))) return false;
  const auto words = SplitWordsOrThrow(line_text, line);
  const std::string& verb = words[0];
  // `adapter` replaces all the video answers, while `display` and `ega` change one of them. They
  // therefore have to come after `adapter`, or it overwrites them.
  VideoAnswers& video = script.Settings.Video;
  if (verb == "args") {
    // A later `args` line replaces an earlier one rather than adding to it, and `args` alone
    // leaves no arguments.
    script.Args.assign(words.begin() + 1, words.end());
  } else if (verb == "adapter") {
    ExpectCount(words, 2, 2, line);
    if (words[1] == "vga")
      video = kVgaColour;
    else if (words[1] == "ega")
      video = kEgaColour;
    else if (words[1] == "cga")
      video = kCga;
    else
      throw ScriptError(line, "expected vga, ega or cga: " + words[1]);
  } else if (verb == "display") {
    ExpectCount(words, 2, 2, line);
    // `none` leaves the answer without a value, which differs from a display code of 0.
    if (words[1] == "none")
      video.ActiveDisplay.reset();
    else
      video.ActiveDisplay = static_cast<std::uint8_t>(ParseInt(words[1], 0, 255, line));
  } else if (verb == "ega") {
    ExpectCount(words, 2, 2, line);
    if (words[1] != "present" && words[1] != "absent") {
      throw ScriptError(line, "expected present or absent: " + words[1]);
    }
    video.EgaPresent = words[1] == "present";
  } else if (verb == "dos") {
    ExpectCount(words, 2, 2, line);
    script.Settings.System.Dos = ParseVersion(words[1], line);
  } else if (verb == "windows") {
    ExpectCount(words, 2, 2, line);
    if (words[1] == "none")
      script.Settings.System.Windows.reset();
    else
      script.Settings.System.Windows = ParseVersion(words[1], line);
  } else if (verb == "clock") {
    ExpectCount(words, 2, 2, line);
    script.Settings.StartHundredths = ParseClock(words[1], line);
  }
  return true;
}

// Expects a line with its leading blanks removed and something left, so that there is a first
// word. The order of the tests matters for `printer`, which is either a change of behaviour or an
// output.
Step ParseTimelineStep(const std::string& line_text, int line) {
  const auto words = SplitKeepingQuotes(line_text, line);
  const std::string& verb = words[0];
  if (verb == "wait") {
    ExpectCount(words, 2, 2, line);
    return WaitStep{ParseSeconds(words[1], line)};
  }
  if (verb == "key") {
    // SIZE_MAX means no upper limit, but `key` without any key is refused.
    ExpectCount(words, 2, SIZE_MAX, line);
    return KeysStep{ParseKeys(words, line)};
  }
  if (verb == "mouse") {
    ExpectCount(words, 3, 4, line);
    // Leaving out the buttons means none held, so a plain move after a press also lets go of them.
    return MouseStep{ParseInt(words[1], 1, kColumns, line), ParseInt(words[2], 1, kRows, line),
                     words.size() == 4 ? ParseButtons(words[3], line) : std::uint8_t{0}};
  }
  if (verb == "shift") return ShiftStep{ParseShift(words, line)};
  if (verb == "break") {
    ExpectCount(words, 1, 1, line);
    return BreakStep{};
  }
  if (verb == "copy") {
    ExpectCount(words, 4, 4, line);
    const int column = ParseInt(words[1], 1, kColumns, line);
    const int row = ParseInt(words[2], 1, kRows, line);
    // The limit is the number of cells from the column to the end of the row: all of kColumns from
    // column 1, a single one from the last. CopyStep relies on this when it cuts the screen text.
    return CopyStep{column, row, ParseInt(words[3], 1, kColumns - column + 1, line)};
  }
  if (verb == "until") {
    ExpectCount(words, 2, 3, line);
    if (!words[1].starts_with('"')) throw ScriptError(line, "until needs a double-quoted text");
    // '\0' marks characters that have no code. It can't be mistaken for something the screen
    // shows, as the player reads code 0 there as a blank. An empty text is found at once on any
    // screen.
    const std::string text = Utf8ToCp437(words[1].substr(1), '\0');
    if (text.find('\0') != std::string::npos) {
      throw ScriptError(line, "a character of the text is not in code page 437");
    }
    // Without a limit of its own an `until` gives up after 60 seconds of virtual time.
    return UntilStep{text, words.size() == 3 ? ParseSeconds(words[2], line) : 60'000};
  }
  // ParseScript takes such lines as set-up until the first wait or until, so those that arrive
  // here change the printer in the middle of a run.
  if (IsPrinterBehaviourLine(line_text)) return PrinterStep{ParsePrinterBehaviour(line_text, line)};
  if (const auto output = OutputNamed(verb)) {
    ExpectCount(words, 1, 1, line);
    return OutputStep{*output};
  }
  throw ScriptError(line, "unknown line: " + verb);
}

}  // namespace

// Quotes may open and close inside a word, and the pieces join: a"b c"d is the single word ab cd.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  // Tells an empty word from no word: "" sets it without adding a character and so gives an empty
  // argument, while a run of blanks gives nothing.
  bool in_word = false;
  char quote = 0;
  for (std::size_t pos = 0; pos < line.size(); ++pos) {
    const char ch = line[pos];
    // Inside quotes blanks and the other kind of quote are plain text. A backslash escapes within
    // double quotes only; within single quotes it stands for itself.
    if (quote != 0) {
      if (ch == quote) {
        quote = 0;
      } else if (ch == '\\' && quote == '"' && pos + 1 < line.size()) {
        word += line[++pos];
      } else {
        word += ch;
      }
    } else if (ch == ' ' || ch == '\t') {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      in_word = true;
      if (ch == '"' || ch == '\'') {
        // The quote character itself is not added to the word; it just changes how the following
        // characters are read.
        quote = ch;
      } else if (ch == '\\' && pos + 1 < line.size()) {
        word += line[++pos];
      } else {
        word += ch;
      }
    }
  }
  if (quote != 0) throw std::invalid_argument("unclosed quote");
  // The last word has no blank after it to end it, so it is added here.
  if (in_word) words.push_back(word);
  return words;
}

Script ParseScript(std::string_view text) {
  Script script;
  // Set by the first wait or until, even one of no length. Input and output lines before it don't
  // end the set-up, so a `clock` may still follow a `key`.
  bool time_has_passed = false;
  std::istringstream lines{std::string(text)};
  std::string line_text;
  // Blank lines and comments count too, so the numbers in errors match the script as an editor
  // shows it.
  for (int line = 1; std::getline(lines, line_text); ++line) {
    // getline leaves the carriage return of a Windows line ending, which would otherwise become
    // part of the last word.
    if (!line_text.empty() && line_text.back() == '\r') line_text.pop_back();
    const auto first = line_text.find_first_not_of(" \t");
    // A '#' starts a comment only as the first non-blank character; further on it is ordinary
    // text.
    if (first == std::string::npos || line_text[first] == '#') continue;
    line_text.erase(0, first);
    // Tested before ApplySetup, which doesn't know `printer`. Once time has passed the same line
    // falls through and becomes a timeline step.
    if (IsPrinterBehaviourLine(line_text) && !time_has_passed) {
      script.Settings.Printer = ParsePrinterBehaviour(line_text, line);
      continue;
    }
    if (ApplySetup(script, line_text, line)) {
      if (time_has_passed)
        throw ScriptError(line, "set-up lines come before the first wait or until");
      continue;
    }
    Step step = ParseTimelineStep(line_text, line);
    if (std::holds_alternative<WaitStep>(step) || std::holds_alternative<UntilStep>(step)) {
      time_has_passed = true;
    }
    // The line number is kept for faults that show up only while the script plays, such as an
    // `until` whose text never appears.
    script.Timeline.push_back(TimelineLine{line, std::move(step)});
  }
  return script;
}

}  // namespace platform::replay
