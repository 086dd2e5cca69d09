/*
 * Judges from environment variables and well-known paths whether sound can be played, without
 * opening a device or connecting to a sound server.
 */
#include "platform/host/audio/SoundDevice.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::audio {

bool SoundDeviceLikely() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  if (std::filesystem::exists("/dev/snd", error)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && (std::filesystem::exists(std::string(runtime) + "/pulse/native", error) ||
                     std::filesystem::exists(std::string(runtime) + "/pipewire-0", error));
}

}  // namespace platform::audio
