#pragma once
// What the price history tests share: the dates of their blocks, the two
// bytes a block's header holds for its date, and a bond name as the history
// writes it.
#include <string>

#include "kit/conversions.h"

namespace tallyup::testing {

constexpr PackedDate kJan1{0x80, 0x69};   // 1/1/91
constexpr PackedDate kMar7{0x80, 0xAA};   // 3/7/91
constexpr PackedDate kDec31{0x81, 0xD5};  // 12/31/91

inline std::string key(const PackedDate& date) {
  return {static_cast<char>(date[0]), static_cast<char>(date[1])};
}

// A bond name blank-padded to its 27 places.
inline std::string name27(const std::string& name) {
  return name + std::string(27 - name.size(), ' ');
}

}  // namespace tallyup::testing
