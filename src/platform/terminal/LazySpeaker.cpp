/*
 * Forwards frequencies to a speaker that a loadable module creates, attempting the load once, at
 * the first non-zero frequency.
 */
#include "platform/terminal/LazySpeaker.h"

#include "platform/host/Module.h"
#include "platform/host/audio/SoundDevice.h"

namespace platform::terminal {

namespace {

std::unique_ptr<audio::Speaker> LoadSpeaker() {
  using Open = audio::Speaker* (*)();
  const auto open =
      reinterpret_cast<Open>(LoadModuleSymbol(kSpeakerModuleName, "PalimexOpenSpeaker"));
  if (open == nullptr) return nullptr;
  // Takes ownership of the returned object; null counts as no speaker.
  return std::unique_ptr<audio::Speaker>(open());
}

}  // namespace

void LazySpeaker::SetFrequency(std::uint32_t freq_hz) {
  if (!tried_ && freq_hz != 0) {
    // Set before the attempt, so a failure is not retried on every later tone.
    tried_ = true;
    // Where there is no device the module is not even loaded.
    if (audio::SoundDeviceLikely()) speaker_ = LoadSpeaker();
  }
  if (speaker_) speaker_->SetFrequency(freq_hz);
}

}  // namespace platform::terminal
