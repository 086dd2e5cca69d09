#include "platform/terminal/InputDecoder.h"

#include <array>
#include <charconv>

#include "platform/machine/Cp437.h"
#include "platform/machine/Cp437Equivalents.h"
#include "platform/machine/Keys.h"
#include "platform/terminal/KittyProtocol.h"

namespace platform::terminal {

namespace {

constexpr char kEsc = '\x1b';
// A sequence longer than this is garbage, not something a terminal sends.
constexpr std::size_t kLongestSequence = 64;
constexpr char kBell = '\a';

// The control strings that terminals send as answers (device control,
// operating-system command, and the rarer start-of-string, privacy message
// and application program command) begin with ESC and one of these.
bool IsStringIntroducer(char ch) {
  return ch == 'P' || ch == ']' || ch == 'X' || ch == '^' || ch == '_';
}

// One bit per modifier key that the kitty protocol reports, with the BIOS
// shift flag that it holds.
struct ModifierKey {
  int Code;
  std::uint8_t Flag;
};
constexpr std::array<ModifierKey, 6> kModifierKeys = {{
    {kitty::kLeftShift, kLeftShift},
    {kitty::kRightShift, kRightShift},
    {kitty::kLeftCtrl, kCtrlHeld},
    {kitty::kRightCtrl, kCtrlHeld},
    {kitty::kLeftAlt, kAltHeld},
    {kitty::kRightAlt, kAltHeld},
}};

// The numbers of a parameter string: fields split by ';', sub-fields by ':'.
struct Params {
  static constexpr int kFields = 4;
  static constexpr int kSub = 3;
  std::array<std::array<int, kSub>, kFields> Values{};
  std::array<std::array<bool, kSub>, kFields> Given{};
  int Get(int field, int sub, int fallback) const {
    return Given[field][sub] ? Values[field][sub] : fallback;
  }
};

Params ParseParams(std::string_view text) {
  Params params;
  int field = 0;
  int sub = 0;
  std::size_t pos = 0;
  while (pos <= text.size() && field < Params::kFields) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != ';' && text[end] != ':') ++end;
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data() + pos, text.data() + end, value);
    if (sub < Params::kSub && error == std::errc{} && ptr == text.data() + end) {
      params.Values[field][sub] = value;
      params.Given[field][sub] = true;
    }
    if (end >= text.size()) break;
    if (text[end] == ';') {
      ++field;
      sub = 0;
    } else {
      ++sub;
    }
    pos = end + 1;
  }
  return params;
}

InputEvent KeyEvent(platform::Key key, std::uint8_t modifiers) {
  InputEvent event;
  event.Key = key;
  event.Modifiers = modifiers;
  return event;
}

InputEvent Simple(EventKind kind) {
  InputEvent event;
  event.Kind = kind;
  return event;
}

KeyModifier ModifierOf(std::uint8_t modifiers) {
  return ModifierInForce((modifiers & kModShift) != 0, (modifiers & kModCtrl) != 0,
                         (modifiers & kModAlt) != 0);
}

// The BIOS key of a character typed with `modifiers`: with Alt, Ctrl held or
// not, its Alt code alone, or {0, 0}, a key that the BIOS ignores, when it
// has none.
void EmitChar(std::uint8_t code, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  if (ModifierOf(modifiers) == KeyModifier::Alt) {
    out.push_back(KeyEvent({0, AltScanCode(code)}, modifiers));
    return;
  }
  out.push_back(KeyEvent({code, ScanCodeOfChar(code)}, modifiers));
}

// Ctrl with letter `index` (0 for A): codes 1 to 26 with the letter's scan
// code, Ctrl+C and Ctrl+Z aside; with Alt too, the letter's Alt code.
void EmitCtrlLetter(int index, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  const auto letter = static_cast<std::uint8_t>('a' + index);
  const auto modded = static_cast<std::uint8_t>(modifiers | kModCtrl);
  if ((modded & kModAlt) != 0) {
    EmitChar(letter, modded, out);
  } else if (letter == 'c') {
    out.push_back(Simple(EventKind::Break));
  } else if (letter == 'z') {
    out.push_back(Simple(EventKind::Suspend));
  } else {
    out.push_back(KeyEvent(CtrlLetterKey(letter), modded));
  }
}

// The extended keys that terminals send as CSI or SS3 sequences.
void EmitExtended(const ExtendedKeyCodes& codes, std::uint8_t modifiers,
                  std::vector<InputEvent>& out) {
  out.push_back(KeyEvent({0, codes.With(ModifierOf(modifiers))}, modifiers));
}

void EmitFunction(int n, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  out.push_back(KeyEvent({0, FunctionKeyScanCode(n, ModifierOf(modifiers))}, modifiers));
}

// How the terminal names a key: a control byte, the final byte of "CSI 1;m X"
// or "SS3 X", the number of "CSI n ~", or the code of the kitty protocol's
// "CSI code u".
enum class Sent : std::uint8_t { ControlByte, Final, Tilde, KittyCode };

// What a key that the terminal names is to the PC.
struct PcKey {
  enum Kind : std::uint8_t { Fixed, Tab, Extended, Function } What;
  platform::Key Bios{};                     // Fixed: the key, whatever the modifiers
  const ExtendedKeyCodes* Codes = nullptr;  // Extended: its codes by modifier
  int Number = 0;                           // Function: F1 to F12
  std::uint8_t Added = 0;                   // modifiers that the name itself carries
};

constexpr PcKey FixedKey(platform::Key key) {
  return {PcKey::Fixed, key};
}
constexpr PcKey ExtendedKey(const ExtendedKeyCodes& codes) {
  return {PcKey::Extended, {}, &codes};
}
constexpr PcKey FunctionKey(int n) {
  return {PcKey::Function, {}, nullptr, n};
}
// Tab, which Shift makes the back-tab.
constexpr PcKey kTabKey{PcKey::Tab};

struct SentKey {
  Sent How;
  int Name;
  PcKey Key;
};

// Every key that the terminal names rather than types, in one table.
constexpr SentKey kSentKeys[] = {
    {Sent::ControlByte, 0x08, FixedKey({8, scan::kBackspace})},
    {Sent::ControlByte, 0x7F, FixedKey({8, scan::kBackspace})},
    {Sent::ControlByte, 0x09, kTabKey},
    {Sent::ControlByte, 0x0D, FixedKey({13, scan::kEnter})},
    {Sent::ControlByte, 0x00, FixedKey({0, kDigitScanCodes[2]})},     // Ctrl+@
    {Sent::ControlByte, 0x1C, FixedKey({0x1C, 0x2B})},                // Ctrl+backslash
    {Sent::ControlByte, 0x1D, FixedKey({0x1D, 0x1B})},                // Ctrl+]
    {Sent::ControlByte, 0x1E, FixedKey({0x1E, kDigitScanCodes[6]})},  // Ctrl+^
    {Sent::ControlByte, 0x1F, FixedKey({0x1F, 0x0C})},                // Ctrl+_
    {Sent::Final, 'A', ExtendedKey(extended::kUp)},
    {Sent::Final, 'B', ExtendedKey(extended::kDown)},
    {Sent::Final, 'C', ExtendedKey(extended::kRight)},
    {Sent::Final, 'D', ExtendedKey(extended::kLeft)},
    {Sent::Final, 'H', ExtendedKey(extended::kHome)},
    {Sent::Final, 'F', ExtendedKey(extended::kEnd)},
    {Sent::Final, 'P', FunctionKey(1)},
    {Sent::Final, 'Q', FunctionKey(2)},
    {Sent::Final, 'R', FunctionKey(3)},
    {Sent::Final, 'S', FunctionKey(4)},
    {Sent::Final, 'M', FixedKey({13, scan::kEnter})},  // keypad Enter
    {Sent::Final, 'Z', {PcKey::Tab, {}, nullptr, 0, kModShift}},
    {Sent::Tilde, 1, ExtendedKey(extended::kHome)},
    {Sent::Tilde, 7, ExtendedKey(extended::kHome)},
    {Sent::Tilde, 2, ExtendedKey(extended::kIns)},
    {Sent::Tilde, 3, ExtendedKey(extended::kDel)},
    {Sent::Tilde, 4, ExtendedKey(extended::kEnd)},
    {Sent::Tilde, 8, ExtendedKey(extended::kEnd)},
    {Sent::Tilde, 5, ExtendedKey(extended::kPgUp)},
    {Sent::Tilde, 6, ExtendedKey(extended::kPgDn)},
    {Sent::Tilde, 11, FunctionKey(1)},
    {Sent::Tilde, 12, FunctionKey(2)},
    {Sent::Tilde, 13, FunctionKey(3)},
    {Sent::Tilde, 14, FunctionKey(4)},
    {Sent::Tilde, 15, FunctionKey(5)},
    {Sent::Tilde, 17, FunctionKey(6)},
    {Sent::Tilde, 18, FunctionKey(7)},
    {Sent::Tilde, 19, FunctionKey(8)},
    {Sent::Tilde, 20, FunctionKey(9)},
    {Sent::Tilde, 21, FunctionKey(10)},
    {Sent::Tilde, 23, FunctionKey(11)},
    {Sent::Tilde, 24, FunctionKey(12)},
    {Sent::KittyCode, 27, FixedKey({27, scan::kEsc})},
    {Sent::KittyCode, 13, FixedKey({13, scan::kEnter})},
    {Sent::KittyCode, kitty::kKeypadEnter, FixedKey({13, scan::kEnter})},
    {Sent::KittyCode, 9, kTabKey},
    {Sent::KittyCode, 127, FixedKey({8, scan::kBackspace})},
};

void EmitPcKey(const PcKey& key, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  const auto modded = static_cast<std::uint8_t>(modifiers | key.Added);
  switch (key.What) {
    case PcKey::Fixed: out.push_back(KeyEvent(key.Bios, modded)); return;
    case PcKey::Tab: {
      const bool back = (modded & kModShift) != 0;
      out.push_back(KeyEvent({back ? std::uint8_t{0} : std::uint8_t{9}, scan::kTab}, modded));
      return;
    }
    case PcKey::Extended: EmitExtended(*key.Codes, modded, out); return;
    case PcKey::Function: EmitFunction(key.Number, modded, out); return;
  }
}

// The PC's key for a key that the terminal names; false when it names none.
bool EmitSentKey(Sent how, int name, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  for (const SentKey& entry : kSentKeys) {
    if (entry.How == how && entry.Name == name) {
      EmitPcKey(entry.Key, modifiers, out);
      return true;
    }
  }
  return false;
}

// A byte below 32 or 127, as the terminal sends the keys that make them.
void EmitControl(std::uint8_t byte, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  if (!EmitSentKey(Sent::ControlByte, byte, modifiers, out))
    EmitCtrlLetter(byte - 1, modifiers, out);
}

// A typed character, through the table of equivalences for what code page
// 437 lacks: œ gives two keys, as if typed one after the other.
void EmitUnicode(char32_t ch, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  for (const char code : TypedCodes(ch)) EmitChar(static_cast<std::uint8_t>(code), modifiers, out);
}

std::uint8_t ModifiersOf(int parameter) {
  return parameter > 1
             ? static_cast<std::uint8_t>((parameter - 1) & (kModShift | kModAlt | kModCtrl))
             : std::uint8_t{0};
}

}  // namespace

// How much of the pending bytes one step took, or that it needs more.
struct InputDecoder::Parsed {
  std::size_t Consumed = 0;  // 0: wait for more bytes
};

void InputDecoder::Feed(std::string_view bytes, std::uint64_t now_ms,
                        std::vector<InputEvent>& out) {
  // A terminal sends a string in one burst: one left open that long ago was
  // cut off, and what comes now is typed.
  if (in_string_ && now_ms >= last_feed_ms_ + kEscTimeoutMs) in_string_ = false;
  last_feed_ms_ = now_ms;
  if (pending_.empty()) pending_since_ms_ = now_ms;
  pending_.append(bytes);
  // What is left waiting began in these bytes when anything before it was taken.
  if (Drain(false, out) > 0) pending_since_ms_ = now_ms;
}

void InputDecoder::Expire(std::uint64_t now_ms, std::vector<InputEvent>& out) {
  if (!pending_.empty() && now_ms >= pending_since_ms_ + kEscTimeoutMs) Drain(true, out);
}

std::optional<std::uint64_t> InputDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return pending_since_ms_ + kEscTimeoutMs;
}

std::size_t InputDecoder::Drain(bool expired, std::vector<InputEvent>& out) {
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    const Parsed step = ParseOne(std::string_view(pending_).substr(pos), expired, out);
    if (step.Consumed == 0) break;
    pos += step.Consumed;
  }
  pending_.erase(0, pos);
  return pos;
}

InputDecoder::Parsed InputDecoder::ParseOne(std::string_view s, bool expired,
                                            std::vector<InputEvent>& out) {
  if (in_string_) return SkipString(s, expired, out);
  const auto byte = static_cast<std::uint8_t>(s[0]);
  if (byte == 0x1B) return ParseEscape(s, expired, out);
  if (byte < 0x20 || byte == 0x7F) {
    EmitControl(byte, 0, out);
    return {1};
  }
  if (byte < 0x80) {
    EmitChar(byte, 0, out);
    return {1};
  }
  if (const auto step = DecodeUtf8(s, 0)) {
    EmitUnicode(step->Char, 0, out);
    return {step->Next};
  }
  // A character cut by the end of a read waits for its other bytes.
  const std::size_t length = (byte & 0xE0) == 0xC0   ? 2
                             : (byte & 0xF0) == 0xE0 ? 3
                             : (byte & 0xF8) == 0xF0 ? 4
                                                     : 1;
  bool could_continue = length > s.size();
  for (std::size_t i = 1; i < s.size() && i < length; ++i) {
    if ((static_cast<std::uint8_t>(s[i]) & 0xC0) != 0x80) could_continue = false;
  }
  if (could_continue && !expired) return {0};
  return {1};  // malformed: the byte is dropped
}

InputDecoder::Parsed InputDecoder::ParseEscape(std::string_view s, bool expired,
                                               std::vector<InputEvent>& out) {
  if (s.size() == 1) {
    if (!expired) return {0};
    out.push_back(KeyEvent({27, scan::kEsc}, 0));
    return {1};
  }
  if (const std::optional<Parsed> parsed = ParseTerminalKey(s, expired, out)) return *parsed;
  const char next = s[1];
  if (next == '[') return ParseCsi(s, expired, out);
  // A control string is dropped whole, however it is cut by the reads. Its
  // introducer alone, with nothing after it in time, is Alt with the key.
  if (IsStringIntroducer(next) && s.size() > 2) {
    in_string_ = true;
    return {2};
  }
  if (IsStringIntroducer(next) && !expired) return {0};
  if (next == 'O') return ParseSs3(s, expired, out);
  if (next == kEsc) {
    out.push_back(KeyEvent({27, scan::kEsc}, 0));
    return {1};
  }
  // Esc before a key: the key with Alt, as terminals send Meta.
  const auto second = static_cast<std::uint8_t>(next);
  if (second < 0x20 || second == 0x7F) {
    EmitControl(second, kModAlt, out);
    return {2};
  }
  if (second < 0x80) {
    EmitChar(second, kModAlt, out);
    return {2};
  }
  if (const auto step = DecodeUtf8(s, 1)) {
    EmitUnicode(step->Char, kModAlt, out);
    return {step->Next};
  }
  if (!expired && s.size() < 5) return {0};
  out.push_back(KeyEvent({27, scan::kEsc}, 0));
  return {1};
}

// A sequence of the terminal's own description: the key it names; nothing
// to wait for the rest of one, in time, or nothing when none begins here.
std::optional<InputDecoder::Parsed> InputDecoder::ParseTerminalKey(
    std::string_view s, bool expired, std::vector<InputEvent>& out) const {
  bool could_be = false;
  for (const TerminalKey& key : terminal_keys_) {
    if (s.starts_with(key.Sequence)) {
      out.push_back(KeyEvent(key.Pressed, 0));
      return Parsed{key.Sequence.size()};
    }
    could_be = could_be || std::string_view(key.Sequence).starts_with(s);
  }
  if (could_be && !expired) return Parsed{0};
  return std::nullopt;
}

// "Esc O" and a key's final: the application keypad's and cursor keys'
// form, which rxvt-unicode also gives Ctrl+arrows with the arrow's small
// letter. Alone in time, Alt+O.
InputDecoder::Parsed InputDecoder::ParseSs3(std::string_view s, bool expired,
                                            std::vector<InputEvent>& out) {
  if (s.size() < 3) {
    if (!expired) return {0};
    EmitChar('O', kModAlt, out);
    return {2};
  }
  if (EmitSentKey(Sent::Final, s[2], 0, out)) return {3};
  if (s[2] >= 'a' && s[2] <= 'd') {
    EmitSentKey(Sent::Final, static_cast<char>(s[2] - 'a' + 'A'), kModCtrl, out);
    return {3};
  }
  EmitChar('O', kModAlt, out);
  return {2};
}

// The rest of a control string, dropped up to its end: BEL, the string
// terminator ESC \, or an ESC that begins anything else, which cuts the
// string short.
InputDecoder::Parsed InputDecoder::SkipString(std::string_view s, bool expired,
                                              std::vector<InputEvent>& out) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kBell) {
      in_string_ = false;
      return {i + 1};
    }
    if (s[i] != kEsc) continue;
    if (i + 1 == s.size() && !expired) return {i};  // the terminator may be cut by the read
    in_string_ = false;
    if (i + 1 < s.size() && s[i + 1] == '\\') return {i + 2};
    return i > 0 ? Parsed{i} : ParseEscape(s, expired, out);
  }
  return {s.size()};
}

InputDecoder::Parsed InputDecoder::ParseCsi(std::string_view s, bool expired,
                                            std::vector<InputEvent>& out) {
  // The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
  if (s.size() >= 3 && s[2] == '[') {
    if (s.size() < 4) return {expired ? std::size_t{3} : 0};
    if (s[3] >= 'A' && s[3] <= 'E') EmitFunction(s[3] - 'A' + 1, 0, out);
    return {4};
  }
  std::size_t i = 2;
  char prefix = 0;
  if (i < s.size() && (s[i] == '<' || s[i] == '?' || s[i] == '>' || s[i] == '=')) prefix = s[i++];
  const std::size_t params_start = i;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  const std::size_t params_end = i;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  const std::size_t intermediates_end = i;
  if (i >= s.size()) {
    if (expired) {
      // What came was not a sequence after all: Esc, then the bytes alone.
      out.push_back(KeyEvent({27, scan::kEsc}, 0));
      return {1};
    }
    return {s.size() > kLongestSequence ? s.size() : 0};
  }
  const char final = s[i];
  if (final < 0x40 || final > 0x7E) return {i};  // broken by a stray byte: dropped up to it
  CsiEvent(prefix, s.substr(params_start, params_end - params_start),
           s.substr(params_end, intermediates_end - params_end), final, out);
  return {i + 1};
}

void InputDecoder::CsiEvent(char prefix, std::string_view params, std::string_view intermediates,
                            char final, std::vector<InputEvent>& out) {
  if (prefix == '<' && (final == 'M' || final == 'm')) {
    MouseReport(params, final, out);
    return;
  }
  if (prefix == '?') {
    const Params p = ParseParams(params);
    if (final == 'u') out.push_back(Simple(EventKind::KittyKeyboard));
    // DECRPM: 1 set, 2 reset; 0 unknown and 4 permanently reset.
    if (final == 'y' && intermediates == "$" && p.Get(0, 0, 0) == 2026) {
      const int state = p.Get(1, 0, 0);
      if (state == 1 || state == 2) out.push_back(Simple(EventKind::SyncUpdate));
    }
    return;
  }
  if (prefix != 0 || !intermediates.empty()) return;
  if (final == 'u') {
    KittyKey(params, out);
    return;
  }
  const Params p = ParseParams(params);
  if (p.Get(1, 1, 1) == kitty::kRelease) return;
  const std::uint8_t modifiers = ModifiersOf(p.Get(1, 0, 1));
  if (final == '~') {
    EmitSentKey(Sent::Tilde, p.Get(0, 0, 0), modifiers, out);
    return;
  }
  EmitSentKey(Sent::Final, final, modifiers, out);
}

namespace {

// The text that a kitty key typed, when the terminal gives it and neither
// Ctrl nor Alt is held (the layout's and the dead keys' doing); false when
// there is none.
bool EmitKittyText(const Params& p, std::uint8_t modifiers, std::vector<InputEvent>& out) {
  if (!p.Given[2][0] || (modifiers & (kModCtrl | kModAlt)) != 0) return false;
  for (int sub = 0; sub < Params::kSub && p.Given[2][sub]; ++sub) {
    EmitUnicode(static_cast<char32_t>(p.Values[2][sub]), modifiers, out);
  }
  return true;
}

// The capital of a letter of Latin-1 (é gives É), as Shift gives it where
// the terminal sends no shifted key.
char32_t ShiftedLetter(char32_t ch) {
  if (ch < 0x80) return UpCase(ch);
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 0x20;
  return ch;
}

// The character of a key of the keypad that types one, by its private
// code (0 for the others): what a terminal that gives no text means by
// it (foot, asked for no text).
char32_t KeypadCharacter(int code) {
  constexpr std::string_view kSigns = "0123456789./*-+";
  if (code >= kitty::kKeypadZero && code <= kitty::kKeypadAdd)
    return static_cast<unsigned char>(kSigns[static_cast<std::size_t>(code - kitty::kKeypadZero)]);
  if (code == kitty::kKeypadEqual) return '=';
  if (code == kitty::kKeypadSeparator) return ',';
  return 0;
}

// A capital of ASCII or Latin-1, or Œ Ÿ: what a key's code is only once
// Shift has been taken into account.
bool IsCapital(char32_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || ch == 0x152 ||
         ch == 0x178;
}

// The character of a kitty key without text: the key's own, its shifted
// one with Shift (the alternate key that the terminal reports, else the
// capital), or the Ctrl letter. A code that is a capital already is what
// a dead key made of the shifted key (kitty: a dead acute, then Shift+e,
// reports É with E as the shifted key).
void EmitKittyCharacter(const Params& p, int code, std::uint8_t modifiers,
                        std::vector<InputEvent>& out) {
  char32_t ch = static_cast<char32_t>(code);
  if ((modifiers & kModShift) != 0 && !IsCapital(ch))
    ch = p.Given[0][1] ? static_cast<char32_t>(p.Values[0][1]) : ShiftedLetter(ch);
  if ((modifiers & kModCtrl) != 0 && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) {
    EmitCtrlLetter(static_cast<int>(UpCase(ch) - 'A'), modifiers, out);
    return;
  }
  EmitUnicode(ch, modifiers, out);
}

}  // namespace

// "CSI code[:shifted[:base]] ; modifiers[:event] ; text u" of the kitty
// keyboard protocol, which reports the modifier keys themselves too.
void InputDecoder::KittyKey(std::string_view params, std::vector<InputEvent>& out) {
  const Params p = ParseParams(params);
  const int code = p.Get(0, 0, 0);
  const bool release = p.Get(1, 1, 1) == kitty::kRelease;
  const std::uint8_t modifiers = ModifiersOf(p.Get(1, 0, 1));
  if (KittyModifierKey(code, release, out)) return;
  if (release || EmitSentKey(Sent::KittyCode, code, modifiers, out)) return;
  // The text typed comes first: the keypad's digits and signs have private
  // codes, and a Shift on a dead key's level (bépo, Swiss French) code 0,
  // yet both type their text; without text, the keypad's code tells it.
  if (EmitKittyText(p, modifiers, out)) return;
  if (const char32_t sign = KeypadCharacter(code); sign != 0) {
    EmitUnicode(sign, modifiers, out);
    return;
  }
  if (code >= kitty::kFirstPrivate || code < 0x20) return;
  EmitKittyCharacter(p, code, modifiers, out);
}

// A modifier key pressed or let go: the shift state that it leaves. False
// when `code` is no modifier key.
bool InputDecoder::KittyModifierKey(int code, bool release, std::vector<InputEvent>& out) {
  for (std::size_t i = 0; i < kModifierKeys.size(); ++i) {
    if (kModifierKeys[i].Code != code) continue;
    const auto bit = static_cast<std::uint8_t>(1u << i);
    modifier_keys_ = release ? static_cast<std::uint8_t>(modifier_keys_ & ~bit)
                             : static_cast<std::uint8_t>(modifier_keys_ | bit);
    InputEvent event = Simple(EventKind::ShiftState);
    for (std::size_t k = 0; k < kModifierKeys.size(); ++k) {
      if ((modifier_keys_ & (1u << k)) != 0) event.ShiftFlags |= kModifierKeys[k].Flag;
    }
    out.push_back(event);
    return true;
  }
  return false;
}

// "CSI < b ; x ; y M" (press or motion) and "... m" (release), in cells.
void InputDecoder::MouseReport(std::string_view params, char final, std::vector<InputEvent>& out) {
  const Params p = ParseParams(params);
  const int b = p.Get(0, 0, 0);
  constexpr int kMotion = 32;
  constexpr int kWheel = 64;
  std::uint8_t button = 0;
  switch (b & 3) {
    case 0: button = kLeftButton; break;
    case 2: button = kRightButton; break;
    default: break;
  }
  if ((b & kWheel) == 0) {
    if ((b & kMotion) != 0) {
      if ((b & 3) == 3)
        mouse_buttons_ = 0;  // moved with no button held
      else
        mouse_buttons_ |= button;
    } else if (final == 'M') {
      mouse_buttons_ |= button;
    } else {
      mouse_buttons_ &= static_cast<std::uint8_t>(~button);
    }
  }
  InputEvent event = Simple(EventKind::Mouse);
  event.Column = std::max(1, p.Get(1, 0, 1));
  event.Row = std::max(1, p.Get(2, 0, 1));
  event.Buttons = mouse_buttons_;
  out.push_back(event);
}

}  // namespace platform::terminal
