/*
 * Runs a replay script, in the test's own process or as a separate command, and turns the text it
 * prints into blocks that tests query. Both ways end in ParseBlocks, which fills Blocks and puts
 * the lines that belong to no block in Console. Block's Text and Attr take columns and rows
 * counted from 1, and ShowsPicture and ShowsColours check a drawn picture against them. The
 * remaining helpers prepare what a run needs: a temporary folder, files, a configuration, the
 * start of a script or a program entry.
 */
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "config/ConfigFile.h"
#include "platform/headless/Replay.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/ProgramExit.h"
#include "program/Program.h"
#include "shell/Shell.h"
#include "support/Commands.h"

namespace palimex::testing {

namespace {

// Columns count characters, not bytes, so rows are cut as code points: a box-drawing character
// takes three bytes in UTF-8 but one cell. Decoding stops where DecodeUtf8 gives no step, and the
// text read so far is returned.
std::u32string Decode(std::string_view utf8) {
  std::u32string text;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto step = platform::DecodeUtf8(utf8, pos);
    if (!step) break;
    text += step->Char;
    pos = step->Next;
  }
  return text;
}

// Accepts two numbers parted by exactly one space: "440 200" passes, while "440", "440 " and "440
// 200 1" do not.
bool IsToneLine(const std::string& line) {
  const auto space = line.find(' ');
  return space != std::string::npos && space > 0 && space + 1 < line.size() &&
         line.find_first_not_of("0123456789 ") == std::string::npos &&
         line.find(' ', space + 1) == std::string::npos;
}

std::vector<Block> ParseBlocks(const std::string& output, std::string& console) {
  std::vector<Block> blocks;
  std::istringstream in(output);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.starts_with("== ")) {
      console += line + "\n";
      continue;
    }
    Block block;
    std::istringstream header(line.substr(3));
    header >> block.What;
    // An exit or running header has no time, so its next word must stay for Header. By contrast
    // "== screen 1.5 start" gives What "screen", Time 1.5 and Header "start".
    if (block.What != "exit" && block.What != "running") header >> block.Time;
    std::getline(header >> std::ws, block.Header);
    if (block.What == "screen" || block.What == "attrs") {
      // Rows are taken by count, not up to the next "== ", so a screen row that itself begins that
      // way stays in the block. Output that stops early gives fewer than 25 rows.
      for (int row = 0; row < 25 && i + 1 < lines.size(); ++row) block.Lines.push_back(lines[++i]);
    } else if (block.What == "sound") {
      while (i + 1 < lines.size() && IsToneLine(lines[i + 1])) block.Lines.push_back(lines[++i]);
    } else if (block.What == "printer") {
      // Printed text has no fixed length: it runs to the next header or the end of the output.
      while (i + 1 < lines.size() && !lines[i + 1].starts_with("== "))
        block.Lines.push_back(lines[++i]);
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace

// On a row "abcdef", column 3 and length 2 give "cd". A length past the end of the row is cut
// short, but a row outside Lines throws std::out_of_range.
std::string Block::Text(int column, int row, int length) const {
  const std::u32string cells = Decode(Lines.at(static_cast<std::size_t>(row - 1)));
  std::string text;
  for (const char32_t ch :
       cells.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length))) {
    platform::AppendUtf8(text, ch);
  }
  return text;
}

// Each cell is two hexadecimal digits, so column 3 reads the characters at offsets 4 and 5; "1E"
// there gives 30.
Attribute Block::Attr(int column, int row) const {
  return {std::stoi(Lines.at(static_cast<std::size_t>(row - 1))
                        .substr(static_cast<std::size_t>(column - 1) * 2, 2),
                    nullptr, 16)};
}

// The low four bits choose the foreground, the next three the background, and the top bit blinks:
// 0x9E is "blinking yellow on blue".
std::string ColoursOf(int attr) {
  static const char* const kNames[16] = {"black",     "blue",          "green",       "cyan",
                                         "red",       "magenta",       "brown",       "light grey",
                                         "dark grey", "light blue",    "light green", "light cyan",
                                         "light red", "light magenta", "yellow",      "white"};
  const std::string blink = (attr & 0x80) != 0 ? "blinking " : "";
  return blink + kNames[attr & 0x0F] + " on " + kNames[(attr >> 4) & 0x07];
}

// gtest finds this by its name and argument type when a check on an Attribute fails. The mask
// keeps the value to two digits, which with the ending null fill hex.
void PrintTo(Attribute attr, std::ostream* out) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", attr.Value & 0xFF);
  *out << ColoursOf(attr.Value) << " (" << hex << ")";
}

namespace {

// The rows of a picture, its indentation taken off.
std::vector<std::string> PictureRows(std::string_view picture) {
  std::vector<std::string> rows;
  std::istringstream in{std::string(picture)};
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  // A raw string opened just before a line break begins with an empty line, which is not part of
  // the picture.
  if (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  std::size_t indent = 0;
  // A last line of blanks only, the one before the closing quote, sets the indentation and is
  // dropped: four spaces there take up to four off each row. Without such a line nothing is taken
  // off.
  if (!rows.empty() && rows.back().find_first_not_of(' ') == std::string::npos) {
    indent = rows.back().size();
    rows.pop_back();
  }
  // A row indented less loses only its own blanks. For a row of blanks the search gives npos, so
  // the minimum is indent, and erase stops at the row's end.
  for (std::string& row : rows) row.erase(0, std::min(indent, row.find_first_not_of(' ')));
  return rows;
}

}  // namespace

::testing::AssertionResult ShowsPicture(const Block& screen, int column, int row,
                                        std::string_view picture) {
  std::string differences;
  const std::vector<std::string> rows = PictureRows(picture);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only the row's own length is compared, so whatever the screen shows to the right of it does
    // not matter.
    const int length = static_cast<int>(Decode(rows[i]).size());
    const std::string shown = screen.Text(column, row + static_cast<int>(i), length);
    if (shown != rows[i]) {
      differences += "row " + std::to_string(row + static_cast<int>(i)) + " shows\n  \"" + shown +
                     "\"\nwhere the picture has\n  \"" + rows[i] + "\"\n";
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences;
}

::testing::AssertionResult ShowsColours(const Block& attrs, int column, int row,
                                        std::string_view picture,
                                        const std::map<char, int>& legend) {
  std::string differences;
  const std::vector<std::string> rows = PictureRows(picture);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      // A space leaves its cell unchecked, so a picture can cover just the cells of interest.
      if (rows[i][j] == ' ') continue;
      const int cell_column = column + static_cast<int>(j);
      const int cell_row = row + static_cast<int>(i);
      const auto wanted = legend.find(rows[i][j]);
      // A letter missing from the legend counts as a difference, so a mistyped picture fails
      // instead of passing unchecked.
      if (wanted == legend.end()) {
        differences += std::string("the legend has no '") + rows[i][j] + "'\n";
        continue;
      }
      const int shown = attrs.Attr(cell_column, cell_row);
      if (shown != wanted->second) {
        differences += "cell (" + std::to_string(cell_column) + ", " + std::to_string(cell_row) +
                       ") is " + ColoursOf(shown) + " where the picture has " +
                       ColoursOf(wanted->second) + "\n";
      }
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences;
}

bool Block::Shows(std::string_view text) const {
  return std::any_of(Lines.begin(), Lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

const Block& ScenarioResult::Get(std::string_view what, std::size_t n) const {
  for (const Block& block : Blocks) {
    // n falls only on blocks of the right kind, since && skips n-- for the others: n = 0 is the
    // first match, n = 1 the second.
    if (block.What == what && n-- == 0) return block;
  }
  ADD_FAILURE() << "no block '" << what << "' in:\n" << Output << Errors;
  // The test has failed by now, but a blank screen of 25 rows of 80 lets later Text calls go on
  // without throwing. It is static because a reference to it is returned.
  static const Block kEmpty{
      std::string(what), {}, {}, std::vector<std::string>(25, std::string(80, ' '))};
  return kEmpty;
}

std::size_t ScenarioResult::Count(std::string_view what) const {
  std::size_t count = 0;
  for (const Block& block : Blocks) count += block.What == what ? 1 : 0;
  return count;
}

namespace {

// Windows removes no read-only file: every file is made writable first.
void RemoveAll(const std::filesystem::path& path) {
  // A path that does not exist sets this error and skips the loop instead of throwing.
  std::error_code ignored;
  for (std::filesystem::recursive_directory_iterator it(path, ignored), end; !ignored && it != end;
       it.increment(ignored)) {
    // Kept apart from the loop's own error, so that one entry refusing the change does not end the
    // walk. With nofollow, a link's target keeps its permissions.
    std::error_code failed;
    std::filesystem::permissions(
        it->path(), std::filesystem::perms::owner_all,
        std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, failed);
  }
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

// Named by a number drawn for the run: process ids are reused at once
// under Wine, whose test processes run side by side.
TempDir::TempDir() {
  static const std::string run = std::to_string(std::random_device{}());
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("palimex-test-" + run + "-" + std::to_string(counter++));
  // Clears what an earlier run that drew the same number may have left, so the folder starts
  // empty.
  RemoveAll(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  RemoveAll(path_);
}

ScenarioResult RunScenario(std::string_view script, const std::filesystem::path& dir) {
  return RunScenario(script, dir, shell::Run);
}

ScenarioResult RunScenario(std::string_view script, const std::filesystem::path& dir,
                           const platform::replay::ProgramEntry& entry) {
  std::ostringstream out;
  std::ostringstream err;
  ScenarioResult result;
  result.ExitCode = platform::replay::RunReplay(script, dir, entry, out, err);
  result.Output = out.str();
  result.Errors = err.str();
  result.Blocks = ParseBlocks(result.Output, result.Console);
  return result;
}

ScenarioResult RunReplayCommand(std::string_view script, const std::filesystem::path& dir,
                                const std::vector<std::string>& environment,
                                const std::vector<std::string>& runner) {
  // The script gets a folder of its own, so that dir holds no file the test did not put there. It
  // must outlive RunCommand, which returns once the child has ended.
  const TempDir scripts;
  const std::filesystem::path file = scripts.Path() / "script.txt";
  WriteBytes(file, script);
  std::vector<std::string> args = runner;
  // The runner's words come first, so the replay binary and its options become arguments of the
  // runner; with no runner the binary itself is started.
  args.insert(args.end(), {PALIMEX_REPLAY_BINARY, "--dir", dir.string(), file.string()});
  const CommandRun run = RunCommand(args, dir, environment);
  ScenarioResult result;
  result.ExitCode = run.Status;
  result.Output = run.Out;
  result.Errors = run.Err;
  result.Blocks = ParseBlocks(result.Output, result.Console);
  return result;
}

// A file that cannot be opened reads as empty, which lets WaitFor poll for a file that is not
// there yet.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes can be read back as
// soon as this returns. Earlier content is replaced.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteReadOnlyFile(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  // Written before the permissions change, since a read-only file could not normally be opened for
  // writing.
  WriteBytes(path, bytes);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

namespace {

void WriteConfig(const std::filesystem::path& dir, const config::Settings& settings) {
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  WriteBytes(dir / "PALIMEX.CFG", std::string_view(bytes.data(), bytes.size()));
}

}  // namespace

void WriteDefaultConfig(const std::filesystem::path& dir) {
  WriteConfig(dir, config::Settings{});
}

void WriteConfigWithPhraseFile(const std::filesystem::path& dir, std::string_view phrase_file) {
  config::Settings settings;
  settings.PhraseFile = phrase_file;
  WriteConfig(dir, settings);
}

// The text ends with a line break, so a test can append its own script lines directly.
std::string TrainingOpened(char key) {
  return "args /EGA\nwait 0.5\nkey \"" + std::string(1, key) +
         "\"\nwait 0.3\nkey Enter\nwait 0.2\n";
}

// The folder is removed on return; a test that looks at the files left behind must pass its own
// dir.
ScenarioResult RunScenario(std::string_view script) {
  const TempDir dir;
  WriteDefaultConfig(dir.Path());
  return RunScenario(script, dir.Path());
}

platform::replay::ProgramEntry WithProgram(std::function<void(program::Program&)> body) {
  // body is captured by copy because the entry is called after WithProgram has returned.
  return [body](platform::Machine& machine, const std::vector<std::string>&,
                const std::filesystem::path& dir) {
    program::Program program(machine, dir);
    body(program);
    // When body returns, the run ends through this exception, and program is destroyed as it
    // leaves. An exception thrown by body goes out in its place.
    throw platform::ProgramExit{0, {}};
  };
}

}  // namespace palimex::testing
