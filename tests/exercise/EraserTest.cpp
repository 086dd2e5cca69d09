#include <string>

#include "exercise/Eraser.h"
#include "support/ToolkitFixture.h"
#include "ui/Clock.h"
#include "ui/Screen.h"

namespace exercise {
namespace {

using palimex::testing::ToolkitTest;
using namespace ui::colour;

constexpr int kField = 0x0F;   // white on black: the typing field
constexpr int kErased = 0x7F;  // blanks on the light grey of the box

class EraserTest : public ToolkitTest {
 protected:
  // A phrase shown now, its typing field drawn as the training draws it.
  void Show(std::string_view phrase, std::uint16_t hundredths_per_letter) {
    ui::SetColours(tk_, kBlack, kLightGrey);
    machine_.ClrScr();
    t_.Phrase = phrase;
    t_.PhraseLength = static_cast<std::uint16_t>(phrase.size());
    t_.Margin = static_cast<std::uint16_t>((80 - t_.PhraseLength) / 2);
    t_.Letter = 1;
    t_.HundredthsPerLetter = hundredths_per_letter;
    t_.LastEraserUpdate = -1;
    ui::SetColours(tk_, kWhite, kBlack);
    const int first = std::max(t_.Margin - 1, kBoxLeft);
    const int last = std::min(t_.Margin + t_.PhraseLength, kBoxRight);
    ui::WriteAt(tk_, first, kTypingRow, std::string(last - first + 1, ' '));
    t_.PhraseStart = ui::HundredthsSinceMidnight(tk_);
  }
  // Runs the eraser when the clock reads `hundredths` after the phrase appeared.
  void AdvanceAt(std::int32_t hundredths) { AdvanceEraser(tk_, t_, t_.PhraseStart + hundredths); }
  // How many cells of the typing row, from the blank before the phrase, are erased.
  int ErasedCells() const {
    int cells = 0;
    while (AttrAt(t_.Margin - 1 + cells, kTypingRow) == kErased) ++cells;
    return cells;
  }

  TrainingState t_;
};

TEST_F(EraserTest, AfterAThreeSecondHeadStartItCoversALetterEveryHundredthsPerLetter) {
  const struct {
    std::uint16_t HundredthsPerLetter;  // 2.00, 0.20 and 6.00 letters per second
    std::int32_t At;
    int ErasedLetters;
  } kCases[] = {
      {50, 299, 0}, {50, 300, 0},  {50, 301, 0},  {50, 349, 0},  {50, 350, 1},
      {50, 799, 9}, {50, 800, 10}, {500, 799, 0}, {500, 800, 1}, {500, 1300, 2},
      {17, 316, 0}, {17, 317, 1},  {17, 334, 2},
  };
  for (const auto& c : kCases) {
    Show("abcdefghijklmnopqrstuvwxyz", c.HundredthsPerLetter);
    AdvanceAt(c.At);
    const std::string what = std::to_string(c.HundredthsPerLetter) + " at " + std::to_string(c.At);
    EXPECT_EQ(t_.ErasedLetters, c.ErasedLetters) << what;
    // The blank before the first letter goes as soon as the head start is over.
    EXPECT_EQ(ErasedCells(), c.At > 300 ? c.ErasedLetters + 1 : 0) << what;
    EXPECT_EQ(AttrAt(t_.Margin + c.ErasedLetters, kTypingRow), kField) << what;
  }
}

TEST_F(EraserTest, TheCursorGoesBackToTheAwaitedLetter) {
  Show("abcdefghij", 50);
  t_.Letter = 4;
  AdvanceAt(420);
  EXPECT_EQ(ErasedCells(), 3);
  EXPECT_EQ(machine_.WhereX(), t_.Margin + 3);
  EXPECT_EQ(machine_.WhereY(), kTypingRow);
  EXPECT_TRUE(machine_.Cursor().Visible());
}

TEST_F(EraserTest, ItStopsAtTheEndOfTheTypingField) {
  // A fanfare or a sound holds the loop for seconds: the eraser leaps ahead.
  Show("abcde", 50);
  AdvanceAt(3000);
  EXPECT_EQ(t_.ErasedLetters, 6);
  EXPECT_EQ(ErasedCells(), 7);
  EXPECT_EQ(AttrAt(t_.Margin + 6, kTypingRow), 0x70);
  EXPECT_EQ(Cells(t_.Margin + 6, kTypingRow, 1), " ");
  EXPECT_TRUE(Caught(t_));
}

TEST_F(EraserTest, APhraseTooLongForTheBoxKeepsItsFrame) {
  ui::SetColours(tk_, kBlack, kLightGrey);
  Show(std::string(74, 'a'), 17);
  for (const int column : {2, 3, 76, 77}) ui::WriteAt(tk_, column, kTypingRow, "|");
  AdvanceAt(3000);
  for (const int column : {2, 3, 76, 77}) EXPECT_EQ(Cells(column, kTypingRow, 1), "|") << column;
  EXPECT_EQ(AttrAt(kBoxLeft, kTypingRow), kErased);
  EXPECT_EQ(AttrAt(kBoxRight, kTypingRow), kErased);
}

TEST_F(EraserTest, CaughtOnceTheAwaitedLetterIsCovered) {
  Show("abcdefghijklmnop", 50);
  t_.Letter = 10;
  AdvanceAt(799);
  EXPECT_FALSE(Caught(t_));
  AdvanceAt(800);
  EXPECT_TRUE(Caught(t_));
}

}  // namespace
}  // namespace exercise
