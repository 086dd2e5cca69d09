// The course shipped with the program, one phrase file a lesson: listed in
// order in the configuration dialog, each lesson typed through by a pupil
// who copies every phrase right, and no lesson asking for a key that its
// own title and those before it have not taught.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "exercise/PhraseFile.h"
#include "exercise/Training.h"
#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace palimex::testing {
namespace {

namespace fs = std::filesystem;

struct LessonFile {
  fs::path Path;
  std::string Title;                 // UTF-8
  std::vector<std::string> Phrases;  // code page 437, as typed
};

// The lessons of one course in the order of their names, as the
// configuration dialog lists them: COURSnn for AZERTY, COURSBnn for bépo.
std::vector<LessonFile> Course(const std::string& prefix) {
  const std::regex name(prefix + "[0-9][0-9]\\.PLX");
  std::vector<LessonFile> lessons;
  for (const auto& entry : fs::directory_iterator(PALIMEX_DATA_DIR)) {
    if (!std::regex_match(entry.path().filename().string(), name)) continue;
    const auto lines = exercise::ReadPhraseFileLines(entry.path());
    if (!lines) continue;
    const exercise::PhraseFileContent kept = exercise::KeptPhrases(*lines);
    LessonFile lesson{
        entry.path(), kept.Title ? platform::Cp437ToUtf8(kept.Title->View()) : "", {}};
    for (const auto& phrase : kept.Phrases) lesson.Phrases.emplace_back(phrase.View());
    lessons.push_back(lesson);
  }
  std::sort(lessons.begin(), lessons.end(),
            [](const LessonFile& a, const LessonFile& b) { return a.Path < b.Path; });
  return lessons;
}

std::vector<fs::path> AllLessons() {
  std::vector<fs::path> paths;
  for (const char* prefix : {"COURS", "COURSB"})
    for (const LessonFile& lesson : Course(prefix)) paths.push_back(lesson.Path);
  return paths;
}

// What the words of a title teach, in code page 437: a named group, or the
// characters that it lists.
std::string KeysTaught(const std::string& words) {
  static const std::map<std::string, std::string> kNamed = {
      {"majuscules", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"chiffres", "0123456789"},
      {"ponctuation", ",.;:!?-"},
  };
  if (const auto named = kNamed.find(words); named != kNamed.end()) return named->second;
  std::string keys = platform::Utf8ToCp437(words);
  std::erase(keys, ' ');
  return keys;
}

TEST(Course, EachLessonTeachesItsKeysAndUsesNoOther) {
  for (const auto& [prefix, layout] : {std::pair{"COURS", "AZERTY"}, std::pair{"COURSB", "bépo"}}) {
    const std::vector<LessonFile> lessons = Course(prefix);
    ASSERT_GE(lessons.size(), 15u) << prefix;
    const std::regex title("Leçon ([0-9]+) : (.+) \\((.+)\\)");
    std::set<char> learnt = {' '};
    for (std::size_t i = 0; i < lessons.size(); ++i) {
      const LessonFile& lesson = lessons[i];
      SCOPED_TRACE(lesson.Path.filename().string() + " « " + lesson.Title + " »");
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(lesson.Title, parts, title));
      EXPECT_EQ(std::stoul(parts[1]), i + 1);
      EXPECT_EQ(parts[3], layout);
      const std::string taught = KeysTaught(parts[2]);
      learnt.insert(taught.begin(), taught.end());
      EXPECT_GE(lesson.Phrases.size(), 40u);
      std::size_t with_new_keys = 0;
      for (const std::string& phrase : lesson.Phrases) {
        for (const char ch : phrase) {
          EXPECT_TRUE(learnt.contains(ch))
              << "« " << platform::Cp437ToUtf8(std::string(1, ch)) << " » not learnt yet, in « "
              << platform::Cp437ToUtf8(phrase) << " »";
        }
        if (phrase.find_first_of(taught) != std::string::npos) ++with_new_keys;
      }
      EXPECT_GT(with_new_keys * 2, lesson.Phrases.size()) << "the new keys in too few phrases";
    }
  }
}

// A pupil who copies each phrase as it shows, every phrase of the lesson
// once, ends with every keystroke right.
class LessonTypedThrough : public ::testing::TestWithParam<fs::path> {};

TEST_P(LessonTypedThrough, EveryPhraseCopiedRightGivesAHundredPercent) {
  const fs::path& lesson = GetParam();
  const TempDir dir;
  fs::copy_file(lesson, dir.Path() / lesson.filename());
  config::Settings settings;
  settings.PhraseFile = lesson.filename().string();
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  WriteBytes(dir.Path() / "PALIMEX.CFG", std::string_view(bytes.data(), bytes.size()));
  const auto lines = exercise::ReadPhraseFileLines(lesson);
  ASSERT_TRUE(lines);
  const exercise::PhraseFileContent kept = exercise::KeptPhrases(*lines);

  std::string script = TrainingOpened('f');
  std::size_t letters = 0;
  for (const auto& phrase : kept.Phrases) {
    letters += phrase.View().size();
    script += "copy " + std::to_string(exercise::kBoxLeft) + " " +
              std::to_string(exercise::kPhraseRow) + " " +
              std::to_string(exercise::kBoxRight - exercise::kBoxLeft + 1) + "\nwait 0.3\n";
  }
  const ScenarioResult result = RunScenario(script + "screen\n", dir.Path());
  const Block& screen = result.Get("screen");
  const std::string panel = "Frappes: " + std::to_string(letters);
  EXPECT_EQ(screen.Text(31, 20, 38), panel + std::string(28 - panel.size(), ' ') + "Erreurs: 0")
      << result.Output;
  EXPECT_TRUE(screen.Shows("100.00 %")) << result.Output;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LessonTypedThrough, ::testing::ValuesIn(AllLessons()),
                         [](const auto& lesson) { return lesson.param.stem().string(); });

TEST(Course, TheConfigurationListsTheLessonsInOrder) {
  const TempDir dir;
  for (const auto& entry : fs::directory_iterator(PALIMEX_DATA_DIR))
    fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
  for (const auto& [prefix, first] :
       {std::pair{"COURS", "COURS01.PLX"}, std::pair{"COURSB", "COURSB01.PLX"}}) {
    config::Settings settings;
    settings.PhraseFile = first;
    const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
    WriteBytes(dir.Path() / "PALIMEX.CFG", std::string_view(bytes.data(), bytes.size()));
    const ScenarioResult result = RunScenario(
        "args /EGA\nuntil \"Cliquez sur un bouton\"\nkey \"c\"\nwait 0.3\nscreen\n", dir.Path());
    const Block& screen = result.Get("screen");
    const std::vector<LessonFile> lessons = Course(prefix);
    // From the selected first lesson down the list, the next ones follow.
    int row = 5;
    while (row <= 18 && screen.Text(5, row, 31).find("Leçon 1 :") == std::string::npos) ++row;
    ASSERT_LE(row, 18) << result.Output;
    for (std::size_t i = 0; row <= 18 && i < lessons.size(); ++row, ++i) {
      EXPECT_NE(screen.Text(5, row, 31).find(lessons[i].Title), std::string::npos)
          << "row " << row << ": " << result.Output;
    }
  }
}

}  // namespace
}  // namespace palimex::testing
