/*
 * Each test builds a temporary folder on the real file system and checks how names in the old 8.3
 * style are matched to host files, and what is then allowed on the file found. Lookup ignores
 * case, and long names are reached through a short alias. The later tests carry the same lookup
 * into the record, text and replacing services, which must refuse read-only, unreachable or
 * non-regular targets and leave them as they were. Cases that depend on permission bits or links
 * are skipped on Windows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "platform/host/TextFile.h"
#include "support/Scenario.h"
#include "support/ShortNames.h"
#include "support/System.h"
#include "support/UnreachableFiles.h"

namespace {

namespace fs = std::filesystem;
using palimex::testing::LockedFolder;
using palimex::testing::MakeLinkLoop;
using palimex::testing::OnWindows;
using palimex::testing::ReadBytes;
using palimex::testing::ShortNames;
using palimex::testing::TempDir;
using palimex::testing::WriteBytes;
using palimex::testing::WriteReadOnlyFile;

TEST(DosNames, PlainFileNamesStayInTheDirectory) {
  for (const char* name : {"PROVERBE.PLX", "mes phrases.plx", "A"}) {
    EXPECT_TRUE(platform::IsPlainFileName(name)) << name;
  }
  // Refused are the empty name, the two dot entries, either kind of slash, a drive colon and a
  // control character. Each separator is tried on its own, because a name that passes is joined to
  // a folder and must not lead out of it.
  for (const char* name : {"", ".", "..", "../PALIMEX.CFG", "SUB/A.PLX", "..\\A.PLX", "C:A.PLX",
                           "/etc/passwd", "A\tB"}) {
    EXPECT_FALSE(platform::IsPlainFileName(name)) << name;
  }
}

TEST(DosNames, NamesMatchWithoutRegardToCase) {
  const TempDir dir;
  WriteBytes(dir.Path() / "palimex.cfg", "a");
  WriteBytes(dir.Path() / "Proverbe.plx", "b");
  EXPECT_EQ(platform::FindFile(dir.Path(), "PALIMEX.CFG"), dir.Path() / "palimex.cfg");
  EXPECT_EQ(platform::FindFile(dir.Path(), "proverbe.PLX"), dir.Path() / "Proverbe.plx");
  EXPECT_FALSE(platform::FindFile(dir.Path(), "ABSENT.PLX"));
  // The listing follows the host names, not the short ones: "Proverbe.plx" begins with a capital,
  // which sorts before the small p of "palimex.cfg", so PROVERBE.PLX comes first.
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PROVERBE.PLX", "PALIMEX.CFG"}));
}

TEST(DosNames, TheFileOfTheVeryNameComesFirst) {
  if (OnWindows()) GTEST_SKIP() << "Windows names one file whatever the case of its letters";
  // Both files match either spelling once case is ignored, so only a preference for the exact name
  // can tell them apart.
  const TempDir dir;
  WriteBytes(dir.Path() / "a.plx", "small");
  WriteBytes(dir.Path() / "A.PLX", "capital");
  EXPECT_EQ(platform::FindFile(dir.Path(), "a.plx"), dir.Path() / "a.plx");
  EXPECT_EQ(platform::FindFile(dir.Path(), "A.PLX"), dir.Path() / "A.PLX");
}

TEST(DosNames, ALongNameGetsAStableShortAliasThatOpensIt) {
  const TempDir dir;
  WriteBytes(dir.Path() / "Proverbes anciens.plx", "long");
  const std::vector<std::string> before = ShortNames(dir.Path());
  ASSERT_EQ(before.size(), 1u);
  const std::string alias = before[0];
  // Eight characters, the dot and three of extension make 12. Off Windows the last two of the
  // eight are "~1".
  EXPECT_EQ(alias.size(), 12u);
  EXPECT_TRUE(alias.starts_with("PR")) << alias;
  // Where the system keeps short names of its own (Windows), its own.
  EXPECT_TRUE(alias.ends_with(".PLX") && alias.find('~') != std::string::npos) << alias;
  if (!OnWindows()) {
    EXPECT_TRUE(alias.ends_with("~1.PLX")) << alias;
  }

  // Other files arriving do not move it.
  WriteBytes(dir.Path() / "Proverbes nouveaux.plx", "other");
  // This name sorts ahead of the long one and shifts its place in the listing, while the other
  // newcomer shares its first nine letters. An alias drawn from position or from the neighbours
  // could change here.
  WriteBytes(dir.Path() / "AAAA.PLX", "first");
  const std::vector<std::string> after = ShortNames(dir.Path());
  EXPECT_NE(std::find(after.begin(), after.end(), alias), after.end());
  EXPECT_EQ(platform::FindFile(dir.Path(), alias), dir.Path() / "Proverbes anciens.plx");
  std::string lowered = alias;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(platform::FindFile(dir.Path(), lowered), dir.Path() / "Proverbes anciens.plx");
}

TEST(DosNames, AMatchIsShownByItsLongOrItsShortNameAndOpensByItsHostPath) {
  const TempDir dir;
  WriteBytes(dir.Path() / "Proverbes anciens.plx", "");
  platform::DirectorySearch search;
  ASSERT_TRUE(search.FindFirst(dir.Path(), "*.PLX"));
  const platform::DirectoryEntry& match = search.Match();
  EXPECT_EQ(match.HostPath, dir.Path() / "Proverbes anciens.plx");
  EXPECT_EQ(platform::NameAsShown(match, true).View(), "Proverbes anciens.plx");
  EXPECT_EQ(platform::NameAsShown(match, false).View(), ShortNames(dir.Path())[0]);
}

// A read-only file and a folder match like ordinary files, and only notes.txt fails the pattern.
// Capitals sort before small letters, so A.PLX and SOUS.PLX precede b.plx and lecture.plx,
// although the names come back in capitals.
TEST(DosNames, DirectorySearchTakesEveryAttributeAndGivesShortNames) {
  const TempDir dir;
  WriteBytes(dir.Path() / "b.plx", "");
  WriteBytes(dir.Path() / "A.PLX", "");
  WriteBytes(dir.Path() / "notes.txt", "");
  WriteBytes(dir.Path() / "lecture.plx", "");
  fs::permissions(dir.Path() / "lecture.plx", fs::perms::owner_read);
  fs::create_directory(dir.Path() / "SOUS.PLX");
  platform::DirectorySearch search;
  std::vector<std::string> found;
  for (bool more = search.FindFirst(dir.Path(), "*.PLX"); more; more = search.FindNext()) {
    found.emplace_back(search.Match().Name.View());
  }
  // In the order of the host names.
  EXPECT_EQ(found, (std::vector<std::string>{"A.PLX", "SOUS.PLX", "B.PLX", "LECTURE.PLX"}));
  // The same object starts a new search here, and a pattern without a match gives false at once.
  EXPECT_FALSE(search.FindFirst(dir.Path(), "*.RES"));
}

TEST(DosNames, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
  const TempDir dir;
  const fs::path path = dir.Path() / "PALIMEX.RES";
  // The content is 38 bytes, exactly one record, so the refusal below cannot come from a wrong
  // length.
  WriteReadOnlyFile(path, std::string(38, 'r'));
  EXPECT_TRUE(platform::IsReadOnly(path));

  platform::RecordFile records(38);
  // A record file is opened for writing as well as reading, so a read-only file is refused; the
  // text file below only reads and opens it. Root could open it regardless, hence the answer has
  // to come from the mode bits.
  EXPECT_FALSE(records.Open(dir.Path(), "palimex.res"));
  EXPECT_FALSE(records.CreateNew(dir.Path(), "PALIMEX.RES"));
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "PALIMEX.RES", "new"));
  EXPECT_EQ(ReadBytes(path), std::string(38, 'r'));
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.RES"}));

  platform::TextFile text;
  EXPECT_TRUE(text.Open(dir.Path(), "PALIMEX.RES"));
}

// A folder without write bits takes no new file, root or not; its files
// keep their own rule.
TEST(DosNames, AFolderWithoutWriteBitsTakesNoNewFileEvenForRoot) {
  if (OnWindows())
    GTEST_SKIP() << "Windows keeps its rights in access control lists, which Wine does not enforce";
  const TempDir dir;
  WriteBytes(dir.Path() / "PALIMEX.CFG", "old");
  WriteBytes(dir.Path() / "PALIMEX.RES", std::string(38, 'r'));
  const fs::perms writable = fs::status(dir.Path()).permissions();
  // Read and search rights stay, so names are still found and only the adding of entries is
  // barred.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(platform::IsReadOnly(dir.Path()));
  platform::RecordFile records(38);
  EXPECT_FALSE(records.CreateNew(dir.Path(), "NOUVEAU.RES"));
  // PALIMEX.CFG is itself writable, but replacing it needs a fresh file in the folder. Writing a
  // record in place, as below, adds no entry and is allowed.
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "PALIMEX.CFG", "new"));
  EXPECT_FALSE(platform::ReplaceFile(dir.Path(), "NOUVEAU.CFG", "new"));
  EXPECT_TRUE(records.Open(dir.Path(), "PALIMEX.RES"));
  EXPECT_TRUE(records.Write(std::string(38, 'w')));
  records.Close();
  // The rights are given back so that the temporary folder can be emptied. The checks above are
  // all EXPECTs, so a failed one still reaches this line.
  fs::permissions(dir.Path(), writable);
  EXPECT_EQ(ReadBytes(dir.Path() / "PALIMEX.CFG"), "old");
  EXPECT_EQ(ShortNames(dir.Path()), (std::vector<std::string>{"PALIMEX.CFG", "PALIMEX.RES"}));
}

// Whatever a name leads to, it is told without failing: a loop of links, a
// file in a folder without any read permission bit (refused to root too)
// and anything else that is no regular file cannot be used.
TEST(DosNames, WhatAPathLeadsToIsToldWithoutFailing) {
  if (OnWindows())
    GTEST_SKIP() << "on Windows links, FIFOs and devices need rights that pupils lack";
  const TempDir dir;
  WriteBytes(dir.Path() / "plain.txt", "x");
  fs::create_directory(dir.Path() / "sub");
  MakeLinkLoop(dir.Path(), "loop");
  // These two links point at each other, so following either never arrives at a file.
  fs::create_symlink("there", dir.Path() / "back");
  fs::create_symlink("back", dir.Path() / "there");
  fs::create_symlink("absent", dir.Path() / "dangling");
  fs::create_symlink("plain.txt", dir.Path() / "link");
  const LockedFolder locked(dir.Path() / "locked", "inside.txt", "y");
  fs::create_symlink("locked/inside.txt", dir.Path() / "behind");
  using platform::HostFileKind;
  // A dangling link counts as missing, just like an absent name, whereas a loop or a locked folder
  // is unusable: something is there, but it cannot be reached.
  const struct {
    const char* Path;
    HostFileKind Kind;
  } kCases[] = {
      {"plain.txt", HostFileKind::Regular},
      {"link", HostFileKind::Regular},
      {"absent", HostFileKind::Missing},
      {"dangling", HostFileKind::Missing},
      {"sub", HostFileKind::Unusable},
      {"loop", HostFileKind::Unusable},
      {"back", HostFileKind::Unusable},
      {"behind", HostFileKind::Unusable},
      {"locked/inside.txt", HostFileKind::Unusable},
  };
  for (const auto& c : kCases) EXPECT_EQ(platform::KindOf(dir.Path() / c.Path), c.Kind) << c.Path;
  EXPECT_EQ(platform::KindOf("/dev/null"), HostFileKind::Unusable);

  EXPECT_TRUE(platform::CanReadFolder(dir.Path()));
  EXPECT_FALSE(platform::CanReadFolder(dir.Path() / "locked"));
  EXPECT_FALSE(platform::CanReadFolder(dir.Path() / "plain.txt"));
  // A locked folder lists as empty rather than throwing, so an empty list alone does not prove
  // that a folder is empty; CanReadFolder tells the two apart.
  EXPECT_TRUE(platform::ListDirectory(dir.Path() / "locked").empty());
  EXPECT_FALSE(platform::FindFile(dir.Path() / "locked", "INSIDE.TXT"));
}

// No service opens, creates or replaces anything where a name leads to no
// usable file, or where the folder cannot be read: what it would replace
// there cannot be known.
TEST(DosNames, NoServiceTouchesWhatCannotBeUsed) {
  if (OnWindows())
    GTEST_SKIP() << "on Windows links, FIFOs and devices need rights that pupils lack";
  const TempDir dir;
  MakeLinkLoop(dir.Path(), "PALIMEX.CFG");
  LockedFolder locked(dir.Path() / "locked", "PALIMEX.RES", "kept");
  fs::create_symlink("locked/PALIMEX.RES", dir.Path() / "PALIMEX.RES");
  // The small letters differ from the links on disk, so the refusal has to follow a lookup that
  // ignores case. A check of the exact spelling would find the name free and could create a second
  // file.
  for (const char* name : {"palimex.cfg", "palimex.res"}) {
    platform::RecordFile records(4);
    EXPECT_FALSE(records.Open(dir.Path(), name)) << name;
    EXPECT_FALSE(records.CreateNew(dir.Path(), name)) << name;
    platform::TextFile text;
    EXPECT_FALSE(text.Open(dir.Path(), name)) << name;
    EXPECT_FALSE(platform::ReplaceFile(dir.Path(), name, "new")) << name;
  }
  // is_symlink looks at the link itself, so a replacement by a regular file would show here.
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "PALIMEX.CFG"));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "PALIMEX.RES"));

  const fs::path folder = dir.Path() / "locked";
  platform::RecordFile records(4);
  EXPECT_FALSE(records.Open(folder, "PALIMEX.RES"));
  // NOUVEAU.RES does not exist, yet it is refused, since an unreadable folder cannot show whether
  // the name is taken.
  EXPECT_FALSE(records.CreateNew(folder, "NOUVEAU.RES"));
  EXPECT_FALSE(platform::ReplaceFile(folder, "PALIMEX.RES", "new"));
  platform::TextFile text;
  EXPECT_FALSE(text.Open(folder, "PALIMEX.RES"));
  // Unlocking must come before the listing, which would otherwise be empty.
  locked.Unlock();
  EXPECT_EQ(ShortNames(folder), std::vector<std::string>{"PALIMEX.RES"});
  EXPECT_EQ(ReadBytes(locked.File()), "kept");
}

TEST(DosNames, AStartingDirectoryRemovedMeanwhileIsStillADirectory) {
  if (OnWindows()) GTEST_SKIP() << "Windows removes no folder that a process works in";
  const fs::path before = fs::current_path();
  const fs::path gone = TempDir().Path();  // removed as the temporary goes
  fs::create_directory(gone);
  // The working directory belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  fs::current_path(gone);
  EXPECT_EQ(platform::StartingDirectory(), gone);
  fs::remove(gone);
  // With its folder gone the system can no longer name the working directory, and "." stands in
  // for it. A lookup there finds nothing and does not throw.
  EXPECT_EQ(platform::StartingDirectory(), fs::path("."));
  EXPECT_FALSE(platform::FindFile(platform::StartingDirectory(), "PALIMEX.CFG"));
  fs::current_path(before);
}

}  // namespace
