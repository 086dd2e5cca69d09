/*
 * Runs the teacher's screen: the password check, the background with its title, then the results
 * viewer. The viewer loads the list once and works on that copy. Its loop polls the buttons and
 * the keyboard, carries out the command, moves `Top`, the number from 1 of the first entry shown,
 * and repaints the rows when it has changed. The frame is drawn a single time, since the rows
 * write between its bars.
 */
#include "teacher/TeacherModule.h"

#include <algorithm>
#include <string>

#include "config/Password.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "program/Program.h"
#include "teacher/Printout.h"
#include "teacher/ResultsBoxes.h"
#include "teacher/ResultsTable.h"
#include "ui/ButtonGroup.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace teacher {

using namespace results;

using namespace platform::literals;
using namespace ui::colour;

namespace {

constexpr auto kPrompt = " Cliquez sur les boutons et faites défiler les résultats"_cp;

// The bars stand at 1, 10, 62, 69 and 80: each width plus one for its bar, so 1 + 9 + 52 + 7 + 11
// = 80. A change to a width has to be made up in another column.
static_assert(kScreenTable.Width() == platform::kColumns);

constexpr int kFirstTableRow = 5;
constexpr int kTableRows = 17;
constexpr int kBottomRow = kFirstTableRow + kTableRows;  // 22
constexpr int kButtonRow = 23;
// Where an entry's texts start: after a column's bar and one space.
constexpr int kClassColumn = kScreenTable.BarBefore(0) + 2;
constexpr int kNameColumn = kScreenTable.BarBefore(1) + 2;
constexpr int kGradeColumn = kScreenTable.BarBefore(2) + 2;
constexpr int kKindColumn = kScreenTable.BarBefore(3) + 2;
// The cells that an entry's texts may take, cleared before each is written.
constexpr std::size_t kClassCells = decltype(ResultEntry::ClassName)::kCapacity;
constexpr std::size_t kNameCells = decltype(ResultEntry::Name)::kCapacity;
constexpr std::size_t kGradeCells = 2;

// One page is a row fewer than the table shows, so that the last row of a
// page becomes the first of the next.
constexpr int kPage = kTableRows - 1;

// Each value is 256 plus the index given to group.Add in ShowResults, for a button that reports 1;
// the two must change together.
enum ViewerCommand : std::uint16_t {
  kPrint = 257,
  kErase = 258,
  kLeave = 259,
  kPageUpButton = 260,
  kPageDownButton = 261,
};

void DrawModuleScreen(program::Program& program) {
  ui::HidePointer(program);
  program.Machine.TextBackground(kBlue);
  for (int row = 2; row < ui::kStatusRow; ++row) {
    program.Machine.GotoXY(1, row);
    program.Machine.ClrEol();
  }
  ui::DrawTitleBar(program,
                   platform::String(" ") + program.Captions.ProductTitle + " - Programme Prof",
                   program.Captions.HolderLine);
  ui::ShowStatus(program, kPrompt);
  ui::ShowPointer(program);
}

// Draws the bars one by one and leaves the cells between them alone, so the background must have
// been cleared first, as DrawModuleScreen does.
void DrawTable(ui::Toolkit& tk) {
  ui::SetColours(tk, kYellow, kBlue);
  ui::HidePointer(tk);
  ui::WriteAt(tk, 1, 2, TableLineText(kScreenTable, TableLine::Top));
  ui::WriteAt(tk, 1, 3, TableLineText(kScreenTable, TableLine::Title));
  ui::WriteAt(tk, 1, 4, TableLineText(kScreenTable, TableLine::Rule));
  for (int row = kFirstTableRow; row < kBottomRow; ++row) {
    ui::WriteAt(tk, kScreenTable.BarBefore(0), row, OuterBar());
    for (int column = 1; column < 4; ++column)
      ui::WriteAt(tk, kScreenTable.BarBefore(column), row, InnerBar());
    ui::WriteAt(tk, kScreenTable.BarBefore(4), row, OuterBar());
  }
  ui::WriteAt(tk, 1, kBottomRow, TableLineText(kScreenTable, TableLine::Bottom));
  ui::ShowPointer(tk);
}

// What a key or a command asks of `Top`, before it is held inside the list.
int TopMove(std::uint16_t command, std::uint16_t key) {
  // The moves add up when a button and a key come in the same poll: the page-down button with the
  // Up key gives 16 - 1 = 15.
  int move = 0;
  if (command == kPageUpButton) move -= kPage;
  if (command == kPageDownButton) move += kPage;
  if (key == ui::ExtendedKeyCode(platform::scan::kUp)) move -= 1;
  if (key == ui::ExtendedKeyCode(platform::scan::kDown)) move += 1;
  if (key == ui::ExtendedKeyCode(platform::scan::kPgUp)) move -= kPage;
  if (key == ui::ExtendedKeyCode(platform::scan::kPgDn)) move += kPage;
  return move;
}

}  // namespace

void DrawResultRows(ui::Toolkit& tk, const ResultList& list) {
  ui::HidePointer(tk);
  ui::SetColours(tk, kWhite, kBlue);
  const auto first = static_cast<std::size_t>(list.Top - 1);
  const std::size_t end = std::min(list.Entries.size(), first + kTableRows);
  int row = kFirstTableRow;
  for (std::size_t i = first; i < end; ++i, ++row) {
    const ResultEntry& entry = list.Entries[i];
    // A shorter text would leave the end of the previous one behind it when the table scrolls, so
    // the cells are blanked first.
    ui::WriteAt(tk, kClassColumn, row, std::string(kClassCells, ' '));
    ui::WriteAt(tk, kNameColumn, row, std::string(kNameCells, ' '));
    ui::WriteAt(tk, kGradeColumn, row, std::string(kGradeCells, ' '));
    ui::WriteAt(tk, kClassColumn, row, entry.ClassName);
    ui::WriteAt(tk, kNameColumn, row, entry.Name);
    ui::WriteAt(tk, kGradeColumn, row, std::to_string(entry.Grade));
    ui::WriteAt(tk, kKindColumn, row, KindText(entry.Kind));
  }
  ui::ShowPointer(tk);
}

void ShowResults(ui::Toolkit& tk) {
  std::optional<ResultList> loaded = LoadResults(tk);
  if (!loaded) return;
  ResultList& list = *loaded;
  // Keeps the last page full: with 40 entries `Top` stops at 40 - 16 = 24, which shows 24 to 40 in
  // the 17 rows. With 16 entries or fewer the limit works out at 1 and the list does not scroll.
  // DrawResultRows relies on this, as it does not clear rows past the end.
  const int last_offset = list.Count > kPage ? kPage : list.Count - 1;
  // The sort's progress has written over the status line.
  ui::ShowStatus(tk, kPrompt);
  list.Top = 1;

  ui::LineButton print, erase, leave, page_up, page_down;
  print.Init(tk, 28, kButtonRow, "&Imprimer");
  erase.Init(tk, 48, kButtonRow, "&Effacer");
  leave.Init(tk, 67, kButtonRow, "&Quitter");
  // The arrows have no marked letter; PgUp and PgDn do the same work through TopMove.
  page_up.Init(tk, 6, kButtonRow, "\x18");     // an upward arrow
  page_down.Init(tk, 14, kButtonRow, "\x19");  // a downward arrow
  // The group holds plain pointers to the buttons, so they have to live as long as it is polled.
  ui::ButtonGroup group;
  group.Init(tk);
  group.Add(print, 1);
  group.Add(erase, 2);
  group.Add(leave, 3);
  group.Add(page_up, 4);
  group.Add(page_down, 5);

  DrawTable(tk);
  DrawResultRows(tk, list);
  for (;;) {
    // Comes before TopMove in each round because it also refreshes LastKey; a stale key would
    // scroll the list again.
    const std::uint16_t command = group.Poll();
    if (command == kLeave) break;
    ui::TickClock(tk);
    const std::int32_t shown = list.Top;
    if (command == kPrint) PrintResults(tk, list);
    // At once, with no question: the list and the table stay as they are.
    if (command == kErase) EraseResults(tk);
    list.Top = std::clamp(list.Top + TopMove(command, tk.LastKey), 1, list.Count - last_offset);
    if (list.Top != shown) DrawResultRows(tk, list);
  }
  group.Free();
}

void RunTeacherModule(program::Program& program) {
  // A true answer ends the module here, before anything of its screen is drawn.
  if (config::CheckAccess(program)) return;
  DrawModuleScreen(program);
  ShowResults(program);
}

}  // namespace teacher
