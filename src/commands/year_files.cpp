/*
 * Opens the record files of one year under read locks and tells whether they hold anything for it.
 * Bank accounts come first, then the tax file, then the journals; a missing file is passed over,
 * while the first one with a problem ends the opening with its message. Bank and tax files belong
 * to the year by their names, journals only record by record, through the record's date.
 */
#include "commands/year_files.h"

#include <algorithm>

#include "bank/bank_record.h"
#include "commands/data_folder.h"
#include "runtime/cp437.h"
#include "runtime/letter_case.h"
#include "runtime/record_block.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

namespace {
// The file opened under its read lock, held with the others' until the
// command ends (the year's books are read as one), nothing when it is
// missing, or the message.
template <typename Record>
std::variant<DataFile<Record>, std::string, std::monostate> openWhole(const std::string& path) {
  auto file = DataFile<Record>::open(path, FileAccess::ReadLocked);
  // Asked before the general check, so that a missing file counts as none and not as an error.
  if (file.problem() == FileProblem::Missing) return std::monostate{};
  if (std::string problem = recordFileProblem(file.file()); !problem.empty()) return problem;
  return file;
}

// The journals of the folder: files ending in ".ACC" in any letter case.
std::vector<std::filesystem::path> journalFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields no entries instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string extension = upperCased(entry.path().extension().string());
    if (extension == ".ACC" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// A name the file system holds in UTF-8; one an earlier version made holds
// the typed code-page bytes.
std::string nameText(const std::string& name) {
  return isUtf8(name) ? name : codePageToPath(name);
}
}  // namespace

// The day number is tested first because a zero date unpacks to year 0, which would match a
// fullYear of 1900, the value left by a year text that cannot be read.
bool YearFiles::holds(const JournalRecord& record) const {
  return dayNumber(record.date) != 0 && unpackDate(record.date).year + 1900 == fullYear;
}

bool YearFiles::empty() const {
  const auto holdsRecords = [](const BankAccountFile& bank) { return bank.file.count() > 0; };
  // Record counts settle the matter for bank and tax files without reading a record; only journals
  // need their dates looked at.
  if (std::any_of(banks.begin(), banks.end(), holdsRecords) || (taxes && taxes->count() > 0))
    return false;
  for (const BusinessFile& business : businesses) {
    const int count = business.file.count();
    // Record numbers start at 1 and the last block is cut to what is left: with blocks of 100 and
    // 250 records, the third starts at 201 and reads 50.
    for (int first = 1; first <= count; first += kRecordBlock) {
      const auto records = readRecordBlock<JournalRecord>(
          business.file.file(), first, std::min(kRecordBlock, count - first + 1));
      if (std::any_of(records.begin(), records.end(),
                      [this](const JournalRecord& record) { return holds(record); }))
        return false;
    }
  }
  return true;
}

std::variant<YearFiles, std::string> openYearFiles(const std::filesystem::path& folder,
                                                   const std::string& year) {
  YearFiles files;
  files.year = year;
  // "93" gives 1993 and "05" gives 2005.
  files.fullYear = 1900 + yearOfTyped(year).value_or(0);
  files.names = readCodeNames(folder);
  for (int account = 1; account <= 9; ++account) {
    const std::string name = bankFileName(std::to_string(account), year);
    auto opened = openWhole<BankRecord>(dataFilePath(folder, name));
    if (auto* message = std::get_if<std::string>(&opened)) return *message;
    if (auto* file = std::get_if<DataFile<BankRecord>>(&opened))
      files.banks.push_back({account, name, std::move(*file)});
  }
  auto taxes = openWhole<TaxRecord>(dataFilePath(folder, taxFileName(year)));
  if (auto* message = std::get_if<std::string>(&taxes)) return *message;
  if (auto* file = std::get_if<DataFile<TaxRecord>>(&taxes)) files.taxes.emplace(std::move(*file));
  for (const std::filesystem::path& path : journalFiles(folder)) {
    auto opened = openWhole<JournalRecord>(path.string());
    if (auto* message = std::get_if<std::string>(&opened)) return *message;
    if (auto* file = std::get_if<DataFile<JournalRecord>>(&opened))
      files.businesses.push_back(
          {nameText(path.stem().string()), nameText(path.filename().string()), std::move(*file)});
  }
  return files;
}

}  // namespace tallyup
