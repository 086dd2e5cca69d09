#include "platform/window/KeyMap.h"

#include "platform/machine/Cp437.h"
#include "platform/machine/Cp437Equivalents.h"
#include "platform/machine/Keys.h"

namespace platform::window {

namespace {

KeyModifier ModifierOf(Uint16 mod) {
  return ModifierInForce((mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0);
}

std::optional<Key> EditingKey(const ExtendedKeyCodes& codes, Uint16 mod) {
  return Key{0, codes.With(ModifierOf(mod))};
}

// The editing key that a key of the numeric keypad stands for. With Num Lock
// on, or Shift held with it off, the keypad types its digits, which come as
// text: no editing key then.
std::optional<SDL_Keycode> KeypadEditingKey(SDL_Keycode sym, Uint16 mod) {
  const bool digits = ((mod & KMOD_NUM) != 0) != ((mod & KMOD_SHIFT) != 0);
  if (digits) return std::nullopt;
  switch (sym) {
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_1: return SDLK_END;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_0: return SDLK_INSERT;
    case SDLK_KP_PERIOD: return SDLK_DELETE;
    default: return std::nullopt;
  }
}

// The BIOS codes of the keys that type no text, Ctrl+letters aside.
std::optional<Key> ExtendedKey(SDL_Keycode sym, Uint16 mod) {
  if (const std::optional<SDL_Keycode> editing = KeypadEditingKey(sym, mod)) sym = *editing;
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    return Key{0, FunctionKeyScanCode(static_cast<int>(sym - SDLK_F1) + 1, ModifierOf(mod))};
  }
  switch (sym) {
    case SDLK_HOME: return EditingKey(extended::kHome, mod);
    case SDLK_UP: return EditingKey(extended::kUp, mod);
    case SDLK_PAGEUP: return EditingKey(extended::kPgUp, mod);
    case SDLK_LEFT: return EditingKey(extended::kLeft, mod);
    case SDLK_RIGHT: return EditingKey(extended::kRight, mod);
    case SDLK_END: return EditingKey(extended::kEnd, mod);
    case SDLK_DOWN: return EditingKey(extended::kDown, mod);
    case SDLK_PAGEDOWN: return EditingKey(extended::kPgDn, mod);
    case SDLK_INSERT: return EditingKey(extended::kIns, mod);
    case SDLK_DELETE: return EditingKey(extended::kDel, mod);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key{13, scan::kEnter};
    case SDLK_BACKSPACE: return Key{8, scan::kBackspace};
    case SDLK_TAB: return (mod & KMOD_SHIFT) ? Key{0, scan::kTab} : Key{9, scan::kTab};
    case SDLK_ESCAPE: return Key{27, scan::kEsc};
    default: return std::nullopt;
  }
}

}  // namespace

std::uint8_t ShiftFlagsOf(Uint16 mod) {
  std::uint8_t flags = 0;
  if (mod & KMOD_RSHIFT) flags |= kRightShift;
  if (mod & KMOD_LSHIFT) flags |= kLeftShift;
  if (mod & KMOD_CTRL) flags |= kCtrlHeld;
  if (mod & KMOD_ALT) flags |= kAltHeld;
  return flags;
}

std::optional<Key> PressedKey(SDL_Keycode sym, Uint16 mod) {
  // The right Alt may be AltGr, which types text instead: only the left Alt
  // gives a letter's or a digit's Alt code, with Ctrl held or not.
  const bool letter = sym >= SDLK_a && sym <= SDLK_z;
  const bool digit = sym >= SDLK_0 && sym <= SDLK_9;
  if ((letter || digit) && (mod & KMOD_LALT))
    return Key{0, AltScanCode(static_cast<std::uint8_t>(sym))};
  if (letter && (mod & KMOD_CTRL) && !(mod & KMOD_ALT))
    return CtrlLetterKey(static_cast<std::uint8_t>(sym));
  return ExtendedKey(sym, mod);
}

std::vector<Key> TypedKeys(std::string_view utf8, Uint16 mod) {
  std::vector<Key> keys;
  if (mod & (KMOD_CTRL | KMOD_LALT)) return keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<Utf8Step> step = DecodeUtf8(utf8, pos);
    if (!step) break;
    pos = step->Next;
    for (const char byte : TypedCodes(step->Char)) {
      const auto code = static_cast<std::uint8_t>(byte);
      keys.push_back(Key{code, ScanCodeOfChar(code)});
    }
  }
  return keys;
}

bool IsBreak(SDL_Keycode sym, Uint16 mod) {
  return (sym == SDLK_PAUSE || sym == SDLK_CANCEL) && (mod & KMOD_CTRL);
}

bool IsFullScreenToggle(SDL_Keycode sym, Uint16 mod) {
  return sym == SDLK_RETURN && (mod & KMOD_ALT);
}

}  // namespace platform::window
