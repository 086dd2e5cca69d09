// Keyboard facts of the PC: the BIOS scan codes of the keys (US layout, as
// the keyboard controller reports them), the key codes of the program, and
// the rule by which a key with its modifiers gives its plain, Ctrl or Alt
// code, which every frontend follows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// A key as the keyboard buffer holds it: an extended key has character code 0.
struct Key {
  std::uint8_t Char = 0;
  std::uint8_t Scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

namespace scan {
inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1 to F10 follow one another
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kShiftF1 = 0x54;   // Shift+F1 to Shift+F10 follow one another
inline constexpr std::uint8_t kCtrlF1 = 0x5E;    // Ctrl+F1 to Ctrl+F10
inline constexpr std::uint8_t kAltF1 = 0x68;     // Alt+F1 to Alt+F10
inline constexpr std::uint8_t kShiftF11 = 0x87;  // then Shift+F12
inline constexpr std::uint8_t kCtrlF11 = 0x89;   // then Ctrl+F12
inline constexpr std::uint8_t kAltF11 = 0x8B;    // then Alt+F12
inline constexpr std::uint8_t kAlt1 = 0x78;      // Alt+1 to Alt+9, then Alt+0
}  // namespace scan

// The character codes of the keys that the program's screens act on.
namespace code {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;
}  // namespace code

// The modifier whose code a key gives, of those held: Alt before Ctrl before
// Shift, the order in which the BIOS's keyboard handler looks at them. So
// Ctrl+Alt with a key gives the key's Alt code (Ctrl+Alt+Del, the machine's
// reset, is the handler's only exception, and no program ever sees it).
enum class KeyModifier : std::uint8_t { None, Shift, Ctrl, Alt };
constexpr KeyModifier ModifierInForce(bool shift, bool ctrl, bool alt) {
  if (alt) return KeyModifier::Alt;
  if (ctrl) return KeyModifier::Ctrl;
  return shift ? KeyModifier::Shift : KeyModifier::None;
}

// The extended keys of the editing block, with the scan codes that the BIOS
// gives them alone, with Ctrl and with Alt (AT keyboard, INT 16h function 10h).
// Shift changes none of them.
struct ExtendedKeyCodes {
  std::uint8_t Plain;
  std::uint8_t Ctrl;
  std::uint8_t Alt;
  constexpr std::uint8_t With(KeyModifier modifier) const {
    if (modifier == KeyModifier::Alt) return Alt;
    return modifier == KeyModifier::Ctrl ? Ctrl : Plain;
  }
};
namespace extended {
inline constexpr ExtendedKeyCodes kUp{scan::kUp, 0x8D, 0x98};
inline constexpr ExtendedKeyCodes kDown{scan::kDown, 0x91, 0xA0};
inline constexpr ExtendedKeyCodes kLeft{scan::kLeft, 0x73, 0x9B};
inline constexpr ExtendedKeyCodes kRight{scan::kRight, 0x74, 0x9D};
inline constexpr ExtendedKeyCodes kHome{scan::kHome, 0x77, 0x97};
inline constexpr ExtendedKeyCodes kEnd{scan::kEnd, 0x75, 0x9F};
inline constexpr ExtendedKeyCodes kPgUp{scan::kPgUp, 0x84, 0x99};
inline constexpr ExtendedKeyCodes kPgDn{scan::kPgDn, 0x76, 0xA1};
inline constexpr ExtendedKeyCodes kIns{scan::kIns, 0x92, 0xA2};
inline constexpr ExtendedKeyCodes kDel{scan::kDel, 0x93, 0xA3};
}  // namespace extended

// The scan code of function key n (1 to 12), alone or with its modifier.
constexpr std::uint8_t FunctionKeyScanCode(int n, KeyModifier modifier) {
  constexpr std::uint8_t kLow[] = {scan::kF1, scan::kShiftF1, scan::kCtrlF1, scan::kAltF1};
  constexpr std::uint8_t kHigh[] = {scan::kF11, scan::kShiftF11, scan::kCtrlF11, scan::kAltF11};
  const auto m = static_cast<int>(modifier);
  return static_cast<std::uint8_t>(n <= 10 ? kLow[m] + (n - 1) : kHigh[m] + (n - 11));
}

// Scan codes of the letter keys A to Z and of the digit keys 0 to 9.
inline constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
inline constexpr std::array<std::uint8_t, 10> kDigitScanCodes = {0x0B, 0x02, 0x03, 0x04, 0x05,
                                                                 0x06, 0x07, 0x08, 0x09, 0x0A};

// The scan code that goes with a typed character code, 0 when the character
// has no key of its own on the US layout.
constexpr std::uint8_t ScanCodeOfChar(std::uint8_t code) {
  if (code >= 'a' && code <= 'z') return kLetterScanCodes[code - 'a'];
  if (code >= 'A' && code <= 'Z') return kLetterScanCodes[code - 'A'];
  if (code >= '0' && code <= '9') return kDigitScanCodes[code - '0'];
  switch (code) {
    case 8: return scan::kBackspace;
    case 9: return scan::kTab;
    case 13: return scan::kEnter;
    case 27: return scan::kEsc;
    case ' ': return scan::kSpace;
    case '!': return kDigitScanCodes[1];
    case '@': return kDigitScanCodes[2];
    case '#': return kDigitScanCodes[3];
    case '$': return kDigitScanCodes[4];
    case '%': return kDigitScanCodes[5];
    case '^': return kDigitScanCodes[6];
    case '&': return kDigitScanCodes[7];
    case '*': return kDigitScanCodes[8];
    case '(': return kDigitScanCodes[9];
    case ')': return kDigitScanCodes[0];
    case '-':
    case '_': return 0x0C;
    case '=':
    case '+': return 0x0D;
    case '[':
    case '{': return 0x1A;
    case ']':
    case '}': return 0x1B;
    case ';':
    case ':': return 0x27;
    case '\'':
    case '"': return 0x28;
    case '`':
    case '~': return 0x29;
    case '\\':
    case '|': return 0x2B;
    case ',':
    case '<': return 0x33;
    case '.':
    case '>': return 0x34;
    case '/':
    case '?': return 0x35;
    default: return 0;
  }
}

// Ctrl with a letter (either case): the control code 1 to 26 and the
// letter's scan code.
constexpr Key CtrlLetterKey(std::uint8_t letter) {
  const int index = (letter | 0x20) - 'a';
  return Key{static_cast<std::uint8_t>(index + 1),
             kLetterScanCodes[static_cast<std::size_t>(index)]};
}

// The scan code that Alt with a character gives as an extended key: the
// letter's own for a letter, 78h to 81h for the digits 1 to 9 and 0; 0, a
// key that the BIOS ignores, for every other character.
constexpr std::uint8_t AltScanCode(std::uint8_t code) {
  if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) return ScanCodeOfChar(code);
  if (code >= '1' && code <= '9') return static_cast<std::uint8_t>(scan::kAlt1 + (code - '1'));
  return code == '0' ? static_cast<std::uint8_t>(scan::kAlt1 + 9) : 0;
}

}  // namespace platform
