/*
 * Checks how the records of a tax file are reduced to one total per code and to two lists of
 * payers. totalTaxRecords adds each record to its code, and the payee of a code 2 or code 3 record
 * also picks an entry in the interest or dividend list. Payers who find no free entry go into an
 * unlisted sum. A result that does not fit 32 bits is reported through overflowCode.
 */
#include "taxcalc/tax_file_totals.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "taxcalc/tax_test_data.h"

namespace tallyup {
namespace {

using testing::padded;

// As the tax file gives it back: the payee is its 20-character field.
TaxRecord record(int code, std::int32_t cents, std::string payee = "") {
  // Resizing pads a short payee with blanks and cuts a long one, so the record has the fixed width
  // that the name comparison works on.
  payee.resize(20, ' ');
  return TaxRecord{static_cast<std::int16_t>(code), {}, cents, payee, std::string(20, ' ')};
}

// Codes 45, -1 and 100 leave no trace, not even an overflow code, while the limits 0 and 44 are
// counted.
TEST(TaxFileTotals, AddsEachAmountToItsCodeAndSkipsCodesOutside0To44) {
  const std::vector<TaxRecord> records = {
      record(1, 250000),  record(29, -10000), record(29, -2550), record(0, 700),
      record(43, 1200),   record(44, -300),   record(45, 99999), record(-1, 88888),
      record(100, 77777), record(1, 50000),   record(26, -4000),
  };
  const TaxFileTotals result = totalTaxRecords(records);
  TaxTotals expected;
  expected[1] = 300000;
  expected[29] = -12550;
  expected[0] = 700;
  expected[43] = 1200;
  expected[44] = -300;
  expected[26] = -4000;
  EXPECT_EQ(result.totals, expected);
  EXPECT_FALSE(result.overflowCode);
}

// Names are compared and listed in capitals. The three spellings of the bank add 10000 + 5000 - 50
// = 14950 cents, shown as "149.50", and the second entry stays unused.
TEST(TaxFileTotals, PayersDifferingOnlyInLetterCaseShareOneEntry) {
  const TaxFileTotals result = totalTaxRecords(std::vector<TaxRecord>{
      record(2, 10000, "First Bank"),
      record(3, 2500, "Acme Fund"),
      record(2, 5000, "FIRST BANK"),
      record(2, -50, "first bank"),
      record(3, -2600, "ACME fund"),
  });
  EXPECT_EQ(result.totals[2], 14950);
  EXPECT_EQ(result.totals[3], -100);
  EXPECT_EQ(result.payers.interest[0], (Payer{padded("FIRST BANK"), "149.50"}));
  EXPECT_EQ(result.payers.interest[1], Payer{});
  EXPECT_EQ(result.payers.dividends[0], (Payer{padded("ACME FUND"), "-1.00"}));
  EXPECT_EQ(result.payers.dividends[1], Payer{});
}

// Blanks in front of a name are kept, unlike differences in letter case, and entries follow the
// order in which payers first appear.
TEST(TaxFileTotals, LeadingBlanksMakeAnotherPayer) {
  const TaxFileTotals result = totalTaxRecords(std::vector<TaxRecord>{
      record(2, 100, "Savings"),
      record(2, 200, " Savings"),
  });
  EXPECT_EQ(result.payers.interest[0], (Payer{padded("SAVINGS"), "1.00"}));
  EXPECT_EQ(result.payers.interest[1], (Payer{padded(" SAVINGS"), "2.00"}));
}

TEST(TaxFileTotals, NinthPayerIsCountedButNotListed) {
  std::vector<TaxRecord> records;
  for (char c = 'A'; c <= 'I'; ++c) records.push_back(record(2, 1000, std::string("Bank ") + c));
  records.push_back(record(2, 1000, "Bank I"));
  records.push_back(record(2, 1, "bank a"));  // a listed payer still takes its amounts
  const TaxFileTotals result = totalTaxRecords(records);
  EXPECT_EQ(result.totals[2], 10001);
  EXPECT_EQ(result.payers.interest[0], (Payer{padded("BANK A"), "10.01"}));
  EXPECT_EQ(result.payers.interest[7], (Payer{padded("BANK H"), "10.00"}));
  for (const Payer& payer : result.payers.interest) EXPECT_NE(payer.name, padded("BANK I"));
  EXPECT_EQ(result.payers.unlistedInterest, 2000);
  EXPECT_EQ(result.payers.unlistedDividends, 0);
}

// A payee of zero bytes is read as blanks, so it shares an entry with a payee that was written
// blank: 400 + 100 = 500 cents.
TEST(TaxFileTotals, NeverWrittenPayeeIsABlankName) {
  TaxRecord blank = record(3, 400);
  blank.payee = std::string(20, '\0');
  const TaxFileTotals result = totalTaxRecords(std::vector<TaxRecord>{blank, record(3, 100)});
  EXPECT_EQ(result.payers.dividends[0], (Payer{std::string(20, ' '), "5.00"}));
}

struct OverflowCase {
  std::vector<TaxRecord> records;
  std::optional<int> overflowCode;
};

// The records as code:cents, with the payer where there is one.
void PrintTo(const OverflowCase& c, std::ostream* out) {
  // Prints only the first word of the payee. A padded blank payee begins with a space, which gives
  // an empty string and drops the name part.
  for (const TaxRecord& r : c.records) {
    const std::string payee = r.payee.substr(0, r.payee.find(' '));
    *out << (&r == &c.records.front() ? "" : " ") << r.code << ":" << r.amount
         << (payee.empty() ? "" : ":" + payee);
  }
}

class TaxFileOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(TaxFileOverflow, ReportsTheFirstCodeThatDoesNotFit32Bits) {
  EXPECT_EQ(totalTaxRecords(GetParam().records).overflowCode, GetParam().overflowCode);
}

// Totals are judged after all records are added. Among several overflows the lowest code wins, not
// the first in the file: code 12 overflows earlier, yet 5 is reported. In the last case the total
// is 0, but payer A alone holds twice INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxFileOverflow,
    ::testing::Values(
        // A running sum past 32 bits that comes back within them is no overflow.
        OverflowCase{{record(1, INT_MAX), record(1, INT_MAX), record(1, -INT_MAX)}, std::nullopt},
        OverflowCase{{record(12, INT_MAX), record(12, 1), record(5, INT_MIN), record(5, -1)}, 5},
        OverflowCase{{record(30, INT_MIN), record(30, INT_MIN), record(31, -1)}, 30},
        // The total fits, one payer's share does not.
        OverflowCase{{record(3, INT_MAX, "A"), record(3, INT_MAX, "A"), record(3, -INT_MAX, "B"),
                      record(3, -INT_MAX, "B")},
                     3}));

}  // namespace
}  // namespace tallyup
