// The short names that the directory search gives for a directory, in its
// order: what the program would list there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/DosNames.h"

namespace palimex::testing {

inline std::vector<std::string> ShortNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : platform::ListDirectory(dir)) names.emplace_back(entry.Name.View());
  return names;
}

}  // namespace palimex::testing
