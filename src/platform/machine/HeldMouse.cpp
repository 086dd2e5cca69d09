/*
 * Queues pointer readings and passes them to the machine in order, stopping after each button
 * change so the program can read it before the next.
 */
#include "platform/machine/HeldMouse.h"

namespace platform {

bool HeldMouse::Deliver(Machine& machine, PollKind kind, std::uint64_t now_ms) {
  while (!held_.empty()) {
    const Reading reading = held_.front();
    const bool change = reading.Buttons != machine.Pointer().Buttons;
    // A held change also keeps back the moves queued behind it: after a change at 100 ms, the next
    // goes at a mouse poll from 120 ms on.
    if (change && (kind != PollKind::Mouse || now_ms < changed_ms_ + kButtonHoldMs)) return false;
    machine.SetMouse(reading.X, reading.Y, reading.Buttons);
    held_.pop_front();
    if (change) {
      changed_ms_ = now_ms;
      return true;
    }
  }
  return false;
}

void HeldMouse::LetGo(const Machine& machine) {
  if (held_.empty()) {
    Add(machine.Pointer().X, machine.Pointer().Y, 0);
  } else {
    Add(held_.back().X, held_.back().Y, 0);
  }
}

std::optional<std::uint64_t> HeldMouse::NextMoment(std::uint64_t now_ms) const {
  const std::uint64_t due_ms = changed_ms_ + kButtonHoldMs;
  if (held_.empty() || due_ms <= now_ms) return std::nullopt;
  return due_ms;
}

}  // namespace platform
