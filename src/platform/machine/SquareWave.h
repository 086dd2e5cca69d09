// The PC speaker's sound: a square wave at the frequency in force. The phase
// runs on across every change and is never reset; a new frequency is taken
// at the wave's next edge; starting and stopping ramp the loudness over a few
// milliseconds. Together these keep every change free of clicks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::audio {

class SquareWave {
 public:
  static constexpr double kRampMs = 4.0;
  static constexpr float kAmplitude = 0.25F;

  explicit SquareWave(int sample_rate_hz);

  // 0 is silence. Frequencies the sample rate cannot carry are silent too.
  void SetFrequency(std::uint32_t freq_hz) { wanted_hz_ = freq_hz; }
  // The next `count` samples, from -kAmplitude to kAmplitude.
  void Fill(float* samples, std::size_t count);
  // True once the wave has ramped down to nothing.
  bool Silent() const { return gain_ == 0.0 && wanted_hz_ == 0; }

 private:
  bool Audible(std::uint32_t freq_hz) const { return freq_hz > 0 && 2 * freq_hz <= rate_hz_; }

  std::uint32_t rate_hz_;
  double ramp_step_;
  std::uint32_t wanted_hz_ = 0;
  std::uint32_t sounding_hz_ = 0;
  double phase_ = 0.0;  // 0 to 1: high in the first half, low in the second
  double gain_ = 0.0;
};

}  // namespace platform::audio
