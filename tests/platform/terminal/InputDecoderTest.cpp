/*
 * Feeds byte strings to an InputDecoder and compares the events it gives with the ones expected. A
 * table covers single sequences, and each row runs on its own decoder through one helper, which
 * feeds the bytes at time 0 and then lets the timeout pass. The tests after it call Feed and
 * Expire themselves, because they check what is held between reads and when it is let go. Time in
 * milliseconds is an argument of both calls, so no test has to sleep. One test also loads the
 * module that reads terminal descriptions and checks what it returns.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/machine/Keys.h"
#include "platform/terminal/InputDecoder.h"
#include "platform/terminal/TerminalKeys.h"
#include "support/Printers.h"

namespace platform::terminal {
namespace {

// Kind keeps the default of InputEvent, so a comparison holds when the decoder's key events carry
// that same kind. A key without a character has ch 0, as the arrows do; a character that is typed
// by no single key has scan 0, as é does with {82h, 0}.
InputEvent KeyOf(std::uint8_t ch, std::uint8_t scan, std::uint8_t modifiers = 0) {
  InputEvent event;
  event.Key = Key{ch, scan};
  event.Modifiers = modifiers;
  return event;
}

// Leaves every field but the kind at its default; MouseAt and Shift start from it and fill in what
// their kind carries.
InputEvent Only(EventKind kind) {
  InputEvent event;
  event.Kind = kind;
  return event;
}

// Column and row count from 1, as in the report itself: ESC [<0;10;5M is column 10, row 5. buttons
// is the set held after the event, not the button that changed, so a release gives 0. In the
// report's first number 32 is added for motion: 32 is a drag with the left button, 35 a motion
// with none.
InputEvent MouseAt(int column, int row, std::uint8_t buttons) {
  InputEvent event = Only(EventKind::Mouse);
  event.Column = column;
  event.Row = row;
  event.Buttons = buttons;
  return event;
}

// flags is the whole set held after the change, not the key that changed. Ctrl down, Alt down,
// Ctrl up, Alt up thus gives Ctrl, Ctrl and Alt, Alt, 0, as in the table's row of modifier keys.
InputEvent Shift(std::uint8_t flags) {
  InputEvent event = Only(EventKind::ShiftState);
  event.ShiftFlags = flags;
  return event;
}

// The Expire at 1000 brings out what the decoder still holds, such as a lone ESC, which Feed by
// itself does not report. It relies on the timeout being shorter than a second. The decoder comes
// from the caller, so that a test can give it terminal keys first.
std::vector<InputEvent> Decode(InputDecoder& decoder, std::string_view bytes) {
  std::vector<InputEvent> events;
  decoder.Feed(bytes, 0, events);
  decoder.Expire(1000, events);
  return events;
}

// An empty Expected means the bytes must be swallowed without any event. Bytes is a view made from
// a literal, so it ends at the first zero byte; a row that needs a 00h must give its length.
struct Case {
  const char* Name;
  std::string_view Bytes;
  std::vector<InputEvent> Expected;
};

// Modifier bits of a key event; the flags of a ShiftState event are kCtrlHeld and kAltHeld
// instead. The sequences send modifiers as 1 plus a sum of Shift 1, Alt 2, Ctrl 4 and NumLock 128:
// 5 is Ctrl, 7 is Ctrl and Alt, 130 is Shift with NumLock, and 129 is NumLock alone, which sets no
// modifier in the event.
constexpr std::uint8_t kCtrl = kModCtrl;
constexpr std::uint8_t kAlt = kModAlt;

// What real terminals send (xterm and its kin, the Linux console, kitty).
const Case kCases[] = {
    {"letter", "a", {KeyOf('a', 0x1E)}},
    {"capital", "Q", {KeyOf('Q', 0x10)}},
    {"punctuation", "?", {KeyOf('?', 0x35)}},
    {"enter", "\r", {KeyOf(13, scan::kEnter)}},
    {"backspace", "\x7f", {KeyOf(8, scan::kBackspace)}},
    {"tab", "\t", {KeyOf(9, scan::kTab)}},
    {"ctrl letter", "\x01", {KeyOf(1, 0x1E, kCtrl)}},
    {"ctrl c is break", "\x03", {Only(EventKind::Break)}},
    {"ctrl z suspends", "\x1a", {Only(EventKind::Suspend)}},
    {"utf-8 accent", "\xc3\xa9", {KeyOf(0x82, 0)}},
    {"utf-8 guillemet", "\xc2\xab", {KeyOf(0xAE, 0)}},
    // What code page 437 lacks types what the table of equivalences puts for it.
    {"typographic apostrophe", "\xe2\x80\x99", {KeyOf('\'', 0x28)}},
    {"no-break space", "\xc2\xa0", {KeyOf(' ', 0x39)}},
    {"oe ligature, two keys", "\xc5\x93", {KeyOf('o', 0x18), KeyOf('e', 0x12)}},
    {"capital a grave", "\xc3\x80", {KeyOf('A', 0x1E)}},
    {"character missing from code page 437 and the table", "\xe2\x82\xac", {KeyOf('?', 0x35)}},
    {"malformed byte dropped",
     "\xff"
     "a",
     {KeyOf('a', 0x1E)}},
    {"lone esc", "\x1b", {KeyOf(27, scan::kEsc)}},
    {"esc esc then arrow", "\x1b\x1b[A", {KeyOf(27, scan::kEsc), KeyOf(0, scan::kUp)}},
    {"xterm up", "\x1b[A", {KeyOf(0, scan::kUp)}},
    {"xterm application up", "\x1bOA", {KeyOf(0, scan::kUp)}},
    {"xterm ctrl right", "\x1b[1;5C", {KeyOf(0, 0x74, kCtrl)}},
    {"xterm alt down", "\x1b[1;3B", {KeyOf(0, 0xA0, kAlt)}},
    {"xterm home", "\x1b[H", {KeyOf(0, scan::kHome)}},
    {"xterm end", "\x1b[F", {KeyOf(0, scan::kEnd)}},
    {"insert", "\x1b[2~", {KeyOf(0, scan::kIns)}},
    {"delete", "\x1b[3~", {KeyOf(0, scan::kDel)}},
    {"page up", "\x1b[5~", {KeyOf(0, scan::kPgUp)}},
    {"ctrl page down", "\x1b[6;5~", {KeyOf(0, 0x76, kCtrl)}},
    {"xterm f1", "\x1bOP", {KeyOf(0, scan::kF1)}},
    {"xterm f5", "\x1b[15~", {KeyOf(0, 0x3F)}},
    {"xterm f10", "\x1b[21~", {KeyOf(0, 0x44)}},
    {"xterm f12", "\x1b[24~", {KeyOf(0, scan::kF12)}},
    {"xterm shift f1", "\x1b[1;2P", {KeyOf(0, scan::kShiftF1, kModShift)}},
    {"xterm alt f4", "\x1b[1;3S", {KeyOf(0, scan::kAltF1 + 3, kAlt)}},
    {"shift tab", "\x1b[Z", {KeyOf(0, scan::kTab, kModShift)}},
    {"alt letter",
     "\x1b"
     "f",
     {KeyOf(0, 0x21, kAlt)}},
    {"alt digit",
     "\x1b"
     "2",
     {KeyOf(0, scan::kAlt1 + 1, kAlt)}},
    {"ctrl alt letter gives its alt code", "\x1b\x01", {KeyOf(0, 0x1E, kCtrl | kAlt)}},
    {"ctrl alt c is no break", "\x1b\x03", {KeyOf(0, 0x2E, kCtrl | kAlt)}},
    {"ctrl alt arrow gives its alt code", "\x1b[1;7A", {KeyOf(0, 0x98, kCtrl | kAlt)}},
    {"ctrl alt delete gives its alt code", "\x1b[3;7~", {KeyOf(0, 0xA3, kCtrl | kAlt)}},
    {"ctrl alt f2 gives its alt code", "\x1b[1;7Q", {KeyOf(0, scan::kAltF1 + 1, kCtrl | kAlt)}},
    {"shift arrow is the arrow", "\x1b[1;2A", {KeyOf(0, scan::kUp, kModShift)}},
    {"alt punctuation has no code", "\x1b-", {KeyOf(0, 0, kAlt)}},
    {"kitty ctrl alt letter", "\x1b[97;7u", {KeyOf(0, 0x1E, kCtrl | kAlt)}},
    {"kitty ctrl alt digit", "\x1b[49;7u", {KeyOf(0, scan::kAlt1, kCtrl | kAlt)}},
    {"linux f1", "\x1b[[A", {KeyOf(0, scan::kF1)}},
    {"linux f5", "\x1b[[E", {KeyOf(0, 0x3F)}},
    {"linux home", "\x1b[1~", {KeyOf(0, scan::kHome)}},
    {"linux end", "\x1b[4~", {KeyOf(0, scan::kEnd)}},
    {"kitty letter with text", "\x1b[97;;97u", {KeyOf('a', 0x1E)}},
    {"kitty dead key text", "\x1b[101;;234u", {KeyOf(0x88, 0)}},
    {"kitty oe ligature text", "\x1b[111;;339u", {KeyOf('o', 0x18), KeyOf('e', 0x12)}},
    {"kitty shifted letter", "\x1b[97:65;2;65u", {KeyOf('A', 0x1E, kModShift)}},
    {"kitty ctrl letter", "\x1b[97;5u", {KeyOf(1, 0x1E, kCtrl)}},
    // kitty and foot: the keypad's digits with NumLock (private codes), Shift
    // on a key beyond ASCII, Shift on a dead key's level (code 0).
    {"kitty keypad digit with its text", "\x1b[57400;129;49u", {KeyOf('1', 0x02)}},
    {"kitty keypad plus with its text", "\x1b[57413;129;43u", {KeyOf('+', 0x0D)}},
    {"foot keypad digit without text", "\x1b[57400;129u", {KeyOf('1', 0x02)}},
    {"foot keypad minus without text", "\x1b[57412;129u", {KeyOf('-', 0x0C)}},
    {"kitty shifted accent by its alternate key", "\x1b[233:201;2u", {KeyOf(0x90, 0, kModShift)}},
    {"kitty shifted accent without one", "\x1b[233;2u", {KeyOf(0x90, 0, kModShift)}},
    {"kitty shifted accent with its text", "\x1b[224:192;2;192u", {KeyOf('A', 0x1E, kModShift)}},
    {"kitty code 0 with its text", "\x1b[0;2;33u", {KeyOf('!', 0x02, kModShift)}},
    {"kitty dead key then shifted letter", "\x1b[201:69:101;130u", {KeyOf(0x90, 0, kModShift)}},
    {"urxvt ctrl right", "\x1bOc", {KeyOf(0, 0x74, kCtrl)}},
    {"urxvt ctrl up", "\x1bOa", {KeyOf(0, 0x8D, kCtrl)}},
    {"kitty ctrl c is break", "\x1b[99;5u", {Only(EventKind::Break)}},
    {"kitty esc", "\x1b[27u", {KeyOf(27, scan::kEsc)}},
    {"kitty enter", "\x1b[13u", {KeyOf(13, scan::kEnter)}},
    {"kitty release ignored", "\x1b[97;1:3u", {}},
    {"kitty arrow release ignored", "\x1b[1;1:3A", {}},
    {"kitty arrow repeat", "\x1b[1;1:2A", {KeyOf(0, scan::kUp)}},
    {"kitty modifier keys",
     "\x1b[57442;5u\x1b[57443;7u\x1b[57442;3:3u\x1b[57443;1:3u",
     {Shift(kCtrlHeld), Shift(kCtrlHeld | kAltHeld), Shift(kAltHeld), Shift(0)}},
    {"kitty shifts left and right",
     "\x1b[57441;2u\x1b[57447;2u",
     {Shift(kLeftShift), Shift(kLeftShift | kRightShift)}},
    {"kitty protocol answer", "\x1b[?0u", {Only(EventKind::KittyKeyboard)}},
    {"synchronized update known", "\x1b[?2026;2$y", {Only(EventKind::SyncUpdate)}},
    {"synchronized update unknown", "\x1b[?2026;0$y", {}},
    {"device attributes ignored", "\x1b[?62;22c", {}},
    {"sgr press and release",
     "\x1b[<0;10;5M\x1b[<0;10;5m",
     {MouseAt(10, 5, kLeftButton), MouseAt(10, 5, 0)}},
    {"sgr right button", "\x1b[<2;1;25M", {MouseAt(1, 25, kRightButton)}},
    {"sgr drag then motion without button",
     "\x1b[<0;3;3M\x1b[<32;4;3M\x1b[<35;5;3M",
     {MouseAt(3, 3, kLeftButton), MouseAt(4, 3, kLeftButton), MouseAt(5, 3, 0)}},
    {"sgr wheel leaves the buttons", "\x1b[<64;7;8M", {MouseAt(7, 8, 0)}},
    // Terminals' answers in control strings are dropped whole, whatever they hold.
    {"dcs answer", "\x1bP1$r0m\x1b\\a", {KeyOf('a', 0x1E)}},
    {"dcs holding an escape sequence", "\x1bP=1s\x1b\\\x1b[A", {KeyOf(0, scan::kUp)}},
    {"osc ended by bel", "\x1b]11;rgb:ffff/ffff/ffff\x07q", {KeyOf('q', 0x10)}},
    {"osc ended by the terminator", "\x1b]10;rgb:0/0/0\x1b\\", {}},
    {"apc of the graphics protocol", "\x1b_Gi=1;OK\x1b\\", {}},
    {"string cut short by another sequence", "\x1bPabc\x1b[A", {KeyOf(0, scan::kUp)}},
    {"string with text and controls", "\x1b]2;\x03\x1a\r\xc3\xa9\x07", {}},
    {"alt p alone", "\x1bP", {KeyOf(0, 0x19, kAlt)}},
    {"alt bracket alone", "\x1b]", {KeyOf(0, 0, kAlt)}},
    {"overlong sequence dropped",
     "\x1b[11111111111111111111111111111111111111111111111111111111111111111111111",
     {}},
};

// A new decoder for each row keeps state from passing to the next one: the row of the left and
// right shifts ends with both held, and that of the right button with the button down.
TEST(InputDecoderTest, DecodesWhatTerminalsSend) {
  for (const Case& c : kCases) {
    InputDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.Bytes), c.Expected) << c.Name;
  }
}

// Sequences that mean different keys in different terminals go by the
// terminal's own description first: st's Delete is what xterm's F1 looks
// like with no modifier; and the description of a real terminal reads.
TEST(InputDecoderTest, TheTerminalsOwnDescriptionComesFirst) {
  InputDecoder st;
  // These keys are added to the built-in ones and do not replace them: ESC [A, which is not in the
  // list, must still give the up arrow.
  st.SetTerminalKeys({{"\x1b[P", {0, scan::kDel}}, {"\x1b[4~", {0, scan::kEnd}}});
  EXPECT_EQ(
      Decode(st, "\x1b[P\x1b[4~\x1b[A"),
      (std::vector<InputEvent>{KeyOf(0, scan::kDel), KeyOf(0, scan::kEnd), KeyOf(0, scan::kUp)}));
  // The same bytes without a description give F1, which shows that the Delete above came from the
  // list.
  InputDecoder plain;
  EXPECT_EQ(Decode(plain, "\x1b[P"), (std::vector<InputEvent>{KeyOf(0, scan::kF1)}));

  // The module that reads the system's descriptions, as the program loads it.
  void* module = dlopen(PALIMEX_TERMINFO_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  using Read = void (*)(const char* term, std::vector<TerminalKey>* keys);
  // dlsym looks for the plain name, so the module must export it with C linkage. The compiler
  // cannot check the cast: Read must be kept equal to the function's real signature by hand.
  const auto read = reinterpret_cast<Read>(dlsym(module, "PalimexTerminalKeys"));
  ASSERT_NE(read, nullptr);
  std::vector<TerminalKey> xterm;
  read("xterm-256color", &xterm);
  // A system without this description is no failure. The skip leaves the test here, so the checks
  // below need a system that has it.
  if (xterm.empty()) GTEST_SKIP() << "no terminfo description of xterm-256color";
  // Found by its scan code, so the order of the list does not matter.
  const auto del = std::find_if(xterm.begin(), xterm.end(), [](const TerminalKey& key) {
    return key.Pressed.Scan == scan::kDel;
  });
  // An assertion that stops the test, since del is dereferenced next.
  ASSERT_NE(del, xterm.end());
  EXPECT_EQ(del->Sequence, "\x1b[3~");
  std::vector<TerminalKey> none;
  // An unknown terminal gives an empty list.
  read("no-such-terminal", &none);
  EXPECT_TRUE(none.empty());
}

// ESC may be the key or the start of a sequence, so it is held until the deadline decides.
TEST(InputDecoderTest, LoneEscWaitsForTheTimeout) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1b", 100, events);
  EXPECT_TRUE(events.empty());
  // The deadline is a point in time, not a duration: it is counted from the time given to Feed,
  // here 100.
  ASSERT_EQ(decoder.Deadline(), 100 + InputDecoder::kEscTimeoutMs);
  decoder.Expire(100 + InputDecoder::kEscTimeoutMs - 1, events);
  EXPECT_TRUE(events.empty());
  // The deadline itself already counts as expired; one millisecond earlier, above, it does not.
  decoder.Expire(100 + InputDecoder::kEscTimeoutMs, events);
  EXPECT_EQ(events, std::vector<InputEvent>{KeyOf(27, scan::kEsc)});
  EXPECT_FALSE(decoder.Deadline());
}

// The cuts fall after the ESC, inside the parameters, and between the two bytes of é. No Expire
// follows the last Feed: both keys must come out as soon as their last byte is there.
TEST(InputDecoderTest, SequenceCutByAReadIsJoined) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1b", 0, events);
  decoder.Feed("[1;", 3, events);
  // The timeout must be longer than these few milliseconds, or the half sequence would come out as
  // ESC and plain keys, as in the next test.
  decoder.Expire(10, events);
  decoder.Feed("5C\xc3", 12, events);
  decoder.Feed("\xa9", 14, events);
  EXPECT_EQ(events, (std::vector<InputEvent>{KeyOf(0, 0x74, kCtrl), KeyOf(0x82, 0)}));
}

// ESC [ is given back as two keys, whereas ESC P and ESC ] alone come out in the table as one key
// with Alt.
TEST(InputDecoderTest, UnfinishedSequenceAfterTheTimeoutIsEscAndItsBytes) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1b[", 0, events);
  decoder.Expire(InputDecoder::kEscTimeoutMs, events);
  EXPECT_EQ(events, (std::vector<InputEvent>{KeyOf(27, scan::kEsc), KeyOf('[', 0x1A)}));
}

// The last cut separates the ESC of the terminator from its backslash. That ESC must be held as
// part of the string, or the backslash would come out as a key. The b after it shows that normal
// decoding has resumed.
TEST(InputDecoderTest, ControlStringCutByReadsIsDroppedWhole) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  for (const std::string_view piece : {"\x1b", "]11;rgb:ff", "ff/ffff/ffff\x1b", "\\b"}) {
    decoder.Feed(piece, 0, events);
  }
  decoder.Expire(1000, events);
  EXPECT_EQ(events, std::vector<InputEvent>{KeyOf('b', 0x30)});
}

// A string whose end never comes was cut off: once the terminal has been
// silent for the timeout, keys count again.
TEST(InputDecoderTest, ControlStringLeftOpenEndsWithTheSilence) {
  InputDecoder decoder;
  std::vector<InputEvent> events;
  decoder.Feed("\x1bP1$r", 0, events);
  decoder.Feed("0m", 10, events);
  // Unlike an unfinished ESC [, the bytes of an open string are dropped here and not given back as
  // keys.
  decoder.Expire(1000, events);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(decoder.Deadline());
  decoder.Feed("x", 1000, events);
  EXPECT_EQ(events, std::vector<InputEvent>{KeyOf('x', 0x2D)});
}

// Whatever arrives, the decoder neither fails nor holds bytes for ever.
TEST(InputDecoderTest, SurvivesRandomBytes) {
  // A fixed seed, and % in place of a distribution, give the same bytes on each run and with each
  // standard library, so a failure can be repeated.
  std::mt19937 random(1234);
  // Pieces of real sequences, among them openings, parameters, final letters, string ends and the
  // halves of é, reach deeper into the decoder than evenly random bytes would.
  const std::string_view pieces[] = {"\x1b", "[",  "<",  "?",    ";",    ":",    "0",    "5",
                                     "9",    "u",  "~",  "M",    "m",    "A",    "O",    "P",
                                     "]",    "\\", "\a", "\xc3", "\xa9", "\x03", "\x1a", "a"};
  // One decoder serves all the rounds, so that whatever one chunk leaves unfinished meets the
  // next.
  InputDecoder decoder;
  std::vector<InputEvent> events;
  std::uint64_t now = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string chunk;
    // From 0 to 7 pieces, so an empty Feed occurs too.
    const int length = static_cast<int>(random() % 8);
    for (int k = 0; k < length; ++k) chunk += pieces[random() % std::size(pieces)];
    // Steps of 0 to 39 ms: the time may stand still but does not go back.
    now += random() % 40;
    decoder.Feed(chunk, now, events);
    decoder.Expire(now, events);
    events.clear();
  }
  // One more second of silence must release everything, whatever state the last chunk left; no
  // deadline then remains.
  decoder.Expire(now + 1000, events);
  EXPECT_FALSE(decoder.Deadline());
}

}  // namespace
}  // namespace platform::terminal
