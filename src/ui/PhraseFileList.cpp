#include "ui/PhraseFileList.h"

#include <algorithm>
#include <optional>

#include "platform/host/TextFile.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "ui/ButtonGroup.h"
#include "ui/Screen.h"
#include "ui/Strings.h"

namespace ui {

using namespace platform::literals;

namespace {

// About five entries a second while a button is held at an edge of the list.
constexpr std::uint32_t kHeldScrollPauseMs = 200;

// The title of the file's title line; none when the file cannot be read or
// its first line is no title.
std::optional<platform::String> TitleLine(const std::filesystem::path& file_path) {
  platform::TextFile file;
  platform::String line;
  if (!file.OpenPath(file_path) || !file.ReadLine(line)) return std::nullopt;
  file.Close();
  if (!line.View().starts_with('@')) return std::nullopt;
  return PhraseFileTitle(line.View());
}

// The last part of the file's full path name without its dot and extension:
// the long name where the system keeps long names.
platform::String DisplayName(const platform::DirectoryEntry& match, bool long_names) {
  const platform::String shown = platform::NameAsShown(match, long_names);
  std::string_view name = shown.View();
  name.remove_suffix(std::min<std::size_t>(4, name.size()));
  return Trim(name);
}

}  // namespace

void PhraseFileList::Init(Toolkit& tk, Rect cells, std::string_view title,
                          const platform::ShortName& current, bool long_names) {
  tk_ = &tk;
  X1 = static_cast<std::uint8_t>(cells.Left);
  Y1 = static_cast<std::uint8_t>(cells.Top + 1);
  X2 = static_cast<std::uint8_t>(cells.Right);
  Y2 = static_cast<std::uint8_t>(cells.Bottom);
  Top = 1;
  Selected = 1;
  current_ = current;
  HidePointer(tk);
  SetColours(tk, colour::kWhite, colour::kLightGrey);
  WriteAt(tk, cells.Left, cells.Top, title);
  SetColours(tk, colour::kYellow, colour::kLightGrey);
  WriteAt(tk, cells.Right - 1, cells.Top, "↑↓"_cp);
  ShowPointer(tk);
  ListFiles(current, long_names);
  Draw();
}

void PhraseFileList::ListFiles(const platform::ShortName& current, bool long_names) {
  Entries.clear();
  platform::DirectorySearch search;
  for (bool found = search.FindFirst(tk_->WorkingDirectory, "*.PLX");
       found && Entries.size() < kMaxEntries; found = search.FindNext()) {
    // Each file is read and named from the one listing of the folder.
    const platform::DirectoryEntry& match = search.Match();
    PhraseFileEntry entry;
    entry.FileName = Trim(match.Name);
    if (entry.FileName == current) Selected = static_cast<std::uint8_t>(Entries.size() + 1);
    std::optional<platform::String> title = TitleLine(match.HostPath);
    entry.Title = title ? *title : DisplayName(match, long_names);
    Entries.push_back(entry);
  }
  Count = static_cast<std::uint8_t>(Entries.size());
}

void PhraseFileList::Draw() {
  Toolkit& tk = *tk_;
  const bool cga = tk.AdapterClass == AdapterClass::CGA;
  const auto blank_row = Replicate(static_cast<std::uint8_t>(Width()), ' ');
  HidePointer(tk);
  int row = Y1;
  for (int number = Top; number <= Count && number < Top + Rows(); ++number, ++row) {
    const bool selected = number == Selected;
    SetColours(tk, selected && cga ? colour::kWhite : colour::kBlack,
               selected ? colour::kMagenta : colour::kCyan);
    // A title longer than the row is cut at the row's end.
    const std::string_view title = Entries[number - 1].Title.View().substr(0, Width());
    WriteAt(tk, X1, row, platform::String(title) + blank_row.View().substr(title.size()));
  }
  SetColours(tk, colour::kBlack, colour::kCyan);
  for (; row <= Y2; ++row) WriteAt(tk, X1, row, blank_row);
  ShowPointer(tk);
}

std::uint8_t PhraseFileList::Poll() {
  Toolkit& tk = *tk_;
  const std::uint8_t was_selected = Selected;
  const std::uint8_t was_top = Top;
  int selected = Selected;
  if (tk.LastKey == ExtendedKeyCode(platform::scan::kUp)) --selected;
  if (tk.LastKey == ExtendedKeyCode(platform::scan::kDown)) ++selected;
  MouseState& mouse = tk.MouseState;
  mouse.Update(tk.Machine);
  // Nothing to choose: the setting keeps the file it names.
  if (Count == 0) return 0;
  const bool left = mouse.Buttons == platform::kLeftButton;
  if (left && mouse.Inside(X1, Y1, X2, Y2)) {
    selected = mouse.Y + Top - Y1;
  }
  if (selected == 0) selected = 1;
  // A click on an empty row below the last entry keeps the selection.
  if (selected > Count && left) selected = was_selected;
  if (selected > Count) selected = Count;
  // The view follows the selection one row per poll.
  int top = Top;
  if (selected - top >= Rows()) ++top;
  if (selected < top) --top;
  Selected = static_cast<std::uint8_t>(selected);
  Top = static_cast<std::uint8_t>(top);
  ScrollByHeldButton();
  if (Selected == was_selected && Top == was_top) return 0;
  Draw();
  return 1;
}

void PhraseFileList::ScrollByHeldButton() {
  const MouseState& mouse = tk_->MouseState;
  if (mouse.Buttons != platform::kLeftButton || mouse.X < X1 || mouse.X > X2) return;
  const int bottom = Top + Rows() - 1;
  if (mouse.Y == Y1 - 1 && Top != 1 && Selected == Top) {
    --Top;
    Selected = Top;
  } else if (mouse.Y == Y2 + 1 && bottom < Count && Selected == bottom) {
    ++Top;
    Selected = static_cast<std::uint8_t>(Top + Rows() - 1);
  } else {
    return;
  }
  tk_->Machine.Delay(kHeldScrollPauseMs);
}

platform::ShortName PhraseFileList::SelectedFile() const {
  return Count == 0 ? current_ : Entries[Selected - 1].FileName;
}

}  // namespace ui
