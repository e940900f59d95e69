#include "commands/year_books.h"

#include <algorithm>

#include "commands/data_folder.h"
#include "kit/conversions.h"
#include "kit/settings_record.h"
#include "runtime/data_file.h"
#include "runtime/letter_case.h"

namespace tallyup {

namespace {

std::string trimmed(const std::string& text) {
  const std::string plain = nulAsEmpty(text);
  const std::size_t end = plain.find_last_not_of(' ');
  return end == std::string::npos ? "" : plain.substr(0, end + 1);
}

void readNames(const std::filesystem::path& folder, YearBooks& books) {
  const RecordFile settings(dataFilePath(folder, kSettingsFileName), kSettingsRecordLength,
                            FileAccess::Read);
  const Settings first = settings.isOpen() ? Settings::decode(settings.read(1)) : Settings{};
  books.taxCodeNames = taxCodeNames(first);
  books.accountNames = accountNamesOf(accountNameRecordsOf(settings));
}

// The journals of the folder: files ending in ".ACC" in any letter case.
std::vector<std::filesystem::path> journalFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string extension = upperCased(entry.path().extension().string());
    if (extension == ".ACC" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<std::string> taxCodeNames(const Settings& first) {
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
    const std::string path = dataFilePath(folder, "BANK" + std::to_string(account) + year + ".DAT");
    auto read = readDataRecords<BankRecord>(path);
    if (auto* message = std::get_if<std::string>(&read)) return *message;
    auto* records = std::get_if<std::vector<BankRecord>>(&read);
    if (records == nullptr) continue;
    BankAccountBooks bank{account, std::move(*records), 0};
    if (!bank.records.empty()) bank.balance = bank.records.back().balance;
    accounts.push_back(std::move(bank));
  }
  return accounts;
}

std::variant<YearBooks, std::string> readYearBooks(const std::filesystem::path& folder,
                                                   const std::string& year) {
  YearBooks books;
  books.year = year;
  books.fullYear = 1900 + yearOfTyped(year).value_or(0);
  readNames(folder, books);
  auto accounts = readBankAccounts(folder, year);
  if (auto* message = std::get_if<std::string>(&accounts)) return *message;
  books.bankAccounts = std::move(std::get<std::vector<BankAccountBooks>>(accounts));
  auto taxes = readDataRecords<TaxRecord>(dataFilePath(folder, "TAXES" + year + ".DAT"));
  if (auto* message = std::get_if<std::string>(&taxes)) return *message;
  if (auto* records = std::get_if<std::vector<TaxRecord>>(&taxes))
    books.taxes = std::move(*records);
  for (const std::filesystem::path& path : journalFiles(folder)) {
    auto read = readDataRecords<JournalRecord>(path.string());
    if (auto* message = std::get_if<std::string>(&read)) return *message;
    auto* records = std::get_if<std::vector<JournalRecord>>(&read);
    if (records == nullptr) continue;
    BusinessBooks business{path.stem().string(), {}};
    for (std::size_t k = 0; k < records->size(); ++k) {
      const JournalRecord& record = (*records)[k];
      if (dayNumber(record.date) == 0 || unpackDate(record.date).year + 1900 == books.fullYear)
        business.postings.push_back({static_cast<int>(k) + 1, record});
    }
    books.businesses.push_back(std::move(business));
  }
  return books;
}

}  // namespace tallyup
