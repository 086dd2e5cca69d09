/*
 * Polls a screen's controls against one shared key: Poll refreshes LastKey first, then the members
 * read it through the Toolkit, so Init must have stored that before the first Poll.
 */
#include "ui/ButtonGroup.h"

namespace ui {

void ReadLastKey(Toolkit& tk) {
  platform::Machine& machine = tk.Machine;
  if (!machine.KeyPressed()) {
    tk.LastKey = 0;
    return;
  }
  const std::uint8_t code = machine.ReadKey();
  // An extended key arrives as 0 followed by its scan code; left unread, the scan code would pass
  // for a character at the next poll.
  tk.LastKey = code != 0 ? code : ExtendedKeyCode(machine.ReadKey());
}

void ButtonGroup::Init(Toolkit& tk) {
  tk_ = &tk;
  Nodes.clear();
}

void ButtonGroup::Add(Control& control, std::uint8_t index) {
  Nodes.push_back(GroupNode{index, &control});
}

std::uint16_t ButtonGroup::Poll() {
  ReadLastKey(*tk_);
  std::uint16_t result = 0;
  for (const GroupNode& node : Nodes) {
    if (const std::uint8_t reaction = node.Control->Poll(); reaction != 0) {
      result = static_cast<std::uint16_t>(256 * reaction + node.Index);
    }
  }
  return result;
}

void ButtonGroup::Free() {
  Nodes.clear();
}

}  // namespace ui
