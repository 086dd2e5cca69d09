/*
 * Checks the conversions between UTF-8 and code page 437, both in literals and at run time, and
 * the strings of fixed capacity that hold such text. One character of the page is one byte, so
 * sizes count characters and not UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "platform/machine/CountedString.h"
#include "platform/machine/Cp437.h"

namespace platform {
namespace {

using namespace platform::literals;

TEST(Cp437, LiteralsConvertAtCompileTime) {
  static_assert("é"_cp.size() == 1 && "é"_cp.Bytes[0] == '\x82');
  // 25 characters, though î and à make it 27 bytes of UTF-8.
  static_assert("Entraînement à la &frappe"_cp.size() == 25);
  static_assert("-=≡  M E N U   G É N É R A L  ≡=-"_cp.size() == 33);
  EXPECT_EQ(std::string_view("«█▄▀■»"_cp), "\xAE\xDB\xDC\xDF\xFE\xAF");
}

TEST(Cp437, EveryCodeMapsToUnicodeAndBack) {
  for (int code = 0; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    const std::string utf8 = Cp437ToUtf8(byte);
    EXPECT_EQ(Utf8ToCp437(utf8), byte) << "code " << code;
  }
}

TEST(Cp437, ConsoleTextKeepsItsControlCodes) {
  EXPECT_EQ(Cp437ToUtf8("^C\r\n", ControlCodes::AsControls), "^C\r\n");
  EXPECT_EQ(Cp437ToUtf8("\r", ControlCodes::AsGlyphs), "♪");
}

TEST(Cp437, CharactersMissingFromTheCodePageAndBrokenBytesBecomeTheMark) {
  EXPECT_EQ(Utf8ToCp437("œuvre €"), "?uvre ?");
  // A lead byte with nothing after it gives one mark.
  EXPECT_EQ(Utf8ToCp437("a\xC3"), "a?");
  EXPECT_EQ(Utf8ToCp437("\xE9t\xE9"), "?t?");  // Latin-1 is not UTF-8
}

TEST(CountedString, KeepsTheFirstCharactersThatFitItsCapacity) {
  CountedString<5> name("dupontel");
  EXPECT_EQ(name.View(), "dupon");
  CountedString<3> shorter = name;
  EXPECT_EQ(shorter.View(), "dup");
  // Already full with 5 of 5, so nothing is added.
  name += "xyz";
  EXPECT_EQ(name.View(), "dupon");
}

TEST(CountedString, AStoredLengthBeyondTheCapacityCountsAsFull) {
  CountedString<4> field;
  // The first raw byte is the length: 200 is read as the capacity, 4, so View stays inside the
  // array.
  field.Raw() = {static_cast<char>(200), 'a', 'b', 'c', 'd'};
  EXPECT_EQ(field.Length(), 4u);
  EXPECT_EQ(field.View(), "abcd");
}

}  // namespace
}  // namespace platform
