/*
 * Turns host file names into code page 437 and short names, and finds files by either.
 * ListDirectory is the centre: it gives every entry its short name, which FindFile falls back on
 * and DirectorySearch filters with its pattern. NewFilePath converts the other way, from the
 * program's name to a host path. Only DirectorySearch keeps state, its matches and its position;
 * the rest is worked out again on each call.
 */
#include "platform/host/DosNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "platform/host/SystemFiles.h"
#include "platform/host/Utf8Paths.h"
#include "platform/machine/Cp437.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;

std::string Capitals(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpCase<char>);
  return result;
}

// The characters that a short name may hold besides letters and digits.
bool FitsShortName(char ch) {
  // Taken as unsigned, since a plain char may be signed and an accented letter would then be
  // negative and miss the test below.
  const auto code = static_cast<unsigned char>(ch);
  if (code >= 128) return true;
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(ch) != std::string_view::npos;
}

bool FitsEightThree(std::string_view name) {
  // The split is at the first dot, so a second one falls in the extension, where FitsShortName
  // refuses it: "A.B.C" gives "A" and "B.C".
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > kBaseLength || extension.size() > kExtensionLength)
    return false;
  // "README." with its bare final dot does not fit and gets an alias.
  if (dot != std::string_view::npos && extension.empty()) return false;
  return std::all_of(base.begin(), base.end(), FitsShortName) &&
         std::all_of(extension.begin(), extension.end(), FitsShortName);
}

// Characters that do not fit are skipped, not replaced: "a b c" with a count of 2 gives "AB".
std::string ShortCharacters(std::string_view text, std::size_t count) {
  std::string result;
  for (const char ch : text) {
    if (result.size() == count) break;
    if (FitsShortName(ch)) result += UpCase(ch);
  }
  return result;
}

// FNV-1a over the name in capitals, so that the alias does not depend on
// the case in which the file was copied.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char ch : name) {
    hash ^= static_cast<unsigned char>(UpCase(ch));
    hash *= 16777619u;
  }
  return hash;
}

std::string Alias(std::string_view name, int number) {
  const std::size_t dot = name.rfind('.');
  // A leading dot starts no extension: ".profile" is all base, and ShortCharacters drops the dot,
  // which leaves "PR".
  const std::string_view base = name.substr(0, dot == 0 ? std::string_view::npos : dot);
  const std::string_view extension =
      dot == std::string_view::npos || dot == 0 ? "" : name.substr(dot + 1);
  char digits[16];
  // Two characters, four digits and "~1" make the eight of a full base. The 16 low bits may agree
  // for two names, which `number` then tells apart.
  std::snprintf(digits, sizeof digits, "%04X~%d", NameHash(name) & 0xFFFF, number);
  std::string alias = ShortCharacters(base, 2) + digits;
  const std::string short_extension = ShortCharacters(extension, kExtensionLength);
  if (!short_extension.empty()) alias += "." + short_extension;
  return alias;
}

bool MatchesGlob(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  // The star tries the tails from the longest to the empty one: "A*C" on "ABC" fails with "BC"
  // left, then succeeds with "C".
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (MatchesGlob(pattern.substr(1), text.substr(skip))) return true;
    }
    return false;
  }
  if (text.empty()) return false;
  if (pattern[0] != '?' && UpCase(pattern[0]) != UpCase(text[0])) return false;
  return MatchesGlob(pattern.substr(1), text.substr(1));
}

// Base and extension are matched apart, as the directory search does: "*.PLX"
// takes every name with the extension PLX, "*.*" every name.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  // A missing dot gives an empty extension, so "*.*" takes "README" while "*" alone refuses
  // "A.PLX".
  const auto split = [](std::string_view text) {
    const std::size_t dot = text.find('.');
    return std::pair{text.substr(0, dot),
                     dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1)};
  };
  const auto [pattern_base, pattern_extension] = split(pattern);
  const auto [base, extension] = split(name);
  return MatchesGlob(pattern_base, base) && MatchesGlob(pattern_extension, extension);
}

std::string HostName(const fs::path& path) {
  return Utf8ToCp437(Utf8Of(path.filename()));
}

}  // namespace

fs::path StartingDirectory() {
  std::error_code error;
  // The error_code form, since the other one throws when the directory is gone.
  fs::path dir = fs::current_path(error);
  return error ? fs::path(".") : dir;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    return ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 32;
  });
}

fs::path NewFilePath(const fs::path& dir, std::string_view name) {
  return dir / PathFromUtf8(Cp437ToUtf8(name));
}

std::vector<DirectoryEntry> ListDirectory(const fs::path& dir) {
  if (!CanReadFolder(dir)) return {};
  std::error_code error;
  std::vector<fs::path> paths;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    paths.push_back(it->path());
  }
  // The iterator's order is unspecified; sorted paths give colliding aliases the same numbers at
  // each listing of an unchanged folder.
  std::sort(paths.begin(), paths.end());

  // Names that fit 8.3 keep them; the aliases are numbered after them.
  std::vector<DirectoryEntry> entries;
  std::map<std::string, int> taken;
  // A pass of its own, so that an alias cannot take the name of a file that comes later in the
  // order. "a.txt" and "A.TXT" both keep the short name "A.TXT".
  for (const fs::path& path : paths) {
    const std::string name = HostName(path);
    if (FitsEightThree(name)) ++taken[Capitals(name)];
  }
  for (const fs::path& path : paths) {
    const std::string name = HostName(path);
    std::string short_name = Capitals(name);
    if (!FitsEightThree(name)) {
      // The system's own short name where it keeps one, so that the name
      // shown is the one that other programs of the PC show too.
      if (const std::optional<std::string> given = SystemShortName(path)) {
        const std::string system_name = Capitals(Utf8ToCp437(*given));
        // A system name that is already taken is passed over, and the entry gets a hashed alias
        // instead.
        if (FitsEightThree(system_name) && !taken.contains(system_name)) {
          ++taken[system_name];
          entries.push_back(DirectoryEntry{ShortName(system_name), path});
          continue;
        }
      }
      int number = 1;
      while (taken.contains(Alias(name, number))) ++number;
      short_name = Alias(name, number);
      ++taken[short_name];
    }
    entries.push_back(DirectoryEntry{ShortName(short_name), path});
  }
  return entries;
}

std::optional<fs::path> FindFile(const fs::path& dir, std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  // The file of that very name, without listing the folder: a directory of
  // many files is searched once, not once a name.
  if (auto exact = EntryNamed(dir, PathFromUtf8(Cp437ToUtf8(name))); exact && CanReadFolder(dir)) {
    return exact;
  }
  // Three passes, not one, so that a better match late in the list wins over a weaker one before
  // it. An unreadable folder lists nothing, so nothing is found.
  const std::vector<DirectoryEntry> entries = ListDirectory(dir);
  const std::string wanted = Capitals(name);
  for (const DirectoryEntry& entry : entries) {
    if (HostName(entry.HostPath) == name) return entry.HostPath;
  }
  for (const DirectoryEntry& entry : entries) {
    if (Capitals(HostName(entry.HostPath)) == wanted) return entry.HostPath;
  }
  for (const DirectoryEntry& entry : entries) {
    if (entry.Name.View() == wanted) return entry.HostPath;
  }
  return std::nullopt;
}

String NameAsShown(const DirectoryEntry& entry, bool long_form) {
  return long_form ? String(HostName(entry.HostPath)) : String(entry.Name.View());
}

bool DirectorySearch::FindFirst(const fs::path& dir, std::string_view pattern) {
  matches_.clear();
  next_ = 0;
  for (DirectoryEntry& entry : ListDirectory(dir)) {
    // The pattern sees the short name: where "page.html" stands under an alias ending in ".HTM",
    // "*.HTM" finds it and "*.HTML" does not.
    if (MatchesPattern(pattern, entry.Name.View())) matches_.push_back(std::move(entry));
  }
  return FindNext();
}

// `next_` is one past the current match, as Match() expects. At the end of the list it stays put,
// so Match() still gives the last one found.
bool DirectorySearch::FindNext() {
  if (next_ >= matches_.size()) return false;
  ++next_;
  return true;
}

}  // namespace platform
