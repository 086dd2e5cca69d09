// SDL's keyboard events as the PC's BIOS keyboard gives them: the key that
// goes into the buffer (character code and scan code) and the shift flags.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/machine/Machine.h"

namespace platform::window {

// The shift-state flags of the modifiers that an event reports.
std::uint8_t ShiftFlagsOf(Uint16 mod);

// The key that pressing `sym` puts in the buffer when it types no text:
// Ctrl with a letter (codes 1 to 26), Enter, Esc, Backspace, Tab, and the
// extended keys (character 0 and their scan code, with Shift, Ctrl or Alt;
// the left Alt with a letter or a digit; the keypad's editing keys while it
// types no digits), by the rule of Keys.h.
std::optional<Key> PressedKey(SDL_Keycode sym, Uint16 mod);

// The keys that typed text gives, in code page 437, through the table of
// equivalences for what code page 437 lacks (œ gives o then e). Ctrl and the
// left Alt type no text; AltGr does.
std::vector<Key> TypedKeys(std::string_view utf8, Uint16 mod);

// Ctrl+Pause, which is Ctrl+Break.
bool IsBreak(SDL_Keycode sym, Uint16 mod);
// Alt+Enter, which toggles full screen.
bool IsFullScreenToggle(SDL_Keycode sym, Uint16 mod);

}  // namespace platform::window
