#include <gtest/gtest.h>

#include "platform/machine/Keys.h"
#include "platform/window/KeyMap.h"
#include "support/Printers.h"

namespace platform::window {
namespace {

TEST(KeyMap, FrenchTextArrivesAsCodePage437) {
  // What SDL's text input gives for ê, à, ç and « typed with dead keys or
  // AltGr on a French keyboard.
  const std::vector<Key> keys = TypedKeys("êàç«é", KMOD_NONE);
  const std::vector<Key> expected = {{136, 0}, {133, 0}, {135, 0}, {174, 0}, {130, 0}};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(TypedKeys("a", KMOD_LSHIFT), (std::vector<Key>{{'a', 0x1E}}));
  EXPECT_EQ(TypedKeys("@", KMOD_RALT),
            (std::vector<Key>{{'@', ScanCodeOfChar('@')}}));  // AltGr types
  // What code page 437 lacks goes through the table of equivalences; "?"
  // when the table has nothing for it, so that it is judged all the same.
  EXPECT_EQ(TypedKeys("’\u00A0œÀ", KMOD_RALT),
            (std::vector<Key>{{'\'', 0x28}, {' ', 0x39}, {'o', 0x18}, {'e', 0x12}, {'A', 0x1E}}));
  EXPECT_EQ(TypedKeys("€", KMOD_NONE), (std::vector<Key>{{'?', 0x35}}));
  EXPECT_TRUE(TypedKeys("a", KMOD_LCTRL).empty());
  EXPECT_TRUE(TypedKeys("a", KMOD_LALT).empty());
}

TEST(KeyMap, KeysThatTypeNoTextGiveTheirBiosCodes) {
  const struct {
    SDL_Keycode Sym;
    Uint16 Mod;
    Key Expected;
  } kCases[] = {
      {SDLK_a, KMOD_LCTRL, {1, 0x1E}},
      {SDLK_z, KMOD_RCTRL, {26, 0x2C}},
      {SDLK_RETURN, KMOD_NONE, {13, 0x1C}},
      {SDLK_KP_ENTER, KMOD_NONE, {13, 0x1C}},
      {SDLK_ESCAPE, KMOD_NONE, {27, 0x01}},
      {SDLK_BACKSPACE, KMOD_NONE, {8, 0x0E}},
      {SDLK_TAB, KMOD_NONE, {9, 0x0F}},
      {SDLK_TAB, KMOD_LSHIFT, {0, 0x0F}},
      {SDLK_F1, KMOD_NONE, {0, 0x3B}},
      {SDLK_F10, KMOD_NONE, {0, 0x44}},
      {SDLK_F12, KMOD_NONE, {0, 0x86}},
      {SDLK_F1, KMOD_LSHIFT, {0, 0x54}},
      {SDLK_F2, KMOD_LCTRL, {0, 0x5F}},
      {SDLK_F3, KMOD_LALT, {0, 0x6A}},
      {SDLK_UP, KMOD_NONE, {0, 0x48}},
      {SDLK_LEFT, KMOD_LCTRL, {0, 0x73}},
      {SDLK_DELETE, KMOD_NONE, {0, 0x53}},
      {SDLK_PAGEDOWN, KMOD_NONE, {0, 0x51}},
      {SDLK_o, KMOD_LALT, {0, 0x18}},
      {SDLK_KP_7, KMOD_NONE, {0, 0x47}},
      {SDLK_KP_PERIOD, KMOD_NONE, {0, 0x53}},
      {SDLK_1, KMOD_LALT, {0, 0x78}},
      {SDLK_0, KMOD_LALT, {0, 0x81}},
      {SDLK_UP, KMOD_LSHIFT, {0, 0x48}},
      // Ctrl+Alt gives the Alt code, as in the terminal.
      {SDLK_UP, static_cast<Uint16>(KMOD_LCTRL | KMOD_LALT), {0, 0x98}},
      {SDLK_DELETE, static_cast<Uint16>(KMOD_RCTRL | KMOD_RALT), {0, 0xA3}},
      {SDLK_F2, static_cast<Uint16>(KMOD_LCTRL | KMOD_LALT), {0, 0x69}},
      {SDLK_a, static_cast<Uint16>(KMOD_LCTRL | KMOD_LALT), {0, 0x1E}},
      {SDLK_KP_7,
       static_cast<Uint16>(KMOD_NUM | KMOD_LSHIFT),
       {0, 0x47}},  // Shift inverts Num Lock
  };
  for (const auto& c : kCases) {
    const std::optional<Key> key = PressedKey(c.Sym, c.Mod);
    ASSERT_TRUE(key.has_value()) << SDL_GetKeyName(c.Sym);
    EXPECT_EQ(*key, c.Expected) << SDL_GetKeyName(c.Sym) << " " << c.Mod;
  }
  EXPECT_FALSE(PressedKey(SDLK_a, KMOD_NONE).has_value());  // typed text instead
  EXPECT_FALSE(PressedKey(SDLK_LCTRL, KMOD_LCTRL).has_value());
  // These type text (a digit of the keypad, AltGr's letter): a key beside it
  // would put two keys in the buffer for one press.
  EXPECT_FALSE(PressedKey(SDLK_KP_7, KMOD_NUM).has_value());
  EXPECT_FALSE(PressedKey(SDLK_KP_7, KMOD_LSHIFT).has_value());
  EXPECT_FALSE(PressedKey(SDLK_z, KMOD_RALT).has_value());
  EXPECT_FALSE(PressedKey(SDLK_z, static_cast<Uint16>(KMOD_LCTRL | KMOD_RALT)).has_value());
  EXPECT_FALSE(PressedKey(SDLK_1, KMOD_LCTRL).has_value());
}

TEST(KeyMap, ShiftFlagsFollowTheModifiersOfTheEvent) {
  EXPECT_EQ(ShiftFlagsOf(KMOD_NONE), 0);
  EXPECT_EQ(ShiftFlagsOf(KMOD_RSHIFT), kRightShift);
  EXPECT_EQ(ShiftFlagsOf(KMOD_LSHIFT), kLeftShift);
  EXPECT_EQ(ShiftFlagsOf(static_cast<Uint16>(KMOD_LCTRL | KMOD_RALT)),
            kCtrlHeld | kAltHeld);  // the alarm's chord
  EXPECT_EQ(ShiftFlagsOf(KMOD_CAPS), 0);
  EXPECT_TRUE(IsBreak(SDLK_PAUSE, KMOD_LCTRL));
  EXPECT_FALSE(IsBreak(SDLK_PAUSE, KMOD_NONE));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_NONE));
}

}  // namespace
}  // namespace platform::window
