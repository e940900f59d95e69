/*
 * Checks the conversion between tax totals with payer lists and the saved tax file, and the
 * summing of payer amounts. savedTaxFileFrom builds a SavedTaxFile or returns nothing when an
 * amount does not fit; encode and decode turn it into bytes and back, and restoreSavedTaxFile
 * writes it into existing totals and lists. A hand-built byte image fixes the layout independently
 * of the encoder. Payer amounts are text in dollars, while totals and stored amounts are 32-bit
 * cents.
 */
#include "taxcalc/saved_tax_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "taxcalc/tax_test_data.h"

namespace tallyup {
namespace {

using testing::padded;

// Writes literal bytes, or a text, from an offset of the whole file.
void put(RecordBytes& file, std::size_t at, std::initializer_list<int> values) {
  // Overwrites bytes in place without growing the buffer, so the file must already reach past the
  // last byte written.
  for (int v : values) file[at++] = static_cast<std::uint8_t>(v);
}
void put(RecordBytes& file, std::size_t at, const std::string& text) {
  for (char ch : text) file[at++] = static_cast<std::uint8_t>(ch);
}

// Totals 1,234.50 (code 1) and -25.00 (code 42); interest of 150.00 from FIRST
// BANK (entry 1); a dividend of -0.50 from ACME (entry 2).
RecordBytes savedBytes() {
  // Three records of 192 bytes. The first holds the totals, code n at offset 4 * (n - 1), so code
  // 42 is at 164. The other two hold eight interest and eight dividend entries of 24 bytes: a
  // 20-character name and a 4-byte amount, low byte first. Unused names are blanks, not zeros.
  RecordBytes file(576, 0);
  for (std::size_t entry = 0; entry < 8; ++entry) {
    put(file, 192 + 24 * entry, std::string(20, ' '));
    put(file, 384 + 24 * entry, std::string(20, ' '));
  }
  put(file, 0, {0x3A, 0xE2, 0x01, 0x00});    // record 1, code 1
  put(file, 164, {0x3C, 0xF6, 0xFF, 0xFF});  // record 1, code 42
  put(file, 192, "FIRST BANK");              // record 2, entry 1
  put(file, 212, {0x98, 0x3A, 0x00, 0x00});
  put(file, 408, "ACME");  // record 3, entry 2
  put(file, 428, {0xCE, 0xFF, 0xFF, 0xFF});
  return file;
}

TaxTotals totals() {
  TaxTotals t;
  t[1] = 123450;
  t[42] = -2500;
  t[0] = 11;  // codes 0, 43 and 44 are not saved
  t[43] = 22;
  t[44] = 33;
  return t;
}

// The amounts are deliberately not in two-decimal form: "150" and "-.5" must be stored as 15000
// and -50 cents, and come back as "150.00" and "-0.50".
PayerList payers() {
  PayerList p;
  p.interest[0] = {"FIRST BANK", "150"};
  p.dividends[1] = {"ACME", "-.5"};
  return p;
}

TEST(SavedTaxFile, WritesTheTotalsAndBothPayerListsAtTheirOffsets) {
  const std::optional<SavedTaxFile> saved = savedTaxFileFrom(totals(), payers());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->encode(), savedBytes());
}

// Restoring replaces codes 1 to 42, so the 999 in code 2 becomes 0, but keeps codes 0, 43 and 44.
// Old payers do not survive either: entry 3 turns into a blank name with "0.00".
TEST(SavedTaxFile, ReadsBackTotals1To42AndThePayersAsStored) {
  TaxTotals read;
  read[0] = -1;
  read[43] = -2;
  read[44] = -3;
  read[2] = 999;
  PayerList list;
  list.interest[3] = {"OLD PAYER", "12.00"};
  restoreSavedTaxFile(SavedTaxFile::decode(savedBytes()), read, list);

  TaxTotals expected;
  expected[1] = 123450;
  expected[42] = -2500;
  expected[0] = -1;
  expected[43] = -2;
  expected[44] = -3;
  EXPECT_EQ(read, expected);
  EXPECT_EQ(list.interest[0], (Payer{padded("FIRST BANK"), "150.00"}));
  EXPECT_EQ(list.interest[3], (Payer{padded(""), "0.00"}));
  EXPECT_EQ(list.dividends[1], (Payer{padded("ACME"), "-0.50"}));
}

TEST(SavedTaxFile, RoundTripKeepsTotalsAndPaddedPayers) {
  TaxTotals t;
  for (int code = 0; code <= 44; ++code) t[code] = (code % 3 ? -1 : 1) * code * 1013;
  t[17] = INT32_MIN;
  t[18] = INT32_MAX;
  // Codes 2 and 3 must equal their lists' sums, because any difference would come back as unlisted
  // cents and the lists would no longer match. The interest is 28 dollars plus 8 * 5 cents, which
  // is 2840.
  t[2] = 2840;     // the interest entries' sum
  t[3] = -280792;  // the dividend entries' sum
  PayerList p;
  for (std::size_t k = 0; k < 8; ++k) {
    p.interest[k] = {padded("Bank " + std::to_string(k)), std::to_string(k) + ".0" + "5"};
    p.dividends[k] = {padded("FUND " + std::to_string(k)), "-" + std::to_string(k * 100) + ".99"};
  }
  const std::optional<SavedTaxFile> saved = savedTaxFileFrom(t, p);
  ASSERT_TRUE(saved);
  // Starting from a copy supplies codes 0, 43 and 44, which the file does not carry.
  TaxTotals read = t;
  PayerList list;
  restoreSavedTaxFile(SavedTaxFile::decode(saved->encode()), read, list);
  EXPECT_EQ(read, t);
  EXPECT_EQ(list, p);
}

TEST(SavedTaxFile, NamesAreCutTo20Characters) {
  PayerList p;
  p.interest[7] = {std::string(25, 'N'), "1.00"};
  const RecordBytes file = savedTaxFileFrom({}, p)->encode();
  // Entry 7 starts at 192 + 24 * 7 = 360 and ends before 384. The explicit length 4 is needed
  // because the amount's bytes contain zeros, which would end a plain C string.
  EXPECT_EQ(std::string(file.begin() + 360, file.begin() + 384),
            std::string(20, 'N') + std::string("\x64\x00\x00\x00", 4));
}

// The largest amount that can be saved is 21474836.47 dollars, exactly INT32_MAX cents.
TEST(SavedTaxFile, AnAmountBeyond32BitCentsIsNotSaved) {
  PayerList p;
  p.dividends[4] = {"BIG FUND", "999999999"};
  EXPECT_FALSE(savedTaxFileFrom({}, p));
  p.dividends[4].amount = "21474836.47";
  EXPECT_TRUE(savedTaxFileFrom({}, p));
}

// A file saved from nine payers holds eight of them and the total of all
// nine: the ninth's amount comes back as the list's unlisted cents.
TEST(SavedTaxFile, WhatATotalHoldsBeyondItsEntriesIsUnlisted) {
  // Eight entries of 38.75 make 31000 cents, and the total of 32000 leaves 1000 unlisted. The one
  // dividend equals its total, so nothing is left over there.
  TaxTotals t;
  t[2] = 32000;
  t[3] = -150;
  PayerList p;
  for (std::size_t k = 0; k < 8; ++k) p.interest[k] = {"BANK " + std::to_string(k), "38.75"};
  p.dividends[0] = {"ACME", "-1.50"};
  p.unlistedInterest = 1000;
  const std::optional<SavedTaxFile> saved = savedTaxFileFrom(t, p);
  ASSERT_TRUE(saved);
  TaxTotals read;
  PayerList list;
  restoreSavedTaxFile(SavedTaxFile::decode(saved->encode()), read, list);
  EXPECT_EQ(list.unlistedInterest, 1000);
  EXPECT_EQ(list.unlistedDividends, 0);
  EXPECT_EQ(payerSum(list.interest, list.unlistedInterest), 32000);
}

TEST(SavedTaxFile, AShortFileReadsAsFreeEntries) {
  RecordBytes file = savedBytes();
  file.resize(192);  // only the totals were ever written
  const SavedTaxFile saved = SavedTaxFile::decode(file);
  // The decoded totals are indexed from 0, so code 1 is at index 0. Names beyond the end of the
  // data decode as empty strings, not as 20 blanks.
  EXPECT_EQ(saved.totals[0], 123450);
  EXPECT_EQ(saved.interest[0], (SavedPayer{"", 0}));
  EXPECT_EQ(saved.dividends[7], (SavedPayer{"", 0}));
}

// No value in cents means the sum must be refused because it does not fit 32 bits.
struct SumCase {
  std::vector<std::string> amounts;
  std::optional<std::int32_t> cents;
  std::int64_t unlisted = 0;
};

void PrintTo(const SumCase& c, std::ostream* out) {
  if (c.amounts.empty()) *out << "no amounts";
  for (std::size_t k = 0; k < c.amounts.size(); ++k) *out << (k ? "|" : "") << c.amounts[k];
  if (c.unlisted != 0) *out << " and " << c.unlisted << " unlisted";
}

class PayerSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(PayerSum, EachPartialSumRoundedToWholeCents) {
  PayerEntries entries;
  std::size_t k = 0;
  // The amounts fill the entries from the first on and the rest keep their defaults, so a case may
  // list at most eight.
  for (const std::string& amount : GetParam().amounts) entries[k++].amount = amount;
  EXPECT_EQ(payerSum(entries, GetParam().unlisted), GetParam().cents);
}

// An empty amount counts as zero: 150.00 - 0.5 + 12 is 161.50. Unlisted cents count toward the
// limit too, so one unlisted cent on top of INT32_MAX gives no sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayerSum,
    ::testing::Values(SumCase{{}, 0}, SumCase{{"150.00", "", "-0.5", "12"}, 16150},
                      // 12.5 cents rounds to 12, then 24.5 to 24; summed first it would be 25.
                      SumCase{{"0.125", "0.125"}, 24}, SumCase{{"0.375"}, 38},
                      SumCase{{"21474836.47"}, INT32_MAX},
                      SumCase{{"21474836.47", "0.01"}, std::nullopt},
                      SumCase{{"-21474836.48", "-0.01"}, std::nullopt},
                      // Payers not listed stay in the sum.
                      SumCase{{"310.00"}, 32000, 1000}, SumCase{{}, -500, -500},
                      SumCase{{"21474836.47"}, std::nullopt, 1}));

}  // namespace
}  // namespace tallyup
