// Any bytes as a results file: every whole record decodes, writes back to the
// same 38 bytes, and the sort gives the same entries in key order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "results/ResultRecord.h"
#include "results/ResultSort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Bytes at the end that do not fill a record are left out.
  for (std::size_t offset = 0; offset + results::kRecordSize <= size;
       offset += results::kRecordSize) {
    const results::RecordBytes again =
        results::EncodeRecord(results::DecodeRecord(bytes.data() + offset));
    // Compares every byte, so the decoded record must also keep what its texts do not show.
    if (std::memcmp(again.data(), bytes.data() + offset, results::kRecordSize) != 0) std::abort();
  }
  results::ResultList list;
  list.Entries = results::DecodeResults(bytes, 65535);
  // A reference, not a copy: after SortResults it shows the sorted entries, which is why the keys
  // are taken before.
  const std::vector<results::ResultEntry>& entries = list.Entries;
  if (entries.size() != size / results::kRecordSize) std::abort();
  for (const results::ResultEntry& entry : entries) {
    if (entry.Grade > 234 || entry.Name.Length() > 32 || entry.ClassName.Length() > 3) std::abort();
  }
  std::vector<std::string> keys_before;
  for (const results::ResultEntry& entry : entries) keys_before.push_back(results::SortKey(entry));
  int last_progress = 0;
  results::SortResults(list, [&](int percent) {
    // Progress must rise at each call and start above 0; even a repeated value fails.
    if (percent <= last_progress) std::abort();
    last_progress = percent;
  });
  std::vector<std::string> keys_after;
  for (const results::ResultEntry& entry : entries) keys_after.push_back(results::SortKey(entry));
  if (!std::is_sorted(keys_after.begin(), keys_after.end())) std::abort();
  // Sorted alike, both lists of keys must be equal, so the sort has neither lost an entry's key
  // nor doubled one.
  std::sort(keys_before.begin(), keys_before.end());
  if (keys_before != keys_after) std::abort();
  return 0;
}
