#include "platform/host/audio/SoundDevice.h"

#include <cstdlib>

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace platform::audio {

// A driver of SDL's named in SDL_AUDIODRIVER is asked for, as on Linux
// (the disk driver, which writes the sound to a file, needs no device).
bool SoundDeviceLikely() {
  return std::getenv("SDL_AUDIODRIVER") != nullptr || waveOutGetNumDevs() > 0;
}

}  // namespace platform::audio
