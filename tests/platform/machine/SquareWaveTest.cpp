/*
 * Checks the speaker's square wave as samples: its pitch, its ramps and its changes of frequency.
 * A wave keeps its phase and level from one Fill to the next, so tests first draw samples to bring
 * it to a known point, then examine the following ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/machine/SquareWave.h"

namespace platform::audio {
namespace {

constexpr int kRateHz = 48000;

std::vector<float> Samples(SquareWave& wave, int ms) {
  std::vector<float> samples(static_cast<std::size_t>(kRateHz / 1000 * ms));
  wave.Fill(samples.data(), samples.size());
  return samples;
}

// Sign changes, each one half a period of the wave.
int ZeroCrossings(const std::vector<float>& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Samples of exactly zero have no sign and are left out, so silence counts no crossings.
    if ((samples[i - 1] < 0) != (samples[i] < 0) && samples[i] != 0 && samples[i - 1] != 0)
      ++crossings;
  }
  return crossings;
}

TEST(SquareWave, SoundsTheFrequencyInForce) {
  for (const std::uint32_t freq_hz : {110u, 440u, 800u, 1000u, 2093u}) {
    SquareWave wave(kRateHz);
    wave.SetFrequency(freq_hz);
    Samples(wave, 10);  // past the ramp
    const int crossings = ZeroCrossings(Samples(wave, 1000));
    // One second holds two crossings a period, 880 for 440 Hz; the margin of 2 allows for edges at
    // the ends of the window.
    EXPECT_NEAR(crossings, 2 * static_cast<int>(freq_hz), 2) << freq_hz;
  }
}

TEST(SquareWave, RampsUpAndDownInsteadOfJumping) {
  SquareWave wave(kRateHz);
  wave.SetFrequency(440);
  const std::vector<float> start = Samples(wave, 20);
  EXPECT_LT(std::abs(start[0]), 0.01F);
  const auto ramp_samples = static_cast<std::size_t>(SquareWave::kRampMs * kRateHz / 1000);
  // Halfway up the ramp the level is still below the full one, which it has reached 10 samples
  // after the end.
  EXPECT_LT(std::abs(start[ramp_samples / 2]), SquareWave::kAmplitude);
  EXPECT_FLOAT_EQ(std::abs(start[ramp_samples + 10]), SquareWave::kAmplitude);
  wave.SetFrequency(0);
  const std::vector<float> stop = Samples(wave, 20);
  EXPECT_LT(std::abs(stop.back()), 0.001F);
  EXPECT_TRUE(wave.Silent());
  // Once the ramp down is over, the samples must be exactly zero, not merely small.
  for (std::size_t i = ramp_samples + 1; i < stop.size(); ++i) EXPECT_EQ(stop[i], 0.0F);
}

TEST(SquareWave, ANewFrequencyWaitsForTheNextEdgeAndThePhaseRunsOn) {
  SquareWave wave(kRateHz);
  wave.SetFrequency(100);  // 240 samples a half period
  Samples(wave, 10);       // one whole period
  // 480 samples made one period, so these 100 stop inside a positive or negative half.
  std::vector<float> samples(100);
  wave.Fill(samples.data(), samples.size());  // in the middle of a half period
  wave.SetFrequency(1000);
  std::vector<float> after(240);
  wave.Fill(after.data(), after.size());
  // The half period under way finishes at the old frequency: no sliver.
  int first_run = 1;
  // Counts the samples that keep the first one's sign, up to the next edge.
  while (first_run < static_cast<int>(after.size()) && (after[first_run] < 0) == (after[0] < 0))
    ++first_run;
  // 100 of the 240 samples were already drawn, so 140 remain.
  EXPECT_NEAR(first_run, 240 - 100, 1);
  EXPECT_NEAR(ZeroCrossings(Samples(wave, 1000)), 2000, 2);
}

TEST(SquareWave, FrequenciesAboveHalfTheSampleRateAreSilent) {
  SquareWave wave(kRateHz);
  // Half of 48000 is 24000 Hz, so 30000 is out of reach.
  wave.SetFrequency(30000);
  const std::vector<float> samples = Samples(wave, 10);
  for (const float sample : samples) EXPECT_EQ(sample, 0.0F);
}

}  // namespace
}  // namespace platform::audio
