#pragma once
// The year's tax file dataPath + "TAXES" + year + ".DAT": opening it (with the
// creation question) and writing the tax record form's texts as a record.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "runtime/data_file.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

std::string taxFileName(const App& app, const std::string& year);

// An open tax file; closed when it goes out of scope.
using TaxFile = DataFile<TaxRecord>;

// A missing file is offered for creation; "N" goes to the main menu with
// nothing written. Nothing (after a message) when the file cannot be opened;
// a damaged file is said before it opens.
std::optional<TaxFile> openTaxFile(App& app, const std::string& year);

// The first of the tax record form's five texts (code, date, amount, payee,
// purpose) that cannot be stored as typed: a code that does not fit 16 bits,
// a date whose year would change, an amount whose cents do not fit 32 bits.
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
