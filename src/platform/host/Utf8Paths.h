// Host paths to and from UTF-8, the one encoding of the program's names on
// every system: Linux names are bytes that the program reads as UTF-8, and
// Windows names are UTF-16, which a plain std::string of a path would pass
// through the ANSI code page instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::vector<std::filesystem::path> PathsFromUtf8(const std::vector<std::string>& utf8) {
  std::vector<std::filesystem::path> paths;
  paths.reserve(utf8.size());
  for (const std::string& each : utf8) paths.push_back(PathFromUtf8(each));
  return paths;
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace platform
