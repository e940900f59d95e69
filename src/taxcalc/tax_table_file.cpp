/*
 * Finds, reads and saves the tax table file of a year. The read functions build on readTaxTable,
 * which keeps a missing file apart from an unreadable one, and saveTaxTable replaces just the two
 * records a form edits.
 */
#include "taxcalc/tax_table_file.h"

#include "kit/conversions.h"
#include "kit/file_exists.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/data_file.h"

namespace tallyup {

std::string taxTableName(const App& app, const std::string& year) {
  return app.shared.dataPath + "TaxTable." + year;
}

std::optional<TaxTable> readTaxTable(App& app, const std::string& year) {
  const std::string name = taxTableName(app, year);
  // Checked before opening, so a year without a file raises no message.
  if (!fileExists(name)) return TaxTable{};
  std::optional<RecordFile> file =
      openRecordFile(app, name, kTaxTableRecordLength, WhenMissing::Report, FileAccess::Read);
  if (!file) return std::nullopt;
  return TaxTable::decode(file->readRecords(1, kTaxTableRecords));
}

bool findTaxTable(App& app, const std::string& year, int returnType) {
  const std::optional<TaxTable> table = readTaxTable(app, year);
  return table && isUsableTaxTable(*table, static_cast<int>(numberOf(year)), returnType);
}

TaxTable loadTaxTable(App& app, const std::string& year) {
  // Here an unreadable file and a missing one look the same: both give zeros.
  return readTaxTable(app, year).value_or(TaxTable{});
}

bool saveTaxTable(App& app, const std::string& year, int returnType, const TaxTableHeader& header,
                  const RateSchedule& schedule) {
  const std::string name = taxTableName(app, year);
  std::optional<RecordFile> file =
      openRecordFile(app, name, kTaxTableRecordLength, WhenMissing::Create, FileAccess::Create);
  if (!file) return false;
  DataTransaction t;
  // The first failing step skips the rest. Types 2 and 5 share record 2, so saving one changes the
  // schedule of the other.
  if (t.write(*file, 1, header.encode()) &&
      t.write(*file, tableRecordFor(returnType), schedule.encode()) && t.commit())
    return true;
  showMessage(app, fileProblemMessage(file->path(), file->problem(), " Nothing was saved."));
  return false;
}

}  // namespace tallyup
