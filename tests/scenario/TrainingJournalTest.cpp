// The journal's line that a training leaves, as the pupil's keys made it:
// the panel's figures and the characters missed, with what was typed
// instead.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/Identity.h"
#include "platform/host/RecordFile.h"
#include "platform/machine/Cp437.h"
#include "results/Journal.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

using namespace std::chrono_literals;

// "f" or "v" opens a training at 0.5 s; Enter dismisses the instructions at
// 0.8 s (on an EGA, whose captions are the plain texts).
const std::string kTyping = TrainingOpened('f');
// The speed training's settings form, closed by Enter at 1.00 s.
constexpr std::string_view kSpeed = R"(
    args /EGA
    wait 0.5
    key "v"
    wait 0.3
    key Enter
    wait 0.2
    screen
    key Enter
    wait 0.01
)";

// The awaited characters' counts as a map: (right, wrong, what was typed).
using Counts =
    std::map<std::string,
             std::tuple<std::int64_t, std::int64_t, std::map<std::string, std::int64_t>>>;

// Keys the entry's characters by the awaited one, so a test compares them with a literal whatever
// their order in the journal. Should an awaited character come twice, its last counts replace the
// earlier ones.
Counts CountsOf(const results::JournalEntry& entry) {
  Counts counts;
  for (const results::CharacterCounts& character : entry.Characters) {
    std::map<std::string, std::int64_t> typed;
    for (const results::Confusion& confusion : character.Typed)
      typed[confusion.Typed] = confusion.Count;
    counts[character.Awaited] = {character.Right, character.Wrong, typed};
  }
  return counts;
}

class TrainingJournalTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteDefaultConfig(dir_.Path()); }

  // The lines go out in code page 437 with CR LF, after a title that has accents of its own, so
  // that the journal's title is tested on more than plain ASCII.
  void Phrases(const std::vector<std::string>& lines) {
    std::string bytes = platform::Utf8ToCp437("@Essai d'été") + "\r\n";
    for (const std::string& line : lines) bytes += platform::Utf8ToCp437(line) + "\r\n";
    WriteBytes(dir_.Path() / "PROVERBE.PLX", bytes);
  }
  // Each run of a test works in the same directory, so a journal left by one run is still there
  // for the next; the fixture gives each test a fresh one.
  ScenarioResult Run(std::string_view script) { return RunScenario(script, dir_.Path()); }
  std::filesystem::path Journal() const { return dir_.Path() / "PALIMEX.JNL"; }
  std::vector<results::JournalEntry> Entries() const {
    std::ifstream in(Journal());
    results::JournalReader reader(in);
    std::vector<results::JournalEntry> entries;
    results::JournalEntry entry;
    while (reader.Next(entry)) entries.push_back(entry);
    // Checked once the loop has read to the end, so that a malformed line fails the test instead
    // of merely being missing from the entries.
    EXPECT_EQ(reader.SkippedLines(), 0u);
    return entries;
  }

  TempDir dir_;
};

TEST_F(TrainingJournalTest, ATypingTrainingLeavesThePanelsFiguresAndTheConfusions) {
  // The half second after each wrong "e" outlasts the error's tones (100 ms and 200 ms); keys
  // typed during them would be dropped and the counts would fall short.
  Phrases({"élève à"});
  // "e" for "é" and for "è", each followed by the error's sound; the phrase
  // ends after "à" and Esc comes in the same second.
  const ScenarioResult result = Run(std::string(kTyping) + R"(
      key "e"
      wait 0.5
      key "l"
      wait 0.1
      key "e"
      wait 0.5
      key "ve" Space "à"
      wait 0.2
      screen
      key Esc
      wait 0.3
      key Enter
      wait 0.3
  )");
  const Block& panel = result.Get("screen");
  EXPECT_EQ(panel.Text(5, 20, 64),
            "Temps:  0:02              Frappes: 7                  Erreurs: 2");
  // 7 keystrokes with 2 errors leave 5 right: 5 / 7 = 71.43 %.
  EXPECT_EQ(panel.Text(60, 14, 9), "  71.43 %");

  const std::vector<results::JournalEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 1u) << ReadBytes(Journal());
  const results::JournalEntry& entry = entries[0];
  EXPECT_EQ(entry.Start, "2026-09-01T09:00:00+00:00");
  EXPECT_EQ(entry.Host, platform::HostName());
  EXPECT_EQ(entry.Login, platform::LoginName());
  EXPECT_EQ(entry.Kind, results::TypingKind);
  EXPECT_EQ(entry.PhraseFileName, "PROVERBE.PLX");
  EXPECT_EQ(entry.PhraseFileTitle, "Essai d'été");
  EXPECT_EQ(entry.Seconds, 2);
  EXPECT_EQ(entry.Keystrokes, 7);
  EXPECT_EQ(entry.Errors, 2);
  EXPECT_EQ(entry.Letters, 5);
  EXPECT_EQ(entry.Words, 2);  // the space, and the phrase finished
  // An exact comparison, which holds because the entry has the rate at two decimals, as the panel
  // shows it, and not 71.428...
  EXPECT_EQ(entry.SuccessRate, 71.43);
  EXPECT_EQ(entry.SpeedWpm, 60);  // 2 words in 2 seconds
  EXPECT_FALSE(entry.SpeedSetting);
  EXPECT_FALSE(entry.Lost);
  EXPECT_FALSE(entry.Grade);
  // "é" and "è" keep separate counts though "e" was typed for both, and the "e" awaited later is a
  // right one of its own. The right counts add up to 5 and the wrong ones to 2.
  EXPECT_EQ(CountsOf(entry), (Counts{{"é", {0, 1, {{"e", 1}}}},
                                     {"l", {1, 0, {}}},
                                     {"è", {0, 1, {{"e", 1}}}},
                                     {"v", {1, 0, {}}},
                                     {"e", {1, 0, {}}},
                                     {" ", {1, 0, {}}},
                                     {"à", {1, 0, {}}}}));
}

// The script goes on at 1 s, so waiting 299 s brings Esc to the 300th second, the shortest
// training that is graded. One phrase finished is one word in five minutes, 0.2 a minute; all
// right gives 10 points, and so slow a speed leaves the grade at 10. The name and class are
// expected as the record has them: spaces trimmed, case put right, "3e b" cut to three characters.
TEST_F(TrainingJournalTest, AGradedTrainingNamesTheGradeWithTheClassAndNameOfItsRecord) {
  Phrases({"ab"});
  Run(std::string(kTyping) + R"(
      key "ab"
      wait 299
      key Esc
      wait 0.3
      key Enter
      wait 0.2
      key "  dupont " Enter
      wait 0.2
      key "mARIE" Enter
      wait 0.2
      key "3e b" Enter
      wait 0.5
  )");
  const std::vector<results::JournalEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Seconds, 300);
  EXPECT_EQ(entries[0].SpeedWpm, 0.2);
  // Fatal, since the next line dereferences the grade.
  ASSERT_TRUE(entries[0].Grade);
  EXPECT_EQ(*entries[0].Grade, (results::JournalGrade{10, "3E ", "DUPONT Marie"}));
}

TEST_F(TrainingJournalTest, ASpeedTrainingLeavesItsSpeedAndTheTimesItWasLost) {
  Phrases({"abcdefghijklmnop"});
  // Caught at 4.50 s with two letters typed; 0.20 letters a second chosen
  // in "Perdu !"; then "x" for "a", and Fin in the second "Perdu !".
  const ScenarioResult result = Run(std::string(kSpeed) + R"(
      key "ab"
      wait 5.2
      key Left Left Left Left Left Left Left Left Left Left
      wait 0.3
      screen
      key Enter
      wait 0.3
      key "x"
      wait 14
      screen
      key "f"
      wait 0.3
      key Enter
      wait 0.3
  )");
  // Screen 0 is the settings form, taken by kSpeed itself; the screens of this script start at 1.
  EXPECT_TRUE(result.Get("screen", 0).Shows("Actuellement: 2.00 lettres/s")) << result.Output;
  EXPECT_TRUE(result.Get("screen", 1).Shows("Actuellement: 0.20 lettre/s"));
  EXPECT_TRUE(result.Get("screen", 2).Shows("Perdu !"));
  const std::vector<results::JournalEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  const results::JournalEntry& entry = entries[0];
  EXPECT_EQ(entry.Kind, results::SpeedKind);
  EXPECT_EQ(entry.Keystrokes, 3);
  EXPECT_EQ(entry.Errors, 1);
  EXPECT_EQ(entry.SuccessRate, 66.67);
  // The speed chosen last, in "Perdu !", not the 2.00 the training began with.
  EXPECT_EQ(entry.SpeedSetting, 0.2);
  EXPECT_EQ(entry.Lost, 2);
  EXPECT_FALSE(entry.Grade);
  // "a" is awaited again after the first loss, hence one right and one wrong for it. With "b" that
  // makes 3 keystrokes and 1 error: 2 / 3 = 66.67 %.
  EXPECT_EQ(CountsOf(entry), (Counts{{"a", {1, 1, {{"x", 1}}}}, {"b", {1, 0, {}}}}));
}

TEST_F(TrainingJournalTest, ATrainingWithoutAJudgedKeyLeavesNoLine) {
  Phrases({"ab"});
  // Esc at once, then a pause with keys that are not judged, then more than five minutes without a
  // key: neither the pause nor the length is enough for a line. The journal must be absent after
  // each run, as the next one shares its directory.
  for (const std::string_view keys : {R"(
      key Esc
      wait 0.3
  )",
                                      R"(
      key F1
      wait 2
      key F1
      wait 1
      key Left Tab Esc
      wait 0.3
  )",
                                      R"(
      wait 310
      key Esc
      wait 0.3
  )"}) {
    Run(std::string(kTyping) + std::string(keys) + R"(
        key Enter
        wait 0.3
    )");
    EXPECT_FALSE(std::filesystem::exists(Journal())) << keys;
  }
  // The wait lets the training be lost before "f" chooses Fin, so a loss without a key typed
  // leaves no line either.
  Run(std::string(kSpeed) + R"(
      wait 5
      key "f"
      wait 0.3
      key Enter
      wait 0.3
  )");
  EXPECT_FALSE(std::filesystem::exists(Journal()));
}

// One judged key is enough for a line, even with the phrase unfinished. The three runs play the
// same script, and their lines must neither replace one another nor be merged.
TEST_F(TrainingJournalTest, EachTrainingAddsItsLine) {
  Phrases({"ab"});
  for (int training = 0; training < 3; ++training) {
    Run(std::string(kTyping) + R"(
        key "a"
        wait 0.1
        key Esc
        wait 0.3
        key Enter
        wait 0.3
    )");
  }
  EXPECT_EQ(Entries().size(), 3u);
}

// Another PC keeps the journal locked while two trainings end and the
// pupil goes back to the menu, then lets it go: nothing waits on the
// screen, no line is dropped, and the kept lines are written, in their
// order, at the next chance: at the latest as the program ends, whose wait
// is the longest, however it ends (Quitter, or Ctrl+Break, which ends it
// with no exit of its own, as a closed terminal or a signal does).
TEST_F(TrainingJournalTest, ALineThatCannotBeWrittenNowIsWrittenAtTheNextChance) {
  Phrases({"ab"});
  for (const char* ending : {"key \"q\"", "break\nkey \"x\""}) {
    SCOPED_TRACE(ending);
    WriteBytes(Journal(), "");
    auto other_pc = std::make_unique<platform::RecordFile>(1);
    ASSERT_TRUE(other_pc->Open(dir_.Path(), "PALIMEX.JNL"));
    ASSERT_EQ(other_pc->TryLock(platform::FileLock::Exclusive), platform::LockAttempt::Locked);
    std::thread lets_go([&] {
      std::this_thread::sleep_for(1500ms);
      other_pc.reset();
    });
    const ScenarioResult result = Run(R"(
          args /EGA
          until "Cliquez sur un bouton"
          key "f"
          until "Avant de commencer"
          key Enter
          wait 0.2
          key "a"
          wait 0.1
          key Esc
          until "pour continuer"
          key Enter
          until "Cliquez sur un bouton"
          key "f"
          until "Avant de commencer"
          key Enter
          wait 0.2
          key "ab"
          wait 0.1
          key Esc
          until "pour continuer"
          key Enter
          until "Cliquez sur un bouton"
          screen
    )" + std::string(ending) + "\nwait 0.3\n");
    lets_go.join();
    EXPECT_TRUE(result.Get("screen").Shows("Cliquez sur un bouton")) << result.Output;
    EXPECT_EQ(result.Count("exit"), 1u);
    const std::vector<results::JournalEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u) << result.Output;
    EXPECT_EQ(entries[0].Keystrokes, 1);  // in their order
    EXPECT_EQ(entries[1].Keystrokes, 2);
  }
}

}  // namespace
}  // namespace palimex::testing
