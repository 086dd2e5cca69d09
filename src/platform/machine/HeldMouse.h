// The mouse as a frontend hands it to the machine: its readings in order,
// and a change of the buttons only at a mouse reading of the program, a
// moment after the change before it, so that every control of a screen
// sees every press and every release, however fast they came (a tap on a
// touchpad, a click sent whole by a remote desktop or by xdotool).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/machine/Frontend.h"
#include "platform/machine/Machine.h"

namespace platform {

class HeldMouse {
 public:
  // How long a change of the buttons stays before the next may go: far
  // shorter than a person's click, far longer than a pass of a loop.
  static constexpr std::uint64_t kButtonHoldMs = 20;

  // A reading of the pointer, in the mouse service's points.
  void Add(int x, int y, std::uint8_t buttons) { held_.push_back({x, y, buttons}); }
  // The buttons up where the pointer last was: they were let go elsewhere.
  void LetGo(const Machine& machine);

  // Hands the machine the readings that may go at a poll of `kind`; true
  // when a change of the buttons went, which is input come now.
  bool Deliver(Machine& machine, PollKind kind, std::uint64_t now_ms);

  // The moment after `now_ms` when the change held back may go, if one is
  // held and that moment is still to come; once it has come, the change
  // waits for the program's next mouse reading, whenever that is.
  std::optional<std::uint64_t> NextMoment(std::uint64_t now_ms) const;

 private:
  struct Reading {
    int X;
    int Y;
    std::uint8_t Buttons;
  };
  std::deque<Reading> held_;
  std::uint64_t changed_ms_ = 0;
};

}  // namespace platform
