#include "results/ResultRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ui/Strings.h"

namespace results {

namespace {

constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kClassOffset = 33;
constexpr std::size_t kCodeOffset = 37;
constexpr std::uint8_t kCodesPerKind = 21;  // grades 0 to 20

}  // namespace

std::string SortKey(const ResultEntry& entry) {
  std::string key(entry.ClassName.View());
  key.resize(platform::CountedString<3>::kCapacity, ' ');
  key += entry.Name.View();
  return key;
}

RecordBytes EncodeRecord(const ResultRecord& record) {
  RecordBytes bytes{};
  std::memcpy(bytes.data() + kNameOffset, record.Name.Raw().data(), record.Name.Raw().size());
  std::memcpy(bytes.data() + kClassOffset, record.ClassName.Raw().data(), record.ClassName.Raw().size());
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

ResultRecord MakeRecord(std::string_view name, std::string_view first_name,
                        std::string_view class_name, std::uint8_t grade, ExerciseKind kind) {
  platform::String first = ui::Trim(ui::LowerCase(first_name));
  if (!first.Empty()) first.Raw()[1] = static_cast<char>(ui::UpCase(first[0]));
  ResultRecord record;
  record.Name = ui::Trim(ui::UpperCase(name)) + " " + first.View();
  record.ClassName = ui::Trim(ui::UpperCase(class_name));
  record.ResultCode = static_cast<std::uint8_t>(grade + kCodesPerKind * kind);
  return record;
}

ResultEntry DecodeEntry(const ResultRecord& record) {
  const bool speed = record.ResultCode >= kCodesPerKind;
  return ResultEntry{record.Name, record.ClassName,
                     static_cast<std::uint8_t>(speed ? record.ResultCode - kCodesPerKind : record.ResultCode),
                     speed ? SpeedKind : TypingKind};
}

std::vector<ResultEntry> DecodeResults(std::string_view bytes, std::size_t limit) {
  const std::size_t count = std::min(bytes.size() / kRecordSize, limit);
  std::vector<ResultEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    entries.push_back(DecodeEntry(DecodeRecord(bytes.data() + i * kRecordSize)));
  }
  return entries;
}

void SortResults(std::vector<ResultEntry>& entries, const std::function<void(int)>& progress) {
  const std::size_t count = entries.size();
  if (count < 2) return;
  // The keys are built once; they move with their entries.
  std::vector<std::string> keys;
  keys.reserve(count);
  for (const ResultEntry& entry : entries) keys.push_back(SortKey(entry));
  const int total = static_cast<int>(std::lround(std::log2(static_cast<double>(count))));
  int done = 0;
  for (std::size_t gap = count / 2; gap >= 1;) {
    bool exchanged = false;
    for (std::size_t i = 0; i + gap < count; ++i) {
      if (keys[i] > keys[i + gap]) {
        std::swap(keys[i], keys[i + gap]);
        std::swap(entries[i], entries[i + gap]);
        exchanged = true;
      }
    }
    if (exchanged) continue;
    gap /= 2;
    ++done;
    progress(done * 100 / total);
  }
}

}  // namespace results
