/*
 * Checks how numbers become text in the manner of BASIC and how text becomes a number again.
 * strSingle(), strDouble() and printedNumber() write a number in its shortest fitting form, the
 * PRINT USING functions fit it into a picture, and val() reads one back. The picture tests differ
 * mainly in what gets rounded: the held binary value, the seven digits of a single, or an exact
 * count of cents. Two tests hold a faster whole-number path against the general one and demand the
 * same text.
 */
#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace tallyup {
namespace {

struct SingleCase {
  float value;
  const char* text;
};

TEST(StrSingle, SevenDigitsFixedOrExponent) {
  // The first character is the sign, a blank if there is none, and negative zero has none. Small
  // values stay in fixed form as long as seven decimals hold them: .0000001 does, while 1.1E-07
  // would need eight.
  const SingleCase cases[] = {
      {1234567.0F, " 1234567"},
      {12345678.0F, " 1.234568E+07"},
      {-12345678.0F, "-1.234568E+07"},
      {10000000.0F, " 1E+07"},
      {0.1F, " .1"},
      {0.001F, " .001"},
      {0.00001F, " .00001"},
      {0.0000001F, " .0000001"},
      {0.00000011F, " 1.1E-07"},
      {1e-10F, " 1E-10"},
      {0.0001234567F, " 1.234567E-04"},
      {123.4567F, " 123.4567"},
      {-0.5F, "-.5"},
      {2.0F / 3.0F, " .6666667"},
      {12.5F, " 12.5"},
      {0.25F, " .25"},
      {-3.0F, "-3"},
      {100.0F, " 100"},
      {1000000.0F, " 1000000"},
      {9999999.5F, " 1E+07"},  // rounding carries into a new digit
      {123456.7F, " 123456.7"},
      {1e38F, " 1E+38"},
      {0.0F, " 0"},
      {-0.0F, " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strSingle(c.value), c.text);
  }
}

TEST(StrSingle, WholeNumbersUpToSevenDigitsAreTheirDigits) {
  // All of these lie below 2^24 = 16777216, so a float holds them exactly and the text must be the
  // very digits of the integer.
  std::vector<std::int32_t> values = {9999999, 1000000, 999999, 32767, 32768, 65535};
  for (std::int32_t n = -20000; n <= 20000; ++n) values.push_back(n);
  for (const std::int32_t v : values) {
    for (const std::int32_t n : {v, -v}) {
      SCOPED_TRACE(n);
      EXPECT_EQ(strSingle(static_cast<float>(n)),
                (n < 0 ? "-" : " ") + std::to_string(std::abs(n)));
    }
  }
}

TEST(StrSingle, WholeNumbersOfEightDigitsAndMoreInExponentForm) {
  // Only seven digits survive: 10000001 loses its last 1 and shows as 1E+07, while 10000010 keeps
  // its 1 as the seventh digit.
  const SingleCase cases[] = {
      {10000000.0F, " 1E+07"},          {-10000000.0F, "-1E+07"},          {10000001.0F, " 1E+07"},
      {10000010.0F, " 1.000001E+07"},   {16777216.0F, " 1.677722E+07"},    {99999999.0F, " 1E+08"},
      {2147483647.0F, " 2.147484E+09"}, {-2147483648.0F, "-2.147484E+09"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strSingle(c.value), c.text);
  }
}

TEST(StrDouble, SixteenDigitsWithD) {
  // The limits are those of the single moved to sixteen digits: 1e15 has sixteen and is written
  // out, 1e16 has seventeen and takes the exponent, with D in place of E.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {12.5, " 12.5"},
      {98.5, " 98.5"},
      {-0.5, "-.5"},
      {1.0 / 3.0, " .3333333333333333"},
      {1234567890123456.0, " 1234567890123456"},
      {12345678901234567.0, " 1.234567890123457D+16"},
      {1e15, " 1000000000000000"},
      {1e16, " 1D+16"},
      {1e-17, " 1D-17"},
      {0.0, " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(strDouble(c.value), c.text);
  }
}

TEST(PrintedNumber, StrFollowedByABlank) {
  EXPECT_EQ(printedNumber(101), " 101 ");
  EXPECT_EQ(printedNumber(-5), "-5 ");
  EXPECT_EQ(printedNumber(0), " 0 ");
}

struct PictureCase {
  double value;
  const char* picture;
  const char* text;
};

TEST(PrintUsing, Pictures) {
  // The text is as wide as the picture, so 1234.5 in the ten characters of "###,###.##" gets two
  // leading blanks. A single "$" stays in the first column, while "$$" moves up to the number with
  // the minus before it. Ties go away from zero: 2.5 gives 3 and -2.5 gives -3. Text around the
  // field is copied.
  const PictureCase cases[] = {
      {1234.5, "###,###.##", "  1,234.50"},
      {-1234.5, "###,###.##", " -1,234.50"},
      {-25, "###,###.##", "    -25.00"},
      {1234.5, "$###,###.##", "$  1,234.50"},
      {1234, "$#,###", "$1,234"},
      {0, "####.##", "   0.00"},
      {0.5, "####", "   1"},
      {2.5, "####", "   3"},
      {-2.5, "####", "  -3"},
      {5000, "##,###.##", " 5,000.00"},
      {0.05, "###.##", "  0.05"},
      {1234.5, "$##,###.##", "$ 1,234.50"},
      {123456, "###,###", "123,456"},
      {999, "###,###", "    999"},
      {12.25, "##.#", "12.3"},
      {-12.5, "######", "   -13"},
      {7, "#####", "    7"},
      {1234567, "#######", "1234567"},
      {12345.678, "#####.##", "12345.68"},
      {-12.375, "####.##", " -12.38"},
      {99.99, "###.#", "100.0"},
      {0.125, "#.##", "0.13"},
      {0.5, ".##", ".50"},
      {-0.5, "#.##", "-.50"},  // the "0" gives way to the sign
      {12.5, "$$###.##", "  $12.50"},
      {-12.5, "$$###.##", " -$12.50"},
      {1.5, "##.##,", " 1.50,"},  // a comma right of the point is text
      {42, "Total ### units", "Total  42 units"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsing(c.picture, c.value), c.text);
  }
}

TEST(PrintUsing, OverflowShowsPercentAndTheWholeNumber) {
  // Whether a number fits is known only after rounding: 999.96 becomes 1000.0, six characters for
  // the five of "###.#". The "%" comes after a fixed "$" but before the minus, and grouping goes
  // on beyond the picture.
  const PictureCase cases[] = {
      {12345, "###", "%12345"},
      {999.96, "###.#", "%1000.0"},
      {12345, "$#,###", "$%12,345"},
      {-1000, "#,###", "%-1,000"},
      {1e10, "###,###.##", "%10,000,000,000.00"},
      {-0.5, ".##", "%-.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsing(c.picture, c.value), c.text);
  }
}

TEST(PrintUsing, SmallNegativeKeepsItsSign) {
  // The sign comes from the value before rounding, so -0.4 keeps its minus though its digits are
  // 0. Negative zero is not below zero and shows none.
  EXPECT_EQ(printUsing("####", -0.4), "  -0");
  EXPECT_EQ(printUsing("###.##", -0.001), " -0.00");
  EXPECT_EQ(printUsing("####", -0.0), "   0");
}

TEST(PrintUsing, TheHeldBinaryValueDecidesTies) {
  EXPECT_EQ(printUsing("#.##", 0.255F), "0.25");  // the single is just below .255
  EXPECT_EQ(printUsing("#.##", 0.255), "0.26");   // the double is just above
  EXPECT_EQ(printUsing("#.##", 1.005), "1.00");
  EXPECT_EQ(printUsing("###,###.##", 123456.79F), "123,456.79");
}

struct SinglePictureCase {
  // Kept as a float so that the row holds the single nearest to the literal; 0.015F, for one, lies
  // slightly below .015.
  float value;
  const char* picture;
  const char* text;
};

TEST(PrintUsingSingle, NoMoreThanSevenSignificantDigits) {
  // The value is first cut to seven digits and only then laid into the picture, with zeros for the
  // places beyond. So 123456.79F becomes 123456.8 and prints as 123,456.80, where printUsing()
  // above gives 123,456.79 for the same single.
  const SinglePictureCase cases[] = {
      {9.999999F, "####.########", "   9.99999900"},
      {1234567.875F, "#,###,###.##", "1,234,568.00"},
      {12345678.0F, "##########", "  12345680"},
      {0.1F, "#.##########", "0.1000000000"},
      {-2.5F, "####", "  -3"},
      {123456.79F, "###,###.##", "123,456.80"},
      {99999.99F, "##,###.##", "99,999.99"},
      {0.12345678F, "#.#########", "0.123456800"},
      {9999999.5F, "#######.#", "%10000000.0"},  // rounding to 7 digits overflows
      {0, "####.##", "   0.00"},
      {25, "####", "  25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsingSingle(c.picture, c.value), c.text);
  }
  // The double path rounds the held value.
  EXPECT_EQ(printUsing("####.########", 9.999999F), "   9.99999905");
}

// A single just below a tie at the picture's decimals reads as the tie in its
// 7 digits, and the tie goes away from zero; its binary value would go down.
TEST(PrintUsingSingle, RoundsFromItsSevenDigitForm) {
  // With six digits before the point just one decimal is left: 102551.05F reads as 102551.0 and
  // prints .00, not .05.
  const SinglePictureCase cases[] = {
      {0.015F, "###.##", "  0.02"},
      {0.255F, "###.##", "  0.26"},
      {-0.255F, "###.##", " -0.26"},
      {0.45F, "###.#", "  0.5"},
      {999.995F, "###,###.##", "  1,000.00"},
      {2.675F, "#.##", "2.68"},
      {1.005F, "#.##", "1.01"},
      {0.0149999F, "###.##", "  0.01"},  // .0149999: no tie in its digits
      {102551.05F, "###,###.##", "102,551.00"},
      {999.95F, "###.#", "%1000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsingSingle(c.picture, c.value), c.text);
  }
}

TEST(PrintUsing, ADoubleShowsSixteenDigitsAtMost) {
  // The limit is on the digits shown, not on the rounding. In sixteen digits 1.005 reads as
  // 1.005000000000000, a tie that would go up to 1.01, yet 1.00 is expected because the held value
  // decides.
  const PictureCase cases[] = {
      {0.1, "#.####################", "0.10000000000000000000"},
      {123456789012345678.0, "###", "%123456789012345700"},
      {-1.0 / 3.0, "#.##################", "-.333333333333333300"},
      {0.255, "###.##", "  0.26"},
      {1.005, "###.##", "  1.00"},  // held just below the tie
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsing(c.picture, c.value), c.text);
  }
}

TEST(PrintUsing, NotANumberIsAnOverflowNotACrash) {
  // Neither value has digits to round or group, so its name follows the "%" in place of the
  // number.
  EXPECT_EQ(printUsing("$#,###", std::numeric_limits<double>::quiet_NaN()), "$%NAN");
  EXPECT_EQ(printUsing("####", -std::numeric_limits<double>::infinity()), "%-INF");
}

struct CentsCase {
  std::int64_t cents;
  const char* picture;
  const char* text;
};

TEST(PrintUsingCents, ExactFromCents) {
  // A picture without decimals rounds the cents away: 249 gives 2, 250 is a tie and gives 3. The
  // smallest int64 has no positive counterpart in its own type, so its digits can't be had by
  // simply negating it.
  const CentsCase cases[] = {
      {12345679, "###,###.##", "123,456.79"},
      {12345679, "$###,###.##", "$123,456.79"},
      {-5, "###,###.##", "     -0.05"},
      {0, "###,###.##", "      0.00"},
      {7, "##,###.##", "     0.07"},
      {250, "####", "   3"},
      {249, "####", "   2"},
      {-250, "####", "  -3"},
      {-49, "####", "  -0"},
      {123456789, "###,###", "%1,234,568"},
      {2147483647, "###,###.##", "%21,474,836.47"},
      {std::numeric_limits<std::int64_t>::min(), "#,###.##", "%-92,233,720,368,547,758.08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.text);
    EXPECT_EQ(printUsingCents(c.picture, c.cents), c.text);
  }
}

// Cents go through whole-number arithmetic, any other value through its exact
// decimal digits. cents / 100.0 holds a whole number of quarters exactly and
// any other amount within far less than a cent, so the two must agree except
// on a tie at the picture's decimals that the double does not hold exactly.
bool heldCloseEnough(std::int64_t cents, int decimals) {
  // With two decimals or more no cent is dropped, so there can be no tie. Multiples of 25 cents
  // are exact in binary, so there even a tie must agree.
  if (decimals >= 2 || cents % 25 == 0) return true;
  // What the picture leaves off: the last digit of the cents with one decimal, the last two with
  // none.
  const std::int64_t dropped = decimals == 1 ? 10 : 100;
  // A tie leaves exactly half. With one decimal, 105 leaves 5 of 10 and is passed over, 104 leaves
  // 4 and is compared. llabs() is needed because the remainder of a negative amount is negative.
  return std::llabs(cents % dropped) * 2 != dropped;
}

TEST(UsingPicture, CentsPrintAsTheAmountDoes) {
  const struct {
    const char* picture;
    int decimals;
  } pictures[] = {
      {"###,###.##", 2}, {"$###,###.##", 2}, {"$$###.##", 2}, {"#.##", 2},
      {".##", 2},        {"##.###", 3},      {"#####.#", 1},  {"$$#,###.#", 1},
      {"####", 0},       {"$#,###", 0},      {"$$##", 0},     {"Total ### units", 0},
  };
  std::vector<std::int64_t> amounts;
  for (std::int64_t c = -1000; c <= 1000; ++c) amounts.push_back(c);
  // Around each of these the amount gains a digit in cents or passes the range of a 32-bit
  // integer, which is where carries, commas and overflow change.
  for (const std::int64_t edge :
       {std::int64_t{9999}, std::int64_t{99999}, std::int64_t{999999}, std::int64_t{9999999},
        std::int64_t{99999999}, std::int64_t{999999999}, std::int64_t{2147483647},
        std::int64_t{2147483648}}) {
    for (std::int64_t c = edge - 60; c <= edge + 60; ++c) {
      amounts.push_back(c);
      amounts.push_back(-c);
    }
  }
  for (const auto& p : pictures) {
    // Parsed once and used for all amounts, so one number's formatting must not affect the next.
    const UsingPicture picture(p.picture);
    for (const std::int64_t cents : amounts) {
      if (!heldCloseEnough(cents, p.decimals)) continue;
      SCOPED_TRACE(std::string(p.picture) + " " + std::to_string(cents));
      // Left, whole-number arithmetic on the cents; right, the digits of the nearest double.
      EXPECT_EQ(picture.formatCents(cents), picture.format(static_cast<double>(cents) / 100));
    }
  }
}

// A whole number prints as it does once it is a single, the seven-digit ones
// as their digits and the longer ones in exponent form.
TEST(PrintedNumber, AWholeNumberAsItsSingle) {
  // The ends of the int32 range are here because the largest value isn't exact as a single and the
  // smallest can't be negated in 32 bits.
  for (const std::int32_t n :
       {0, 1, -1, 101, -32768, 32767, 9999999, -9999999, 10000000, -10000000, 12345678,
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(n);
    std::string text(kPrintedNumberRoom, '~');
    char* const end = printedNumberInto(n, text.data());
    // The returned pointer marks the end of the text, so the "~" filling behind it is left out of
    // the comparison.
    EXPECT_EQ(std::string(text.data(), end), printedNumber(static_cast<float>(n)));
  }
}

TEST(Val, ReadsTheNumberAtTheStart) {
  // Blanks are skipped even between digits, and reading stops at the first character that can't go
  // on with the number: " 12 3.4 5.6" is 123.45, ended by the second point. E and D both start an
  // exponent, but one without digits is dropped, so "5E+" is 5. Without any digit the result is 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1 2 3", 123},   {" 12 3.4 5.6", 123.45},
      {"9D4", 90000},   {"1.23Hello", 1.23},
      {"", 0},          {"--1", 0},
      {"abc", 0},       {"-.5", -0.5},
      {"+7", 7},        {"- 3", -3},
      {"12-3", 12},     {"1,000", 1},
      {"1E", 1},        {"1e-2", 0.01},
      {"2.5E+3", 2500}, {"1.5d-1", 0.15},
      {".", 0},         {"-", 0},
      {"1E-999", 0},    {"0E999", 0},
      {"007.50", 7.5},  {"1.2.3", 1.2},
      {"5E+", 5},       {"3E-x", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Compared exactly, with no tolerance: val() must reach the same double as the literal in the
    // table.
    EXPECT_EQ(val(c.text), c.value);
  }
}

TEST(Val, BeyondADoubleIsInfinite) {
  // The digits and the exponent count together. A 1 with 400 zeros and E-1 is 1E399, still too
  // large, while the last text is 1E-396, too small for a double, and gives 0.
  EXPECT_EQ(val("1E999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("-1D400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("1" + std::string(400, '0') + "E-1"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val("." + std::string(400, '0') + "1E+5"), 0);
}

}  // namespace
}  // namespace tallyup
