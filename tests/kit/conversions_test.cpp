/*
 * Checks the conversions between stored values and text: cents, plain numbers, and dates packed
 * into two bytes. A packed date is a day number with 1 January 1901 as day 1, high byte first, and
 * the zero date stands for no valid date. Years are counted from 1900, so 105 is 2005. Most tests
 * are tables of edge cases; one walks through every day of the range against a calendar counted
 * here.
 */
#include "kit/conversions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace tallyup {
namespace {

// The sign has to be handled apart from the whole part: -5 / 100 is 0 and would lose it. The
// smallest 32-bit value has no positive counterpart in 32 bits, so it cannot simply be negated.
TEST(CentsText, PointBeforeTheLastTwoDigits) {
  const struct {
    std::int32_t cents;
    const char* text;
  } cases[] = {
      {12345, "123.45"},
      {5, "0.05"},
      {0, "0.00"},
      {-5, "-0.05"},
      {-50, "-0.50"},
      {-12345, "-123.45"},
      {100, "1.00"},
      {7, "0.07"},
      {std::numeric_limits<std::int32_t>::max(), "21474836.47"},
      {std::numeric_limits<std::int32_t>::min(), "-21474836.48"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(centsText(c.cents), c.text);
  }
}

// A fraction has no zero before its point, and seven digits are kept: 12345678 has eight, so it
// turns to exponent form, rounded to 1.234568E+07.
TEST(PlainNumber, WithoutTheLeadingBlank) {
  EXPECT_EQ(plainNumber(12.5F), "12.5");
  EXPECT_EQ(plainNumber(0.25F), ".25");
  EXPECT_EQ(plainNumber(-3.0F), "-3");
  EXPECT_EQ(plainNumber(0.0F), "0");
  EXPECT_EQ(plainNumber(12345678.0F), "1.234568E+07");
}

// Only the last two digits of the year are shown, so 179 gives 79. The zero date is the exception,
// with a single 0 for its year.
TEST(DateText, TwoDigitMonthDayAndYear) {
  const struct {
    int month, day, year;
    const char* text;
  } cases[] = {
      {3, 7, 91, "03/07/91"}, {3, 7, 105, "03/07/05"},   {12, 31, 100, "12/31/00"},
      {1, 1, 1, "01/01/01"},  {10, 15, 179, "10/15/79"}, {0, 0, 0, "00/00/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dateText(c.month, c.day, c.year), c.text);
  }
}

// One byte other than zero keeps the field whole, zeros included. The lengths are passed because a
// string built from a plain literal would end at the first zero byte.
TEST(NulAsEmpty, OnlyAFieldOfZeroBytesIsEmpty) {
  EXPECT_EQ(nulAsEmpty(std::string(8, '\0')), "");
  EXPECT_EQ(nulAsEmpty(""), "");
  EXPECT_EQ(nulAsEmpty(std::string("AB\0\0", 4)), std::string("AB\0\0", 4));
  EXPECT_EQ(nulAsEmpty(std::string("\0A", 2)), std::string("\0A", 2));
  EXPECT_EQ(nulAsEmpty("   "), "   ");
}

// 0x81 * 256 + 0xD5 = 33024 + 213 = 33237. Numbers that two bytes cannot hold give the zero date;
// cutting -1 to 16 bits would give 65535, a different day.
TEST(PackedDate, HighByteFirst) {
  EXPECT_EQ(dayNumber(PackedDate{0x81, 0xD5}), 33237);
  EXPECT_EQ(packedFromDayNumber(33237), (PackedDate{0x81, 0xD5}));
  EXPECT_EQ(packedFromDayNumber(65535), (PackedDate{0xFF, 0xFF}));
  EXPECT_EQ(packedFromDayNumber(65536), (PackedDate{0, 0}));
  EXPECT_EQ(packedFromDayNumber(-1), (PackedDate{0, 0}));
}

struct DateCase {
  int month, day, year;
  int n;
};

// For 1 January 1991, 90 years of 365 days and 22 leap days come before it: 32850 + 22 + 1 =
// 32873, or 0x8069. The year 2000 is a leap year, so 2/29/100 has a number of its own.
TEST(PackDate, DayNumbers) {
  const DateCase cases[] = {
      {1, 1, 91, 32873},  {12, 31, 91, 33237}, {2, 29, 92, 33297}, {3, 1, 92, 33298},
      {1, 1, 1, 1},       {3, 7, 91, 0x80AA},  {1, 1, 92, 0x81D6}, {12, 31, 99, 36159},
      {1, 1, 100, 36160}, {2, 29, 100, 36219}, {3, 1, 100, 36220}, {12, 31, 179, 65379},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month << "/" << c.day << "/" << c.year);
    EXPECT_EQ(dayNumber(packDate(c.month, c.day, c.year)), c.n);
  }
  EXPECT_EQ(packDate(1, 1, 91), (PackedDate{0x80, 0x69}));
}

// Months run from 1 to 12, days from 1 to 31 and years from 1 to 179.
TEST(PackDate, OutOfRangeGivesTheZeroDate) {
  const DateCase cases[] = {
      {0, 1, 91, 0}, {13, 1, 91, 0}, {1, 0, 91, 0},  {1, 32, 91, 0},
      {1, 1, 0, 0},  {1, 1, -1, 0},  {1, 1, 180, 0}, {-3, 7, 91, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month << "/" << c.day << "/" << c.year);
    EXPECT_EQ(packDate(c.month, c.day, c.year), (PackedDate{0, 0}));
  }
}

// A day up to 31 is taken in any month and counted on: February 1991 has 28 days, so its 30th is 2
// March, while in 2000 it is 1 March.
TEST(PackDate, DaysPastTheMonthRollOver) {
  EXPECT_EQ(packDate(2, 30, 91), packDate(3, 2, 91));
  EXPECT_EQ(packDate(4, 31, 91), packDate(5, 1, 91));
  EXPECT_EQ(packDate(2, 30, 100), packDate(3, 1, 100));
}

struct TypedDate {
  const char* text;
  int month, day, year;
};

TEST(ParseDate, TypedForms) {
  const TypedDate cases[] = {
      {"3/7/91", 3, 7, 91},     {"03-07-91", 3, 7, 91},     {"3.7.1991", 3, 7, 91},
      {"3 / 7 / 91", 3, 7, 91}, {"12/31/1991", 12, 31, 91}, {"2/30/91", 3, 2, 91},
      {"4/31/91", 5, 1, 91},    {"1/1/1901", 1, 1, 1},      {"1/1/1905", 1, 1, 5},
      {"1/1/2079", 1, 1, 179},  {"1/1/2000", 1, 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDate(c.text), packDate(c.month, c.day, c.year));
  }
}

// Typed years 80 to 99 stay in the 1900s and 0 to 79 get 100 added. Typed 1/1/01 is therefore year
// 101, whereas packDate takes year 1 as 1901.
TEST(ParseDate, TwoDigitYearsFallIn1980To2079) {
  const TypedDate cases[] = {
      {"1/1/80", 1, 1, 80},      {"12/31/99", 12, 31, 99}, {"1/1/00", 1, 1, 100},
      {"1/1/0", 1, 1, 100},      {"1/1/01", 1, 1, 101},    {"12/31/9", 12, 31, 109},
      {"12/31/79", 12, 31, 179}, {"3/7/05", 3, 7, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDate(c.text), packDate(c.month, c.day, c.year));
  }
}

// The month of eleven digits is past a 32-bit integer and must not wrap round to a valid one.
TEST(ParseDate, NotAValidDateGivesTheZeroDate) {
  for (const char* text :
       {"", "   ", "3/7", "3/7/", "3/7/  ", "/7/91", "3//91", "13/1/91", "2/32/91", "3/7/x",
        "3/7/9x", "abc", "0/0/0", "99999999999/1/91",
        // A longer year than two digits is never cut to another one.
        "1/1/1900", "6/5/2080", "12/31/199", "1/1/19991", "1/1/x91", "1/1/19.9"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseDate(text), (PackedDate{0, 0}));
  }
}

TEST(UnpackDate, SmallDayNumbersAndTheZeroDate) {
  const DateCase cases[] = {
      {0, 0, 0, 0}, {1, 1, 1, 1}, {2, 28, 1, 59}, {3, 1, 1, 60}, {12, 31, 1, 365},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const DateParts parts = unpackDate(packedFromDayNumber(c.n));
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.year, c.year);
  }
}

bool isLeap(int fullYear) {
  return (fullYear % 4 == 0 && fullYear % 100 != 0) || fullYear % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int month, int fullYear) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(fullYear) ? 29 : kDays[month - 1];
}

// Every day from 1 January 1901 to 31 December 2079, counted here with the
// Gregorian calendar: it packs to its day number, unpacks to itself, and its
// two bytes sort after the day before's.
TEST(PackedDates, EveryDayOf1901To2079) {
  int n = 0;
  // Starts at the zero date, so the first day is also checked to sort after it.
  PackedDate previous{0, 0};
  for (int fullYear = 1901; fullYear <= 2079; ++fullYear) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= daysInMonth(month, fullYear); ++day) {
        ++n;
        const int year = fullYear - 1900;
        const PackedDate packed = packDate(month, day, year);
        // ASSERT ends the walk at the first wrong day, where EXPECT could report thousands.
        ASSERT_EQ(dayNumber(packed), n) << month << "/" << day << "/" << fullYear;
        const DateParts parts = unpackDate(packed);
        ASSERT_EQ(parts.month, month) << n;
        ASSERT_EQ(parts.day, day) << n;
        ASSERT_EQ(parts.year, year) << n;
        // memcmp compares unsigned bytes from the first on, so this order holds only with the high
        // byte first.
        ASSERT_LT(std::memcmp(previous.data(), packed.data(), 2), 0) << n;
        previous = packed;
      }
    }
  }
  // 179 years of 365 days and 44 leap days make 65379, which still fits 16 bits.
  EXPECT_EQ(n, 65379);
}

TEST(PackedDates, CompareAsTextsInDateOrder) {
  const PackedDate order[] = {packDate(3, 7, 91),   packDate(12, 31, 91), packDate(1, 1, 92),
                              packDate(12, 31, 99), packDate(1, 1, 100),  packDate(3, 7, 105)};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(std::memcmp(order[i - 1].data(), order[i].data(), 2), 0);
  }
}

// Halves go to the even cent: 0.125 is 12.5 cents and gives 12, 0.375 is 37.5 and gives 38. Both
// are exact in binary, so the rounding alone decides. Blanks inside the number are skipped, and
// text that is no number counts as 0.
TEST(TextToCents, TypedAmountTimesAHundred) {
  const struct {
    const char* text;
    std::int32_t cents;
  } cases[] = {
      {"12.34", 1234},
      {"1 234.5", 123450},
      {"", 0},
      {"abc", 0},
      {"0.125", 12},
      {"0.375", 38},
      {"-0.125", -12},
      {"-12.5", -1250},
      {"5", 500},
      {"21474836.47", std::numeric_limits<std::int32_t>::max()},
      {"-21474836.48", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textToCents(c.text), c.cents);
  }
}

// One cent past either end of 32 bits gives no value, which keeps an amount too large apart from
// the 0 of unreadable text.
TEST(TextToCents, TooLargeForCentsIsNothing) {
  for (const char* text : {"21474836.48", "-21474836.49", "1E999", "99999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(textToCents(text), std::nullopt);
  }
}

// D marks an exponent as E does, so 9D4 is 9 * 10000. With its blanks dropped the second text is
// 123.45.6, and reading stops at the second point.
TEST(NumberOf, TypedTextAsANumber) {
  EXPECT_EQ(numberOf("9D4"), 90000);
  EXPECT_EQ(numberOf(" 12 3.4 5.6"), 123.45);
}

}  // namespace
}  // namespace tallyup
