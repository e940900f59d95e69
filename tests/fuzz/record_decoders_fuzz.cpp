// The records of every data file over damaged bytes: the first byte picks the
// kind, the rest are the bytes. A record decodes, encodes to its length and
// keeps what it decoded through another round; a damaged file of it reads
// through the record layer as far as it goes.
#include <cstdint>

#include "bank/bank_record.h"
#include "business/journal_record.h"
#include "business/project_record.h"
#include "fuzz/fuzz_input.h"
#include "kit/settings_record.h"
#include "portfolio/bond_record.h"
#include "portfolio/stock_record.h"
#include "runtime/data_file.h"
#include "taxcalc/saved_tax_file.h"
#include "taxcalc/tax_table.h"
#include "taxrecords/tax_record.h"

namespace tallyup {
namespace {

template <typename Record>
void roundTrip(const RecordBytes& bytes, std::size_t length) {
  const RecordBytes once = Record::decode(bytes).encode();
  fuzz::check(once.size() == length, "a record encodes to its length");
  fuzz::check(Record::decode(once).encode() == once, "a record keeps what it decoded");
}

template <typename Record>
void record(std::string_view bytes) {
  roundTrip<Record>(fuzz::recordOf(bytes, Record::kLength),
                    static_cast<std::size_t>(Record::kLength));
  const auto file =
      DataFile<Record>::open(fuzz::fileHolding(bytes, "RECORDS.DAT"), FileAccess::Read);
  fuzz::check(file.isOpen(), "a file of any bytes opens for reading");
  const std::vector<Record> all = file.readAll();
  fuzz::check(static_cast<int>(all.size()) == file.count(), "every counted record is read");
  int visited = 0;
  file.forEach([&visited](int, const Record&) { ++visited; });
  fuzz::check(visited == file.count(), "every counted record is visited");
  fuzz::check(file.damaged() == (bytes.size() % Record::kLength != 0),
              "a file is damaged when it is not whole records");
}

}  // namespace
}  // namespace tallyup

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyup;
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::textOf(data + 1, size - 1);
  switch (data[0] % 9) {
    case 0:
      record<BankRecord>(bytes);
      break;
    case 1:
      record<TaxRecord>(bytes);
      break;
    case 2:
      record<JournalRecord>(bytes);
      break;
    case 3:
      record<ProjectRecord>(bytes);
      break;
    case 4:
      record<BondRecord>(bytes);
      break;
    case 5:
      record<StockRecord>(bytes);
      break;
    case 6:
      roundTrip<Settings>(fuzz::recordOf(bytes, kSettingsRecordLength), kSettingsRecordLength);
      break;
    case 7:  // a whole tax table file, however long
      roundTrip<TaxTable>(fuzz::bytesOf(data + 1, size - 1),
                          kTaxTableRecords * kTaxTableRecordLength);
      break;
    default:  // a whole saved tax file
      roundTrip<SavedTaxFile>(fuzz::bytesOf(data + 1, size - 1),
                              kSavedTaxRecords * kSavedTaxRecordLength);
      break;
  }
  return 0;
}
