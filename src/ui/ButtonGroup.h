// The controls of one screen, polled together: one key per poll, every
// member polled, and one command code that names the member that reacted.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Button.h"
#include "ui/Toolkit.h"

namespace ui {

struct GroupNode {
  std::uint8_t Index = 0;
  ui::Control* Control = nullptr;  // not owned
};

class ButtonGroup {
 public:
  void Init(Toolkit& tk);
  void Add(Control& control, std::uint8_t index);
  // Reads at most one key into LastKey, polls every member in order and gives
  // 256 * r + Index of the last member whose Poll gave r != 0, or 0.
  std::uint16_t Poll();
  void Free();
  bool Empty() const { return Nodes.empty(); }

  std::vector<GroupNode> Nodes;

 private:
  Toolkit* tk_ = nullptr;
};

// The LastKey of an extended key: 256 + its scan code.
constexpr std::uint16_t ExtendedKeyCode(std::uint8_t scan_code) {
  return static_cast<std::uint16_t>(256 + scan_code);
}

// Reads the key waiting, if any, as LastKey: 0, a character code, or 256 +
// the scan code of an extended key.
void ReadLastKey(Toolkit& tk);

}  // namespace ui
