// The terminal frontend on a pseudo-terminal of the test's own: the test is
// the terminal, writing what a terminal sends and reading what it is sent.
#include "platform/terminal/TerminalFrontend.h"

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/machine/Machine.h"
#include "support/Printers.h"

namespace platform::terminal {
namespace {

using namespace std::chrono_literals;

class TerminalFrontendTest : public ::testing::Test {
 protected:
  TerminalFrontendTest() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    openpty(&master_, &slave_, nullptr, nullptr, &size);
    reader_ = std::thread([this] { ReadTerminal(); });
    frontend_.emplace(TerminalSettings{slave_, slave_, "xterm-256color", "truecolor"});
    machine_.emplace(*frontend_);
    machine_->KeyPressed();  // the program's first poll takes the terminal over
  }
  ~TerminalFrontendTest() override {
    machine_.reset();
    frontend_.reset();
    close(slave_);
    close(master_);
    reader_.join();
  }

  // What the program has written to the terminal so far.
  std::string Output() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return output_;
  }
  void Send(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::this_thread::sleep_for(5ms);  // for the bytes to cross the pseudo-terminal
  }

  Machine& machine() { return *machine_; }
  TerminalFrontend& frontend() { return *frontend_; }

 private:
  void ReadTerminal() {
    char buffer[4096];
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 50) < 0 || (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return;
      if ((fd.revents & POLLIN) == 0) continue;
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) return;
      const std::lock_guard<std::mutex> lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(got));
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::string output_;
  std::optional<TerminalFrontend> frontend_;
  std::optional<Machine> machine_;
};

TEST_F(TerminalFrontendTest, KeysArriveInTheKeyboardBuffer) {
  EXPECT_FALSE(machine().KeyPressed());
  Send("a\x1b[A\xc3\xa7");
  ASSERT_TRUE(machine().KeyPressed());
  EXPECT_EQ(machine().ReadKeyPair(), (Key{'a', 0x1E}));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0, 0x48}));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0x87, 0}));  // ç
}

// An idle program's key check waits for the rest of a sequence that may
// follow the Esc, and no longer.
TEST_F(TerminalFrontendTest, LoneEscArrivesAfterItsTimeout) {
  const auto sent = std::chrono::steady_clock::now();
  Send("\x1b");
  while (!machine().KeyPressed() && std::chrono::steady_clock::now() - sent < 1s) {}
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(InputDecoder::kEscTimeoutMs));
  ASSERT_TRUE(machine().KeyPressed());
  EXPECT_EQ(machine().ReadKeyPair(), (Key{27, 0x01}));
}

TEST_F(TerminalFrontendTest, CtrlCIsCtrlBreak) {
  Send("\x03");
  machine().KeyPressed();
  EXPECT_TRUE(machine().BreakPending());
}

// A click whose press and release come in one read: every reading of the
// mouse in the next moments sees the press, then the release.
TEST_F(TerminalFrontendTest, FastClickIsSeenPressedThenReleased) {
  EXPECT_TRUE(frontend().MousePresent());
  Send("\x1b[<0;11;6M\x1b[<0;11;6m");
  machine().KeyPressed();  // not a mouse reading: the press waits for one
  const MouseReading pressed = machine().MouseRead();
  EXPECT_EQ(pressed.Buttons, kLeftButton);
  EXPECT_EQ(pressed.X, 80);
  EXPECT_EQ(pressed.Y, 40);
  const auto start = std::chrono::steady_clock::now();
  while (machine().MouseRead().Buttons != 0 && std::chrono::steady_clock::now() - start < 1s) {}
  EXPECT_EQ(machine().MouseRead().Buttons, 0);
}

TEST_F(TerminalFrontendTest, KeyTypedWithCtrlAltCountsAsTheChordForHalfASecond) {
  Send("\x1b\x01");  // Ctrl+Alt+A, as xterm sends it
  EXPECT_EQ(machine().ShiftFlags(), kCtrlHeld | kAltHeld);
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0, 0x1E}));  // and Alt+A's code, as the BIOS gives it
  std::this_thread::sleep_for(550ms);
  EXPECT_EQ(machine().ShiftFlags(), 0);
}

// Where the terminal answers the keyboard-protocol query, the protocol is
// asked for, the modifier keys' own reports drive the flags, and the
// protocol is given up before the alternate screen is left.
TEST_F(TerminalFrontendTest, KittyProtocolGivesTheModifierKeysHeld) {
  Send("\x1b[?0u");
  machine().KeyPressed();
  Send("\x1b[57442;5u\x1b[57443;7u");
  EXPECT_EQ(machine().ShiftFlags(), kCtrlHeld | kAltHeld);
  Send("\x1b[57442;7:3u");
  EXPECT_EQ(machine().ShiftFlags(), kAltHeld);
  frontend().Close();
  std::this_thread::sleep_for(100ms);
  const std::string output = Output();
  EXPECT_NE(output.find("\x1b[?2026$p\x1b[?u"), std::string::npos);
  EXPECT_NE(output.find("\x1b[>27u"), std::string::npos);
  EXPECT_NE(output.find("\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1006l\x1b[?1003l\x1b[<u\x1b[?1049l"), std::string::npos);
}

TEST_F(TerminalFrontendTest, SynchronizedUpdateWrapsFramesOnceKnown) {
  Send("\x1b[?2026;2$y");
  machine().KeyPressed();
  std::this_thread::sleep_for(20ms);
  machine().SetCell(5, 5, Cell{'Z', 0x1F});
  machine().KeyPressed();
  std::this_thread::sleep_for(50ms);
  const std::string output = Output();
  const std::size_t begin = output.find("\x1b[?2026h\x1b[5;5H");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_NE(output.find("\x1b[?2026l", begin), std::string::npos);
}

// The readings of the clock and the mouse on the way to an answer write
// nothing: what the program drew goes out whole at the next key check.
TEST_F(TerminalFrontendTest, AFrameGoesOutAtAKeyCheckNotOnTheWayToIt) {
  std::this_thread::sleep_for(20ms);  // well after the first frame
  Send("z");
  ASSERT_EQ(machine().ReadKeyPair().Char, 'z');
  machine().SetCell(5, 5, Cell{'Z', 0x1F});
  machine().HundredthsSinceMidnight();
  machine().MouseRead();
  machine().ShiftFlags();
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(Output().find("\x1b[5;5H"), std::string::npos);
  machine().SetCell(6, 5, Cell{'Y', 0x1F});
  machine().KeyPressed();
  std::this_thread::sleep_for(50ms);
  const std::string output = Output();
  EXPECT_NE(output.find("ZY", output.find("\x1b[5;5H")), std::string::npos) << output;
}

TEST_F(TerminalFrontendTest, ConsoleOutputWaitsUntilTheTerminalIsBack) {
  machine().ConsoleWrite("^C\r\n");
  frontend().Close();
  std::this_thread::sleep_for(100ms);
  const std::string output = Output();
  EXPECT_GT(output.find("^C\r\n"), output.find("\x1b[?1049l"));
}

}  // namespace
}  // namespace platform::terminal
