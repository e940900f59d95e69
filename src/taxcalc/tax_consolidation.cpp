/*
 * Replaces the session's totals and payers with those of the tax file, plus the journal's net
 * profit when there is a business file. The tax records pass one by one through a TaxFileTally,
 * and the journal records through BusinessBalances. Everything is gathered in local values and
 * reaches the session only in the last steps of loadFromTaxFile, so a failure on the way leaves
 * the session as it was.
 */
#include "taxcalc/tax_consolidation.h"

#include "business/journal_record.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/data_file.h"
#include "runtime/number_text.h"
#include "taxcalc/tax_file_totals.h"

namespace tallyup {

namespace {
std::string tooLargeMessage(int code) {
  // The literals have no blank next to the number; the spacing is left to printedNumber.
  return "The total of tax code" + printedNumber(static_cast<float>(code)) +
         "is too large: nothing was taken from the files.";
}

// A tax file of a million records is visited without a call through a
// function object for each.
template <typename Visit>
bool forEachTaxRecord(App& app, const std::string& taxFilePath, Visit visit) {
  std::optional<DataFile<TaxRecord>> file =
      openDataFile<TaxRecord>(app, taxFilePath, WhenMissing::Report, FileAccess::Read);
  if (!file) return false;
  file->forEach([&](int, const TaxRecord& record) { visit(record); });
  return true;
}
}  // namespace

bool visitTaxRecords(App& app, const std::string& taxFilePath,
                     const std::function<void(const TaxRecord&)>& visit) {
  return forEachTaxRecord(app, taxFilePath, visit);
}

std::optional<BusinessBalances> readBusinessBalances(App& app, const std::string& journalPath) {
  std::optional<DataFile<JournalRecord>> file =
      openDataFile<JournalRecord>(app, journalPath, WhenMissing::Report, FileAccess::Read);
  if (!file) return std::nullopt;
  BusinessBalances balances;
  // A journal record posts its one amount under both its debit and its credit code.
  file->forEach(
      [&](int, const JournalRecord& r) { balances.post(r.amount, r.debitCode, r.creditCode); });
  return balances;
}

bool loadFromTaxFile(App& app, TaxSession& session) {
  TaxFileTally tally;
  if (!forEachTaxRecord(app, session.taxFilePath, [&](const TaxRecord& r) { tally.add(r); }))
    return false;
  TaxFileTotals gathered = tally.result();
  // This test comes before any use of the figures, because a sum that does not fit has already
  // been narrowed to 32 bits in the totals.
  if (gathered.overflowCode) {
    showMessage(app, tooLargeMessage(*gathered.overflowCode));
    return false;
  }
  // Every total is the file's, so that reading it again never counts twice.
  TaxTotals totals = gathered.totals;
  // The profit goes into the local copy, so an unreadable journal or a profit that does not fit
  // also discards the tax file's figures.
  if (session.hasBusinessFile()) {
    const std::optional<BusinessBalances> business =
        readBusinessBalances(app, session.businessFilePath);
    if (!business) return false;
    if (!addBusinessIncome(totals, *business)) {
      showMessage(app, "The business net profit is too large: nothing was taken from the files.");
      return false;
    }
  }
  session.totals = totals;
  session.payers = gathered.payers;
  return true;
}

}  // namespace tallyup
