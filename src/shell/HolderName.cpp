#include "shell/HolderName.h"

#include <array>
#include <cstddef>

#include "platform/machine/Cp437.h"

#ifndef PALIMEX_HOLDER_NAME
#define PALIMEX_HOLDER_NAME "L'équipe Palimex"
#endif

namespace shell {

using namespace platform::literals;

namespace {

// Each character is mixed with a key that changes along the text, so that
// the name cannot be found, or patched, as plain text in the program file.
constexpr char KeyAt(std::size_t i) {
  return static_cast<char>((0x5A + 37 * i) & 0xFF);
}

template <std::size_t N>
consteval std::array<char, N> Scramble(platform::Cp437Text<N> text) {
  std::array<char, N> scrambled{};
  for (std::size_t i = 0; i < N; ++i) scrambled[i] = static_cast<char>(text.Bytes[i] ^ KeyAt(i));
  return scrambled;
}

constexpr auto kScrambledHolderName = Scramble(PALIMEX_HOLDER_NAME ""_cp);

}  // namespace

platform::String AssembleHolderName() {
  // Read as volatile: otherwise an optimiser may work the name out while
  // building and keep it in the program file as plain text after all.
  const volatile char* scrambled = kScrambledHolderName.data();
  platform::String name;
  for (std::size_t i = 0; i < kScrambledHolderName.size(); ++i) {
    name += static_cast<char>(scrambled[i] ^ KeyAt(i));
  }
  return name;
}

}  // namespace shell
