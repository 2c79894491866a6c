// Sizes, and numbers as TARVO's files hold them. A run of bytes is a std::string throughout.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

// Rows, columns and counts are ints; these two cross the border to the standard containers.
constexpr int length(const auto& sequence) { return static_cast<int>(std::size(sequence)); }
constexpr std::size_t to_size(std::int64_t n) { return n < 0 ? 0 : static_cast<std::size_t>(n); }

constexpr std::uint8_t to_byte(int value) { return static_cast<std::uint8_t>(value); }

// Every number in a file is little-endian, and passes through load() and store(). Where its
// bytes are cut short, it reads as 0.
template <class T>
T load(std::string_view bytes, std::size_t at = 0) {
  std::array<char, sizeof(T)> raw{};
  bytes = bytes.substr(at);
  if (bytes.size() >= raw.size()) std::copy_n(bytes.begin(), raw.size(), raw.begin());
  if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
  return std::bit_cast<T>(raw);
}

template <class T>
void store(std::span<char> bytes, std::size_t at, T value) {
  auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
  if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
  std::copy(raw.begin(), raw.end(), bytes.subspan(at, raw.size()).begin());
}

template <class T>
std::string bytes_of(T value) {
  std::string bytes(sizeof value, '\0');
  store(bytes, 0, value);
  return bytes;
}

}  // namespace tarvo
