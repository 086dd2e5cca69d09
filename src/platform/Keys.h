// Keyboard facts of the PC: the BIOS scan codes of the keys (US layout, as
// the keyboard controller reports them), and the key codes of the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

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
}  // namespace scan

// Scan codes of the letter keys A to Z and of the digit keys 0 to 9.
inline constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
inline constexpr std::array<std::uint8_t, 10> kDigitScanCodes = {
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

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
    default: return 0;
  }
}

}  // namespace platform
