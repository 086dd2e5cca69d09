// When a real frontend's poll may wait on its input, and for how long. The
// program's loops poll the keyboard, the mouse and the clock without end;
// the frontend makes that cost nothing by letting one poll of each pass
// wait until the next moment at which time alone could change what the
// program shows, and by never waiting while the program answers something
// new: an input, or the time that moved on while it waited.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/machine/Frontend.h"

namespace platform {

class PollPacer {
 public:
  // An answer that comes back to no key check (a loop that checks none) is
  // taken to be over once the program has polled this long without a key
  // check. Polls this far apart are no loop's: the program worked between
  // them (a long phrase file read, say), and the count starts again, so
  // that work however long never ends its answer before it is drawn.
  static constexpr std::uint64_t kAnswerMs = 2;
  // A loop that never reads the time of day may wait after this long
  // without a wait; one that checks no key may wait at its other polls
  // after this long without a key check.
  static constexpr std::uint64_t kQuietLoopMs = 2;

  // Times are milliseconds of a monotonic clock. The first poll starts the
  // count, so that the start-up's drawing goes out whole with the clock.
  void Start(std::uint64_t now_ms);
  // Every poll, first.
  void Polled(std::uint64_t now_ms);
  void InputArrived(std::uint64_t now_ms);
  // A key poll, once what the program drew is presented. The answer is over
  // at the second that finds no key: the first presents what the program
  // drew, the second shows that a whole pass went by with nothing more to
  // do (the keystroke count after a typed letter, the click of a pause
  // after the clock's second).
  void KeyPolled(std::uint64_t now_ms, bool key_waiting);
  void TimeRead() { time_read_ = true; }
  void HundredthsRead() { hundredths_read_ = true; }

  // One wait a pass: the program has read the time of day since the last
  // wait (a pass of its loop has gone by), or it never does; a loop that
  // checks keys waits at its key checks only. A key read that finds no key
  // is the program waiting: it always may.
  bool MayWait(PollKind kind, std::uint64_t now_ms) const;
  // From the time of day's `nanoseconds` into its second, how long to wait
  // for the next moment that the program can tell from this one: the next
  // second, or the next hundredth when it has read hundredths since the
  // last wait. The kernel may end a timed wait later by a thousandth of its
  // length: the wait is that much shorter, and one that ends before the
  // moment is followed by a short one, which ends within 50 µs of it.
  std::chrono::microseconds WaitLength(std::uint32_t nanoseconds) const;
  // A poll's wait ended, at once for an input or when its time ran out:
  // then the time has moved on, and the program answers that as it answers
  // an input.
  void Waited(std::uint64_t now_ms, bool input);
  // A delay that the program asked for ended: the count of a pass starts
  // again, and the program goes on as it chose.
  void Delayed(std::uint64_t now_ms);

 private:
  bool answering_ = false;
  std::uint64_t answer_since_ms_ = 0;
  int keyless_checks_ = 0;  // key checks that found no key, since the answer began
  bool time_read_ = false;
  bool hundredths_read_ = false;
  std::uint64_t waited_ms_ = 0;
  std::uint64_t key_polled_ms_ = 0;
  std::uint64_t polled_ms_ = 0;
};

}  // namespace platform
