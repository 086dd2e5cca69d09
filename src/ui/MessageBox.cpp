/*
 * Shows a text in a window sized to fit and waits for the user, or for a condition, to end it.
 * Both public boxes go the same way: the text is wrapped, the window is opened around it, a
 * private button group is polled until there is an answer, and the window is closed. The row for
 * the buttons comes out of the layout and is handed to the wait. Each waiting loop ticks the clock
 * itself, as nothing else would.
 */
#include "ui/MessageBox.h"

#include <algorithm>

#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "platform/machine/TimeOfDay.h"
#include "ui/Button.h"
#include "ui/ButtonGroup.h"
#include "ui/Clock.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ui {

using namespace platform::literals;

namespace {

constexpr char kCarriageReturn = 13;

// A line as it is drawn: its carriage return counts in its length only.
std::string_view Visible(const platform::String& line) {
  std::string_view text = line.View();
  if (!text.empty() && text.back() == kCarriageReturn) text.remove_suffix(1);
  return text;
}

void WaitForOk(Toolkit& tk, int button_row) {
  LineButton ok;
  ok.Init(tk, 36, button_row, "  &OK  ");
  ButtonGroup group;
  group.Init(tk);
  group.Add(ok, 1);
  ShowStatus(tk, " Cliquez sur <OK> ou pressez [Entrée] pour continuer."_cp);
  for (;;) {
    const std::uint16_t code = group.Poll();
    // 257 is 256 plus the index 1 of the OK button.
    if (code == 257 || tk.LastKey == platform::code::kEnter) break;
    TickClock(tk);
  }
  group.Free();
}

// 1 for Réessayer, 0 for Annuler.
std::uint8_t WaitForRetryOrCancel(Toolkit& tk, int button_row) {
  LineButton retry;
  LineButton cancel;
  retry.Init(tk, 20, button_row, " &Réessayer "_cp);
  cancel.Init(tk, 46, button_row, " &Annuler "_cp);
  ButtonGroup group;
  group.Init(tk);
  // The index is the answer itself: a press of this button gives 257, and 257 - 256 = 1.
  group.Add(retry, 1);
  group.Add(cancel, 0);
  ShowStatus(tk, " Cliquez sur <Réessayer> ou <Annuler>."_cp);
  std::uint16_t code = 0;
  // The answer is tested only after the box's own poll, so a key that ended
  // the previous screen is not taken for one.
  for (;;) {
    TickClock(tk);
    code = group.Poll();
    if (tk.LastKey == platform::code::kEnter) code = 256;
    if (tk.LastKey == platform::code::kEsc) code = 257;
    if (code == 256 || code == 257) break;
  }
  group.Free();
  return static_cast<std::uint8_t>(code - 256);
}

// Every tenth of a second, the wait box asks whether the wait is over.
constexpr std::int32_t kWaitBoxStepHundredths = 10;

bool WaitForTheEndOrCancel(Toolkit& tk, int button_row, const std::function<bool()>& finished) {
  LineButton cancel;
  cancel.Init(tk, 35, button_row, " &Annuler "_cp);
  ButtonGroup group;
  group.Init(tk);
  group.Add(cancel, 0);
  ShowStatus(tk, " Patientez, ou cliquez sur <Annuler> pour abandonner."_cp);
  // The first question comes one step after the box opens, not at once.
  std::int32_t asked_at = HundredthsSinceMidnight(tk);
  bool done = false;
  for (;;) {
    TickClock(tk);
    const std::uint16_t code = group.Poll();
    // Giving up leaves `done` false without asking again, so a wait that ended since the last
    // question still counts as given up.
    if (code == 256 || tk.LastKey == platform::code::kEsc) break;
    const std::int32_t now = HundredthsSinceMidnight(tk);
    if (platform::HundredthsBetween(asked_at, now) >= kWaitBoxStepHundredths) {
      asked_at = now;
      done = finished();
      if (done) break;
    }
  }
  group.Free();
  return done;
}

// Opens the box's window with the text in it; answers the buttons' row.
int OpenMessageWindow(Toolkit& tk, Window& window, std::string_view title, std::string_view text) {
  const std::vector<platform::String> lines = WrapMessage(text);
  const int n = static_cast<int>(lines.size());
  int w = 0;
  // The trailing space or carriage return counts too, so the box can be a cell wider than its
  // visible text.
  for (const platform::String& line : lines) w = std::max(w, static_cast<int>(line.Length()));

  // The halves are whole numbers. With 3 lines of at most 40 cells the window runs from column 17,
  // row 9 to column 60, row 17; the text starts at column 19 on rows 11 to 13 and the buttons are
  // on row 15. The three formulas hang together and must be changed as one.
  window.Open(tk, Rect{37 - w / 2, 10 - n / 2, w / 2 + 40, 15 - n / 2 + n}, title);
  SetColours(tk, colour::kBlack, colour::kLightGrey);
  HidePointer(tk);
  for (int k = 1; k <= n; ++k) WriteAt(tk, 39 - w / 2, 11 - n / 2 + k, Visible(lines[k - 1]));
  ShowPointer(tk);
  return 13 - n / 2 + n;
}

}  // namespace

std::vector<platform::String> WrapMessage(std::string_view text) {
  // Starting with one empty line makes back() valid from the first word on; an empty text gives
  // that single line.
  std::vector<platform::String> lines(1);
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(" \r");
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    // The space after a word counts: a line of 57 and "mot " make 61, so the word moves to the
    // next line.
    if (lines.back().Length() + word.size() > kMessageWrapWidth) {
      lines.emplace_back(word);
    } else {
      lines.back() += word;
    }
    // A carriage return at the very end of the text therefore adds an empty last line.
    if (word.back() == kCarriageReturn) lines.emplace_back();
  }
  if (lines.size() > kMessageMaxLines) lines.resize(kMessageMaxLines);
  for (platform::String& line : lines) {
    if (line.Length() > kMessageMaxWidth)
      line = platform::String(line.View().substr(0, kMessageMaxWidth));
  }
  return lines;
}

std::uint8_t MessageBox(Toolkit& tk, std::string_view title, std::string_view text,
                        std::uint8_t kind) {
  Window window;
  const int button_row = OpenMessageWindow(tk, window, title, text);
  // Stays 0 for the OK box, which a `kind` other than kMessageRetry also gets.
  std::uint8_t answer = 0;
  if (kind == kMessageRetry) {
    answer = WaitForRetryOrCancel(tk, button_row);
  } else {
    WaitForOk(tk, button_row);
  }
  window.Close();
  return answer;
}

bool WaitBox(Toolkit& tk, std::string_view title, std::string_view text,
             const std::function<bool()>& finished) {
  Window window;
  const int button_row = OpenMessageWindow(tk, window, title, text);
  const bool done = WaitForTheEndOrCancel(tk, button_row, finished);
  window.Close();
  return done;
}

}  // namespace ui
