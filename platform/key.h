// Keys and clicks, as the PC reports them.
#pragma once

#include <cstdint>
#include <variant>

namespace tarvo::platform {

// A scan code and a character. Key{} is a key without meaning.
struct Key {
  std::uint8_t scan = 0;
  std::uint8_t ch = 0;  // 0 for the extended keys
  bool operator==(const Key&) const = default;
};

// A click of the left button on a cell, counted from 0.
struct Click {
  int row = 0;
  int col = 0;
  bool operator==(const Click&) const = default;
};

using Input = std::variant<Key, Click>;

namespace keys {

inline constexpr Key escape{0x01, 27};
inline constexpr Key backspace{0x0E, 8};
inline constexpr Key tab{0x0F, 9};
inline constexpr Key shift_tab{0x0F};
inline constexpr Key enter{0x1C, 13};
inline constexpr Key ctrl_enter{0x1C, 10};
inline constexpr Key home{0x47};
inline constexpr Key up{0x48};
inline constexpr Key page_up{0x49};
inline constexpr Key left{0x4B};
inline constexpr Key right{0x4D};
inline constexpr Key end{0x4F};
inline constexpr Key down{0x50};
inline constexpr Key page_down{0x51};
inline constexpr Key insert{0x52};
inline constexpr Key del{0x53};

// F1 to F10.
constexpr Key function(int n) { return {static_cast<std::uint8_t>(0x3A + n)}; }

}  // namespace keys
}  // namespace tarvo::platform
