#include "platform/host/audio/SoundDevice.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace platform::audio {

bool SoundDeviceLikely() {
  return waveOutGetNumDevs() > 0;
}

}  // namespace platform::audio
