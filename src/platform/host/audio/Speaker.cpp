/*
 * Plays a square wave through SDL when a device is likely and opens, and otherwise falls back to a
 * speaker that does nothing. SetFrequency stores the wanted pitch and wakes a paused device; SDL's
 * thread then runs Callback, which fills each buffer and records whether the wave has died away.
 * Service reads that record and pauses the device. The two atomics cross threads, while paused_ is
 * touched only by the calling side.
 */
#include "platform/host/audio/Speaker.h"

#include <SDL.h>

#include <atomic>

#include "platform/host/audio/SoundDevice.h"
#include "platform/machine/SquareWave.h"

namespace platform::audio {

namespace {

constexpr int kSampleRateHz = 48000;
constexpr Uint16 kBufferSamples = 512;  // about 11 ms

class SilentSpeaker final : public Speaker {
 public:
  void SetFrequency(std::uint32_t) override {}
  void Service() override {}
};

// The wave runs on SDL's audio thread; the frequency reaches it through an
// atomic, read once a buffer.
class SdlSpeaker final : public Speaker {
 public:
  ~SdlSpeaker() override {
    // Closing waits for a running callback to end, so wave_, destroyed after this body, outlives
    // its last use.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRateHz;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlSpeaker::Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) return false;
    // SDL opens a device paused, so the callback can't run before wave_ exists.
    wave_ = std::make_unique<SquareWave>(got.freq);
    return true;
  }

  void SetFrequency(std::uint32_t freq_hz) override {
    wanted_hz_ = freq_hz;
    // The device sleeps while silent, so an idle program costs nothing.
    if (freq_hz != 0 && paused_) {
      paused_ = false;
      // Cleared before the device wakes: a Service call before the first buffer would otherwise
      // see the old true and pause it again.
      silent_ = false;
      SDL_PauseAudioDevice(device_, 0);
    }
  }

  void Service() override {
    if (!paused_ && silent_) {
      paused_ = true;
      SDL_PauseAudioDevice(device_, 1);
    }
  }

 private:
  static void Callback(void* userdata, Uint8* stream, int length) {
    auto& speaker = *static_cast<SdlSpeaker*>(userdata);
    speaker.wave_->SetFrequency(speaker.wanted_hz_);
    // SDL counts in bytes: 2048 of them hold 512 mono float samples.
    speaker.wave_->Fill(reinterpret_cast<float*>(stream),
                        static_cast<std::size_t>(length) / sizeof(float));
    speaker.silent_ = speaker.wave_->Silent();
  }

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  std::atomic<std::uint32_t> wanted_hz_{0};
  std::atomic<bool> silent_{true};
  bool paused_ = true;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  if (!SoundDeviceLikely()) return std::make_unique<SilentSpeaker>();
  auto speaker = std::make_unique<SdlSpeaker>();
  if (speaker->Open()) return speaker;
  return std::make_unique<SilentSpeaker>();
}

}  // namespace platform::audio
