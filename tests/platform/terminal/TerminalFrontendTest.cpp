// The terminal frontend on a pseudo-terminal of the test's own: the test is
// the terminal, writing what a terminal sends and reading what it is sent.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/machine/Machine.h"
#include "platform/terminal/TerminalFrontend.h"
#include "support/Printers.h"

namespace platform::terminal {
namespace {

using namespace std::chrono_literals;

class TerminalFrontendTest : public ::testing::Test {
 protected:
  explicit TerminalFrontendTest(const char* term = "xterm-256color") {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    openpty(&master_, &slave_, nullptr, nullptr, &size);
    reader_ = std::thread([this] { ReadTerminal(); });
    frontend_.emplace(TerminalSettings{slave_, slave_, term, "truecolor",
                                       [this] { return MonotonicMs() + skipped_ms_; }});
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
  }
  // Bytes take their time to cross the pseudo-terminal, and a loaded
  // machine takes more: what a test awaits is looked for again and again,
  // for up to ten seconds.
  static bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
  }
  bool OutputHas(std::string_view text) {
    return Eventually([&] { return Output().find(text) != std::string::npos; });
  }
  bool KeyArrives() {
    return Eventually([&] { return machine().KeyPressed(); });
  }

  // The frontend's clock jumps ahead, as if that time had passed.
  void SkipAhead(std::chrono::milliseconds time) {
    skipped_ms_ += static_cast<std::uint64_t>(time.count());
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
  std::atomic<std::uint64_t> skipped_ms_{0};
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
  ASSERT_TRUE(KeyArrives());
  EXPECT_EQ(machine().ReadKeyPair(), (Key{'a', 0x1E}));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0, 0x48}));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0x87, 0}));  // ç
}

// An idle program's key check waits for the rest of a sequence that may
// follow the Esc, and no longer. The frontend's clock counts whole
// milliseconds: the wait may be short of the time-out by less than one.
TEST_F(TerminalFrontendTest, LoneEscArrivesAfterItsTimeout) {
  const auto sent = std::chrono::steady_clock::now();
  Send("\x1b");
  ASSERT_TRUE(KeyArrives());
  EXPECT_GT(std::chrono::steady_clock::now() - sent,
            std::chrono::milliseconds(InputDecoder::kEscTimeoutMs - 1));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{27, 0x01}));
}

TEST_F(TerminalFrontendTest, CtrlCIsCtrlBreak) {
  Send("\x03");
  EXPECT_TRUE(Eventually([&] {
    machine().KeyPressed();
    return machine().BreakPending();
  }));
}

// A click whose press and release come in one read: every reading of the
// mouse in the next moments sees the press, then the release.
TEST_F(TerminalFrontendTest, FastClickIsSeenPressedThenReleased) {
  EXPECT_TRUE(frontend().MousePresent());
  Send("\x1b[<0;11;6M\x1b[<0;11;6m");
  // Key checks are no mouse readings: the press waits for one.
  ASSERT_TRUE(Eventually([&] {
    machine().KeyPressed();
    return machine().MouseRead().Buttons != 0;
  }));
  const MouseReading pressed = machine().MouseRead();
  EXPECT_EQ(pressed.Buttons, kLeftButton);
  EXPECT_EQ(pressed.X, 80);
  EXPECT_EQ(pressed.Y, 40);
  EXPECT_TRUE(Eventually([&] { return machine().MouseRead().Buttons == 0; }));
}

// Under GNU screen a lone Esc would wait for the next key once the mouse is
// tracked: the frontend asks for no mouse reports there, and Esc is a key.
TEST(TerminalFrontendUnderScreen, TracksNoMouseAndEscArrivesAlone) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  TerminalSettings settings{slave, slave, "screen.xterm-256color", ""};
  settings.UnderGnuScreen = true;
  {
    TerminalFrontend frontend(settings);
    Machine machine(frontend);
    machine.KeyPressed();
    EXPECT_FALSE(frontend.MousePresent());
    ASSERT_EQ(write(master, "\x1b", 1), 1);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!machine.KeyPressed() && std::chrono::steady_clock::now() < end) {
    }
    EXPECT_EQ(machine.ReadKeyPair(), (Key{27, scan::kEsc}));
  }
  std::string sent;
  char buffer[4096];
  for (pollfd fd{master, POLLIN, 0}; poll(&fd, 1, 100) > 0 && (fd.revents & POLLIN) != 0;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    sent.append(buffer, static_cast<std::size_t>(got));
  }
  EXPECT_EQ(sent.find("\x1b[?1003h"), std::string::npos);
  EXPECT_EQ(sent.find("\x1b[?1000h"), std::string::npos);
  close(slave);
  close(master);
}

TEST_F(TerminalFrontendTest, KeyTypedWithCtrlAltCountsAsTheChordForHalfASecond) {
  Send("\x1b\x01");  // Ctrl+Alt+A, as xterm sends it
  EXPECT_TRUE(Eventually([&] { return machine().ShiftFlags() == (kCtrlHeld | kAltHeld); }));
  EXPECT_EQ(machine().ReadKeyPair(), (Key{0, 0x1E}));  // and Alt+A's code, as the BIOS gives it
  SkipAhead(550ms);
  EXPECT_EQ(machine().ShiftFlags(), 0);
}

// Where the terminal answers the keyboard-protocol query, the protocol is
// asked for, the modifier keys' own reports drive the flags, and the
// protocol is given up before the alternate screen is left.
TEST_F(TerminalFrontendTest, KittyProtocolGivesTheModifierKeysHeld) {
  Send("\x1b[?0u");
  EXPECT_TRUE(Eventually([&] {
    machine().KeyPressed();
    return Output().find("\x1b[>31u") != std::string::npos;
  }));
  Send("\x1b[57442;5u\x1b[57443;7u");
  EXPECT_TRUE(Eventually([&] { return machine().ShiftFlags() == (kCtrlHeld | kAltHeld); }));
  Send("\x1b[57442;7:3u");
  EXPECT_TRUE(Eventually([&] { return machine().ShiftFlags() == kAltHeld; }));
  frontend().Close();
  EXPECT_TRUE(OutputHas("\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1006l\x1b[?1003l\x1b[<u\x1b[?1049l"));
  EXPECT_NE(Output().find("\x1b[?2026$p\x1b[?u"), std::string::npos);
}

// foot sends nothing for Shift on a dead key's key (! on bépo) once every
// key is an escape code: it is asked for the protocol without that, and
// its text keys come as text.
class FootTerminalFrontendTest : public TerminalFrontendTest {
 protected:
  FootTerminalFrontendTest() : TerminalFrontendTest("foot") {}
};

TEST_F(FootTerminalFrontendTest, KittyProtocolLeavesTheTextKeysText) {
  Send("\x1b[?0u");
  EXPECT_TRUE(Eventually([&] {
    machine().KeyPressed();
    return Output().find("\x1b[>7u") != std::string::npos;
  }));
  EXPECT_EQ(Output().find("\x1b[>31u"), std::string::npos);
  Send("!");
  ASSERT_TRUE(KeyArrives());
  EXPECT_EQ(machine().ReadKeyPair().Char, '!');
}

TEST_F(TerminalFrontendTest, SynchronizedUpdateWrapsFramesOnceKnown) {
  Send("\x1b[?2026;2$y");
  // Once the answer has crossed, a frame goes out wrapped.
  std::uint8_t letter = 'A';
  ASSERT_TRUE(Eventually([&] {
    machine().SetCell(5, 5, Cell{letter, 0x1F});
    letter = static_cast<std::uint8_t>(letter == 'Z' ? 'A' : letter + 1);
    machine().KeyPressed();
    return Output().find("\x1b[?2026h\x1b[5;5H") != std::string::npos;
  }));
  EXPECT_TRUE(Eventually([&] {
    const std::string output = Output();
    return output.find("\x1b[?2026l", output.find("\x1b[?2026h\x1b[5;5H")) != std::string::npos;
  }));
}

// The readings of the clock and the mouse on the way to an answer write
// nothing: what the program drew goes out whole at the next key check.
TEST_F(TerminalFrontendTest, AFrameGoesOutAtAKeyCheckNotOnTheWayToIt) {
  ASSERT_TRUE(Eventually([&] { return !Output().empty(); }));  // the first frame is out
  Send("z");
  ASSERT_EQ(machine().ReadKeyPair().Char, 'z');
  machine().SetCell(5, 5, Cell{'Z', 0x1F});
  machine().HundredthsSinceMidnight();
  machine().MouseRead();
  machine().ShiftFlags();
  // Had those readings written the Z, the frame of the key check would
  // hold the Y alone, not the two together.
  machine().SetCell(6, 5, Cell{'Y', 0x1F});
  machine().KeyPressed();
  EXPECT_TRUE(Eventually([&] {
    const std::string output = Output();
    const std::size_t at = output.find("\x1b[5;5H");
    return at != std::string::npos && output.find("ZY", at) != std::string::npos;
  })) << Output();
}

TEST_F(TerminalFrontendTest, ConsoleOutputWaitsUntilTheTerminalIsBack) {
  machine().ConsoleWrite("^C\r\n");
  frontend().Close();
  // The terminal's own settings are back by then: its line discipline may
  // add a carriage return of its own before the line feed.
  ASSERT_TRUE(OutputHas("^C\r"));
  const std::string output = Output();
  ASSERT_NE(output.find("\x1b[?1049l"), std::string::npos);
  EXPECT_GT(output.find("^C\r"), output.find("\x1b[?1049l"));
}

}  // namespace
}  // namespace platform::terminal
