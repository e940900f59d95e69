/*
 * Checks the way from the texts of the stock form to a stock record and back, and the check of the
 * typed date that goes with it. The tests start from one good set of texts and replace single
 * entries, so a failure points at the field that was changed. Money is typed in dollars and held
 * in cents.
 */
#include "portfolio/stock_form.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

// Eleven texts in the order of the form's fields; the tests below reach them by index from 0, so
// the date is 8 and the amount paid 5.
StockFormTexts typedStock() {
  return {"ibm", "1", "100", "4.84", "2500", "11500", "3", "10", "3-15-91", "2.42", "r"};
}

TEST(StockForm, TextsBecomeRecordFields) {
  const auto record = stockFromForm(typedStock());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->symbol, "ibm");  // not changed to upper case
  EXPECT_EQ(record->broker, "1");
  EXPECT_FLOAT_EQ(record->shares, 100);
  EXPECT_EQ(record->annualDividend, 484);
  EXPECT_EQ(record->margin, 250000);
  EXPECT_EQ(record->amountPaid, 1150000);
  EXPECT_EQ(record->firstDividendMonth, 3);
  EXPECT_EQ(record->dividendDay, 10);
  EXPECT_EQ(record->dateBought, packDate(3, 15, 91));
  EXPECT_EQ(record->grossDividend, 242);
  EXPECT_EQ(record->type, "R");
}

// An empty date becomes the zero date and an empty amount 0. 0.125 is 12.5 cents and must give 12,
// not 13.
TEST(StockForm, DatesAndNumbersAsTyped) {
  struct Case {
    const char* date;
    const char* paid;
    PackedDate bought;
    std::int32_t cents;
  };
  const Case cases[] = {
      {"03/15/91", "0.125", packDate(3, 15, 91), 12},
      {"", "10.5", {0, 0}, 1050},
      {"1/2/89", "", packDate(1, 2, 89), 0},
      {"1/2/1979", "", packDate(1, 2, 79), 0},
  };
  for (const Case& c : cases) {
    StockFormTexts texts = typedStock();
    texts[8] = c.date;
    texts[5] = c.paid;
    const auto record = stockFromForm(texts);
    ASSERT_TRUE(record.has_value()) << c.date;
    EXPECT_EQ(record->dateBought, c.bought) << c.date;
    EXPECT_EQ(record->amountPaid, c.cents) << c.paid;
  }
}

// The problem's field counts from 1, so the date at index 8 is field 9.
TEST(StockForm, ATypedDateThatIsNotADateIsTheDateFieldsProblem) {
  StockFormTexts texts = typedStock();
  EXPECT_FALSE(stockFormProblem(texts));
  texts[8] = "13/1/91";
  const auto problem = stockFormProblem(texts);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->field, 9);
  texts[8] = "00/00/0";  // the zero date as a change shows it
  EXPECT_FALSE(stockFormProblem(texts));
}

// Field numbers from 1, hence the - 1 below. As cents the typed number is 99,999,999,900, more
// than 32 bits hold, and the whole form is refused instead of a wrapped amount being stored.
TEST(StockForm, NumbersThatDoNotFitAreRefused) {
  for (std::size_t field : {4u, 5u, 6u, 10u}) {
    StockFormTexts texts = typedStock();
    texts[field - 1] = "999999999";
    EXPECT_EQ(stockFromForm(texts), std::nullopt) << field;
  }
}

// The way back gives the normal form, not the typed one: 3-15-91 returns as 03/15/91 and r as R.
TEST(StockForm, StartingValuesOfAChange) {
  EXPECT_EQ(stockFormTexts(*stockFromForm(typedStock())),
            (StockFormTexts{"ibm", "1", "100", "4.84", "2500", "11500", "3", "10", "03/15/91",
                            "2.42", "R"}));
}

}  // namespace
}  // namespace tallyup
