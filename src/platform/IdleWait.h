// How long a poll of a real frontend that finds nothing waits on the input
// before it returns, so that an idle program costs almost nothing and a key
// still wakes it at once.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// Just after an input the program is still answering it, and the time and
// mouse readings on its way to the answer must not wait: no wait at all
// for this long.
inline constexpr std::uint64_t kAnswerMs = 2;
// Then half the time since, up to a hundredth of a second, the program's
// finest unit of time.
inline constexpr std::uint64_t kLongestIdleWaitMs = 10;

constexpr int IdleWaitMs(std::uint64_t ms_since_input) {
  if (ms_since_input < kAnswerMs) return 0;
  return static_cast<int>(std::min(kLongestIdleWaitMs, (ms_since_input - kAnswerMs) / 2 + 1));
}

}  // namespace platform
