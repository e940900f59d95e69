#pragma once
// The year's tax file dataPath + "TAXES" + year + ".DAT": opening it (with the
// creation question) and writing the tax record form's texts as a record.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "runtime/keys.h"
#include "runtime/record_file.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

inline constexpr int kCreateFileHelp = 8;

std::string taxFileName(const App& app, const std::string& year);

// An open tax file and its record count; closed when it goes out of scope.
struct TaxFile {
  RecordFile file;
  int count = 0;

  TaxRecord read(int n) const { return TaxRecord::decode(file.read(n)); }
  // On the disk before it returns; a record past the end is counted. False
  // when the write failed.
  bool write(int n, const TaxRecord& record);
  bool append(const TaxRecord& record) { return write(count + 1, record); }
};

// Shows name + " not found.  Do you want to create? " on the prompt line
// (a long directory shortened at its start, so the answer boxes still fit)
// and returns the askChoice answer over "YN".
Key askToCreate(App& app, const std::string& name);

// A missing file is offered for creation; "N" goes to the main menu with
// nothing written. Nothing (after a message) when the file cannot be opened.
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
