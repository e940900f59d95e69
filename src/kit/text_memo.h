#pragma once
// Texts of a conversion worked out once per value. A long listing shows the
// same dates and check numbers again and again, and each of those texts is
// slow to build compared with printing it.
#include <string>
#include <unordered_map>

#include "kit/conversions.h"

namespace tallyup {

template <typename Value>
class TextMemo {
 public:
  using Make = std::string (*)(Value);
  explicit TextMemo(Make make) : make_(make) {}

  const std::string& operator()(Value value) {
    auto [at, fresh] = texts_.try_emplace(value);
    if (fresh) at->second = make_(value);
    return at->second;
  }

 private:
  Make make_;
  std::unordered_map<Value, std::string> texts_;
};

// dateText of a packed date, by its day number; the zero date is "00/00/0".
inline std::string dateTextOfDay(int day) {
  const DateParts date = unpackDate(packedFromDayNumber(day));
  return dateText(date.month, date.day, date.year);
}

}  // namespace tallyup
