// Controls, and the buttons of every screen: a caption with one highlighted
// letter, drawn in relief with a shadow, pressed by a click or by its letter.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/CountedString.h"
#include "ui/Colour.h"
#include "ui/Rect.h"
#include "ui/Toolkit.h"

namespace ui {

// A polled screen object: 0 when it did not react, else what it reports.
class Control {
 public:
  virtual ~Control() = default;
  virtual std::uint8_t Poll() { return 0; }
};

class Button : public Control {
 public:
  std::uint8_t Poll() override;
  virtual void Draw() = 0;

  platform::String Caption;
  std::uint8_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::uint8_t Pressed = 0;
  colour::Colour ShadowColour = colour::kBlack;
  std::uint16_t HotKey = 0;
  std::uint8_t HotPos = 0;

 protected:
  // Takes the hot key out of the caption text: the letter after the first "&".
  void SetCaption(std::string_view caption_text);
  // Reads the shadow's colour off the screen under the top-left corner, then
  // draws the button for the first time.
  void Show(Toolkit& tk);
  Toolkit& Tk() const { return *tk_; }
  platform::String HotKeyText() const;

 private:
  bool PointerInside() const;
  Toolkit* tk_ = nullptr;
};

// A rectangle of any height, caption centred, full shadow.
class BoxButton final : public Button {
 public:
  void Init(Toolkit& tk, Rect cells, std::string_view caption_text);
  void Draw() override;
};

// One row: a space, the caption and a space.
class LineButton final : public Button {
 public:
  void Init(Toolkit& tk, int x, int y, std::string_view caption_text);
  void Draw() override;
};

}  // namespace ui
