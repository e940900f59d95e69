#include "runtime/using_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "runtime/decimal_digits.h"
#include "runtime/exact_decimal.h"

namespace tallyup {

UsingPicture::UsingPicture(std::string_view picture) {
  const std::size_t size = picture.size();
  std::size_t i = 0;
  auto startsToken = [&](std::size_t at) {
    const char next = at + 1 < size ? picture[at + 1] : '\0';
    return picture[at] == '#' || (picture[at] == '$' && next == '$') ||
           (picture[at] == '.' && next == '#');
  };
  while (i < size && !startsToken(i)) ++i;
  prefix_ = picture.substr(0, i);
  if (i < size && picture[i] == '$') {
    floatingDollar_ = true;
    hasIntegerDigit_ = true;
    width_ += 2;
    i += 2;
  }
  for (; i < size; ++i) {
    const char c = picture[i];
    if (c == '#') {
      if (point_) {
        ++decimals_;
      } else {
        hasIntegerDigit_ = true;
      }
    } else if (c == ',' && !point_) {
      grouping_ = true;
    } else if (c == '.' && !point_) {
      point_ = true;
    } else {
      break;
    }
    ++width_;
  }
  suffix_ = picture.substr(i);
  // Any int64 cents: at most 19 integer digits and their 6 commas, a sign, a
  // "$", a "0", the point and the decimals, and the "%" of an overflow.
  const std::size_t widest = 2 + 19 + 6 + 1 + 1 + static_cast<std::size_t>(decimals_) + 1;
  centsRoom_ = prefix_.size() + std::max(width_, widest) + suffix_.size();
  plainCents_ = prefix_.empty() && suffix_.empty() && !floatingDollar_ && decimals_ == 2;
}

std::string UsingPicture::format(double value) const {
  if (!std::isfinite(value)) return prefix_ + "%" + nonFiniteText(value) + suffix_;
  Decimal d = exactDecimal(value);
  // A double rounds once, on the value it holds, to whichever ends first: the
  // picture's decimals or its 16 significant digits.
  roundToDigits(d, std::min(d.exponent + decimals_ + 1, 16));
  return digitsField(d.negative, d.digits, d.exponent);
}

std::string UsingPicture::formatSingle(float value) const {
  if (!std::isfinite(value)) return prefix_ + "%" + nonFiniteText(value) + suffix_;
  Decimal d = exactDecimal(value);
  // A single rounds from the 7 digits STR$ shows, then to the picture: 0.255
  // (held just below it) is .2550000 and so shows 0.26 in "#.##".
  roundToDigits(d, 7);
  roundToDigits(d, d.exponent + decimals_ + 1);
  return digitsField(d.negative, d.digits, d.exponent);
}

std::string UsingPicture::digitsField(bool negative, std::string_view digits, int exponent) const {
  auto digitAt = [&](int place) {  // the digit of 10^place
    const int index = exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
  };
  std::string integer;
  if (!digits.empty()) {
    for (int place = exponent; place >= 0; --place) integer += digitAt(place);
  }
  std::string fraction;
  for (int place = -1; place >= -decimals_; --place) fraction += digitAt(place);
  return field(negative, integer, fraction);
}

std::string UsingPicture::formatCents(std::int64_t cents) const {
  std::string text(centsRoom_, ' ');
  text.resize(static_cast<std::size_t>(formatCentsInto(cents, text.data()) - text.data()));
  return text;
}

char* UsingPicture::formatCentsInto(std::int64_t cents, char* to) const {
  if (plainCents_) {
    if (char* end = plainCentsInto(cents, to)) return end;
  }
  // Whole cents need no exact expansion: rounding to fewer decimals is
  // rounding half up on the magnitude, which is ties away from zero.
  const int kept = std::min(decimals_, 2);
  const std::uint64_t dropped = kept == 2 ? 1 : kept == 1 ? 10 : 100;
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::uint64_t units = magnitude / dropped + ((magnitude % dropped) * 2 >= dropped ? 1 : 0);
  std::array<char, 2> fraction{};
  for (int i = kept - 1; i >= 0; --i, units /= 10)
    fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
  std::size_t digits = 0;
  for (std::uint64_t rest = units; rest > 0; rest /= 10) ++digits;
  return fieldInto(
      cents < 0, digits,
      [&units] {
        const auto digit = static_cast<char>('0' + units % 10);
        units /= 10;
        return digit;
      },
      std::string_view(fraction.data(), static_cast<std::size_t>(kept)), to);
}

// The usual money picture ("###,###.##": no literal text, two decimals) has
// a way of its own: the text made leftwards in a small buffer, its digits
// two at a time, then put at the field's end with blanks before it.
char* UsingPicture::plainCentsInto(std::int64_t cents, char* to) const {
  const bool negative = cents < 0;
  std::uint64_t units =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  // 19 integer digits, 6 commas, the sign and ".nn", after blanks; copied
  // out a word at a time (the last word may overlap the one before).
  constexpr std::size_t kText = 32;
  char text[kText];
  std::memset(text, ' ', kText);
  char* const end = text + kText;
  char* at = end - 3;
  twoDigitsAt(static_cast<unsigned>(units % 100), at + 1);
  *at = '.';
  units /= 100;
  if (units == 0) {
    // "0.50", where the field has room for the 0 beside the sign.
    if (hasIntegerDigit_ && (negative ? 1U : 0U) + 3 < width_) *--at = '0';
  } else {
    for (; units >= 1000; units /= 1000) {
      const auto group = static_cast<unsigned>(units % 1000);
      at -= 3;
      at[0] = static_cast<char>('0' + group / 100);
      twoDigitsAt(group % 100, at + 1);
      if (grouping_) *--at = ',';
    }
    at = digitsBefore(units, at);
  }
  if (negative) *--at = '-';
  if (static_cast<std::size_t>(end - at) > width_) return nullptr;  // an overflow
  if (width_ < 8 || width_ > kText) {
    std::fill_n(to, width_ > kText ? width_ - kText : 0, ' ');
    const std::size_t shown = std::min(width_, kText);
    std::memcpy(to + width_ - shown, end - shown, shown);
    return to + width_;
  }
  const char* const from = end - width_;
  for (std::size_t i = 0; i + 8 < width_; i += 8) std::memcpy(to + i, from + i, 8);
  std::memcpy(to + width_ - 8, from + width_ - 8, 8);
  return to + width_;
}

UsingPicture::Layout UsingPicture::layout(bool negative, std::size_t integerDigits) const {
  // The sign belongs to the value as given: -0.4 rounded to units is "-0".
  const std::size_t lead = (negative ? 1 : 0) + (floatingDollar_ ? 1 : 0);
  const std::size_t afterUnits = (point_ ? 1 : 0) + static_cast<std::size_t>(decimals_);
  Layout l;
  l.digits = lead + afterUnits;
  if (integerDigits == 0) {
    // Below 1 a "0" stands in the units place when there is one, and it is
    // dropped before the number would overflow for it.
    l.zero = afterUnits <= 1 || (hasIntegerDigit_ && l.digits < width_);
    if (l.zero) ++l.digits;
  } else {
    l.digits += integerDigits + (grouping_ ? (integerDigits - 1) / 3 : 0);
  }
  l.fits = l.digits <= width_;
  l.size = prefix_.size() + (l.fits ? width_ : l.digits + 1) + suffix_.size();
  return l;
}

std::string UsingPicture::field(bool negative, std::string_view integer,
                                std::string_view fraction) const {
  std::string text(layout(negative, integer.size()).size, ' ');
  fieldInto(
      negative, integer.size(), [&integer, i = integer.size()]() mutable { return integer[--i]; },
      fraction, text.data());
  return text;
}

template <typename NextDigit>
char* UsingPicture::fieldInto(bool negative, std::size_t integerDigits, NextDigit nextDigit,
                              std::string_view fraction, char* to) const {
  // Byte by byte: the pieces are a few bytes each, and a listing formats an
  // amount a line.
  const Layout l = layout(negative, integerDigits);
  for (const char c : prefix_) *to++ = c;
  if (l.fits) {
    for (std::size_t i = l.digits; i < width_; ++i) *to++ = ' ';
  } else {
    *to++ = '%';
  }
  if (negative) *to++ = '-';
  if (floatingDollar_) *to++ = '$';
  if (l.zero) *to++ = '0';
  // From the last integer digit leftwards, a comma after each three.
  to += integerDigits + (grouping_ && integerDigits > 0 ? (integerDigits - 1) / 3 : 0);
  char* left = to;
  for (std::size_t i = 0; i < integerDigits; ++i) {
    if (grouping_ && i > 0 && i % 3 == 0) *--left = ',';
    *--left = nextDigit();
  }
  if (point_) *to++ = '.';
  for (const char c : fraction) *to++ = c;
  for (auto i = static_cast<int>(fraction.size()); i < decimals_; ++i) *to++ = '0';
  for (const char c : suffix_) *to++ = c;
  return to;
}

}  // namespace tallyup
