/*
 * Converts by splitting a number into exponent and fraction with frexp and ldexp, and by shifting
 * the bytes one at a time, so the machine's own byte order plays no part. A double holds any
 * 39-bit fraction exactly: only encoding rounds.
 */
#include "config/Float48.h"

#include <cmath>

namespace config {

namespace {
constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionEnd = std::uint64_t{1} << kFractionBits;
constexpr std::uint8_t kSignBit = 0x80;
}  // namespace

double DecodeFloat48(const Float48& bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = fraction << 8 | bytes[static_cast<std::size_t>(i)];
  const double magnitude = std::ldexp(
      1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits), bytes[0] - kExponentBias);
  return (bytes[5] & kSignBit) != 0 ? -magnitude : magnitude;
}

Float48 EncodeFloat48(double value) {
  if (std::isnan(value) || value == 0.0) return {};
  const bool negative = std::signbit(value);
  int exponent = 0;
  // |value| = mantissa * 2^exponent with mantissa in [0.5, 1): the Float48
  // form is (2 * mantissa) * 2^(exponent - 1).
  const double mantissa = std::isinf(value) ? 1.0 : std::frexp(std::fabs(value), &exponent);
  // For 2.0, frexp gives 0.5 and exponent 2, hence 130 here and a fraction of 0.
  int biased = exponent - 1 + kExponentBias;
  // Scaling by a power of two is exact, so only this rounding loses anything.
  auto fraction =
      static_cast<std::uint64_t>(std::llround(std::ldexp(2.0 * mantissa - 1.0, kFractionBits)));
  // A value just below 2 can round up to 2^39, whose bit would land on the sign bit of byte 5; it
  // becomes fraction 0 with the next exponent. The range tests follow, since this step can change
  // their outcome.
  if (fraction == kFractionEnd) {
    fraction = 0;
    ++biased;
  }
  if (biased < 1) return {};
  if (biased > 255 || std::isinf(value)) {
    biased = 255;
    fraction = kFractionEnd - 1;
  }
  Float48 bytes{};
  bytes[0] = static_cast<std::uint8_t>(biased);
  for (std::size_t i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  if (negative) bytes[5] |= kSignBit;
  return bytes;
}

}  // namespace config
