/*
 * Turns the session's totals and payer lists into the bytes of a saved file and back, without
 * reading or writing the disk itself. Saving goes through savedTaxFileFrom, which reads the amount
 * texts as cents, and then encode; reading goes through decode and then restoreSavedTaxFile, which
 * makes texts of the cents again. Both byte conversions work from the same offsets, so what one
 * writes the other finds.
 */
#include "taxcalc/saved_tax_file.h"

#include <algorithm>

#include "kit/conversions.h"
#include "runtime/field_codec.h"

namespace tallyup {

namespace {

constexpr std::size_t kLength = kSavedTaxRecordLength;
// Eight entries of 24 bytes fill a 192-byte record exactly: 20 bytes of name, then the cents in
// the last 4.
constexpr std::size_t kPayerLength = 24;
constexpr std::size_t kPayerAmount = 20;
constexpr std::size_t kInterestRecord = 2;
constexpr std::size_t kDividendRecord = 3;

// Records count from 1, so record 3 starts at 2 * 192 = 384; n = 0 would wrap round, as the type
// is unsigned.
std::size_t recordStart(std::size_t n) {
  return (n - 1) * kLength;
}

void decodePayers(const RecordBytes& file, std::size_t record, SavedPayers& payers) {
  for (std::size_t k = 0; k < payers.size(); ++k) {
    const std::size_t at = recordStart(record) + k * kPayerLength;
    payers[k].name = nulAsEmpty(codec::getText(file, at, kPayerNameWidth));
    payers[k].cents = codec::getInt32(file, at + kPayerAmount);
  }
}

void encodePayers(RecordBytes& file, std::size_t record, const SavedPayers& payers) {
  for (std::size_t k = 0; k < payers.size(); ++k) {
    const std::size_t at = recordStart(record) + k * kPayerLength;
    codec::putText(file, at, kPayerNameWidth, payers[k].name);
    codec::putInt32(file, at + kPayerAmount, payers[k].cents);
  }
}

std::optional<SavedPayers> savedPayers(const PayerEntries& entries) {
  SavedPayers payers;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::optional<std::int32_t> cents = textToCents(entries[k].amount);
    if (!cents) return std::nullopt;
    payers[k] = {entries[k].name, *cents};
  }
  return payers;
}

// The file lists eight payers of a kind; what its total holds beyond them
// came from payers the list had no room for.
std::int64_t restorePayers(const SavedPayers& saved, std::int32_t total, PayerEntries& entries) {
  // Kept in 64 bits because a total less eight 32-bit amounts can pass 32 bits. A total of 100000
  // with 90000 listed leaves 10000 unlisted.
  std::int64_t unlisted = total;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    entries[k] = {saved[k].name, centsText(saved[k].cents)};
    unlisted -= saved[k].cents;
  }
  return unlisted;
}

}  // namespace

SavedTaxFile SavedTaxFile::decode(const RecordBytes& bytes) {
  // The buffer has its full size from the start, so a short input reads as zeros past its end and
  // a longer one is cut at 3 * 192 = 576 bytes.
  RecordBytes file(kSavedTaxRecords * kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), file.size()), file.begin());
  SavedTaxFile saved;
  for (std::size_t n = 0; n < saved.totals.size(); ++n)
    saved.totals[n] = codec::getInt32(file, recordStart(1) + 4 * n);
  decodePayers(file, kInterestRecord, saved.interest);
  decodePayers(file, kDividendRecord, saved.dividends);
  return saved;
}

RecordBytes SavedTaxFile::encode() const {
  RecordBytes file(kSavedTaxRecords * kLength, 0);
  for (std::size_t n = 0; n < totals.size(); ++n)
    codec::putInt32(file, recordStart(1) + 4 * n, totals[n]);
  encodePayers(file, kInterestRecord, interest);
  encodePayers(file, kDividendRecord, dividends);
  return file;
}

std::optional<SavedTaxFile> savedTaxFileFrom(const TaxTotals& totals, const PayerList& payers) {
  SavedTaxFile saved;
  for (std::size_t n = 0; n < saved.totals.size(); ++n)
    saved.totals[n] = totals[static_cast<int>(n) + 1];
  std::optional<SavedPayers> interest = savedPayers(payers.interest);
  std::optional<SavedPayers> dividends = savedPayers(payers.dividends);
  if (!interest || !dividends) return std::nullopt;
  saved.interest = std::move(*interest);
  saved.dividends = std::move(*dividends);
  return saved;
}

void restoreSavedTaxFile(const SavedTaxFile& saved, TaxTotals& totals, PayerList& payers) {
  // The totals must go first: restorePayers takes the interest and dividend totals from them to
  // work out the unlisted cents.
  for (std::size_t n = 0; n < saved.totals.size(); ++n)
    totals[static_cast<int>(n) + 1] = saved.totals[n];
  payers.unlistedInterest = restorePayers(saved.interest, totals[kInterestCode], payers.interest);
  payers.unlistedDividends =
      restorePayers(saved.dividends, totals[kDividendCode], payers.dividends);
}

}  // namespace tallyup
