// A length byte followed by up to `Capacity` characters of code page 437: the
// form of every text in the program's records and shared fields. A value put
// into a field of smaller capacity keeps its first `Capacity` characters.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t Capacity>
class CountedString {
  static_assert(Capacity >= 1 && Capacity <= 255);

 public:
  static constexpr std::size_t kCapacity = Capacity;

  constexpr CountedString() = default;
  // Any text converts: literals, code page 437 literals, views and strings.
  template <typename Text>
  requires std::convertible_to<const Text&, std::string_view>
  constexpr CountedString(const Text& text) {  // NOLINT
    Assign(std::string_view(text));
  }
  template <std::size_t Other>
  constexpr CountedString(const CountedString<Other>& other) {  // NOLINT
    Assign(other.View());
  }

  constexpr void Assign(std::string_view text) {
    Bytes_[0] = static_cast<char>(std::min(text.size(), Capacity));
    std::copy_n(text.begin(), Length(), Bytes_.begin() + 1);
  }

  // A length byte read from disk may exceed the capacity: it counts as full.
  constexpr std::size_t Length() const {
    return std::min<std::size_t>(static_cast<unsigned char>(Bytes_[0]), Capacity);
  }
  constexpr bool Empty() const { return Length() == 0; }
  constexpr std::string_view View() const { return {Bytes_.data() + 1, Length()}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT

  // 0-based access to the characters, as unsigned codes.
  constexpr std::uint8_t operator[](std::size_t i) const {
    return static_cast<std::uint8_t>(Bytes_[i + 1]);
  }

  // Appends as many characters as the capacity leaves room for.
  constexpr CountedString& operator+=(std::string_view text) {
    const std::size_t room = Capacity - Length();
    const std::size_t taken = std::min(room, text.size());
    std::copy_n(text.begin(), taken, Bytes_.begin() + 1 + Length());
    Bytes_[0] = static_cast<char>(Length() + taken);
    return *this;
  }
  constexpr CountedString& operator+=(char ch) { return *this += std::string_view(&ch, 1); }

  friend constexpr CountedString operator+(CountedString left, std::string_view right) {
    return left += right;
  }
  friend constexpr bool operator==(const CountedString& a, const CountedString& b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const CountedString& a, std::string_view b) {
    return a.View() == b;
  }

  // The stored form: the length byte and every character cell, the unused
  // ones included, as records on disk hold them.
  constexpr const std::array<char, Capacity + 1>& Raw() const { return Bytes_; }
  constexpr std::array<char, Capacity + 1>& Raw() { return Bytes_; }

 private:
  std::array<char, Capacity + 1> Bytes_{};
};

// The capacity of most texts of the program.
using String = CountedString<255>;

}  // namespace platform
