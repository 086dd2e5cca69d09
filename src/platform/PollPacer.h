// When a real frontend's poll may wait on its input, and for how long. The
// program's loops poll the keyboard, the mouse and the clock without end;
// the frontend makes that cost nothing by letting one poll of each pass
// wait until the next moment at which time alone could change what the
// program shows, and by never waiting while the program answers an input.
#pragma once

#include <cstdint>

#include "platform/Frontend.h"

namespace platform {

class PollPacer {
 public:
  // Just after an input the program is still answering it; a loop that
  // checks no key is taken to have answered after this long.
  static constexpr std::uint64_t kAnswerMs = 2;
  // A loop that never reads the time of day may wait after this long
  // without a wait.
  static constexpr std::uint64_t kTimelessLoopMs = 2;

  // Times are milliseconds of a monotonic clock. The first poll starts the
  // count, so that the start-up's drawing goes out whole with the clock.
  void Start(std::uint64_t now_ms);
  void InputArrived(std::uint64_t now_ms);
  // A key poll found no key waiting, and what the program drew meanwhile
  // was presented: its answer is out.
  void AnswerPresented() { answering_ = false; }
  void TimeRead() { time_read_ = true; }
  void HundredthsRead() { hundredths_read_ = true; }

  // One wait a pass: the program has read the time of day since the last
  // wait (a pass of its loop has gone by), or it never does. A key read
  // that finds no key is the program waiting: it always may.
  bool MayWait(PollKind kind, std::uint64_t now_ms) const;
  // From the time of day's `nanoseconds` into its second, the milliseconds
  // to the next moment that the program can tell from this one: the next
  // second, or the next hundredth when it has read hundredths since the
  // last wait.
  int WaitMs(std::uint32_t nanoseconds) const;
  // A wait (or a delay) ended: the count of a pass starts again.
  void Waited(std::uint64_t now_ms);

 private:
  bool answering_ = false;
  std::uint64_t input_ms_ = 0;
  bool time_read_ = false;
  bool hundredths_read_ = false;
  std::uint64_t waited_ms_ = 0;
};

}  // namespace platform
