#pragma once
// A year's record files as the data folder holds them, opened for reading and
// found whole, for the export to go through record by record: every bank
// account's file of the year, the year's tax file and each business journal,
// with the names of the codes.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bank/bank_record.h"
#include "business/journal_record.h"
#include "commands/year_books.h"
#include "runtime/data_file.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

struct BankAccountFile {
  int account = 0;   // 1 to 9
  std::string name;  // "BANK193.DAT"
  DataFile<BankRecord> file;
};

struct BusinessFile {
  std::string name;      // the journal's name without ".ACC", in UTF-8
  std::string fileName;  // its file's name, in UTF-8
  DataFile<JournalRecord> file;
};

struct YearFiles {
  std::string year;  // two digits, as in the file names
  int fullYear = 0;  // 1980 to 2079
  std::vector<BankAccountFile> banks;
  std::optional<DataFile<TaxRecord>> taxes;
  std::vector<BusinessFile> businesses;
  CodeNames names;

  // Whether no record is the year's: the bank and tax files of the year are
  // missing or empty, and no journal record is dated in it.
  bool empty() const;
  // Whether a journal record belongs to the year: dated in it. A journal
  // spans years, so an undated record belongs to none.
  bool holds(const JournalRecord& record) const;
};

// The files there are; a file that cannot be read, or that is damaged (not a
// whole number of records), is the message.
std::variant<YearFiles, std::string> openYearFiles(const std::filesystem::path& folder,
                                                   const std::string& year);

}  // namespace tallyup
