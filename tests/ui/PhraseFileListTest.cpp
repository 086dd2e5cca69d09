/*
 * Runs a phrase file list alone on the headless machine and checks what it shows, what it selects
 * and how often it reports a change. A test fills a scratch directory, and ListRun::Run polls the
 * list there under a script until Esc. The script's screen and attrs blocks give the picture,
 * while Changes and Final, saved from inside the run, give the polls' answers and the list's last
 * state. FolderListings watches the directory from outside through inotify, to count how often it
 * is read.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/TextFile.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Keys.h"
#include "platform/machine/ProgramExit.h"
#include "support/Scenario.h"
#include "ui/ButtonGroup.h"
#include "ui/PhraseFileList.h"
#include "ui/Screen.h"

namespace {

namespace fs = std::filesystem;
using palimex::testing::Block;
using palimex::testing::RunScenario;
using palimex::testing::ScenarioResult;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// The entries' rows, 13 in all: the list covers columns 5 to 35 and rows 5 to 18, and its title
// takes row 5.
constexpr int kFirstRow = 6;
constexpr int kLastRow = 18;

// The list as the configuration dialog places it, alone on a light grey
// screen and polled in a group until Esc, every poll's answer noted.
struct ListRun {
  ui::AdapterClass Adapter = ui::AdapterClass::VGA;
  bool LongNames = false;

  ScenarioResult Result;
  std::vector<bool> Changes;  // one per poll: true when it reported a change
  // A copy of the list as it was at Esc, for checks after the run.
  ui::PhraseFileList Final;

  // Appends the Esc that ends the polling loop, so a script needs none of its own. `current` is a
  // view, used only while RunScenario runs.
  void Run(const fs::path& dir, std::string_view current, const std::string& script) {
    Result = RunScenario(script + R"(
        key Esc
        wait 0.1
    )",
                         dir,
                         [this, current](platform::Machine& machine,
                                         const std::vector<std::string>&, const fs::path& path) {
                           ui::Toolkit tk(machine, path);
                           // Set before the colours and the list's Init, so that both meet the
                           // adapter under test.
                           tk.AdapterClass = Adapter;
                           ui::SetColours(tk, ui::colour::kBlack, ui::colour::kLightGrey);
                           machine.ClrScr();
                           ui::PhraseFileList list;
                           list.Init(tk, {5, 5, 35, 18}, "Fichier de phrases", current, LongNames);
                           ui::ButtonGroup group;
                           group.Init(tk);
                           group.Add(list, 4);
                           // An answer of 260 from Poll is noted as a change, any other as none.
                           while (tk.LastKey != platform::code::kEsc)
                             Changes.push_back(group.Poll() == 260);
                           Final = list;
                           // Leaves the entry with exit code 0. The local list goes with the
                           // throw, so Final is copied before it.
                           throw platform::ProgramExit{0, {}};
                         });
  }
  // The polls that reported a change.
  std::size_t ChangeCount() const {
    return static_cast<std::size_t>(std::count(Changes.begin(), Changes.end(), true));
  }
};

// A phrase file whose first line is `first_line` (UTF-8, written as code
// page 437 unless `utf8`), followed by one phrase.
void WritePhraseFile(const fs::path& dir, const std::string& name, const std::string& first_line,
                     bool utf8 = false) {
  // The file name goes to the disk as given; only the first line is converted.
  WriteBytes(dir / name,
             (utf8 ? first_line : platform::Utf8ToCp437(first_line)) + "\r\nUne phrase.\r\n");
}

// Files N01.PLX to N<count>.PLX, each listed by its name.
void WriteNumberedFiles(const fs::path& dir, int count) {
  for (int n = 1; n <= count; ++n) {
    // Two digits keep the order of the names the order of the numbers, so N20 is the 20th entry.
    // The first line has no "@", hence no title.
    char name[16];
    std::snprintf(name, sizeof name, "N%02d.PLX", n);
    WritePhraseFile(dir, name, "Une phrase sans titre.");
  }
}

// The names shown on the list's rows, from the first; and the row of the
// selected entry (0 when none shows magenta).
std::vector<std::string> RowsShown(const Block& screen, int column = 5, int length = 3) {
  std::vector<std::string> rows;
  // All 13 rows are taken, the empty ones too, so front() is row 6 and back() row 18.
  for (int row = kFirstRow; row <= kLastRow; ++row)
    rows.push_back(screen.Text(column, row, length));
  return rows;
}
int SelectedRow(const Block& attrs) {
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    // The high four bits hold the background: 0x50 and 0x5F both give 5, magenta, whatever the
    // colour of the text.
    if ((attrs.Attr(5, row) >> 4) == ui::colour::kMagenta) return row;
  }
  return 0;
}

// A first line that starts with "@" gives the title, without the spaces around it and cut at 31
// characters; otherwise the name stands without its extension. NOTES.TXT must not appear at all.
TEST(PhraseFileList, ListsEachFileByItsTitleOrItsNameInTheSearchsOrder) {
  const TempDir dir;
  WritePhraseFile(dir.Path(), "CACHE.PLX", "@Fichier en lecture seule");
  fs::permissions(dir.Path() / "CACHE.PLX", fs::perms::owner_read);
  WritePhraseFile(dir.Path(), "DICTEE.PLX", "Le chat dort sur le tapis.");
  // A title exactly as wide as the row, in a file without a line end.
  WriteBytes(dir.Path() / "EXACT.PLX", "@" + std::string(31, 'x'));
  // The title's first 31 characters are the 30 y and the z; the rest must be cut off.
  WritePhraseFile(dir.Path(), "LONG.PLX", "@" + std::string(30, 'y') + "z et la suite");
  WritePhraseFile(dir.Path(), "PROVERBE.PLX", "@  Proverbes de France  ");
  // A directory with the right extension is listed too, by its name.
  fs::create_directory(dir.Path() / "SUB.PLX");
  WritePhraseFile(dir.Path(), "UTF8.PLX", "@ Les élèves de CM2", true);
  WriteBytes(dir.Path() / "VIDE.PLX", "");
  // The lower-case name comes after all the upper-case ones, though M stands before P. Its title
  // is empty, so its row is blank instead of showing the name.
  WritePhraseFile(dir.Path(), "minus.plx", "@");
  WritePhraseFile(dir.Path(), "NOTES.TXT", "@Pas une liste");

  ListRun run;
  run.Run(dir.Path(), "PROVERBE.PLX", R"(
      wait 0.2
      screen
      attrs
  )");
  const Block& screen = run.Result.Get("screen");
  const Block& attrs = run.Result.Get("attrs");
  const std::vector<std::string> expected = {
      "Fichier en lecture seule",
      "DICTEE",
      std::string(31, 'x'),
      std::string(30, 'y') + "z",
      "Proverbes de France",
      "SUB",
      "Les élèves de CM2",
      "VIDE",
      "",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = kFirstRow + static_cast<int>(i);
    std::string padded = expected[i];
    // The padding is counted in cells: "Les élèves de CM2" has 17 characters and gets 14 spaces,
    // where its 19 UTF-8 bytes would give 12.
    padded += std::string(31 - platform::Utf8ToCp437(expected[i]).size(), ' ');
    EXPECT_EQ(screen.Text(5, row, 31), padded) << row;
    EXPECT_EQ(screen.Text(36, row, 1), " ") << row;  // nothing past the row's end
    // PROVERBE.PLX, the current file, is the fifth entry: row 6 + 4 = 10.
    const int background = row == 10 ? ui::colour::kMagenta : ui::colour::kCyan;
    EXPECT_EQ(attrs.Attr(5, row), background << 4) << row;
    EXPECT_EQ(attrs.Attr(35, row), background << 4) << row;
  }
  // The nine entries end on row 14; the rows below are blank but keep the list's cyan.
  for (int row = 15; row <= kLastRow; ++row) {
    EXPECT_EQ(screen.Text(5, row, 31), std::string(31, ' ')) << row;
    EXPECT_EQ(attrs.Attr(5, row), 0x30) << row;
  }
  // 18 characters of title, 11 spaces and two arrows fill the 31 columns, which puts the arrows in
  // columns 34 and 35, where their own attribute is checked.
  EXPECT_EQ(screen.Text(5, 5, 31), "Fichier de phrases           ↑↓");
  EXPECT_EQ(attrs.Attr(5, 5), 0x7F);
  EXPECT_EQ(attrs.Attr(34, 5), 0x7E);
  EXPECT_EQ(attrs.Attr(35, 5), 0x7E);

  std::vector<std::string> names;
  for (const ui::PhraseFileEntry& entry : run.Final.Entries)
    names.emplace_back(entry.FileName.View());
  EXPECT_EQ(names, (std::vector<std::string>{"CACHE.PLX", "DICTEE.PLX", "EXACT.PLX", "LONG.PLX",
                                             "PROVERBE.PLX", "SUB.PLX", "UTF8.PLX", "VIDE.PLX",
                                             "MINUS.PLX"}));
  EXPECT_EQ(run.Final.SelectedFile().View(), "PROVERBE.PLX");
}

// The other adapter gets black text on the same magenta. N02, the current file, is on row 7, and
// N01 on row 6 keeps the plain colours.
TEST(PhraseFileList, TheSelectedEntryIsWhiteOnMagentaOnACga) {
  const TempDir dir;
  WriteNumberedFiles(dir.Path(), 2);
  for (const auto& [adapter, attr] :
       {std::pair{ui::AdapterClass::CGA, 0x5F}, std::pair{ui::AdapterClass::EGA, 0x50}}) {
    ListRun run;
    run.Adapter = adapter;
    run.Run(dir.Path(), "N02.PLX", R"(
        wait 0.1
        attrs
    )");
    EXPECT_EQ(run.Result.Get("attrs").Attr(5, 7), attr);
    EXPECT_EQ(run.Result.Get("attrs").Attr(5, 6), 0x30);
  }
}

// N20 reaches the last of the 13 rows when Top is 20 - 13 + 1 = 8. From Top 1 that takes seven
// polls, each reporting a change, and the eighth reports none.
TEST(PhraseFileList, TheViewFollowsACurrentFileBelowItOneRowPerPoll) {
  const TempDir dir;
  WriteNumberedFiles(dir.Path(), 25);
  ListRun run;
  run.Run(dir.Path(), "N20.PLX", R"(
      wait 0.2
      screen
      attrs
  )");
  // Guards the slice of eight polls below, which would run past the end of a shorter list.
  ASSERT_GE(run.Changes.size(), 9u);
  EXPECT_EQ(std::vector<bool>(run.Changes.begin(), run.Changes.begin() + 8),
            (std::vector<bool>{true, true, true, true, true, true, true, false}));
  EXPECT_EQ(run.ChangeCount(), 7u);
  EXPECT_EQ(RowsShown(run.Result.Get("screen")).front(), "N08");
  EXPECT_EQ(RowsShown(run.Result.Get("screen")).back(), "N20");
  EXPECT_EQ(SelectedRow(run.Result.Get("attrs")), kLastRow);
  EXPECT_EQ(run.Final.Top, 8);
}

struct MoveCase {
  const char* Name;
  const char* Current;
  std::string Script;
  const char* Selected;  // afterwards
  // Counts the steps, not the net move: Down Down Up ends one entry further but reports three
  // changes.
  std::size_t Changes;
};

// Lets a failed case be shown by its name.
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.Name;
}

class PhraseFileListMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PhraseFileListMoves, FollowKeysAndClicks) {
  const MoveCase& c = GetParam();
  const TempDir dir;
  WriteNumberedFiles(dir.Path(), 3);
  ListRun run;
  // The closing mouse line names no button and takes the pointer to the corner, so a click of the
  // case is over before Esc.
  run.Run(dir.Path(), c.Current, "wait 0.1\n" + c.Script + R"(
      wait 0.2
      mouse 1 1
      wait 0.1
  )");
  EXPECT_EQ(run.Final.SelectedFile().View(), c.Selected);
  EXPECT_EQ(run.ChangeCount(), c.Changes);
}

// The three files stand on rows 6 to 8, so a click on row 8 takes N03 and one on row 12 meets an
// empty row. Column 36 is the first past the list. A current file that is not listed leaves the
// first entry selected, with no change reported.
INSTANTIATE_TEST_SUITE_P(
    Moves, PhraseFileListMoves,
    ::testing::Values(MoveCase{"UpOnTheFirst", "N01.PLX", "key Up", "N01.PLX", 0},
                      MoveCase{"DownOnTheLast", "N03.PLX", "key Down", "N03.PLX", 0},
                      MoveCase{"DownThenUp", "N01.PLX", "key Down Down Up", "N02.PLX", 3},
                      MoveCase{"ClickOnAnEntry", "N01.PLX", "mouse 20 8 left", "N03.PLX", 1},
                      MoveCase{"ClickBelowTheLastEntry", "N02.PLX", "mouse 20 12 left", "N02.PLX",
                               0},
                      MoveCase{"ClickPastTheRightEdge", "N02.PLX", "mouse 36 6 left", "N02.PLX", 0},
                      MoveCase{"RightButtonOnAnEntry", "N02.PLX", "mouse 20 6 right", "N02.PLX", 0},
                      MoveCase{"CurrentNotListed", "AUTRE.PLX", "", "N01.PLX", 0}),
    [](const auto& test) { return std::string(test.param.Name); });

// The selection at an edge of the view, the left button held just outside
// the list: one entry per poll, with a pause of 200 ms after each, each step
// drawn once its pause is over. Up: N15 current, the view follows it to Top
// 3, a click on the first row selects N03, the top one shown, then the
// button is held on the title. Down: held under the list from N13.
TEST(PhraseFileList, AButtonHeldJustOutsideTheListScrollsWithItsPauses) {
  struct Case {
    const char* Name;
    int Files;
    const char* Current;
    const char* Press;  // the script up to the button held outside
    // Row 5 is the title, just above the entries; row 19 is just below the last one.
    int HeldRow;
    bool Upwards;
    std::vector<std::string> Shown;  // the edge's entry at each step
    const char* Selected;
  };
  // In the second case N13 already stands on the last row with Top 1, so no click is needed first.
  // The last entry shown repeats the end of the files: holding on must not scroll past it.
  const std::vector<Case> cases = {
      {"up",
       25,
       "N15.PLX",
       "wait 0.2\nmouse 20 6 left\nwait 0.1\n",
       5,
       true,
       {"N03", "N02", "N01", "N01"},
       "N01.PLX"},
      {"down", 16, "N13.PLX", "wait 0.1\n", 19, false, {"N13", "N14", "N15", "N16"}, "N16.PLX"},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    WriteNumberedFiles(dir.Path(), c.Files);
    ListRun run;
    const std::string held = "mouse 20 " + std::to_string(c.HeldRow);
    // The screens come about 0.1, 0.3, 0.5 and 1.5 s after the press, between the ends of the 200
    // ms pauses, so each of the first three shows one step more. The last mouse line lets the
    // button go.
    run.Run(dir.Path(), c.Current,
            std::string(c.Press) + held + " left\nwait 0.1\nscreen\nwait 0.2\nscreen\nwait " +
                "0.2\nscreen\nwait 1\nscreen\n" + held + "\n");
    for (std::size_t i = 0; i < c.Shown.size(); ++i) {
      const std::vector<std::string> rows = RowsShown(run.Result.Get("screen", i));
      // Going up, the entry that scrolls in is on the first row; going down, on the last.
      EXPECT_EQ(c.Upwards ? rows.front() : rows.back(), c.Shown[i]) << c.Name << " " << i;
    }
    EXPECT_EQ(run.Final.SelectedFile().View(), c.Selected) << c.Name;
    if (c.Upwards) {
      EXPECT_EQ(run.Final.Top, 1);
    }
  }
}

TEST(PhraseFileList, AButtonHeldAtAnEdgeScrollsOnlyWithTheSelectionThere) {
  const TempDir dir;
  // Sixteen files are more than the 13 rows hold, so the list has room to scroll and staying still
  // is not for want of entries.
  WriteNumberedFiles(dir.Path(), 16);
  ListRun run;
  // N01 selected at the top: holding under the list moves nothing, nor does
  // holding on the title row past the list's columns.
  run.Run(dir.Path(), "N01.PLX", R"(
      wait 0.1
      mouse 20 19 left
      wait 0.5
      mouse 36 5 left
      wait 0.5
      mouse 20 19
  )");
  EXPECT_EQ(run.ChangeCount(), 0u);
  EXPECT_EQ(run.Final.Top, 1);
}

// PROVERBE.PLX is not the short name of the file, but as the only entry it is selected all the
// same. Its first line is no title, so the row shows a name: the long one or the alias, as
// LongNames says.
TEST(PhraseFileList, LongNamesAreShownWhereTheSystemKeepsThemAndTheShortNameOpensTheFile) {
  const TempDir dir;
  WritePhraseFile(dir.Path(), "Proverbes du monde entier.plx", "Qui vivra verra.");
  for (const bool long_names : {true, false}) {
    ListRun run;
    run.LongNames = long_names;
    run.Run(dir.Path(), "PROVERBE.PLX", R"(
        wait 0.1
        screen
    )");
    const platform::ShortName file = run.Final.SelectedFile();
    const std::string alias(file.View());
    // Only the two ends of the alias are checked; the characters between are left open.
    EXPECT_TRUE(alias.starts_with("PR") && alias.ends_with("~1.PLX")) << alias;
    // The last four characters of the alias are ".PLX", which the list does not show.
    const std::string shown =
        long_names ? "Proverbes du monde entier" : alias.substr(0, alias.size() - 4);
    // One cell more than the name is read, to see that nothing follows it.
    EXPECT_EQ(run.Result.Get("screen").Text(5, kFirstRow, static_cast<int>(shown.size()) + 1),
              shown + " ");

    platform::TextFile opened;
    platform::String line;
    // The short name must open the file under either setting, though the directory holds it under
    // its long name.
    ASSERT_TRUE(opened.Open(dir.Path(), file));
    opened.ReadLine(line);
    EXPECT_EQ(line.View(), "Qui vivra verra.");
  }
}

// How many times a folder's entries are read through, as its kernel sees
// them: a listing opens the folder, reads its entries and closes it, while
// a check that the folder opens reads none.
class FolderListings {
 public:
  // Without IN_NONBLOCK the read in Count would wait for ever once the events are used up.
  explicit FolderListings(const fs::path& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0)
      inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE_NOWRITE | IN_ONLYDIR);
  }
  ~FolderListings() {
    if (fd_ >= 0) close(fd_);
  }
  bool Watching() const { return fd_ >= 0; }
  // Takes in the events that have come since the last call and returns the total since
  // construction.
  int Count() {
    // The events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) std::array<char, 65536> buffer;
    for (ssize_t got; (got = read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        // An event is followed by len bytes of name, so the step to the next one varies.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (event->len != 0) continue;  // a file's event, not the folder's own
        if ((event->mask & IN_OPEN) != 0) entries_read_ = false;
        // One listing may read the folder in several goes: an open and two accesses count once,
        // and only an access after another open counts again.
        if ((event->mask & IN_ACCESS) != 0 && !entries_read_) {
          entries_read_ = true;
          ++listings_;
        }
      }
    }
    return listings_;
  }

 private:
  int fd_;
  bool entries_read_ = false;
  int listings_ = 0;
};

// Half of the 80 files have a title and half show their name, and half have long names that need
// an alias, so neither titles nor aliases may cost a further listing.
TEST(PhraseFileList, TheFolderIsListedOnceHoweverManyFilesItHolds) {
  const TempDir dir;
  for (int n = 0; n < 40; ++n) {
    const std::string number = std::to_string(n);
    WritePhraseFile(dir.Path(), "Proverbes de France " + number + ".plx",
                    n % 2 == 0 ? "@Titre " + number : "Sans titre.");
    WritePhraseFile(dir.Path(), "P" + number + ".PLX",
                    n % 2 == 0 ? "@Titre " + number : "Sans titre.");
  }
  for (const bool long_names : {true, false}) {
    // A new watch for each setting starts again from 0, and starts after the files are written.
    FolderListings listings(dir.Path());
    if (!listings.Watching()) GTEST_SKIP() << "no inotify here to see the folder's listings";
    ListRun run;
    run.LongNames = long_names;
    run.Run(dir.Path(), "P1.PLX", "wait 0.1\n");
    // A count of one listing means something only if that listing found all 80 files.
    ASSERT_EQ(run.Final.Count, 80);
    EXPECT_EQ(listings.Count(), 1) << (long_names ? "long names" : "short names");
  }
}

// Keys, a click on a row and a button held on the title all find nothing to move. With no entry to
// fall back on, SelectedFile must give the current name it was given, unlike a filled list that
// lacks it.
TEST(PhraseFileList, AnEmptyListShowsCyanRowsAndKeepsTheCurrentName) {
  const TempDir dir;
  WriteBytes(dir.Path() / "NOTES.TXT", "@Pas une liste\r\n");
  ListRun run;
  run.Run(dir.Path(), "PROVERBE.PLX", R"(
      wait 0.1
      key Down Up
      mouse 20 6 left
      wait 0.2
      mouse 20 5 left
      wait 0.5
      mouse 20 5
      screen
      attrs
  )");
  EXPECT_EQ(run.ChangeCount(), 0u);
  EXPECT_EQ(run.Final.SelectedFile().View(), "PROVERBE.PLX");
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    EXPECT_EQ(run.Result.Get("screen").Text(5, row, 31), std::string(31, ' ')) << row;
    EXPECT_EQ(run.Result.Get("attrs").Attr(5, row), 0x30) << row;
  }
}

// Three digits keep the names in the order of their numbers, so the 255th entry is F254. F299 lies
// beyond the limit, which leaves the first entry selected.
TEST(PhraseFileList, HoldsTheFirst255FilesFound) {
  const TempDir dir;
  for (int n = 0; n < 300; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.PLX", n);
    WriteBytes(dir.Path() / name, "");
  }
  ListRun run;
  run.Run(dir.Path(), "F299.PLX", "wait 0.1\n");
  ASSERT_EQ(run.Final.Entries.size(), 255u);
  EXPECT_EQ(run.Final.Count, 255);
  EXPECT_EQ(run.Final.Entries.back().FileName.View(), "F254.PLX");
  EXPECT_EQ(run.Final.SelectedFile().View(), "F000.PLX");  // the current file is not among them
}

}  // namespace
