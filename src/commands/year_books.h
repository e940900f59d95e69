#pragma once
// A year's books as the data folder holds them, read through the record
// files: every bank account's file of the year, the year's tax file and each
// business journal's postings of the year, with the names of the codes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "bank/bank_record.h"
#include "business/journal_record.h"
#include "kit/settings_record.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

struct BankAccountBooks {
  int account = 0;  // 1 to 9
  std::vector<BankRecord> records;
  std::int32_t balance = 0;  // the balance field of the last record: the account's balance
};

struct NumberedPosting {
  int number = 0;  // the record number in the journal
  JournalRecord record;
};

struct BusinessBooks {
  std::string name;  // the journal's file name without ".ACC", as the file system spells it
  std::vector<NumberedPosting> postings;  // those dated in the year, and those without a date
};

struct YearBooks {
  std::string year;  // two digits, as in the file names
  int fullYear = 0;  // 1980 to 2079
  std::vector<BankAccountBooks> bankAccounts;
  std::vector<TaxRecord> taxes;
  std::vector<BusinessBooks> businesses;
  std::vector<std::string> taxCodeNames;  // index 1..44
  std::vector<std::string> accountNames;  // index 1..40
};

// The 44 tax code names (index 1..44): the built-in ones and the two of the settings.
std::vector<std::string> taxCodeNames(const Settings& first);

// The bank files of the year there are, read only; a file that cannot be
// read, or that is damaged, is the message.
std::variant<std::vector<BankAccountBooks>, std::string> readBankAccounts(
    const std::filesystem::path& folder, const std::string& year);

// Reads them only; a file that cannot be read, or that is damaged (not a
// whole number of records), is the message.
std::variant<YearBooks, std::string> readYearBooks(const std::filesystem::path& folder,
                                                   const std::string& year);

}  // namespace tallyup
