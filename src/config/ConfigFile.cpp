/*
 * Loads and saves the configuration as one fixed record of bytes, converting in two steps:
 * Settings to ConfigRecord, then ConfigRecord to bytes, and back in the opposite order. Loading
 * ends with CurrentConfig filled whether or not the file could be read, and saving starts from
 * CurrentConfig. File failures come back as an empty optional or false, and only the load and save
 * functions turn them into messages.
 */
#include "config/ConfigFile.h"

#include <algorithm>

#include "platform/host/DosNames.h"
#include "platform/host/RecordFile.h"
#include "platform/host/ReplaceFile.h"
#include "platform/machine/Cp437.h"
#include "program/Program.h"
#include "ui/MessageBox.h"

namespace config {

using namespace platform::literals;

namespace {

constexpr std::string_view kFileName = "PALIMEX.CFG";
// The offsets leave 1 byte for the marker, 13 for the phrase file, 6 for the speed and 25 for the
// password: 1 + 13 + 6 + 25 = 45. Moving one breaks the files already in use.
constexpr std::size_t kPhraseFileOffset = 1;
constexpr std::size_t kSpeedOffset = 14;
constexpr std::size_t kPasswordOffset = 20;

constexpr auto kDefaultsMessage =
    "Impossible de charger le fichier de configuration PALIMEX.CFG. Les paramètres par défaut "
    "ont été rechargés:\r  - Fichier de phrases: Proverbes\r  - Vitesse: 2.00 lettres/s\r"
    "  - Pas de mot de passe"_cp;
constexpr auto kDefaultsNotSavedMessage =
    "Les nouveaux paramètres n'ont pu être sauvegardés. Le disque est plein ou protégé en "
    "écriture."_cp;
constexpr auto kSaveFailedMessage =
    "Impossible d'écrire la configuration sur disque. Celui-ci doit être plein ou protégé en "
    "écriture. Dans ce cas, déprotégez-le et cliquez sur <Réessayer>. Sinon, cliquez sur "
    "<Annuler>."_cp;

bool WriteRecord(ui::Toolkit& tk, const ConfigRecord& record) {
  const ConfigBytes bytes = EncodeConfigRecord(record);
  return platform::ReplaceFile(tk.WorkingDirectory, kFileName,
                               std::string_view(bytes.data(), bytes.size()));
}

// Read for reading alone: in a classroom the pupils may read the teacher's
// configuration but not write it, and it is in force for them all the same
// (the defaults would open the teacher module without a password).
std::optional<ConfigRecord> ReadRecord(ui::Toolkit& tk) {
  platform::RecordFile file(kConfigRecordSize);
  ConfigBytes bytes{};
  const std::optional<std::filesystem::path> path =
      platform::FindFile(tk.WorkingDirectory, kFileName);
  if (!path || !file.OpenForReading(*path) || !file.Read(bytes)) return std::nullopt;
  file.Close();
  return DecodeConfigRecord(bytes);
}

}  // namespace

ConfigBytes EncodeConfigRecord(const ConfigRecord& record) {
  ConfigBytes bytes{};
  bytes[0] = static_cast<char>(record.Marker);
  std::copy(record.PhraseFile.Raw().begin(), record.PhraseFile.Raw().end(),
            bytes.begin() + kPhraseFileOffset);
  std::copy(record.Speed.begin(), record.Speed.end(), bytes.begin() + kSpeedOffset);
  std::copy(record.Password.Raw().begin(), record.Password.Raw().end(),
            bytes.begin() + kPasswordOffset);
  return bytes;
}

std::optional<ConfigRecord> DecodeConfigRecord(std::span<const char> bytes) {
  // Has to come before the fields are cut out, since subspan past the end is undefined. Bytes
  // after the 45th are ignored.
  if (bytes.size() < kConfigRecordSize) return std::nullopt;
  ConfigRecord record;
  record.Marker = static_cast<std::uint8_t>(bytes[0]);
  const auto field = [&](std::size_t offset, std::size_t size) {
    return bytes.subspan(offset, size);
  };
  std::ranges::copy(field(kPhraseFileOffset, record.PhraseFile.Raw().size()),
                    record.PhraseFile.Raw().begin());
  std::ranges::transform(field(kSpeedOffset, record.Speed.size()), record.Speed.begin(),
                         [](char byte) { return static_cast<std::uint8_t>(byte); });
  std::ranges::copy(field(kPasswordOffset, record.Password.Raw().size()),
                    record.Password.Raw().begin());
  return record;
}

ConfigRecord RecordOf(const Settings& settings) {
  ConfigRecord record;
  record.PhraseFile = settings.PhraseFile;
  // A speed of 2 is 2^(130 - 129) * (1 + 0), so byte 14 of the file becomes 130 and bytes 15 to 19
  // become 0.
  record.Speed = EncodeFloat48(settings.Speed);
  record.Password = settings.Password;  // its first 24 characters
  return record;
}

Settings SettingsOf(const ConfigRecord& record) {
  Settings settings;
  settings.PhraseFile = record.PhraseFile;
  settings.Speed = DecodeFloat48(record.Speed);
  settings.Password = record.Password;
  return settings;
}

void LoadConfig(program::Program& program) {
  std::optional<ConfigRecord> record = ReadRecord(program);
  if (!record) {
    // A missing, unreadable or short file: the defaults.
    record = RecordOf(Settings{});
    ui::MessageBox(program, "Erreur", kDefaultsMessage, ui::kMessageOk);
    // Tried once, with no retry: after a failure the defaults still hold for this run.
    if (!WriteRecord(program, *record)) {
      ui::MessageBox(program, "Erreur", kDefaultsNotSavedMessage, ui::kMessageOk);
    }
  }
  // Taken from the record on both paths, so new defaults pass through the same 6-byte speed as
  // values read from a file.
  program.CurrentConfig = SettingsOf(*record);
}

void SaveConfig(program::Program& program) {
  const ConfigRecord record = RecordOf(program.CurrentConfig);
  // The box appears only after a failed write, and the answer 1 tries the same record again.
  // Another answer ends the loop with the changes still in CurrentConfig, and the caller is not
  // told.
  while (!WriteRecord(program, record) &&
         ui::MessageBox(program, "Erreur", kSaveFailedMessage, ui::kMessageRetry) == 1) {
  }
}

}  // namespace config
