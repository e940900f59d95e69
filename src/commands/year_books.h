#pragma once
// A year's bank accounts as the data folder holds them, read through the
// record files, and the names of the codes.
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

// The names of the codes: the built-in ones and the user's of the settings.
struct CodeNames {
  std::vector<std::string> taxCodes;  // index 1..44
  std::vector<std::string> accounts;  // index 1..40

  // The name of a code of the list; empty for a code outside it.
  static std::string of(const std::vector<std::string>& names, int code);
};

// The 44 tax code names (index 1..44): the built-in ones and the two of the settings.
std::vector<std::string> taxCodeNames(const Settings& first);

// The bank files of the year there are, read only; a file that cannot be
// read, or that is damaged, is the message.
std::variant<std::vector<BankAccountBooks>, std::string> readBankAccounts(
    const std::filesystem::path& folder, const std::string& year);

// The names as the folder's settings give them (the built-in ones without
// a settings file).
CodeNames readCodeNames(const std::filesystem::path& folder);

}  // namespace tallyup
