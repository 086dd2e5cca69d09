/*
 * Checks the file layer on real temporary directories: finding files without regard to case, short
 * aliases for long names, directory search, record files, text files and replacement of a whole
 * file. Most tests write files under their host names, ask for them under another spelling, and
 * then compare the bytes or the listing. ShortNames serves as that listing, and it also shows when
 * a temporary file has been left behind.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FullDisk.h"
#include "support/Scenario.h"

namespace {

namespace fs = std::filesystem;
using palimex::testing::FullDisk;
using palimex::testing::ReadBytes;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;

// Keeps the order of ListDirectory, which some tests rely on.
std::vector<std::string> ShortNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : platform::ListDirectory(dir)) names.emplace_back(entry.Name.View());
  return names;
}

TEST(Files, PlainFileNamesStayInTheDirectory) {
  for (const char* name : {"PROVERBE.PLX", "mes phrases.plx", "A"}) {
    EXPECT_TRUE(platform::IsPlainFileName(name)) << name;
  }
  // A plain name has no separator of either kind, no drive and no control character, and is not a
  // directory's own dot name, so joining it to a directory cannot lead out of it.
  for (const char* name : {"", ".", "..", "../PALIMEX.CFG", "SUB/A.PLX", "..\\A.PLX", "C:A.PLX",
                           "/etc/passwd", "A\tB"}) {
    EXPECT_FALSE(platform::IsPlainFileName(name)) << name;
  }
}

TEST(Files, NamesMatchWithoutRegardToCase) {
  const TempDir dir;
  WriteBytes(dir.Path() / "palimex.cfg", "a");
  WriteBytes(dir.Path() / "Proverbe.plx", "b");
  EXPECT_EQ(platform::FindFile(dir.Path(), "PALIMEX.CFG"), dir.Path() / "palimex.cfg");
  EXPECT_EQ(platform::FindFile(dir.Path(), "proverbe.PLX"), dir.Path() / "Proverbe.plx");
  EXPECT_FALSE(platform::FindFile(dir.Path(), "ABSENT.PLX"));
  // The order is that of the host names, where capitals come before small letters: "Proverbe.plx"
  // stands before "palimex.cfg", though the short names would sort the other way.
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PROVERBE.PLX", "PALIMEX.CFG"}));
}

// Needs a file system that tells case apart, as both names must exist side by side. Without the
// rule, one of the two files could never be reached.
TEST(Files, TheFileOfTheVeryNameComesFirst) {
  const TempDir dir;
  WriteBytes(dir.Path() / "a.plx", "small");
  WriteBytes(dir.Path() / "A.PLX", "capital");
  EXPECT_EQ(platform::FindFile(dir.Path(), "a.plx"), dir.Path() / "a.plx");
  EXPECT_EQ(platform::FindFile(dir.Path(), "A.PLX"), dir.Path() / "A.PLX");
}

TEST(Files, ALongNameGetsAStableShortAliasThatOpensIt) {
  const TempDir dir;
  WriteBytes(dir.Path() / "Proverbes anciens.plx", "long");
  const std::vector<std::string> before = ShortNames(dir.Path());
  ASSERT_EQ(before.size(), 1u);
  const std::string alias = before[0];
  // Eight characters, a dot and three more: "PR", four that the test leaves open, "~1" and ".PLX".
  EXPECT_EQ(alias.size(), 12u);
  EXPECT_TRUE(alias.starts_with("PR")) << alias;
  EXPECT_TRUE(alias.ends_with("~1.PLX")) << alias;

  // Other files arriving do not move it.
  WriteBytes(dir.Path() / "Proverbes nouveaux.plx", "other");
  // This name sorts before the long one, so an alias numbered by its place in the directory would
  // change here.
  WriteBytes(dir.Path() / "AAAA.PLX", "first");
  const std::vector<std::string> after = ShortNames(dir.Path());
  EXPECT_NE(std::find(after.begin(), after.end(), alias), after.end());
  EXPECT_EQ(platform::FindFile(dir.Path(), alias), dir.Path() / "Proverbes anciens.plx");
  std::string lowered = alias;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(platform::FindFile(dir.Path(), lowered), dir.Path() / "Proverbes anciens.plx");
}

TEST(Files, FullPathNamesInLongAndShortForm) {
  const TempDir dir;
  fs::create_directory(dir.Path() / "Phrases du jour");
  const fs::path sub = dir.Path() / "Phrases du jour";
  WriteBytes(sub / "Proverbes anciens.plx", "");
  const auto long_form = platform::FullPathName(sub, "proverbes anciens.PLX", true);
  ASSERT_TRUE(long_form);
  // The name comes back as the host spells it, not as it was asked for.
  EXPECT_TRUE(long_form->View().ends_with("\\Phrases du jour\\Proverbes anciens.plx")) << long_form->View();
  EXPECT_TRUE(long_form->View().starts_with("\\"));

  const std::string alias = ShortNames(sub)[0];
  const auto short_form = platform::FullPathName(sub, alias, false);
  ASSERT_TRUE(short_form);
  const std::string_view text = short_form->View();
  EXPECT_TRUE(text.ends_with("\\" + alias)) << text;
  // The directory "Phrases du jour" has blanks too, so every part of the path must be shortened,
  // not the last one alone.
  EXPECT_EQ(text.find(' '), std::string_view::npos) << text;
  EXPECT_FALSE(platform::FullPathName(sub, "ABSENT.PLX", true));
}

TEST(Files, DirectorySearchTakesEveryAttributeAndGivesShortNames) {
  const TempDir dir;
  WriteBytes(dir.Path() / "b.plx", "");
  WriteBytes(dir.Path() / "A.PLX", "");
  WriteBytes(dir.Path() / "notes.txt", "");
  WriteBytes(dir.Path() / "lecture.plx", "");
  // The read-only file and the directory below must both turn up in the search: neither is
  // filtered out.
  fs::permissions(dir.Path() / "lecture.plx", fs::perms::owner_read);
  fs::create_directory(dir.Path() / "SOUS.PLX");
  platform::DirectorySearch search;
  std::vector<std::string> found;
  // Name is read only after FindFirst or FindNext has returned true.
  for (bool more = search.FindFirst(dir.Path(), "*.PLX"); more; more = search.FindNext()) {
    found.emplace_back(search.Name().View());
  }
  // In the order of the host names.
  EXPECT_EQ(found, (std::vector<std::string>{"A.PLX", "SOUS.PLX", "B.PLX", "LECTURE.PLX"}));
  EXPECT_FALSE(search.FindFirst(dir.Path(), "*.RES"));
}

// Root may write to a file without write bits, so the system's refusal is not enough and the bits
// themselves must decide.
TEST(Files, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.RES";
  palimex::testing::WriteReadOnlyFile(path, std::string(38, 'r'));
  EXPECT_TRUE(platform::IsReadOnly(path));

  platform::RecordFile records(38);
  EXPECT_FALSE(records.Open(dir.Path(), "palimex.res"));
  EXPECT_FALSE(records.CreateNew(dir.Path(), "PALIMEX.RES"));
  // Replacing by a rename would need rights on the directory only, so this too must look at the
  // file's own bits.
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "PALIMEX.RES", "new"));
  EXPECT_EQ(ReadBytes(path), std::string(38, 'r'));
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.RES"}));

  platform::TextFile text;
  EXPECT_TRUE(text.Open(dir.Path(), "PALIMEX.RES"));
}

TEST(Files, RecordsAreReadWrittenCountedAndCut) {
  const TempDir dir;
  platform::RecordFile records(4);
  ASSERT_TRUE(records.CreateNew(dir.Path(), "DATA.BIN"));
  for (const char* record : {"AAAA", "BBBB", "CCCC"}) {
    EXPECT_TRUE(records.Write(std::span<const char>(record, 4)));
  }
  EXPECT_EQ(records.RecordCount(), 3);
  // Records count from 0. Reading record 1 leaves the position at 2, and Truncate cuts there, so
  // "CCCC" goes and two records stay.
  ASSERT_TRUE(records.Seek(1));
  char record[4];
  ASSERT_TRUE(records.Read(record));
  EXPECT_EQ(std::string(record, 4), "BBBB");
  EXPECT_TRUE(records.Truncate());
  EXPECT_EQ(records.RecordCount(), 2);
  EXPECT_FALSE(records.Read(record));
  // Several whole records at once, never part of one.
  ASSERT_TRUE(records.Seek(0));
  char both[8];
  // Six bytes are not a multiple of four. The refusal must not move the position, as the next read
  // still starts at record 0.
  EXPECT_FALSE(records.Read(std::span<char>(both, 6)));
  ASSERT_TRUE(records.Read(both));
  EXPECT_EQ(std::string(both, 8), "AAAABBBB");
  EXPECT_TRUE(records.Lock(platform::FileLock::Exclusive));
  EXPECT_TRUE(records.Flush());
  EXPECT_TRUE(records.Close());
  EXPECT_EQ(ReadBytes(dir.Path() / "DATA.BIN"), "AAAABBBB");

  // A record cut short by the end of the file is not a whole record, and a
  // file of that name in any case is never created anew.
  WriteBytes(dir.Path() / "DATA.BIN", "AAAABB");
  EXPECT_FALSE(records.CreateNew(dir.Path(), "data.bin"));
  EXPECT_EQ(ReadBytes(dir.Path() / "DATA.BIN"), "AAAABB");
  ASSERT_TRUE(records.Open(dir.Path(), "data.bin"));
  // Six bytes hold one whole record; the two left over are not counted, and the second read below
  // fails on them.
  EXPECT_EQ(records.RecordCount(), 1);
  EXPECT_TRUE(records.Read(record));
  EXPECT_FALSE(records.Read(record));
  EXPECT_FALSE(records.Open(dir.Path(), "ABSENT.BIN"));
  // The failed Open leaves nothing to write to, although DATA.BIN was open before it.
  EXPECT_FALSE(records.Write(std::span<const char>("ZZZZ", 4)));
}

TEST(Files, TextLinesEndAtACarriageReturnAndTheFileAtCtrlZ) {
  platform::TextFile text;
  // The literal is split after \x1A because the "ca" that follows would be read as more
  // hexadecimal digits.
  text.OpenBytes("@Titre\r\nune\ndeux\rtrois tres longue\r\n\x1A" "cachée\r\n");
  std::vector<std::string> lines;
  platform::String line;
  while (!text.Eof()) {
    // "trois tres longue" is cut to its first 10 characters, and the rest of that line is skipped,
    // not given as the next line.
    ASSERT_TRUE(text.ReadLine(line, 10));
    lines.emplace_back(line.View());
  }
  // A line feed ends a line only right after a carriage return.
  EXPECT_EQ(lines, (std::vector<std::string>{"@Titre", "une\ndeux", "trois tres"}));
  // Reading on at the end succeeds with an empty line; only a closed file makes ReadLine fail.
  EXPECT_TRUE(text.ReadLine(line));
  EXPECT_EQ(line.View(), "");
  EXPECT_TRUE(text.Close());
  EXPECT_FALSE(text.ReadLine(line));
}

TEST(Files, TextFilesFromTodaysEditorsReadAsCodePage437) {
  const TempDir dir;
  // The byte order mark must vanish, "ë" becomes the single byte 89, and the arrow, which has no
  // text code there, a question mark.
  WriteBytes(dir.Path() / "noel.plx", "\xEF\xBB\xBFNoël → ici\r\n");
  platform::TextFile text;
  ASSERT_TRUE(text.Open(dir.Path(), "NOEL.PLX"));
  platform::String line;
  ASSERT_TRUE(text.ReadLine(line));
  EXPECT_EQ(line.View(), "No\x89l ? ici");
  EXPECT_TRUE(text.Eof());
  EXPECT_FALSE(text.Open(dir.Path(), "ABSENT.PLX"));
  EXPECT_FALSE(text.Open(dir.Path(), "."));
}

TEST(Files, ReplacingKeepsTheModeAndLeavesNoTemporaryFile) {
  const TempDir dir;
  const fs::path path = dir.Path() / "palimex.cfg";
  WriteBytes(path, "old");
  // A mode that a new file does not get under the common umask of 022, so it has to be copied from
  // the old file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(platform::ReplaceFile(dir.Path(), "PALIMEX.CFG", "new content"));
  EXPECT_EQ(ReadBytes(path), "new content");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // One entry only: the request in capitals replaced "palimex.cfg" and did not add a second file
  // beside it.
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));

  ASSERT_TRUE(platform::ReplaceFile(dir.Path(), "NOUVEAU.CFG", "fresh"));
  EXPECT_EQ(ReadBytes(dir.Path() / "NOUVEAU.CFG"), "fresh");
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "../AILLEURS.CFG", "escape"));
}

TEST(Files, ReplacingOnAFullDiskLeavesTheOldFileWhole) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.CFG";
  WriteBytes(path, "old content");
  {
    // The disk counts as full only inside this block, so the checks after it run under normal
    // conditions.
    const FullDisk full;
    EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "PALIMEX.CFG", "new content"));
  }
  // The new bytes must therefore go elsewhere first, and what was written of them must be removed
  // after the failure.
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG"}));
}

}  // namespace
