// The kitty keyboard protocol's numbers that the decoder reads and that
// the Windows console's key events are written in: the private key
// numbers of the keypad's Enter and of the modifier keys, and the event
// types.
#pragma once

namespace platform::terminal::kitty {

inline constexpr int kKeypadZero = 57399;  // to nine, then . / * - +
inline constexpr int kKeypadAdd = 57413;
inline constexpr int kKeypadEnter = 57414;
inline constexpr int kKeypadEqual = 57415;
inline constexpr int kKeypadSeparator = 57416;
inline constexpr int kLeftShift = 57441;
inline constexpr int kLeftCtrl = 57442;
inline constexpr int kLeftAlt = 57443;
inline constexpr int kRightShift = 57447;
inline constexpr int kRightCtrl = 57448;
inline constexpr int kRightAlt = 57449;
inline constexpr int kFirstPrivate = 57344;
inline constexpr int kPress = 1;
inline constexpr int kRelease = 3;

}  // namespace platform::terminal::kitty
