/*
 * Checks how one bank record becomes tax records under a set of sub-code settings. A table drives
 * one test body that fills the settings and the bank record, splits it and compares the result
 * entry by entry, order included; a separate test covers sub-code texts made of NUL characters.
 */
#include "bank/tax_split.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

struct Expected {
  std::int16_t code;
  std::int32_t amount;
  std::string payee;
};

struct SplitCase {
  std::string name;
  std::int16_t taxCode;
  SubCode a, b, c;
  std::vector<Expected> records;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.name;
}

class TaxSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TaxSplit, GivesTheRecordsOfTheCode) {
  const SplitCase& c = GetParam();
  Settings settings;
  settings.commandCode = 1;
  settings.commandAmount = 150000;
  settings.sub[0] = c.a;
  settings.sub[1] = c.b;
  settings.sub[2] = c.c;
  BankRecord t;
  t.taxCode = c.taxCode;
  t.amount = -2500;
  t.date = packDate(3, 7, 91);
  t.payee = "Acme";
  t.purpose = "Pay";
  const std::vector<TaxRecord> records = splitIntoTaxRecords(t, settings);
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].code, c.records[k].code) << k;
    EXPECT_EQ(records[k].amount, c.records[k].amount) << k;
    EXPECT_EQ(records[k].payee, c.records[k].payee) << k;
    EXPECT_EQ(records[k].date, t.date) << k;
  }
}

// A sub-code counts when its code is above 0. kUnused and kNegative still carry amounts and texts,
// so a record wrongly written for them would show.
const SubCode kUnused{0, 999, "Unused", "Unused"};
const SubCode kDues{40, 21000, "Union", "Dues"};
const SubCode kTax{26, 30000, "IRS", "Withheld"};
const SubCode kNegative{-3, 100, "Neg", "Neg"};

// A tax code of 0 or below gives no record, and 12 keeps the bank amount of -2500. Code 1 is the
// command code: its record takes the 150000 of the settings instead, followed by the used
// sub-codes in the order a, b, c. A skipped slot does not stop the later ones, and kDues in two
// slots gives two records.
INSTANTIATE_TEST_SUITE_P(
    Codes, TaxSplit,
    ::testing::Values(
        SplitCase{"NoTaxCode", 0, kDues, kDues, kDues, {}},
        SplitCase{"NegativeTaxCode", -1, kDues, kDues, kDues, {}},
        SplitCase{"OtherCodeKeepsTheSignedAmount", 12, kDues, kDues, kDues, {{12, -2500, "Acme"}}},
        SplitCase{"CommandCodeAlone", 1, kUnused, kUnused, kUnused, {{1, 150000, "Acme"}}},
        SplitCase{
            "AllThreeSubCodes",
            1,
            kDues,
            kTax,
            kDues,
            {{1, 150000, "Acme"}, {40, 21000, "Union"}, {26, 30000, "IRS"}, {40, 21000, "Union"}}},
        SplitCase{"AnEmptyAStillWritesBAndC",
                  1,
                  kUnused,
                  kDues,
                  kTax,
                  {{1, 150000, "Acme"}, {40, 21000, "Union"}, {26, 30000, "IRS"}}},
        SplitCase{"AnEmptyBStillWritesC",
                  1,
                  kDues,
                  kNegative,
                  kTax,
                  {{1, 150000, "Acme"}, {40, 21000, "Union"}, {26, 30000, "IRS"}}}));

TEST(TaxSplit, NeverWrittenSubCodeTextsAreEmpty) {
  Settings settings;
  settings.commandCode = 1;
  // A std::string of twelve NULs has length 12 and is not equal to "", so the split has to drop
  // them for the comparisons below to hold.
  settings.sub[0] = SubCode{40, 1, std::string(12, '\0'), std::string(12, '\0')};
  BankRecord t;
  t.taxCode = 1;
  const std::vector<TaxRecord> records = splitIntoTaxRecords(t, settings);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].payee, "");
  EXPECT_EQ(records[1].purpose, "");
}

}  // namespace
}  // namespace tallyup
