// A toolkit on a fresh headless machine, for tests of single screen pieces.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"
#include "ui/Toolkit.h"

namespace palimex::testing {

struct Rig {
  explicit Rig(platform::HeadlessSettings settings = {})
      : frontend(settings), machine(frontend), tk(machine) {}

  // A rig whose clock starts at that time of day.
  static platform::HeadlessSettings StartingAt(std::uint32_t hundredths) {
    platform::HeadlessSettings settings;
    settings.StartHundredths = hundredths;
    return settings;
  }

  // The characters of `length` cells from (column, row), as code page 437.
  std::string Cells(int column, int row, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i)
      text += static_cast<char>(machine.CellAt(column + i, row).Char);
    return text;
  }
  int AttrAt(int column, int row) const { return machine.CellAt(column, row).Attr; }

  platform::HeadlessFrontend frontend;
  platform::Machine machine;
  ui::Toolkit tk;
};

class ToolkitTest : public ::testing::Test {
 protected:
  std::string Cells(int column, int row, int length) const {
    return rig_.Cells(column, row, length);
  }
  int AttrAt(int column, int row) const { return rig_.AttrAt(column, row); }

  Rig rig_;
  platform::HeadlessFrontend& frontend_ = rig_.frontend;
  platform::Machine& machine_ = rig_.machine;
  ui::Toolkit& tk_ = rig_.tk;
};

}  // namespace palimex::testing
