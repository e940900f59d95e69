#pragma once
// Texts of a conversion kept for the values seen. A long listing shows the
// same dates and tax codes again and again, and each of those texts is slow
// to build compared with printing it.
#include <cstddef>
#include <string>
#include <vector>

#include "kit/conversions.h"

namespace tallyup {

template <typename Value>
class TextMemo {
 public:
  using Make = std::string (*)(Value);
  explicit TextMemo(Make make) : make_(make) {}

  const std::string& operator()(Value value) {
    Slot& slot = slots_[static_cast<std::size_t>(value) % kSlots];
    if (!slot.made || slot.value != value) slot = {true, value, make_(value)};
    return slot.text;
  }

 private:
  // Each value has one slot, so that a lookup is a single comparison; a
  // value takes over its slot from another. Values this close never share
  // one: nearly three years of day numbers, or every tax code.
  static constexpr std::size_t kSlots = 1024;
  struct Slot {
    bool made = false;
    Value value{};
    std::string text;
  };

  Make make_;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

// dateText of a packed date, by its day number; the zero date is "00/00/0".
inline std::string dateTextOfDay(int day) {
  return dateText(packedFromDayNumber(day));
}

}  // namespace tallyup
