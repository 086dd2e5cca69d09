#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/host/PollPacer.h"

namespace platform {
namespace {

// Runs the steps of a program's loop as a frontend meets them and gives
// them back with a * after each poll that waits. Steps, blank-separated:
//   K  a key check that finds no key    k  one that finds a key
//   w  a key read that waits for one    C  a clock poll    M  a mouse poll
//   r  the time read     h  its hundredths used     d  something drawn
//   D  a delay of 30 ms  i  an input    +N  N ms going by
// (What is drawn is presented at the next key check or wait, and changes
// nothing of when a poll waits.)
// A wait runs to its end: the next second, or the next hundredth.
std::string Waits(const std::string& steps) {
  PollPacer pacer;
  std::uint64_t now = 1000;
  pacer.Start(now);
  bool hundredths = false;
  std::istringstream in(steps);
  std::string out;
  for (std::string step; in >> step;) {
    out += (out.empty() ? "" : " ") + step;
    PollKind kind = PollKind::Mouse;
    if (std::string_view("KwkCM").find(step[0]) != std::string_view::npos) pacer.Polled(now);
    switch (step[0]) {
      case 'K':
      case 'w':
        kind = step[0] == 'K' ? PollKind::KeyCheck : PollKind::KeyWait;
        pacer.KeyPolled(now, false);
        break;
      case 'k':
        kind = PollKind::KeyCheck;
        pacer.KeyPolled(now, true);
        break;
      case 'C': kind = PollKind::Clock; break;
      case 'M': break;
      case 'r': pacer.TimeRead(); continue;
      case 'h':
        pacer.HundredthsRead();
        hundredths = true;
        continue;
      case 'd': continue;
      case 'D':
        now += 30;
        pacer.Delayed(now);
        hundredths = false;
        continue;
      case 'i': pacer.InputArrived(now); continue;
      case '+': now += std::stoull(step.substr(1)); continue;
      default: ADD_FAILURE() << "no step " << step; continue;
    }
    if (!pacer.MayWait(kind, now)) continue;
    out += "*";
    now += hundredths ? 10 : 1000;
    hundredths = false;
    pacer.Waited(now, false);
  }
  return out;
}

TEST(PollPacer, OneWaitAPassWhereTheLoopIdles) {
  const struct {
    const char* What;
    const char* Expected;
  } kCases[] = {
      // The first poll, before the clock is drawn, never waits: the first
      // frame goes out whole. Then a key check waits, once the pass after
      // the second (which drew the clock) has gone by.
      {"main menu", "C r d K* M M M M M C r d K M M M M M C r K* M M M M M C r d K M"},
      // A key's answer: no wait until a pass after its echo (which draws
      // the keystroke count) has gone by.
      {"a typed letter", "C r K* i k C r C r d K C r C r d K*"},
      // Two readings a pass, hundredths used: a key check waits, for a hundredth.
      {"speed training's eraser", "C r K* C r C r h K C r C r h d K* C r C r h K C r C r h K*"},
      // The pause spins on the clock after its click (whose reading draws
      // the clock when its second changes): no wait before the next click.
      {"the pause's clicks", "C r K* i k C r C r D C r C* r d K C r C r D C r C* r d K C r C r D"},
      // The About box checks no key: the reading after the wait that turns a
      // page is the next page's start, then 2 ms go by before the next wait.
      {"the About box", "C r C r +3 C* r d C r C r +1 C r +1 C* r C r"},
      {"a held button, no clock", "M M +1 M +1 M* M M +1 M +1 M*"},
      {"a key read waits for its key", "w* i w w* i k"},
  };
  for (const auto& c : kCases) {
    std::string steps = c.Expected;
    std::erase(steps, '*');
    EXPECT_EQ(Waits(steps), c.Expected) << c.What;
  }
}

// An answer that takes longer than a loop's pass is presented before the
// next wait however long it took: the polls that its work makes on the way
// (the seed read from the clock after a long phrase file) are no idle loop.
TEST(PollPacer, ASlowAnswerIsNeverHeldBehindAWait) {
  const struct {
    const char* What;
    const char* Expected;
  } kCases[] = {
      {"a training's first box, after a long read", "C r K* i k +7 C r d K C r K*"},
      {"the same with a second's read", "C r K* i k +1000 C r d M d K C r K*"},
      {"work with polls between its pieces", "C r K* i k +3 M +3 C r +5 M d K C r K*"},
      // A loop that checks no key waits once it has polled the answer's
      // window long after its work.
      {"slow work, then a loop without key checks", "i M +9 M M +1 M +1 M* M"},
      {"a delay inside a slow answer", "C r K* i k +4 D +4 C r d K C r K*"},
  };
  for (const auto& c : kCases) {
    std::string steps = c.Expected;
    std::erase(steps, '*');
    EXPECT_EQ(Waits(steps), c.Expected) << c.What;
  }
}

TEST(PollPacer, TheWaitEndsAtTheNextSecondOrHundredth) {
  // A thousandth short of the moment, for the kernel's slack on timed waits.
  const struct {
    bool Hundredths;
    std::uint32_t Nanoseconds;
    std::int64_t WaitUs;
  } kCases[] = {
      {false, 0, 999'000},       {false, 500'000'000, 499'500},
      {false, 999'000'000, 999}, {false, 999'999'999, 1},
      {true, 0, 9'990},          {true, 3'000'000, 6'993},
      {true, 999'999'999, 1},    {true, 10'000'001, 9'990},
  };
  for (const auto& c : kCases) {
    PollPacer pacer;
    pacer.Start(0);
    if (c.Hundredths) pacer.HundredthsRead();
    EXPECT_EQ(pacer.WaitLength(c.Nanoseconds).count(), c.WaitUs)
        << c.Nanoseconds << (c.Hundredths ? " hundredths" : "");
  }
  // The hundredths count until the next wait only.
  PollPacer pacer;
  pacer.Start(0);
  pacer.HundredthsRead();
  pacer.Waited(1, false);
  EXPECT_EQ(pacer.WaitLength(3'000'000).count(), 996'003);
}

}  // namespace
}  // namespace platform
