/*
 * Checks the form's texts and turns them into a record, using the same conversions for both so
 * that a text that passes can also be stored.
 */
#include "taxrecords/tax_texts.h"

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
// A list with too few values reads as if the rest were empty.
std::string text(const std::vector<std::string>& values, std::size_t k) {
  return k < values.size() ? values[k] : std::string();
}
}  // namespace

std::optional<TaxTextsProblem> taxTextsProblem(const std::vector<std::string>& values) {
  // The first problem found is returned, so the order follows the fields. A code of 40000 stops
  // here, above the 16-bit limit of 32767.
  if (!roundToInt16(numberOf(text(values, 0)))) return TaxTextsProblem{1, "Tax Code is too large"};
  if (const auto problem = dateFieldProblem(text(values, 1))) return TaxTextsProblem{2, *problem};
  if (!textToCents(text(values, 2))) return TaxTextsProblem{3, "Amount is too large"};
  return std::nullopt;
}

std::optional<TaxRecord> taxRecordFromTexts(const std::vector<std::string>& values) {
  // The dereferences below rely on this check.
  if (taxTextsProblem(values)) return std::nullopt;
  TaxRecord record;
  record.code = *roundToInt16(numberOf(text(values, 0)));
  record.date = parseDate(text(values, 1));
  record.amount = *textToCents(text(values, 2));
  record.payee = text(values, 3);
  record.purpose = text(values, 4);
  return record;
}

bool writeTaxRecord(TaxFile& file, const std::vector<std::string>& values, int recordNumber) {
  const auto record = taxRecordFromTexts(values);
  return record && file.write(recordNumber, *record);
}

}  // namespace tallyup
