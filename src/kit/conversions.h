#pragma once
// Conversions between what the user types, what the records store and what
// the screens show: money as cents, plain numbers, packed dates, never-written
// texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tallyup {

// "123.45", "0.05", "-0.50".
std::string centsText(std::int32_t cents);
// The same written at `to`, at most kCentsTextRoom bytes; returns its end.
inline constexpr std::size_t kCentsTextRoom = 13;
char* centsTextInto(std::int32_t cents, char* to);

// What a form field of the given width shows of an amount: its cents text,
// or where that is wider, its whole dollars (halves away from zero), so that
// a large amount keeps clear of the next label and of the frame. Any int32
// cents fit nine columns this way.
std::string centsTextWithin(std::int32_t cents, std::size_t width);

// STR$ of a single without the leading blank of positive numbers and zero.
std::string plainNumber(float x);

// "03/07/91"; the year is counted from 1900 and shown with two digits
// (105 shows 05); the zero date shows "00/00/0".
std::string dateText(int month, int day, int year);

// Empty when the text holds only zero bytes (a field never written).
std::string nulAsEmpty(const std::string& text);

// Two bytes, high byte first: day number 1 is 1 January 1901, 0 no date.
using PackedDate = std::array<std::uint8_t, 2>;

inline int dayNumber(const PackedDate& date) {
  return date[0] * 256 + date[1];
}
PackedDate packedFromDayNumber(int n);

// Year counted from 1900, 1..179 (1901 to 2079); anything out of range gives
// the zero date. Days past the month's end roll over into the next month.
PackedDate packDate(int month, int day, int year);

// A typed month/day/year ("3/7/91", "03-07-91", "3.7.1991"), its year as
// yearOfTyped reads it. Anything else is the zero date: never another year
// than the one typed.
PackedDate parseDate(const std::string& text);

// The year part of a typed date: what follows the second separator, blanks
// removed; nothing when a separator is missing.
std::optional<std::string> typedDateYear(const std::string& text);

// A typed year counted from 1900: one or two digits mean 1980-1999 for 80-99
// and 2000-2079 for 00-79; four digits of 1901-2079 stand as typed (day
// numbers run out in 2080). Nothing for any other text.
std::optional<int> yearOfTyped(const std::string& typed);

struct DateParts {
  int month = 0;
  int day = 0;
  int year = 0;  // counted from 1900
};
DateParts unpackDate(const PackedDate& date);

// dateText of the unpacked date: what every listing and form shows of a
// record's date.
std::string dateText(const PackedDate& date);

// The typed number of an amount times 100, rounded to whole cents (halves to
// even); nothing when it does not fit 32 bits.
std::optional<std::int32_t> textToCents(const std::string& text);

// The numeric value of a typed text (VAL).
double numberOf(const std::string& text);

}  // namespace tallyup
