// A journal that a pupil wrote by hand, with escape sequences in its texts:
// none of them reaches the teacher's terminal or the files that the
// companions write, whatever the output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "results/Journal.h"
#include "support/Commands.h"
#include "support/Scenario.h"
#include "support/System.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

// The title of the terminal changed and the screen cleared (C0), a C1 CSI
// in UTF-8 and as a lone byte, DEL.
const std::string kHostileClass = "\x1b]0;pwned\x07\x1b[2J5E3";
const std::string kHostileName =
    "DUPONT \xc2\x9b"
    "31mMarie\x7f";
const std::string kHostileFile =
    "\x9b"
    "2J.PLX";

std::string HostileLine() {
  results::JournalEntry entry;
  entry.Start = "2026-11-02T09:05:00+01:00";
  entry.PhraseFileName = kHostileFile;
  entry.PhraseFileTitle = "\x1b[31mTitre";
  entry.Grade = results::JournalGrade{12, kHostileClass, kHostileName};
  entry.Characters = {{"e", 30, 10, {{"\x1b", 10}}}};
  return results::JournalLine(entry);
}

// Any byte that a terminal takes for the start of a control.
::testing::AssertionResult HoldsNoControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F || c1) {
      return ::testing::AssertionFailure() << "control byte " << static_cast<int>(byte) << " at "
                                           << i << " of " << text.substr(i > 40 ? i - 40 : 0, 80);
    }
  }
  return ::testing::AssertionSuccess();
}

class HostileJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.Path() / "PALIMEX.JNL", HostileLine());
    WriteBytes(dir_.Path() / "PROVERBE.PLX", "@Proverbes\r\nqui se ressemble s'assemble\r\n");
  }
  TempDir dir_;
};

TEST_F(HostileJournalTest, NoOutputCarriesAControlCharacter) {
  struct Output {
    std::vector<std::string> Args;
    std::string File;  // where the output goes, else the standard output
  };
  const std::vector<Output> outputs = {
      {{PALIMEX_RESULTATS_BINARY, "rapport"}, ""},
      {{PALIMEX_RESULTATS_BINARY, "rapport", "-o", "5E3.html"}, "5E3.html"},
      {{PALIMEX_PHRASES_BINARY, "cibler", "-o", "CIBLE.PLX", "PROVERBE.PLX"}, "CIBLE.PLX"},
  };
  for (const Output& output : outputs) {
    const CommandRun run = RunCommand(output.Args, dir_.Path());
    EXPECT_EQ(run.Status, 0) << output.Args[1] << ": " << run.Err;
    EXPECT_TRUE(HoldsNoControl(run.Out)) << output.Args[1];
    EXPECT_TRUE(HoldsNoControl(run.Err)) << output.Args[1];
    if (!output.File.empty()) {
      EXPECT_TRUE(HoldsNoControl(ReadBytes(dir_.Path() / output.File))) << output.File;
    }
  }
}

// HTML written to a terminal is refused with a hint, before anything is
// written.
TEST_F(HostileJournalTest, TheReportIsNotWrittenToATerminal) {
  if (OnWindows()) GTEST_SKIP() << "the terminal is made by Linux's script(1)";
  const CommandRun run = RunCommand(
      {"/usr/bin/script", "-qec", std::string(PALIMEX_RESULTATS_BINARY) + " rapport", "/dev/null"},
      dir_.Path());
  EXPECT_EQ(run.Status, 2) << run.Out;
  EXPECT_NE(run.Out.find("-o FICHIER.html"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("<html"), std::string::npos);
}

}  // namespace
}  // namespace palimex::testing
