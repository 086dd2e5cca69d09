// Records of a results file as the program writes them, for tests that lay
// out a file of results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine/Cp437.h"
#include "results/ResultRecord.h"

namespace palimex::testing {

// `name` in UTF-8; `code` is grade + 21 x kind.
inline std::string RecordBytes(std::string_view name, std::string_view class_name,
                               std::uint8_t code) {
  results::ResultRecord record;
  record.Name = platform::Utf8ToCp437(name);
  record.ClassName = class_name;
  record.ResultCode = code;
  const results::RecordBytes bytes = results::EncodeRecord(record);
  return std::string(bytes.data(), bytes.size());
}

}  // namespace palimex::testing
