/*
 * Checks how held modifiers and characters turn into the scan codes that the program reads.
 * ModifierInForce first reduces the three flags to one modifier, which then picks the code of an
 * arrow or function key; Alt and Ctrl with a character have functions of their own.
 */
#include <gtest/gtest.h>

#include "platform/machine/Keys.h"
#include "support/Printers.h"

namespace platform {
namespace {

// The one rule of both real frontends: the code that a key gives with the
// modifiers held.
TEST(Keys, TheModifierInForceDecidesTheCodeOfAnEditingOrFunctionKey) {
  // Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F1 gives 0x5E, as Ctrl+F1 does. Shift
  // leaves Up at 0x48.
  const struct {
    bool Shift, Ctrl, Alt;
    std::uint8_t Up, F1, F12;
  } kCases[] = {
      {false, false, false, 0x48, 0x3B, 0x86},
      {true, false, false, 0x48, 0x54, 0x88},
      {false, true, false, 0x8D, 0x5E, 0x8A},
      {true, true, false, 0x8D, 0x5E, 0x8A},
      {false, false, true, 0x98, 0x68, 0x8C},
      {true, false, true, 0x98, 0x68, 0x8C},
      // Ctrl+Alt gives the Alt code, as the BIOS's keyboard handler does.
      {false, true, true, 0x98, 0x68, 0x8C},
      {true, true, true, 0x98, 0x68, 0x8C},
  };
  for (const auto& c : kCases) {
    const KeyModifier modifier = ModifierInForce(c.Shift, c.Ctrl, c.Alt);
    const std::string held =
        std::string(c.Shift ? "Shift " : "") + (c.Ctrl ? "Ctrl " : "") + (c.Alt ? "Alt" : "");
    EXPECT_EQ(extended::kUp.With(modifier), c.Up) << held;
    EXPECT_EQ(FunctionKeyScanCode(1, modifier), c.F1) << held;
    EXPECT_EQ(FunctionKeyScanCode(12, modifier), c.F12) << held;
  }
}

TEST(Keys, AltAndCtrlCodesOfCharacters) {
  const struct {
    std::uint8_t Char;
    // 0 means that the character has no Alt code here; capitals and small letters share one.
    std::uint8_t AltScan;
  } kAlt[] = {{'a', 0x1E}, {'Q', 0x10}, {'z', 0x2C}, {'1', 0x78}, {'9', 0x80},
              {'0', 0x81}, {'-', 0},    {' ', 0},    {0x82, 0}};
  for (const auto& c : kAlt) EXPECT_EQ(AltScanCode(c.Char), c.AltScan) << int{c.Char};

  // The character is the letter's place in the alphabet, whatever its case: M gives 13.
  EXPECT_EQ(CtrlLetterKey('a'), (Key{1, 0x1E}));
  EXPECT_EQ(CtrlLetterKey('M'), (Key{13, 0x32}));
  EXPECT_EQ(CtrlLetterKey('z'), (Key{26, 0x2C}));
}

}  // namespace
}  // namespace platform
