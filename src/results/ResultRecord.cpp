/*
 * Converts results between the 38-byte records of the file and the entries of the list. Reading
 * goes through DecodeRecord, which copies the fields as they stand, then DecodeEntry, which splits
 * the result code into grade and kind; ResultCodeOf and EncodeRecord go the other way. Decoding
 * checks nothing, so IsResultRecord is the test to make on the bytes beforehand.
 */
#include "results/ResultRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/machine/Cp437.h"

namespace results {

namespace {

constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kClassOffset = 33;
constexpr std::size_t kCodeOffset = 37;
constexpr std::uint8_t kCodesPerKind = 21;  // grades 0 to 20

}  // namespace

RecordBytes EncodeRecord(const ResultRecord& record) {
  RecordBytes bytes{};
  std::memcpy(bytes.data() + kNameOffset, record.Name.Raw().data(), record.Name.Raw().size());
  std::memcpy(bytes.data() + kClassOffset, record.ClassName.Raw().data(),
              record.ClassName.Raw().size());
  bytes[kCodeOffset] = static_cast<char>(record.ResultCode);
  return bytes;
}

ResultRecord DecodeRecord(const char* bytes) {
  ResultRecord record;
  std::memcpy(record.Name.Raw().data(), bytes + kNameOffset, record.Name.Raw().size());
  std::memcpy(record.ClassName.Raw().data(), bytes + kClassOffset, record.ClassName.Raw().size());
  record.ResultCode = static_cast<std::uint8_t>(bytes[kCodeOffset]);
  return record;
}

bool IsResultRecord(const char* bytes) {
  const auto byte = [bytes](std::size_t offset) {
    // Where char is signed, a code byte of 0xFF would without this cast read as -1 and pass the
    // test against 42.
    return static_cast<std::uint8_t>(bytes[offset]);
  };
  return byte(kNameOffset) <= platform::CountedString<32>::kCapacity &&
         byte(kClassOffset) <= platform::CountedString<3>::kCapacity &&
         byte(kCodeOffset) < 2 * kCodesPerKind;
}

std::uint8_t ResultCodeOf(std::uint8_t grade, ExerciseKind kind) {
  return static_cast<std::uint8_t>(grade + kCodesPerKind * kind);
}

std::string_view KindText(ExerciseKind kind) {
  return kind == SpeedKind ? "Vitesse" : "Frappe ";
}

ResultEntry DecodeEntry(const ResultRecord& record) {
  // Code 36 is a speed training graded 15 (36 - 21); code 20 is a typing one graded 20.
  const bool speed = record.ResultCode >= kCodesPerKind;
  return ResultEntry{
      record.Name, record.ClassName,
      static_cast<std::uint8_t>(speed ? record.ResultCode - kCodesPerKind : record.ResultCode),
      speed ? SpeedKind : TypingKind};
}

std::vector<ResultEntry> DecodeResults(std::string_view bytes, std::size_t limit) {
  // 100 bytes give 2 records, the last 24 bytes being dropped, or fewer if the limit is lower.
  const std::size_t count = std::min(bytes.size() / kRecordSize, limit);
  std::vector<ResultEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    entries.push_back(DecodeEntry(DecodeRecord(bytes.data() + i * kRecordSize)));
  }
  return entries;
}

}  // namespace results
