/*
 * Loads a year's bank accounts into memory and builds the lists that turn tax and account codes
 * into names. Both name lists come from the settings file and are looked up by code number.
 */
#include "commands/year_books.h"

#include "commands/data_folder.h"
#include "kit/conversions.h"
#include "kit/settings_record.h"
#include "runtime/data_file.h"

namespace tallyup {

namespace {

// Only blanks on the right are cut; a field of nothing but zero bytes counts as empty.
std::string trimmed(const std::string& text) {
  const std::string plain = nulAsEmpty(text);
  const std::size_t end = plain.find_last_not_of(' ');
  return end == std::string::npos ? "" : plain.substr(0, end + 1);
}

}  // namespace

std::vector<std::string> taxCodeNames(const Settings& first) {
  // The empty name at index 0 lets a code serve directly as its index.
  std::vector<std::string> names{""};
  for (const std::string& name : builtInTaxCodeNames()) names.push_back(name);
  names.push_back(trimmed(first.taxCode43));
  names.push_back(trimmed(first.taxCode44));
  return names;
}

std::variant<std::vector<BankAccountBooks>, std::string> readBankAccounts(
    const std::filesystem::path& folder, const std::string& year) {
  std::vector<BankAccountBooks> accounts;
  for (int account = 1; account <= 9; ++account) {
    const std::string path = dataFilePath(folder, bankFileName(std::to_string(account), year));
    auto read = readDataRecords<BankRecord>(path);
    if (auto* message = std::get_if<std::string>(&read)) return *message;
    auto* records = std::get_if<std::vector<BankRecord>>(&read);
    // Neither a message nor records: this account is skipped and the next tried, so the numbers in
    // the result can have gaps.
    if (records == nullptr) continue;
    BankAccountBooks bank{account, std::move(*records), 0};
    // A file without records leaves the balance at 0.
    if (!bank.records.empty()) bank.balance = bank.records.back().balance;
    accounts.push_back(std::move(bank));
  }
  return accounts;
}

std::string CodeNames::of(const std::vector<std::string>& names, int code) {
  return code >= 1 && code < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code)]
                                                            : "";
}

CodeNames readCodeNames(const std::filesystem::path& folder) {
  const RecordFile settings(dataFilePath(folder, kSettingsFileName), kSettingsRecordLength,
                            FileAccess::Read);
  // The user's two tax names are in record 1.
  const Settings first = Settings::decode(settingsRecord(settings, 1));
  return CodeNames{taxCodeNames(first), accountNamesOf(accountNameRecordsOf(settings))};
}

}  // namespace tallyup
