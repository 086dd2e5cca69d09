// PALIMEX.CFG: one record of 45 bytes with the phrase file, the default speed
// and the teacher password, shared with the installations that schools have.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "config/Float48.h"
#include "platform/machine/CountedString.h"
#include "program/Settings.h"

namespace program {
struct Program;
}

namespace config {

using program::Settings;

inline constexpr std::size_t kConfigRecordSize = 45;
inline constexpr std::uint8_t kConfigMarker = 0x1A;

struct ConfigRecord {
  std::uint8_t Marker = kConfigMarker;  // written, never examined
  platform::CountedString<12> PhraseFile;
  Float48 Speed{};
  platform::CountedString<24> Password;
};

using ConfigBytes = std::array<char, kConfigRecordSize>;

ConfigBytes EncodeConfigRecord(const ConfigRecord& record);
// The record in the first 45 bytes; empty when there are fewer.
std::optional<ConfigRecord> DecodeConfigRecord(std::span<const char> bytes);

ConfigRecord RecordOf(const Settings& settings);
Settings SettingsOf(const ConfigRecord& record);

// Fills CurrentConfig from the file, or puts the defaults in force, says so
// and writes them to a new file.
void LoadConfig(program::Program& program);
// Writes CurrentConfig to the file, offering to retry while it fails.
void SaveConfig(program::Program& program);

}  // namespace config
