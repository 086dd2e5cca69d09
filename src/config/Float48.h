// The 6-byte real of the configuration file, least significant byte first:
// byte 0 the biased exponent E, bytes 1 to 5 a 39-bit fraction F with the
// sign in the top bit of byte 5. The value is 0 when E is 0, otherwise
// (-1)^S * 2^(E - 129) * (1 + F / 2^39).
#pragma once

#include <array>
#include <cstdint>

namespace config {

using Float48 = std::array<std::uint8_t, 6>;

double DecodeFloat48(const Float48& bytes);
// The nearest Float48 value; values too small for it give 0, values too
// large (and infinities) the largest one of their sign, NaN gives 0.
Float48 EncodeFloat48(double value);

}  // namespace config
