#include "platform/machine/SquareWave.h"

#include <algorithm>

namespace platform::audio {

SquareWave::SquareWave(int sample_rate_hz)
    : rate_hz_(static_cast<std::uint32_t>(sample_rate_hz)),
      ramp_step_(1000.0 / (kRampMs * sample_rate_hz)) {}

void SquareWave::Fill(float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // From silence the new tone starts at once (the ramp hides its start);
    // while sounding, it waits for an edge, and a stop keeps the old tone
    // through the ramp down.
    if (gain_ == 0.0) sounding_hz_ = Audible(wanted_hz_) ? wanted_hz_ : 0;
    const double target = Audible(wanted_hz_) ? 1.0 : 0.0;
    gain_ = target > gain_ ? std::min(target, gain_ + ramp_step_)
                           : std::max(target, gain_ - ramp_step_);

    const bool high = phase_ < 0.5;
    samples[i] = static_cast<float>((high ? 1.0 : -1.0) * gain_) * kAmplitude;
    if (sounding_hz_ == 0) continue;
    const double before = phase_;
    phase_ += static_cast<double>(sounding_hz_) / rate_hz_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    const bool edge = (before < 0.5) != (phase_ < 0.5);
    if (edge && Audible(wanted_hz_)) sounding_hz_ = wanted_hz_;
  }
}

}  // namespace platform::audio
