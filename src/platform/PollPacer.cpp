/*
 * Keeps three flags and two timestamps that tell whether a poll may block and for how long; Waited
 * clears what the finished pass has read, so the next pass must earn its wait anew.
 */
#include "platform/PollPacer.h"

namespace platform {

namespace {
constexpr std::uint32_t kNanosecondsPerMs = 1'000'000;
constexpr std::uint32_t kNanosecondsPerHundredth = 10'000'000;
constexpr std::uint32_t kNanosecondsPerSecond = 1'000'000'000;
}  // namespace

void PollPacer::Start(std::uint64_t now_ms) {
  answering_ = false;
  time_read_ = false;
  hundredths_read_ = false;
  waited_ms_ = now_ms;
}

void PollPacer::InputArrived(std::uint64_t now_ms) {
  answering_ = true;
  input_ms_ = now_ms;
}

bool PollPacer::MayWait(PollKind kind, std::uint64_t now_ms) const {
  if (answering_ && now_ms < input_ms_ + kAnswerMs) return false;
  return kind == PollKind::KeyWait || time_read_ || now_ms >= waited_ms_ + kTimelessLoopMs;
}

int PollPacer::WaitMs(std::uint32_t nanoseconds) const {
  const std::uint32_t unit = hundredths_read_ ? kNanosecondsPerHundredth : kNanosecondsPerSecond;
  // Lies between 1 and the whole unit: at 995,000,000 ns with hundredths read, 5,000,000 ns are
  // left and the wait is 5 ms, while exactly on a boundary a full unit is left.
  const std::uint32_t left = unit - nanoseconds % unit;
  // Rounded up: a wait that ends early would only find the same time.
  return static_cast<int>((left + kNanosecondsPerMs - 1) / kNanosecondsPerMs);
}

void PollPacer::Waited(std::uint64_t now_ms) {
  time_read_ = false;
  hundredths_read_ = false;
  waited_ms_ = now_ms;
}

}  // namespace platform
