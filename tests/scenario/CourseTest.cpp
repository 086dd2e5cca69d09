// The course shipped with the program, one phrase file a lesson: listed in
// order in the configuration dialog, each lesson typed through by a pupil
// who copies every phrase right, and no lesson asking for a key that its
// own title and those before it have not taught.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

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

// The lesson files of one course in the order of their names, as the
// configuration dialog lists them: COURSnn for AZERTY, COURSBnn for bépo.
std::vector<fs::path> LessonPaths(const std::string& prefix) {
  const std::regex name(prefix + "[0-9][0-9]\\.PLX");
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(PALIMEX_DATA_DIR))
    if (std::regex_match(entry.path().filename().string(), name)) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A lesson as the trainings read it (an unreadable one has no phrase).
LessonFile Lesson(const fs::path& path) {
  LessonFile lesson{path, "", {}};
  const auto lines = exercise::ReadPhraseFileLines(path);
  if (!lines) return lesson;
  const exercise::PhraseFileContent kept = exercise::KeptPhrases(*lines);
  if (kept.Title) lesson.Title = platform::Cp437ToUtf8(kept.Title->View());
  for (const auto& phrase : kept.Phrases) lesson.Phrases.emplace_back(phrase.View());
  return lesson;
}

std::vector<LessonFile> Course(const std::string& prefix) {
  std::vector<LessonFile> lessons;
  for (const fs::path& path : LessonPaths(prefix)) lessons.push_back(Lesson(path));
  return lessons;
}

std::vector<fs::path> AllLessons() {
  std::vector<fs::path> paths = LessonPaths("COURS");
  const std::vector<fs::path> bepo = LessonPaths("COURSB");
  paths.insert(paths.end(), bepo.begin(), bepo.end());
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
  const LessonFile lesson = Lesson(GetParam());
  ASSERT_FALSE(lesson.Phrases.empty());
  const TempDir dir;
  fs::copy_file(lesson.Path, dir.Path() / lesson.Path.filename());
  WriteConfigWithPhraseFile(dir.Path(), lesson.Path.filename().string());

  std::string script = TrainingOpened('f');
  std::size_t letters = 0;
  for (const std::string& phrase : lesson.Phrases) {
    letters += phrase.size();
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
    WriteConfigWithPhraseFile(dir.Path(), first);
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
