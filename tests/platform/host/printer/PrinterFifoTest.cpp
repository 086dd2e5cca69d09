// A printer that never answers or that goes away, met in a real terminal:
// PALIMEX_PRINTER names a FIFO, whose reader the test plays. A FIFO that
// nobody reads is a printer switched off; a reader that stops taking bytes
// is a printer that hangs; a reader that leaves is a printer lost in the
// middle. None of them holds the program, and none of them ends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/ResultRecords.h"
#include "support/Scenario.h"
#include "support/TmuxSession.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using palimex::testing::Quoted;
using palimex::testing::RecordBytes;
using palimex::testing::TempDir;
using palimex::testing::TmuxSession;
using palimex::testing::WriteBytes;

// More lines than a pipe holds (64 KiB): the printout outlasts the pipe.
constexpr int kPupils = 1200;

// The table's three heading lines, read as they come: a printer that fails
// before its heading is whole is one that does not answer (the retry box),
// not one lost in the middle.
bool ReadTheHeading(int reader) {
  std::string taken;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::count(taken.begin(), taken.end(), '\n') < 3) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable{reader, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) != 1)
      return false;
    char bytes[256];
    const ssize_t got = ::read(reader, bytes, sizeof bytes);
    if (got > 0) taken.append(bytes, static_cast<std::size_t>(got));
  }
  return true;
}

class PrinterFifoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    palimex::testing::WriteDefaultConfig(dir_.Path());
    std::string records;
    for (int i = 0; i < kPupils; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "ELEVE %05d", i);
      records += RecordBytes(name, "3A", static_cast<std::uint8_t>(i % 21));
    }
    WriteBytes(dir_.Path() / "PALIMEX.RES", records);
    ASSERT_EQ(::mkfifo(Fifo().c_str(), 0600), 0);
  }
  fs::path Fifo() const { return fifo_dir_.Path() / "lpt1"; }
  // palimex in the terminal printing to the FIFO, the viewer open; a line
  // that the FIFO does not take within a second fails.
  std::unique_ptr<TmuxSession> OpenViewer() {
    auto tmux = std::make_unique<TmuxSession>(
        dir_.Path(), std::string(TmuxSession::kXterm) + " PALIMEX_PRINTER=" +
                         Quoted(Fifo().string()) + " PALIMEX_PRINTER_TIMEOUT=1");
    EXPECT_TRUE(tmux->StartOnMainMenu()) << tmux->Screen();
    tmux->Keys("p");
    EXPECT_TRUE(tmux->WaitForText("Imprimer")) << tmux->Screen();
    return tmux;
  }
  // Once the viewer has been left, the program ends as it always does.
  void QuitFromTheMainMenu(const TmuxSession& tmux, std::chrono::milliseconds within = 5s) const {
    EXPECT_TRUE(tmux.WaitFor(
        [&] { return tmux.Screen().find("Cliquez sur un bouton") != std::string::npos; }, within))
        << tmux.Screen();
    tmux.Keys("q");
    EXPECT_EQ(tmux.ExitCode(), "0");
    tmux.ExpectGivenBack();
    // The next session's pane notes its own.
    fs::remove(dir_.Path() / "rc");
    fs::remove(dir_.Path() / "modes");
  }
  TempDir dir_;
  TempDir fifo_dir_;
};

TEST_F(PrinterFifoTest, AFifoThatNobodyReadsIsAPrinterThatDoesNotAnswer) {
  const auto tmux = OpenViewer();
  tmux->Keys("i");
  EXPECT_TRUE(tmux->WaitForText("L'imprimante ne répond pas.")) << tmux->Screen();
  tmux->Keys("a");
  EXPECT_TRUE(tmux->WaitFor([&] {
    return tmux->Screen().find("L'imprimante") == std::string::npos;
  })) << tmux->Screen();
  tmux->Keys("q");
  QuitFromTheMainMenu(*tmux);
}

// The reader takes the first bytes, then stops reading or leaves: the
// printout stops there, silently, and the viewer goes on (its Quitter,
// typed at once, is taken once the printer has been given up).
TEST_F(PrinterFifoTest, APrinterThatHangsOrGoesAwayMidwayEndsThePrintoutAndTheViewerGoesOn) {
  for (const bool reader_leaves : {false, true}) {
    SCOPED_TRACE(reader_leaves ? "the reader leaves" : "the reader stops reading");
    const int reader = ::open(Fifo().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const auto tmux = OpenViewer();
    tmux->Keys("i");
    ASSERT_TRUE(ReadTheHeading(reader)) << tmux->Screen();
    if (reader_leaves) ::close(reader);
    tmux->Keys("q");
    QuitFromTheMainMenu(*tmux, 10s);
    if (!reader_leaves) ::close(reader);
  }
}

}  // namespace
