// The terminal's speaker: the square wave of the speaker module, loaded
// beside the program the first time a tone is asked for; silent when the
// module or a sound device is missing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/audio/Speaker.h"

namespace platform::terminal {

// The module's file name, next to the program's own file.
inline constexpr const char* kSpeakerModuleName = "palimex-speaker.so";

class LazySpeaker {
 public:
  void SetFrequency(std::uint32_t freq_hz);
  // Lets the device rest once the sound has died away.
  void Service() {
    if (speaker_) speaker_->Service();
  }

 private:
  std::unique_ptr<audio::Speaker> speaker_;
  bool tried_ = false;
};

}  // namespace platform::terminal
