/*
 * Converts amounts, numbers and dates between typed text, stored values and shown text. A typed
 * date is split at its separators, its year brought to a count from 1900, and the three parts
 * packed into a day number of two bytes; showing a date unpacks that number again. Each stage of
 * parsing can fail, and failure ends in the zero date. The packing and unpacking formulas mirror
 * each other and share the month factor, so they can only be changed together.
 */
#include "kit/conversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "runtime/decimal_digits.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {
namespace {

constexpr int kLastYear = 179;  // 2079: day numbers run out in 2080
constexpr float kMonthFactor = 30.57F;

std::string twoDigits(int n) {
  return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits from `at`, blanks skipped, up to the next other character, which is
// the separator; nothing when there is none.
std::optional<int> datePart(const std::string& text, std::size_t& at) {
  // A part without digits gives 0, which packDate later refuses as a month or day.
  int value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ') continue;
    if (c < '0' || c > '9') {
      ++at;
      return value;
    }
    // The cap also keeps a long run of digits from overflowing the int.
    value = std::min(value * 10 + (c - '0'), 10000);  // far past any month or day
  }
  return std::nullopt;
}

// A typed date's month and day, and its year part with the blanks removed.
struct TypedDate {
  int month, day;
  std::string year;
};

std::optional<TypedDate> splitDate(const std::string& text) {
  std::size_t at = 0;
  const auto month = datePart(text, at);
  if (!month) return std::nullopt;
  const auto day = datePart(text, at);
  if (!day) return std::nullopt;
  TypedDate date{*month, *day, {}};
  for (; at < text.size(); ++at) {
    if (text[at] != ' ') date.year += text[at];
  }
  return date;
}

}  // namespace

std::string centsText(std::int32_t cents) {
  std::array<char, kCentsTextRoom> text{};
  return std::string(text.data(), centsTextInto(cents, text.data()));
}

char* centsTextInto(std::int32_t cents, char* to) {
  // Widened to 64 bits first, because the lowest int32 has no positive counterpart in 32 bits.
  const auto magnitude = static_cast<std::uint32_t>(std::llabs(static_cast<std::int64_t>(cents)));
  if (cents < 0) *to++ = '-';
  // A 0 before the point below a dollar: 5 is 0.05.
  to = digitsInto(magnitude / 100, to);
  *to++ = '.';
  twoDigitsAt(magnitude % 100, to);
  return to + 2;
}

std::string centsTextWithin(std::int32_t cents, std::size_t width) {
  std::string text = centsText(cents);
  if (text.size() <= width) return text;
  // 123456750 cents is ten characters as 1234567.50; in nine columns it becomes 1234568.
  const std::int64_t dollars = (std::int64_t{cents} + (cents < 0 ? -50 : 50)) / 100;
  return std::to_string(dollars);
}

std::string plainNumber(float x) {
  std::string text = strSingle(x);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string dateText(int month, int day, int year) {
  const std::string yearText = year == 0 ? "0" : twoDigits(std::abs(year) % 100);
  return twoDigits(month) + "/" + twoDigits(day) + "/" + yearText;
}

std::string nulAsEmpty(const std::string& text) {
  // A text with any other character comes back whole, its zero bytes included.
  return text.find_first_not_of('\0') == std::string::npos ? std::string() : text;
}

PackedDate packedFromDayNumber(int n) {
  if (n < 0 || n > 0xFFFF) return {0, 0};
  return {static_cast<std::uint8_t>(n / 256), static_cast<std::uint8_t>(n % 256)};
}

PackedDate packDate(int month, int day, int year) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > kLastYear) {
    return {0, 0};
  }
  // For 3/7/91 the month gives 61 and the year 32872; with the day that is 32940, and the
  // correction below makes it 32938.
  int n = static_cast<int>(std::trunc(kMonthFactor * static_cast<float>(month) - 30.0F)) +
          static_cast<int>(std::trunc(365.25F * static_cast<float>(year) - 365.25F)) + day;
  // The month formula counts February as 30 days, so from March on the surplus is taken off: 1 in
  // a leap year, 2 otherwise. Every fourth year is a leap year throughout 1901 to 2079.
  if (month >= 3) n -= year % 4 == 0 ? 1 : 2;
  return packedFromDayNumber(n);
}

std::optional<std::string> typedDateYear(const std::string& text) {
  const auto date = splitDate(text);
  if (!date) return std::nullopt;
  return date->year;
}

std::optional<int> yearOfTyped(const std::string& typed) {
  if (!allDigits(typed)) return std::nullopt;
  if (typed.size() <= 2) {
    // At most two digits here, and exactly four below, so stoi cannot overflow.
    const int year = std::stoi(typed);
    return year < 80 ? year + 100 : year;
  }
  // Any other length would be cut to a different year.
  if (typed.size() != 4) return std::nullopt;
  const int full = std::stoi(typed);
  if (full < 1901 || full > 1900 + kLastYear) return std::nullopt;
  return full - 1900;
}

PackedDate parseDate(const std::string& text) {
  const auto date = splitDate(text);
  if (!date) return {0, 0};
  const auto year = yearOfTyped(date->year);
  if (!year) return {0, 0};
  return packDate(date->month, date->day, *year);
}

DateParts unpackDate(const PackedDate& date) {
  const int n = dayNumber(date);
  if (n < 1) return {};
  const float days = static_cast<float>(n);
  // The divisor is slightly above 365.25 so that the last day of a leap year stays in it: day
  // 1461, 31 December 1904, gives 3.99999 and so year 4, where 365.25 would give 5.
  const int year = static_cast<int>(std::trunc(days / 365.251F)) + 1;
  // Here d is the day of the year plus 30. Day 32938 is in year 91 and gives 96; past February the
  // 2 days are put back, and 98 splits into month 3 and day 7.
  int d = static_cast<int>(std::trunc(395.25F - static_cast<float>(year) * 365.25F)) + n;
  const int leap = year % 4 == 0 ? 1 : 2;
  if (d > 91 - leap) d += leap;
  const int month = static_cast<int>(std::trunc(static_cast<float>(d) / kMonthFactor));
  const int day = d - static_cast<int>(std::trunc(static_cast<float>(month) * kMonthFactor));
  return {month, day, year};
}

std::string dateText(const PackedDate& date) {
  const DateParts parts = unpackDate(date);
  return dateText(parts.month, parts.day, parts.year);
}

std::optional<std::int32_t> textToCents(const std::string& text) {
  return roundToInt32(val(text) * 100.0);
}

double numberOf(const std::string& text) {
  return val(text);
}

}  // namespace tallyup
