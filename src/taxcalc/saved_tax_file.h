#pragma once
// A saved tax data file dataPath + name + ".TAX": three 192-byte records,
// little-endian. Record 1 holds the totals of tax codes 1 to 42, records 2 and
// 3 the interest and the dividend payers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/record_file.h"
#include "taxcalc/tax_totals.h"

namespace tallyup {

inline constexpr int kSavedTaxRecordLength = 192;
inline constexpr int kSavedTaxRecords = 3;
inline constexpr int kSavedTaxCodes = 42;

struct SavedPayer {
  std::string name;  // 20 characters
  std::int32_t cents = 0;
  bool operator==(const SavedPayer&) const = default;
};
using SavedPayers = std::array<SavedPayer, kPayersListed>;

struct SavedTaxFile {
  std::array<std::int32_t, kSavedTaxCodes> totals{};  // codes 1 to 42
  SavedPayers interest;
  SavedPayers dividends;

  // The whole file; bytes not yet in it read as zeros. Names come back as
  // stored, except that a name never written (zero bytes) is empty.
  static SavedTaxFile decode(const RecordBytes& file);
  // Three records; names cut or blank-padded to 20 characters.
  RecordBytes encode() const;
  bool operator==(const SavedTaxFile&) const = default;
};

// What the save writes: totals 1 to 42, and each payer's name and amount text
// read as cents. Nothing when an amount text does not fit 32-bit cents.
std::optional<SavedTaxFile> savedTaxFileFrom(const TaxTotals& totals, const PayerList& payers);

// What reading a saved file gives: totals 1 to 42 and both payer lists, with
// the names as stored and the amounts as centsText; what a list's total holds
// beyond its eight entries is its unlisted cents. Totals 0, 43 and 44 are not
// in the file and keep their values.
void restoreSavedTaxFile(const SavedTaxFile& saved, TaxTotals& totals, PayerList& payers);

}  // namespace tallyup
