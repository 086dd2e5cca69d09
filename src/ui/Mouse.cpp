#include "ui/Toolkit.h"

namespace ui {

// The pointer's point in the 640 by 200 space names the cell under it.
void MouseState::Update(platform::Machine& machine) {
  const platform::MouseReading reading = machine.MouseRead();
  X = static_cast<std::uint16_t>(reading.X / platform::kMousePointsPerCell + 1);
  Y = static_cast<std::uint16_t>(reading.Y / platform::kMousePointsPerCell + 1);
  Buttons = reading.Buttons;
}

}  // namespace ui
