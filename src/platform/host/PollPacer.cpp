/*
 * Decides from the times of the last wait, key check and poll whether a poll may sleep. An input,
 * or a wait that ran out, starts an answer, during which MayWait refuses, until key checks find no
 * key twice running or kAnswerMs passes. Polled has to come before MayWait, since it moves that
 * limit on after a gap between polls.
 */
#include "platform/host/PollPacer.h"

namespace platform {

namespace {

constexpr std::uint32_t kNanosecondsPerUs = 1'000;
// Linux lets a timed wait of a task that is not real-time end up to a
// thousandth of its length late (50 µs at least).
constexpr std::uint32_t kKernelSlackDivisor = 1'000;
constexpr std::uint32_t kNanosecondsPerHundredth = 10'000'000;
constexpr std::uint32_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

void PollPacer::Start(std::uint64_t now_ms) {
  *this = PollPacer{};
  waited_ms_ = now_ms;
  key_polled_ms_ = now_ms;
  polled_ms_ = now_ms;
}

void PollPacer::Polled(std::uint64_t now_ms) {
  // With polls at 10 and 15 ms the gap counts as work, so an answer still open holds off waits
  // until 17 ms.
  if (answering_ && now_ms >= polled_ms_ + kAnswerMs) answer_since_ms_ = now_ms;
  polled_ms_ = now_ms;
}

void PollPacer::InputArrived(std::uint64_t now_ms) {
  answering_ = true;
  answer_since_ms_ = now_ms;
  keyless_checks_ = 0;
}

void PollPacer::KeyPolled(std::uint64_t now_ms, bool key_waiting) {
  key_polled_ms_ = now_ms;
  keyless_checks_ = key_waiting ? 0 : keyless_checks_ + 1;
  if (keyless_checks_ >= 2) answering_ = false;
}

bool PollPacer::MayWait(PollKind kind, std::uint64_t now_ms) const {
  if (answering_ && now_ms < answer_since_ms_ + kAnswerMs) return false;
  if (kind == PollKind::KeyWait) return true;
  const bool pass_over = time_read_ || now_ms >= waited_ms_ + kQuietLoopMs;
  return pass_over && (kind == PollKind::KeyCheck || now_ms >= key_polled_ms_ + kQuietLoopMs);
}

std::chrono::microseconds PollPacer::WaitLength(std::uint32_t nanoseconds) const {
  const std::uint32_t unit = hundredths_read_ ? kNanosecondsPerHundredth : kNanosecondsPerSecond;
  // Never 0: exactly on a boundary, a whole unit is left.
  const std::uint32_t left = unit - nanoseconds % unit;
  const std::uint32_t asked = left - left / kKernelSlackDivisor;
  // Rounded up, so that even 1 ns left waits 1 µs. At 250'000'000 ns into a second, 750'000'000
  // are left, less 750'000 of slack: 749'250 µs.
  return std::chrono::microseconds((asked + kNanosecondsPerUs - 1) / kNanosecondsPerUs);
}

void PollPacer::Waited(std::uint64_t now_ms, bool input) {
  Delayed(now_ms);
  if (!input) InputArrived(now_ms);  // the time moved on
}

void PollPacer::Delayed(std::uint64_t now_ms) {
  // Cleared, so that the next pass has to read the time again, or kQuietLoopMs go by, before a
  // poll other than a KeyWait may wait.
  time_read_ = false;
  hundredths_read_ = false;
  waited_ms_ = now_ms;
  polled_ms_ = now_ms;
}

}  // namespace platform
