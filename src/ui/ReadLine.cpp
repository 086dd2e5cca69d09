/*
 * Reads one line key by key into a LineStore, echoing each character as it is stored. Plain
 * entries share the toolkit's store, so the characters and the limit that one leaves can be
 * brought back by the next, while a masked entry gets a store that ends with the call. Typing,
 * erasing and recalling move one position along the cells, and Enter closes the text with two stop
 * marks before it is returned.
 */
#include "ui/ReadLine.h"

#include "platform/machine/Keys.h"

namespace ui {

namespace {

// The control keys of the entry's own editing.
constexpr std::uint8_t kCtrlA = 1;
constexpr std::uint8_t kCtrlD = 4;
constexpr std::uint8_t kCtrlF = 6;
constexpr std::uint8_t kCtrlS = 19;
// What an entry leaves after its text: a line end, as stop marks.
constexpr char kStopMarks[] = {13, 10};

class Entry {
 public:
  Entry(Toolkit& tk, LineStore& store, bool masked) : tk_(tk), store_(store), masked_(masked) {}

  platform::String Read(std::string_view typed) {
    for (const char ch : typed) {
      if (static_cast<unsigned char>(ch) >= 32) Type(ch);  // as the keys would type it
    }
    for (;;) {
      const std::uint8_t code = tk_.Machine.ReadKey();
      if (code == 0) {
        tk_.Machine.ReadKey();  // the scan code of an extended key, ignored
      } else if (code >= 32) {
        Type(static_cast<char>(code));
      } else if (code == platform::code::kBackspace || code == kCtrlS) {
        EraseOne();
      } else if (code == platform::code::kEsc || code == kCtrlA) {
        while (EraseOne()) {
        }
      } else if (code == kCtrlD) {
        RecallOne();
      } else if (code == kCtrlF) {
        while (RecallOne()) {
        }
      } else if (code == platform::code::kEnter) {
        break;
      }
    }
    tk_.Machine.Write("\r\n");
    // The position is at most 126, so the marks fall at the furthest in Cells[126] and Cells[127],
    // the last two. After "abc" they stand in Cells[3] and Cells[4] and the limit is 5.
    store_.Cells[pos_] = kStopMarks[0];
    store_.Cells[pos_ + 1] = kStopMarks[1];
    store_.RecallLimit = static_cast<std::uint8_t>(pos_ + 2);
    return platform::String(std::string_view(store_.Cells.data(), pos_));
  }

 private:
  void Echo(char ch) { tk_.Machine.Write(std::string_view(masked_ ? "*" : &ch, 1)); }

  void Type(char ch) {
    // Further characters are dropped without an echo, which keeps two cells free for the stop
    // marks.
    if (pos_ == kLineEntryMax) return;
    store_.Cells[pos_++] = ch;
    Echo(ch);
    // Raising the limit while typing lets characters erased in this same entry be recalled before
    // Enter.
    if (pos_ > store_.RecallLimit) store_.RecallLimit = static_cast<std::uint8_t>(pos_);
  }

  // The cell keeps its character, for recall.
  bool EraseOne() {
    if (pos_ == 0) return false;
    tk_.Machine.Write("\b \b");
    --pos_;
    return true;
  }

  // Takes up the character still in the cell at the position. With "abc" in the store, typing "x"
  // and then recalling all gives "xbc".
  bool RecallOne() {
    if (pos_ >= store_.RecallLimit || static_cast<unsigned char>(store_.Cells[pos_]) < 32) {
      return false;
    }
    Echo(store_.Cells[pos_++]);
    return true;
  }

  Toolkit& tk_;
  LineStore& store_;
  bool masked_;
  std::size_t pos_ = 0;
};

}  // namespace

platform::String ReadLine(Toolkit& tk, bool masked, std::string_view typed) {
  if (!masked) return Entry(tk, tk.LineStore, false).Read(typed);
  LineStore own;
  return Entry(tk, own, true).Read(typed);
}

}  // namespace ui
