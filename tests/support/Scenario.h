// Scenario tests run the whole program on the headless frontend from a
// replay script and look at the blocks it prints, as a user would look at
// the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/Replay.h"

namespace program {
struct Program;
}

namespace palimex::testing {

// An attribute byte of an attrs block. A failed expectation shows it by its
// colours, as "yellow on blue (1E)".
struct Attribute {
  int Value = 0;
  constexpr operator int() const { return Value; }
};
void PrintTo(Attribute attr, std::ostream* out);
// The colours of an attribute byte by name: "blinking white on red".
std::string ColoursOf(int attr);

struct Block {
  std::string What;    // screen, attrs, cursor, pointer, sound, palette, printer, exit, running
  std::string Time;    // HH:MM:SS.hh, empty for exit and running
  std::string Header;  // the rest of the header line after the time
  std::vector<std::string> Lines;  // the lines under the header

  // Screen blocks: the text of `length` cells from (column, row), 1-based.
  std::string Text(int column, int row, int length) const;
  // Attrs blocks: the attribute byte of a cell.
  Attribute Attr(int column, int row) const;
  // Screen blocks: true when one of the rows holds `text`.
  bool Shows(std::string_view text) const;
};

struct ScenarioResult {
  int ExitCode = 0;
  std::string Output;   // everything the runner printed
  std::string Console;  // the lines that belong to no block
  std::string Errors;   // what the runner printed on its error stream
  std::vector<Block> Blocks;

  // The n-th block of that kind; fails the test when there is none.
  const Block& Get(std::string_view what, std::size_t n = 0) const;
  std::size_t Count(std::string_view what) const;
};

// The cells of a screen block from (column, row) on, compared with a picture
// of them: one line of text a row, each row as long as its line. When the
// picture's last line holds only spaces, that many spaces are taken off the
// start of every line, so that a picture may stand indented in a raw string.
::testing::AssertionResult ShowsPicture(const Block& screen, int column, int row,
                                        std::string_view picture);
// The same for an attrs block: each character of the picture stands for the
// attribute that `legend` gives it, and a space for any attribute.
::testing::AssertionResult ShowsColours(const Block& attrs, int column, int row,
                                        std::string_view picture,
                                        const std::map<char, int>& legend);

// A fresh directory that is removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The opening of a script that starts a training from the main menu on an
// EGA, whose captions are the plain texts: `key` ("f" the typing training,
// "v" the speed one) at 0.5 s, Enter on the instructions at 0.8 s, the
// script going on at 1 s.
std::string TrainingOpened(char key);

ScenarioResult RunScenario(std::string_view script, const std::filesystem::path& dir);
// In a fresh directory that holds the default configuration file, as the
// directory of a program that has run once does.
ScenarioResult RunScenario(std::string_view script);
// The whole content of a file, and a file made of `bytes`.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// A file made of `bytes` without any write permission bit (mode 0444), which
// the program takes as read-only whoever runs it, root included.
void WriteReadOnlyFile(const std::filesystem::path& path, std::string_view bytes);
// Writes PALIMEX.CFG with the default settings into `dir`, or with a phrase
// file of its own.
void WriteDefaultConfig(const std::filesystem::path& dir);
void WriteConfigWithPhraseFile(const std::filesystem::path& dir, std::string_view phrase_file);
// The same script run by the palimex-replay command in a process of its
// own, with `environment` ("NAME=value" each) added: for what the process's
// surroundings decide, such as its user database or its file system's
// locks; `runner` before the command runs it otherwise (as another user,
// say).
ScenarioResult RunReplayCommand(std::string_view script, const std::filesystem::path& dir,
                                const std::vector<std::string>& environment,
                                const std::vector<std::string>& runner = {});
// Runs `entry` in place of the whole program, on the same headless machine and
// script: a piece of the toolkit can be watched as a user would see it.
ScenarioResult RunScenario(std::string_view script, const std::filesystem::path& dir,
                           const platform::replay::ProgramEntry& entry);
// An entry that runs `body` on a fresh program of the scenario's machine,
// then ends with exit code 0: a module can be watched without the main menu.
platform::replay::ProgramEntry WithProgram(std::function<void(program::Program&)> body);

}  // namespace palimex::testing
