// Any bytes as the content of PALIMEX.CFG: the record reader and the Float48
// decoder must accept them without fault, and what they read must survive
// being written back.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "config/ConfigFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  const auto record = config::DecodeConfigRecord(bytes);
  Check(record.has_value() == (size >= config::kConfigRecordSize));
  if (!record) return 0;

  const config::Settings settings = config::SettingsOf(*record);
  Check(settings.PhraseFile.Length() <= 12 && settings.Password.Length() <= 24);
  const auto written = config::EncodeConfigRecord(config::RecordOf(settings));
  const auto reread = config::SettingsOf(*config::DecodeConfigRecord(written));
  Check(reread.PhraseFile == settings.PhraseFile && reread.Password == settings.Password);
  Check(reread.Speed == settings.Speed);
  if (record->Speed[0] != 0)
    Check(config::EncodeFloat48(settings.Speed) == record->Speed);
  else
    Check(settings.Speed == 0.0);
  return 0;
}
