#include "platform/terminal/LazySpeaker.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform::terminal {

namespace {

std::unique_ptr<audio::Speaker> LoadSpeaker() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  const std::filesystem::path module = program.parent_path() / kSpeakerModuleName;
  // The module stays loaded to the end of the process: the speaker's code is in it.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  using Open = audio::Speaker* (*)();
  const auto open = reinterpret_cast<Open>(dlsym(handle, "PalimexOpenSpeaker"));
  if (open == nullptr) return nullptr;
  return std::unique_ptr<audio::Speaker>(open());
}

}  // namespace

void LazySpeaker::SetFrequency(std::uint32_t freq_hz) {
  if (!tried_ && freq_hz != 0) {
    tried_ = true;
    speaker_ = LoadSpeaker();
  }
  if (speaker_) speaker_->SetFrequency(freq_hz);
}

}  // namespace platform::terminal
