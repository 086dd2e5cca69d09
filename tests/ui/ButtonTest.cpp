/*
 * Checks buttons and button groups on a simulated machine, through the cells and attributes they
 * draw and the number a poll returns. The fixture starts from a light grey screen; a test then
 * initialises controls at a position and reads the screen back, or adds them to a group and pushes
 * one key before a poll. A group answers 0 when no member reacts, else 256 times the member's
 * reaction plus the command given to Add.
 */
#include "platform/machine/Cp437.h"
#include "support/ToolkitFixture.h"
#include "ui/Button.h"
#include "ui/ButtonGroup.h"
#include "ui/Screen.h"

namespace ui {
namespace {

using namespace platform::literals;
using palimex::testing::ToolkitTest;

class ButtonTest : public ToolkitTest {
 protected:
  void SetUp() override {
    // Set before the clear, which fills the screen with it; the shadow test expects this grey
    // under the button.
    machine_.TextBackground(colour::kLightGrey);
    machine_.ClrScr();
  }
  // Types one key and polls the group once.
  std::uint16_t PollWithKey(ButtonGroup& group, platform::Key key) {
    machine_.PushKey(key);
    return group.Poll();
  }
};

TEST_F(ButtonTest, TheFirstAmpersandMarksTheHotKey) {
  // HotPos counts from 1 in the caption once its first ampersand is gone: in "  &OK  " the O is
  // third. A later ampersand stays in the caption, and without one both HotKey and HotPos are 0.
  const struct {
    std::string_view Text, Caption;
    std::uint16_t HotKey;
    std::uint8_t HotPos;
  } kCases[] = {
      {"&Configuration", "Configuration", 'C', 1},    {"  &OK  ", "  OK  ", 'O', 3},
      {"Programme &Prof", "Programme Prof", 'P', 11}, {"a&b&c", "ab&c", 'b', 2},
      {"Sans lettre", "Sans lettre", 0, 0},
  };
  for (const auto& c : kCases) {
    LineButton button;
    button.Init(tk_, 10, 5, c.Text);
    EXPECT_EQ(button.Caption.View(), c.Caption) << c.Text;
    EXPECT_EQ(button.HotKey, c.HotKey) << c.Text;
    EXPECT_EQ(button.HotPos, c.HotPos) << c.Text;
  }
}

TEST_F(ButtonTest, ALineButtonFitsItsCaptionAndCastsItsShadowBelowAndRight) {
  LineButton ok;
  ok.Init(tk_, 36, 10, "  &OK  ");
  // The caption's 6 characters and a blank on each side make 8 columns: 36 + 8 - 1 = 43.
  EXPECT_EQ(ok.X2, 43);
  LineButton retry;
  retry.Init(tk_, 20, 14, " &Réessayer "_cp);
  EXPECT_EQ(retry.X2, 32);
  EXPECT_EQ(Cells(20, 14, 13), std::string("  Réessayer  "_cp));
  EXPECT_EQ(AttrAt(20, 14), 0x5E);
  EXPECT_EQ(AttrAt(22, 14), 0x59);  // the hot letter in light blue
  EXPECT_EQ(Cells(33, 14, 1), std::string("▄"_cp));
  // The shadow is as wide as the button, 13 columns, but starts one column further right.
  EXPECT_EQ(Cells(21, 15, 13), std::string(13, "▀"_cp.Bytes[0]));
  EXPECT_EQ(AttrAt(33, 15), 0x70);  // black on the light grey found under the button
  EXPECT_EQ(Cells(20, 15, 1), " ");
}

TEST_F(ButtonTest, OnCgaTheHotLetterBlinksInWhite) {
  tk_.AdapterClass = AdapterClass::CGA;
  LineButton button;
  button.Init(tk_, 20, 14, " &Annuler ");
  // The blink bit 0x80, magenta 0x50 and white 0x0F.
  EXPECT_EQ(AttrAt(22, 14), 0xDF);
}

TEST_F(ButtonTest, HotKeysMatchWithoutRegardToTheCaseOfAToZOnly) {
  LineButton ok;
  ok.Init(tk_, 36, 10, "  &OK  ");
  LineButton accent;
  accent.Init(tk_, 36, 12, "&école"_cp);
  ButtonGroup group;
  group.Init(tk_);
  group.Add(ok, 1);
  group.Add(accent, 2);
  EXPECT_EQ(PollWithKey(group, {'o', 0x18}), 257);
  EXPECT_EQ(PollWithKey(group, {'O', 0x18}), 257);
  EXPECT_EQ(PollWithKey(group, {0, 0x18}), 0);  // Alt+O
  EXPECT_EQ(PollWithKey(group, {static_cast<std::uint8_t>("é"_cp.Bytes[0]), 0}), 258);
  // É and é are different bytes in code page 437, and neither is folded.
  EXPECT_EQ(PollWithKey(group, {static_cast<std::uint8_t>("É"_cp.Bytes[0]), 0}), 0);
  // With no key waiting, the poll sets LastKey to 0, so an old key cannot answer twice.
  EXPECT_EQ(group.Poll(), 0);
  EXPECT_EQ(tk_.LastKey, 0);
}

TEST_F(ButtonTest, AnExtendedKeyIsReadAsTheScanCodePlus256) {
  ButtonGroup group;
  group.Init(tk_);
  // 0x3B is 59, and 59 + 256 = 315; a key with a character keeps its own code.
  PollWithKey(group, {0, 0x3B});
  EXPECT_EQ(tk_.LastKey, 315);
  PollWithKey(group, {13, 0x1C});
  EXPECT_EQ(tk_.LastKey, 13);
}

// A member that reacts with a fixed answer.
class Reacting : public Control {
 public:
  explicit Reacting(std::uint8_t answer) : answer_(answer) {}
  std::uint8_t Poll() override {
    ++polls;
    return answer_;
  }
  int polls = 0;

 private:
  std::uint8_t answer_;
};

TEST_F(ButtonTest, TheLastReactingMemberNamesTheCommandAndEveryMemberIsPolled) {
  const struct {
    std::uint8_t First, Second, Third;
    std::uint16_t Command;
  } kCases[] = {
      {0, 0, 0, 0},       {1, 0, 0, 256 + 7}, {1, 1, 0, 256 + 0},
      {1, 0, 1, 256 + 3}, {0, 2, 0, 512 + 0}, {1, 2, 1, 256 + 3},
  };
  // Reactions 1, 2, 1 give 256 + 3: the third member wins although the second's answer is larger.
  for (const auto& c : kCases) {
    Reacting first(c.First), second(c.Second), third(c.Third);
    ButtonGroup group;
    group.Init(tk_);
    group.Add(first, 7);
    group.Add(second, 0);
    group.Add(third, 3);
    EXPECT_EQ(group.Poll(), c.Command);
    EXPECT_EQ(first.polls + second.polls + third.polls, 3);
  }
}

TEST_F(ButtonTest, FreeEmptiesTheGroupButLeavesTheButtons) {
  BoxButton button;
  button.Init(tk_, {7, 4, 35, 6}, "Entraînement à la &frappe"_cp);
  ButtonGroup group;
  group.Init(tk_);
  group.Add(button, 1);
  group.Free();
  EXPECT_TRUE(group.Empty());
  EXPECT_EQ(PollWithKey(group, {'f', 0x21}), 0);
  EXPECT_EQ(button.Caption.View(), std::string_view("Entraînement à la frappe"_cp));
}

}  // namespace
}  // namespace ui
