// The speaker of the real frontends: the square wave through the sound
// device where one exists, silence otherwise. Nothing of SDL shows here.
#pragma once

#include <cstdint>
#include <memory>

namespace platform::audio {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // 0 silences it.
  virtual void SetFrequency(std::uint32_t freq_hz) = 0;
  // Lets the device rest once the sound has died away; call it now and then.
  virtual void Service() = 0;
};

// Through SDL's audio when a sound device opens, else a speaker that is silent.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace platform::audio
