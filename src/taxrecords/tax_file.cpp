#include "taxrecords/tax_file.h"

#include <algorithm>

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
const std::string kCreateQuestion = " not found.  Do you want to create? ";
// The centred question and its two answer boxes (" Y  or  N ") stay inside row 24.
constexpr std::size_t kCreatePromptRoom = 56;

std::string text(const std::vector<std::string>& values, std::size_t k) {
  return k < values.size() ? values[k] : std::string();
}
}  // namespace

std::string taxFileName(const App& app, const std::string& year) {
  return app.shared.dataPath + "TAXES" + year + ".DAT";
}

bool TaxFile::write(int n, const TaxRecord& record) {
  if (!file.write(n, record.encode())) return false;
  count = std::max(count, n);
  return true;
}

Key askToCreate(App& app, const std::string& name) {
  const std::size_t room = kCreatePromptRoom - kCreateQuestion.size();
  const std::string shown =
      name.size() <= room ? name : "..." + name.substr(name.size() - (room - 3));
  showPrompt(app, shown + kCreateQuestion);
  return askChoice(app, "YN", kCreateFileHelp);
}

std::optional<TaxFile> openTaxFile(App& app, const std::string& year) {
  const std::string name = taxFileName(app, year);
  if (!fileExists(name) && askToCreate(app, name) == "N") goToMainMenu();
  TaxFile tax{RecordFile(name, kTaxRecordLength)};
  if (!tax.file.isOpen()) {
    showMessage(app, name + " cannot be opened.");
    return std::nullopt;
  }
  tax.count = tax.file.count();
  return tax;
}

std::optional<TaxTextsProblem> taxTextsProblem(const std::vector<std::string>& values) {
  if (!roundToInt16(numberOf(text(values, 0)))) return TaxTextsProblem{1, "Tax Code is too large"};
  if (const auto problem = dateFieldProblem(text(values, 1))) return TaxTextsProblem{2, *problem};
  if (!textToCents(text(values, 2))) return TaxTextsProblem{3, "Amount is too large"};
  return std::nullopt;
}

std::optional<TaxRecord> taxRecordFromTexts(const std::vector<std::string>& values) {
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
