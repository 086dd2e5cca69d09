// The companions' options, one table a command: each option's name, whether
// it takes a value, and what the value does, so that every command answers
// the same way to a wrong command line (an unknown option, a value missing,
// an option given where a value is awaited).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/host/Utf8Paths.h"

namespace report {

// What taking an option's value found wrong, in French; nothing when right.
using OptionProblem = std::optional<std::string>;

struct Option {
  std::string_view Name;  // "--format", "-o"
  // Called with the option's value ("--name VALUE" or "--name=VALUE"), or
  // with "" for an option without one.
  std::function<OptionProblem(const std::string& value)> Take;
  bool TakesValue = true;
};

// An option whose value is kept as it stands in `into`: a path, as the
// UTF-8 that every command line is read in.
template <typename T>
Option Kept(std::string_view name, T& into) {
  return {name, [&into](const std::string& value) -> OptionProblem {
            if constexpr (std::is_constructible_v<T, std::filesystem::path> &&
                          !std::is_same_v<T, std::string>)
              into = T(platform::PathFromUtf8(value));
            else
              into = T(value);
            return std::nullopt;
          }};
}

// An option without a value, which sets `into` to `to`.
template <typename T>
Option Flag(std::string_view name, T& into, T to) {
  return {name,
          [&into, to](const std::string&) -> OptionProblem {
            into = to;
            return std::nullopt;
          },
          false};
}

// Reads `args` through `options`; what is no option goes to `operands`, in
// its order. The first problem found, in French.
OptionProblem ParseOptions(const std::vector<std::string>& args, const std::vector<Option>& options,
                           std::vector<std::string>& operands);

}  // namespace report
