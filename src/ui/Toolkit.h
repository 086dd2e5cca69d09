// The state that the whole toolkit shares for one run of the program (or one
// test scenario): the machine it draws on and reads from, the display class,
// the polled mouse, the last key read by a button group and the clock's
// fields. It is passed down explicitly; nothing of it is global.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/machine/Machine.h"

namespace ui {

// The class of colour adapter, fixed at start-up.
enum class AdapterClass : std::uint8_t { EGA = 0, VGA = 1, CGA = 2 };

// The mouse as of its last update: the cell under the pointer and the buttons.
struct MouseState {
  std::uint16_t X = 1;
  std::uint16_t Y = 1;
  std::uint8_t Buttons = 0;

  void Update(platform::Machine& machine);
  // The pointer on the cells of columns x1 to x2 and rows y1 to y2.
  bool Inside(int x1, int y1, int x2, int y2) const {
    return X >= x1 && X <= x2 && Y >= y1 && Y <= y2;
  }
};

// The time of day of the last reading, and the second that the clock shows.
struct ClockFields {
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Hundredths = 0;
  std::uint16_t LastSecond = 255;
};

// The characters of line entry, kept from one plain entry to the next so
// that the next one can recall them: cell k (1 to 128) is Cells[k - 1], cells
// 1 to 126 take typed characters, and a code below 32 is a stop mark.
struct LineStore {
  std::array<char, 128> Cells{};
  // The furthest cell that recall may reach; 0 before the first entry.
  std::uint8_t RecallLimit = 0;
};

struct Toolkit {
  explicit Toolkit(platform::Machine& machine, std::filesystem::path working_directory = {})
      : Machine(machine), WorkingDirectory(std::move(working_directory)) {}

  platform::Machine& Machine;
  std::filesystem::path WorkingDirectory;
  ui::AdapterClass AdapterClass = AdapterClass::VGA;
  ui::MouseState MouseState;
  // 0, a character code 1 to 255, or 256 + the scan code of an extended key.
  std::uint16_t LastKey = 0;
  ClockFields Clock;
  ui::LineStore LineStore;
};

}  // namespace ui
