/*
 * Turns a caption and a place on the screen into a button that answers clicks and its letter. Init
 * of either kind sets the caption and the cells, then calls Show, which stores the Toolkit,
 * samples the background and draws; Poll and Draw use that stored pointer, so Init must come
 * first. Poll follows the mouse itself but takes the key from LastKey, which ButtonGroup::Poll
 * fills beforehand.
 */
#include "ui/Button.h"

#include "platform/machine/Cp437.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace ui {

using namespace platform::literals;

namespace {
constexpr char kFullBlock = "█"_cp.Bytes[0];
constexpr char kLowerHalf = "▄"_cp.Bytes[0];
constexpr char kUpperHalf = "▀"_cp.Bytes[0];
}  // namespace

// "  &OK  " gives the caption "  OK  ", HotKey 'O' and HotPos 3, a position counted from 1. Only
// the first "&" is taken out; later ones stay in the caption.
void Button::SetCaption(std::string_view caption_text) {
  const auto amp = caption_text.find('&');
  if (amp != std::string_view::npos && amp + 1 < caption_text.size()) {
    Caption = platform::String(caption_text.substr(0, amp)) + caption_text.substr(amp + 1);
    HotKey = static_cast<std::uint8_t>(caption_text[amp + 1]);
    HotPos = static_cast<std::uint8_t>(amp + 1);
  } else {
    // A trailing "&" has no letter to mark: it is shown as it stands.
    Caption = caption_text;
    HotKey = 0;
    HotPos = 0;
  }
}

void Button::Show(Toolkit& tk) {
  tk_ = &tk;
  Pressed = 0;
  // Must precede Draw: once the face covers this cell, its own cyan or magenta would be read as
  // the background.
  ShadowColour = BackgroundAt(tk, X1, Y1);
  Draw();
}

platform::String Button::HotKeyText() const {
  return Replicate(1, static_cast<char>(HotKey));
}

bool Button::PointerInside() const {
  return tk_->MouseState.Inside(X1, Y1, X2, Y2);
}

std::uint8_t Button::Poll() {
  MouseState& mouse = tk_->MouseState;
  mouse.Update(tk_->Machine);
  std::uint8_t result = 0;
  if (PointerInside() && mouse.Buttons == platform::kLeftButton) {
    // The hold takes the whole program until the left button is let go.
    std::uint8_t drawn_state = 0;
    while (mouse.Buttons == platform::kLeftButton) {
      mouse.Update(tk_->Machine);
      Pressed = PointerInside() ? 1 : 0;
      if (Pressed != drawn_state) {
        Draw();
        drawn_state = Pressed;
      }
    }
    Pressed = 0;
    Draw();
    // The last pass of the loop reads the position at the release, so letting go outside the
    // button gives 0 and cancels the click.
    result = drawn_state;
  }
  const std::uint16_t key = tk_->LastKey;
  // Without the limit, the up arrow, 256 + 72 = 328, would be cut to 72 and taken for an H. The
  // test of HotKey keeps a button without a letter from matching the 0 that stands for no key.
  if (HotKey != 0 && key < 256 &&
      platform::UpCase(static_cast<std::uint8_t>(HotKey)) ==
          platform::UpCase(static_cast<std::uint8_t>(key))) {
    result = 1;
  }
  return result;
}

void BoxButton::Init(Toolkit& tk, Rect cells, std::string_view caption_text) {
  SetCaption(caption_text);
  X1 = static_cast<std::uint8_t>(cells.Left);
  Y1 = static_cast<std::uint8_t>(cells.Top);
  X2 = static_cast<std::uint8_t>(cells.Right);
  Y2 = static_cast<std::uint8_t>(cells.Bottom);
  Show(tk);
}

void BoxButton::Draw() {
  Toolkit& tk = Tk();
  const int shift = Pressed ? 1 : 0;
  const int left = X1 + shift, top = Y1 + shift, right = X2 + shift, bottom = Y2 + shift;
  const int length = static_cast<int>(Caption.Length());
  HidePointer(tk);
  // The pressed face moves one cell right and down, over its shadow, so the old left column and
  // top row are what is left to wipe.
  if (Pressed) {
    SetColours(tk, colour::kBlack, ShadowColour);
    for (int row = Y1 + 1; row <= Y2 + 1; ++row) WriteAt(tk, X1, row, " ");
    WriteAt(tk, X1, Y1, Replicate(static_cast<std::uint8_t>(X2 - X1 + 2), ' '));
  }
  SetColours(tk, colour::kBlack, colour::kCyan);
  const auto face_row = Replicate(static_cast<std::uint8_t>(right - left + 1), ' ');
  for (int row = top; row <= bottom; ++row) WriteAt(tk, left, row, face_row);
  const int caption_row = (top + bottom) / 2;
  // Columns 10 to 20 with a caption of 4: (30 - 4) / 2 + 1 = 14, leaving four cells before it and
  // three after.
  const int caption_column = (left + right - length) / 2 + 1;
  WriteAt(tk, caption_column, caption_row, Caption);
  if (HotKey != 0) {
    SetColours(tk, colour::kWhite, colour::kCyan);
    WriteAt(tk, (left + right - length) / 2 + HotPos, caption_row, HotKeyText());
  }
  if (!Pressed) {
    SetColours(tk, colour::kBlack, ShadowColour);
    for (int row = Y1 + 1; row <= Y2; ++row) WriteAt(tk, X2 + 1, row, Replicate(1, kFullBlock));
    WriteAt(tk, X2 + 1, Y1, Replicate(1, kLowerHalf));
    WriteAt(tk, X1 + 1, Y2 + 1, Replicate(static_cast<std::uint8_t>(X2 - X1 + 1), kUpperHalf));
  }
  ShowPointer(tk);
}

void LineButton::Init(Toolkit& tk, int x, int y, std::string_view caption_text) {
  SetCaption(caption_text);
  X1 = static_cast<std::uint8_t>(x);
  Y1 = Y2 = static_cast<std::uint8_t>(y);
  // Counts the caption without its "&", plus a space at both ends: 6 characters at x = 36 end at
  // column 43.
  X2 = static_cast<std::uint8_t>(x + static_cast<int>(Caption.Length()) + 1);
  Show(tk);
}

void LineButton::Draw() {
  Toolkit& tk = Tk();
  const int left = X1 + (Pressed ? 1 : 0);
  HidePointer(tk);
  // The face slides right but not down, so one cell is uncovered, and the row below loses its
  // shadow.
  if (Pressed) {
    SetColours(tk, colour::kBlack, ShadowColour);
    WriteAt(tk, X1, Y1, " ");
    WriteAt(tk, X1 + 1, Y1 + 1, Replicate(static_cast<std::uint8_t>(X2 - X1 + 1), ' '));
  }
  SetColours(tk, colour::kYellow, colour::kMagenta);
  WriteAt(tk, left, Y1, platform::String(" ") + Caption + " ");
  if (HotKey != 0) {
    const bool cga = tk.AdapterClass == AdapterClass::CGA;
    SetColours(tk, cga ? colour::kBlinkingWhite : colour::kLightBlue, colour::kMagenta);
    WriteAt(tk, left + HotPos, Y1, HotKeyText());
  }
  if (!Pressed) {
    SetColours(tk, colour::kBlack, ShadowColour);
    WriteAt(tk, X2 + 1, Y1, Replicate(1, kLowerHalf));
    WriteAt(tk, X1 + 1, Y1 + 1, Replicate(static_cast<std::uint8_t>(X2 - X1 + 1), kUpperHalf));
  }
  ShowPointer(tk);
}

}  // namespace ui
