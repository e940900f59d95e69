#pragma once
// The tax record form's five texts (code, date, amount, payee, purpose) as a
// record of the tax file.
#include <optional>
#include <string>
#include <vector>

#include "taxrecords/tax_record.h"

namespace tallyup {

// The first of the texts that cannot be stored as typed: a code that does not
// fit 16 bits, a date whose year would change, an amount whose cents do not
// fit 32 bits.
struct TaxTextsProblem {
  int field;  // 1-based
  std::string message;
};
std::optional<TaxTextsProblem> taxTextsProblem(const std::vector<std::string>& values);

// The record of the five texts; nothing when taxTextsProblem has a message.
std::optional<TaxRecord> taxRecordFromTexts(const std::vector<std::string>& values);

// Writes the five texts as record n; false when they do not fit their fields
// (nothing is written) or the write failed.
bool writeTaxRecord(TaxFile& file, const std::vector<std::string>& values, int recordNumber);

}  // namespace tallyup
