// The names of the working directory's files, as the program sees them on the
// system it was made for: names in code page 437 matched without regard to
// the case of a to z, short 8.3 names from the directory search (a longer
// name gets a stable short alias that opens the same file), and rules that
// hold for every user, root included, since the kernel lets root past any
// permission: a file without any write permission bit is read-only, no file
// is created in a directory without any, and a folder without any read
// permission bit cannot be read. No operation throws: a link loop, a refused
// permission or an error of the disk is a file that cannot be used.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/machine/CountedString.h"

namespace platform {

// A short name: at most 8 characters, a dot and at most 3.
using ShortName = CountedString<12>;

// The directory the program was started in; "." when the system cannot give
// its full name (it was removed meanwhile, say), whose files then simply
// cannot be opened.
std::filesystem::path StartingDirectory();

// The folder that holds the host path `path`: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// True when `name` names a file of the directory itself: not empty, no path
// separator, no drive, no control code, and neither "." nor "..".
bool IsPlainFileName(std::string_view name);

// The host file that `name` (code page 437) names in `dir`: the file of that
// very name, else the one whose name matches without regard to case, else
// the one whose short name it is. Empty when no file answers to it, and for
// every name that is not a plain file name.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& dir,
                                              std::string_view name);

// Where a file of the plain file name `name`, which no file answers to, is
// created in `dir`.
std::filesystem::path NewFilePath(const std::filesystem::path& dir, std::string_view name);

// A file without any write permission bit is read-only, whoever asks, and
// so is one that the system does not let this user write; so is a
// directory, in which no file is then created.
bool IsReadOnly(const std::filesystem::path& file);

// True when `path` is a link that someone else planted: its owner is
// neither this user nor the owner of the folder that holds it. The class
// folder is written by every pupil, so such a link is never followed, as the
// kernel itself refuses to follow one in a sticky folder: a pupil's link
// named like the results would make the teacher write over a file of their
// own.
bool IsPlantedLink(const std::filesystem::path& path);

// A folder that grants some user the right to read it, and whose listing
// opens.
bool CanReadFolder(const std::filesystem::path& dir);

// What a host path leads to, its links followed: nothing (no file, or a link
// to none), a regular file in a folder that can be read, or something that
// cannot be used as a file (a directory, a FIFO or a device, a link planted
// by someone else, a loop of links, a file in a folder that cannot be read
// or behind a refused permission, an error of the disk).
enum class HostFileKind { Missing, Regular, Unusable };
HostFileKind KindOf(const std::filesystem::path& path);

// One entry of the directory search.
struct DirectoryEntry {
  ShortName Name;  // capitals, as the search gives it
  std::filesystem::path HostPath;
};

// Every entry of `dir` (files and subdirectories, hidden ones included; none
// when the folder cannot be read) in
// the order of their host names, each with its short name: its own name in
// capitals when it fits 8.3, else an alias of the first two characters, four
// hexadecimal digits of a hash of the whole name and "~1" ("~2"... only when
// two names of the directory give the same alias), with the first three
// characters of its extension.
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& dir);

// Directory search by a pattern such as "*.PLX" (* and ?, without regard to
// case), every attribute accepted: first match, next match.
class DirectorySearch {
 public:
  bool FindFirst(const std::filesystem::path& dir, std::string_view pattern);
  bool FindNext();
  // The current match (its short name, and its host path, which opens it
  // without searching the folder again); only after a match was found.
  const DirectoryEntry& Match() const { return matches_[next_ - 1]; }

 private:
  std::vector<DirectoryEntry> matches_;
  std::size_t next_ = 0;
};

// The last part of the entry's full path name as the system names it: its
// host name where it keeps long names (`long_form`), else its short name.
String NameAsShown(const DirectoryEntry& entry, bool long_form);

}  // namespace platform
