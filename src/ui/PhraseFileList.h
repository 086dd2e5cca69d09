// The scrolling list of the phrase files of the working directory, each shown
// by the title of its title line or else by its name, from which the teacher
// picks the file of the trainings. It follows the arrow keys and the mouse,
// scrolls one row per poll, and keeps the files' short names, which open them
// on every system.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/DosNames.h"
#include "platform/machine/CountedString.h"
#include "ui/Button.h"
#include "ui/Rect.h"
#include "ui/Toolkit.h"

namespace ui {

struct PhraseFileEntry {
  platform::ShortName FileName;  // as the directory search gives it
  platform::String Title;        // what the list shows
};

class PhraseFileList final : public Control {
 public:
  // Byte-sized counts, as the list has always had: the first 255 files found.
  static constexpr std::size_t kMaxEntries = 255;

  // Draws `title` on the top row of `cells`, lists the "*.PLX" files on the
  // rows below it, and selects `current` when it is one of them.
  // With `long_names` the files without a title line are shown by their long
  // names, otherwise by their short ones.
  void Init(Toolkit& tk, Rect cells, std::string_view title, const platform::ShortName& current,
            bool long_names);
  void Draw();
  // Gives 1 when the selection or the view moved (and has been redrawn).
  std::uint8_t Poll() override;
  // The selected file's short name; with no file listed, the current name
  // given to Init, so that the setting is never emptied.
  platform::ShortName SelectedFile() const;

  // In the order of the directory search, not sorted.
  std::vector<PhraseFileEntry> Entries;
  std::uint8_t Count = 0;
  std::uint8_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::uint8_t Top = 1;       // the entry shown on row Y1, from 1
  std::uint8_t Selected = 1;  // from 1

 private:
  int Rows() const { return Y2 - Y1 + 1; }
  int Width() const { return X2 - X1 + 1; }
  void ListFiles(const platform::ShortName& current, bool long_names);
  // Scrolls by one entry while the left button is held on the title row or
  // on the row under the list, the selection sitting at that edge.
  void ScrollByHeldButton();

  Toolkit* tk_ = nullptr;
  platform::ShortName current_;
};

}  // namespace ui
