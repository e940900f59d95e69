/*
 * Checks the conversion between the ten texts of the bond form and a bond record, in both
 * directions. bondFromForm turns amounts into whole cents and gives no record when a number does
 * not fit; bondFormTexts gives the texts a change starts from. The tests begin with the same valid
 * form from typed() and alter single fields, so a refusal can be traced to the altered text.
 */
#include "portfolio/bond_form.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

BondFormTexts typed() {
  return {"b", "n", "10.5", "NY STATE DORM 6.5% 2010", "a", "10250", "65", "2", "3", "32.50"};
}

TEST(BondForm, TextsBecomeRecordFields) {
  // Type and tax status become capitals. Amounts become cents: 10250 gives 1025000 and 32.50 gives
  // 3250.
  const auto record = bondFromForm(typed());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->type, "B");
  EXPECT_EQ(record->taxStatus, "N");
  EXPECT_EQ(record->broker, "a");  // as typed
  EXPECT_EQ(record->name, "NY STATE DORM 6.5% 2010");
  EXPECT_FLOAT_EQ(record->quantity, 10.5F);
  EXPECT_EQ(record->totalCost, 1025000);
  EXPECT_EQ(record->annualReturn, 6500);
  EXPECT_EQ(record->paymentsPerYear, 2);
  EXPECT_EQ(record->firstPaymentMonth, 3);
  EXPECT_EQ(record->interestThisYear, 3250);
}

TEST(BondForm, AmountsAndCountsRoundHalvesToEven) {
  struct Case {
    const char* cost;
    const char* payments;
    std::int32_t cents;
    std::int16_t count;
  };
  // Counts round like amounts, 2.5 to 2 and 3.5 to 4. Text without a number counts as 0, and 1x as
  // its leading 1.
  const Case cases[] = {
      {"0.125", "2.5", 12, 2},  // 12.5 cents to the even 12
      {"10.5", "3.5", 1050, 4},
      {" 12 3.4", "", 12340, 0},  // blanks ignored, nothing typed is 0
      {"abc", "1x", 0, 1},
  };
  for (const Case& c : cases) {
    BondFormTexts texts = typed();
    texts[5] = c.cost;
    texts[7] = c.payments;
    const auto record = bondFromForm(texts);
    ASSERT_TRUE(record.has_value()) << c.cost;
    EXPECT_EQ(record->totalCost, c.cents) << c.cost;
    EXPECT_EQ(record->paymentsPerYear, c.count) << c.payments;
  }
}

TEST(BondForm, NumbersThatDoNotFitAreRefused) {
  // These fields count from 1, hence the minus one: cost, annual return and interest. Their cents
  // would exceed 2,147,483,647, the largest 32-bit value.
  for (std::size_t field : {6u, 7u, 10u}) {
    BondFormTexts texts = typed();
    texts[field - 1] = "99999999";  // 9,999,999,900 cents
    EXPECT_EQ(bondFromForm(texts), std::nullopt) << field;
  }
  BondFormTexts texts = typed();
  texts[8] = "99999";
  EXPECT_EQ(bondFromForm(texts), std::nullopt);
}

TEST(BondForm, TheRecordBufferKeepsItsReservedBytes) {
  BondRecord buffer;
  // The form has no text for the reserved bytes, so they can come only from the buffer passed in.
  buffer.reserved[0] = 7;
  EXPECT_EQ(bondFromForm(typed(), buffer)->reserved[0], 7);
}

TEST(BondForm, StartingValuesOfAChange) {
  const BondRecord record = *bondFromForm(typed());
  // Amounts come back with two decimals, so 10250 returns as 10250.00, while the quantity stays
  // 10.5.
  EXPECT_EQ(bondFormTexts(record), (BondFormTexts{"B", "N", "10.5", "NY STATE DORM 6.5% 2010", "a",
                                                  "10250.00", "65.00", "2", "3", "32.50"}));
}

}  // namespace
}  // namespace tallyup
