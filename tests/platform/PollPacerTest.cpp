/*
 * Checks when a poll of the program's loop may wait, and for how long. Each case starts a new
 * PollPacer, plays the steps that came before, and then asks MayWait for a series of polls. WaitMs
 * is checked apart, for a clock shown in seconds and for one read in hundredths.
 */
#include "platform/PollPacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A pass of a program's loop as the frontend sees it, step by step, with
// whether the poll may wait.
enum class Step { TimeRead, Input, AnswerPresented, Waited };
struct Poll {
  PollKind Kind;
  // On the same clock as the steps, which all happen at 100, so 102 means 2 ms after them.
  std::uint64_t AtMs;
  bool MayWait;
};
struct Case {
  const char* What;
  std::vector<Step> Before;  // at 100 ms, after the start at 100 ms
  std::vector<Poll> Polls;
};

TEST(PollPacer, OneWaitAPassAndNoneWhileTheProgramAnswers) {
  // Reading the time opens a pass that may wait once. An input holds back every wait until the
  // answer is presented or 2 ms have gone by, so a loop that never presents anything still comes
  // to rest.
  const Case kCases[] = {
      {"the first poll, before the time is read: the start-up's frame goes out with its clock",
       {},
       {{PollKind::Clock, 100, false}, {PollKind::KeyCheck, 101, false}}},
      {"the time read: the pass's key check waits", {Step::TimeRead}, {{PollKind::KeyCheck, 100, true}}},
      {"after a wait, the rest of the pass does not wait", {Step::TimeRead, Step::Waited},
       {{PollKind::Mouse, 100, false}, {PollKind::Clock, 100, false}}},
      {"an input: no wait until the answer is out",
       {Step::TimeRead, Step::Input},
       {{PollKind::KeyCheck, 100, false}, {PollKind::Mouse, 101, false}}},
      {"the answer presented: the next poll waits", {Step::TimeRead, Step::Input, Step::AnswerPresented},
       {{PollKind::Mouse, 100, true}}},
      {"a loop that checks no key waits 2 ms after the input", {Step::TimeRead, Step::Input},
       {{PollKind::Mouse, 101, false}, {PollKind::Mouse, 102, true}}},
      {"a key read that finds no key always waits", {Step::Waited}, {{PollKind::KeyWait, 100, true}}},
      {"...but not while the program answers", {Step::Input}, {{PollKind::KeyWait, 100, false}}},
      {"a loop that never reads the time waits after 2 ms", {Step::Waited},
       {{PollKind::Mouse, 101, false}, {PollKind::Mouse, 102, true}}},
  };
  for (const Case& c : kCases) {
    PollPacer pacer;
    pacer.Start(100);
    for (const Step step : c.Before) {
      switch (step) {
        case Step::TimeRead: pacer.TimeRead(); break;
        case Step::Input: pacer.InputArrived(100); break;
        case Step::AnswerPresented: pacer.AnswerPresented(); break;
        case Step::Waited: pacer.Waited(100); break;
      }
    }
    for (const Poll& poll : c.Polls) {
      // Asking does not count as waiting: Waited is not called between polls, so they all follow
      // from the same steps.
      EXPECT_EQ(pacer.MayWait(poll.Kind, poll.AtMs), poll.MayWait) << c.What << ", at " << poll.AtMs << " ms";
    }
  }
}

TEST(PollPacer, TheWaitEndsAtTheNextSecondOrHundredth) {
  const struct {
    bool Hundredths;
    std::uint32_t Nanoseconds;
    // What is left is rounded up to whole milliseconds: at 500'000'001 ns there remain 499'999'999
    // ns, which gives 500. Rounded down, the wait would end before the clock has changed. Exactly
    // on a second the wait is a full 1000, not 0.
    int WaitMs;
  } kCases[] = {
      {false, 0, 1000},           {false, 500'000'000, 500}, {false, 500'000'001, 500},
      {false, 999'999'999, 1},    {true, 0, 10},             {true, 3'000'000, 7},
      {true, 999'999'999, 1},     {true, 10'000'001, 10},
  };
  for (const auto& c : kCases) {
    PollPacer pacer;
    pacer.Start(0);
    if (c.Hundredths) pacer.HundredthsRead();
    EXPECT_EQ(pacer.WaitMs(c.Nanoseconds), c.WaitMs) << c.Nanoseconds << (c.Hundredths ? " hundredths" : "");
  }
  // The hundredths count until the next wait only.
  PollPacer pacer;
  pacer.Start(0);
  pacer.HundredthsRead();
  // Waited drops the request for hundredths, so from 3 ms the next wait runs to the full second,
  // 997 ms, instead of the 7 ms to the next hundredth.
  pacer.Waited(1);
  EXPECT_EQ(pacer.WaitMs(3'000'000), 997);
}

}  // namespace
}  // namespace platform
