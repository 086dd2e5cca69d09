/*
 * Checks how the bytes of a phrase file become a title and phrases, and how phrases are then drawn
 * from the list made of them. A table of byte strings goes through DecodePhraseFile for the title,
 * the line ends and Ctrl-Z, and separate tests cover text in UTF-8 and in code page 437. ListOf
 * goes round the decoder and hands phrases straight to MakePhraseList, so the drawing tests rest
 * only on the list, its seed and its Used count. The shipped files are checked last, first byte by
 * byte and then as decoded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise/PhraseFile.h"
#include "exercise/Training.h"
#include "platform/machine/Cp437.h"
#include "support/Scenario.h"

namespace exercise {
namespace {

using namespace platform::literals;

// Keeps the order of the file, so one comparison covers the number, the order and the bytes of the
// phrases.
std::vector<std::string> Texts(const PhraseFileContent& content) {
  std::vector<std::string> texts;
  for (const PhraseText& phrase : content.Phrases) texts.emplace_back(phrase.View());
  return texts;
}

struct DecodeCase {
  const char* What;
  std::string Bytes;
  // Unset when the first line is no title; an empty string means a title line that holds the at
  // sign alone.
  std::optional<std::string> Title;
  std::vector<std::string> Phrases;
};

class DecodePhraseFileTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePhraseFileTest, GivesTitleAndPhrases) {
  const DecodeCase& c = GetParam();
  const PhraseFileContent content = DecodePhraseFile(c.Bytes);
  if (c.Title) {
    // The title is read on the next line, so the test must stop here when there is none.
    ASSERT_TRUE(content.Title.has_value());
    EXPECT_EQ(content.Title->View(), *c.Title);
  } else {
    EXPECT_FALSE(content.Title.has_value());
  }
  EXPECT_EQ(Texts(content), c.Phrases);
}

// Six characters more than a phrase keeps: the rest of the line is dropped and does not become a
// phrase of its own.
const std::string k80(80, 'x');

// A line end closes a line and does not open another: "Un\r\n\r\n" gives "Un" and one empty
// phrase, not two. A last line without its end still counts.
INSTANTIATE_TEST_SUITE_P(
    Format, DecodePhraseFileTest,
    ::testing::Values(
        DecodeCase{"title with blanks",
                   "@  Mes phrases \r\nUn\r\nDeux\r\n",
                   "Mes phrases",
                   {"Un", "Deux"}},
        DecodeCase{"at sign alone", "@\r\nUn", "", {"Un"}},
        DecodeCase{"no title", "Un\r\nDeux", std::nullopt, {"Un", "Deux"}},
        DecodeCase{"empty first line", "\r\nUn", std::nullopt, {"", "Un"}},
        DecodeCase{"empty line inside", "Un\r\n\r\nDeux\r\n", std::nullopt, {"Un", "", "Deux"}},
        DecodeCase{"extra line end", "Un\r\n\r\n", std::nullopt, {"Un", ""}},
        DecodeCase{"carriage return alone", "Un\rDeux\r", std::nullopt, {"Un", "Deux"}},
        DecodeCase{"long line cut", k80 + "\r\nDeux", std::nullopt, {std::string(74, 'x'), "Deux"}},
        DecodeCase{"ctrl-z ends", "Un\r\nDe\x1Aux\r\nTrois", std::nullopt, {"Un", "De"}},
        DecodeCase{"line feeds alone", "@Titre\nUn\n\nDeux\n", "Titre", {"Un", "", "Deux"}},
        DecodeCase{"line ends mixed",
                   "Un\nDeux\r\nTrois\rQuatre",
                   std::nullopt,
                   {"Un", "Deux", "Trois", "Quatre"}},
        DecodeCase{"empty file", "", std::nullopt, {}},
        DecodeCase{"title alone", "@Titre\r\n", "Titre", {}},
        DecodeCase{"ctrl-z at once",
                   "\x1A"
                   "Un\r\n",
                   std::nullopt,
                   {}}),
    [](const ::testing::TestParamInfo<DecodeCase>& param_info) {
      // GoogleTest takes only letters, digits and underscores in a test name and wants each name
      // once, so two cases must still differ after their blanks and hyphens are replaced.
      std::string name = param_info.param.What;
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
      return name;
    });

// The same text with and without a byte order mark, and with bare line feeds, must give the same
// result. The mark has to go before the at sign is looked for, or the title would be taken for a
// phrase.
TEST(PhraseFileText, Utf8IsReadAsCodePage437) {
  for (const std::string& bytes : {std::string("@Été\r\nÇa déménage à Noël.\r\n"),
                                   std::string("\xEF\xBB\xBF@Été\r\nÇa déménage à Noël.\r\n"),
                                   std::string("@Été\nÇa déménage à Noël.\n")}) {
    const PhraseFileContent content = DecodePhraseFile(bytes);
    ASSERT_TRUE(content.Title.has_value());
    EXPECT_EQ(content.Title->View(), "Été"_cp.View());
    EXPECT_EQ(Texts(content), std::vector<std::string>{std::string("Ça déménage à Noël."_cp)});
  }
}

TEST(PhraseFileText, CharactersMissingFromCodePage437BecomeQuestionMarks) {
  // "→" and "♪" look like Ctrl-Z and the carriage return in code page 437.
  EXPECT_EQ(Texts(DecodePhraseFile("Œuvre → 日本 ♪ fin\r\nDeux")),
            (std::vector<std::string>{"OEuvre ? ?? ? fin", "Deux"}));
}

TEST(PhraseFileText, CodePage437AccentsReadAsTheyAre) {
  // Every accented letter of French, as code page 437 stores it: none of
  // these bytes begins a valid UTF-8 sequence.
  const std::string accents(std::string("àâäçéèêëîïôöùûüÿÉÇ"_cp));
  const std::string bytes = "@" + accents + "\r\n" + accents + " " + accents + "\r\n";
  const PhraseFileContent content = DecodePhraseFile(bytes);
  EXPECT_EQ(content.Title->View(), accents);
  EXPECT_EQ(Texts(content), std::vector<std::string>{accents + " " + accents});
}

// The bytes 82 and FF are not valid UTF-8. If they counted in the choice of encoding, "Noël" would
// be read as code page 437 and its "ë" would come out as two characters.
TEST(PhraseFileText, BytesAfterCtrlZDoNotSpoilUtf8) {
  EXPECT_EQ(Texts(DecodePhraseFile("Noël\r\n\x1A\x82\xFF")),
            std::vector<std::string>{std::string("Noël"_cp)});
}

// The title stays unset, and the phrases must already be in the form the list holds, as nothing is
// decoded here.
PhraseList ListOf(const std::vector<std::string>& phrases, std::uint32_t seed = 1) {
  PhraseFileContent content;
  for (const std::string& phrase : phrases) content.Phrases.emplace_back(phrase);
  return MakePhraseList(content, seed);
}

// Three draws use up the list, so sorting them must give all three phrases whatever their order.
// Used stays at 3 until the next draw, which starts a new cycle and leaves it at 1.
TEST(DrawPhrase, NoPhraseTwiceWithinACycle) {
  PhraseList list = ListOf({"un", "deux", "trois"});
  EXPECT_EQ(list.Count(), 3u);
  for (int cycle = 0; cycle < 50; ++cycle) {
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) drawn.emplace_back(DrawPhrase(list).View());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"deux", "trois", "un"}));
    EXPECT_EQ(list.Used, 3u);
  }
  DrawPhrase(list);
  EXPECT_EQ(list.Used, 1u);
}

TEST(DrawPhrase, OnePhraseComesEveryTime) {
  PhraseList list = ListOf({"seule"});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(DrawPhrase(list).View(), "seule");
}

// An even draw gives each phrase about 1000 of the 4000 first places, with a standard deviation
// near 27, so 850 leaves a wide margin. The seeds follow one another, so neighbouring seeds must
// not favour the same phrase either.
TEST(DrawPhrase, EveryPhraseMayComeFirst) {
  std::array<int, 4> first{};
  const std::vector<std::string> phrases = {"0", "1", "2", "3"};
  for (std::uint32_t seed = 0; seed < 4000; ++seed) {
    PhraseList list = ListOf(phrases, seed);
    ++first[static_cast<std::size_t>(DrawPhrase(list)[0] - '0')];
  }
  for (const int count : first) EXPECT_GT(count, 850);
}

// With two phrases the third draw opens the second cycle. One seed where it equals the second draw
// is enough to show that a repeat across the border is allowed.
TEST(DrawPhrase, TheNextCycleMayStartWithTheLastPhrase) {
  bool repeated = false;
  for (std::uint32_t seed = 0; seed < 200 && !repeated; ++seed) {
    PhraseList list = ListOf({"a", "b"}, seed);
    DrawPhrase(list);
    const PhraseText last = DrawPhrase(list);
    repeated = DrawPhrase(list) == last;
  }
  EXPECT_TRUE(repeated);
}

TEST(MakePhraseList, ContentWithoutPhrasesMakesAnEmptyList) {
  const PhraseList list = ListOf({});
  EXPECT_TRUE(list.Phrases.empty());
  EXPECT_EQ(list.Count(), 0u);
}

// The files shipped with the program: code page 437, every line ended by a
// carriage return and a line feed, every phrase inside the phrase box with
// its blank on each side, clear of the box's frame.
TEST(ShippedPhraseFiles, KeepTheFormat) {
  // Both edges belong to the box, hence the 1 added; the 2 taken off are the blanks.
  constexpr std::size_t kBoxed = kBoxRight - kBoxLeft + 1 - 2;
  const std::filesystem::path data = PALIMEX_DATA_DIR;
  // Counted so that a wrong or empty directory cannot pass for a good one.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().extension() != ".PLX") continue;
    ++files;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = palimex::testing::ReadBytes(entry.path());
    // With this true, every search for a line end below finds one, up to the last line.
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++lines) {
      const std::size_t end = bytes.find("\r\n", pos);
      ASSERT_NE(end, std::string::npos);
      const std::string_view line(bytes.data() + pos, end - pos);
      // The search above stops at the pair only, so a carriage return or line feed standing alone
      // would still be inside the line.
      EXPECT_EQ(line.find_first_of("\r\n\x1A"), std::string_view::npos) << line;
      // The first line is the title, which is not held to the width of the phrase box.
      if (lines > 0) {
        EXPECT_LE(line.size(), kBoxed) << line;
      }
      pos = end + 2;
    }
    const PhraseFileContent content = DecodePhraseFile(bytes);
    ASSERT_TRUE(content.Title.has_value());
    EXPECT_FALSE(content.Title->Empty());
    // Every line but the title is a phrase, empty ones included, so the decoder must neither drop
    // nor add one.
    EXPECT_EQ(content.Phrases.size(), lines - 1);
  }
  EXPECT_GE(files, 3u);

  const PhraseFileContent proverbs =
      DecodePhraseFile(palimex::testing::ReadBytes(data / "PROVERBE.PLX"));
  EXPECT_EQ(proverbs.Title->View(), "Proverbes");
  EXPECT_GE(proverbs.Phrases.size(), 150u);
  EXPECT_EQ(proverbs.Phrases[1].View(), "Petit à petit, l'oiseau fait son nid."_cp.View());
}

}  // namespace
}  // namespace exercise
