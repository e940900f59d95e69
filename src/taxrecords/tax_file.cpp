#include "taxrecords/tax_file.h"

#include "kit/open_data_file.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
std::string text(const std::vector<std::string>& values, std::size_t k) {
  return k < values.size() ? values[k] : std::string();
}
}  // namespace

std::string taxFileName(const App& app, const std::string& year) {
  return app.shared.dataPath + "TAXES" + year + ".DAT";
}

std::optional<TaxFile> openTaxFile(App& app, const std::string& year) {
  return openDataFile<TaxRecord>(app, taxFileName(app, year), WhenMissing::CreateUnlessNo);
}

std::optional<TaxRecord> taxRecordFromTexts(const std::vector<std::string>& values) {
  const auto code = roundToInt16(numberOf(text(values, 0)));
  const auto amount = textToCents(text(values, 2));
  if (!code || !amount) return std::nullopt;
  TaxRecord record;
  record.code = *code;
  record.date = parseDate(text(values, 1));
  record.amount = *amount;
  record.payee = text(values, 3);
  record.purpose = text(values, 4);
  return record;
}

bool writeTaxRecord(TaxFile& file, const std::vector<std::string>& values, int recordNumber) {
  const auto record = taxRecordFromTexts(values);
  return record && file.write(recordNumber, *record);
}

}  // namespace tallyup
