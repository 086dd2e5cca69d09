/*
 * Checks the six-byte real format in both directions. Byte 0 holds the exponent, with 0x81 for the
 * power 0; the other five hold 39 fraction bits, lowest byte first, and the sign in the top bit of
 * the last. Worked values pin down this layout, then random bytes, speeds and out-of-range inputs
 * probe rounding and limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "config/Float48.h"

namespace {

using config::DecodeFloat48;
using config::EncodeFloat48;
using config::Float48;

struct WorkedValue {
  double Value;
  Float48 Bytes;
};

class Float48WorkedValues : public ::testing::TestWithParam<WorkedValue> {};

TEST_P(Float48WorkedValues, EncodeToTheirBytesAndDecodeBack) {
  const WorkedValue& c = GetParam();
  EXPECT_EQ(EncodeFloat48(c.Value), c.Bytes);
  EXPECT_NEAR(DecodeFloat48(c.Bytes), c.Value, std::ldexp(std::fabs(c.Value), -39));
}

// 6.0 is 1.5 × 2²: the exponent is 0x81 + 2 = 0x83, the leading 1 is not stored, and the half is
// the highest fraction bit, 0x40.
INSTANTIATE_TEST_SUITE_P(Values, Float48WorkedValues,
                         ::testing::Values(WorkedValue{1.0, {0x81, 0, 0, 0, 0, 0}},
                                           WorkedValue{2.0, {0x82, 0, 0, 0, 0, 0}},
                                           WorkedValue{6.0, {0x83, 0, 0, 0, 0, 0x40}},
                                           WorkedValue{0.2, {0x7E, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
                                           WorkedValue{-2.0, {0x82, 0, 0, 0, 0, 0x80}},
                                           WorkedValue{0.0, {0, 0, 0, 0, 0, 0}}));

TEST(Float48, AZeroExponentReadsAsZeroWhateverFollows) {
  EXPECT_EQ(DecodeFloat48({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
  EXPECT_EQ(DecodeFloat48({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0);
}

TEST(Float48, EveryStoredValueSurvivesARoundTrip) {
  std::mt19937 random(48);
  for (int i = 0; i < 10000; ++i) {
    Float48 bytes{};
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    // A zero exponent decodes to 0.0, which encodes as six zero bytes, so other bytes behind it
    // would not come back.
    if (bytes[0] == 0) continue;
    EXPECT_EQ(EncodeFloat48(DecodeFloat48(bytes)), bytes);
  }
}

TEST(Float48, SliderSpeedsComeBackAsTheNearestValue) {
  for (int n = 1; n <= 30; ++n) {
    const double speed = n * 0.2;
    // With 39 fraction bits, half a step is at most speed × 2^-40, which rounding to the nearest
    // value keeps.
    EXPECT_NEAR(DecodeFloat48(EncodeFloat48(speed)), speed, std::ldexp(speed, -40)) << n;
  }
}

TEST(Float48, ValuesBeyondItsRangeSaturateOrVanish) {
  EXPECT_EQ(EncodeFloat48(1e-60), (Float48{}));
  EXPECT_EQ(EncodeFloat48(std::nan("")), (Float48{}));
  EXPECT_EQ(EncodeFloat48(1e60), (Float48{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(EncodeFloat48(-INFINITY), (Float48{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The fraction rounds up into the next power of two.
  EXPECT_EQ(EncodeFloat48(std::nextafter(2.0, 0.0)), (Float48{0x82, 0, 0, 0, 0, 0}));
}

}  // namespace
