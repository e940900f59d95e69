/*
 * Prints the result of a reconciliation as text, from the starting balance through the items left
 * unmarked and the records marked to the difference from the closing balance. It computes only the
 * differences; the matching is finished before it is called. Sections with nothing to say are left
 * out, except that the outcome of the marking is told even when no record was marked.
 */
#include "commands/reconcile_report.h"

#include <ostream>

#include "runtime/number_text.h"

namespace tallyup {

namespace {
std::string moneyText(std::int64_t cents) {
  return "$" + balanceText(cents);
}

std::string recordsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " record" : " records");
}

void printItems(std::ostream& out, const std::string& heading,
                const std::vector<MatchedItem>& items) {
  // An empty list prints nothing, not even its heading, so callers need no test of their own.
  if (items.empty()) return;
  out << heading << "\n";
  for (const MatchedItem& m : items)
    out << statementItemLine(m.item) << "  (record " << m.record << ")\n";
}
}  // namespace

void printReconcileReport(std::ostream& out, const ReconcileReport& report,
                          const Statement& statement, const StatementMatch& match) {
  const Reconciliation& result = match.result;
  out << "Starting balance: " << moneyText(report.startingBalance)
      << (report.balanceGiven ? "\n"
                              : " (the statement's closing balance less its transactions)\n");
  out << balanceLine(result) << "\n";
  if (!result.checksNotFound.empty()) out << checksNotFoundLine(result) << "\n";
  if (!result.depositsNotFound.empty()) out << depositsNotFoundLine(result) << "\n";
  printItems(out, "Cleared before, not marked again:", match.alreadyCleared);
  if (!match.amountDiffers.empty()) {
    out << "Amounts that differ from the book's, not marked cleared:\n";
    // The difference is the statement's amount less the book's, in cents: 9640 on the statement
    // against 9460 in the book gives 180.
    for (const MatchedItem& m : match.amountDiffers)
      out << statementItemLine(m.item) << "  (record " << m.record << ": "
          << balanceText(m.bookAmount) << " in the book, difference "
          << balanceText(m.item.cents - m.bookAmount) << ")\n";
  }
  if (!match.unlisted.empty()) {
    out << "On the statement, not checks or deposits, to enter by hand:\n";
    for (const StatementItem& item : match.unlisted) out << statementItemLine(item) << "\n";
  }
  const std::string records = recordsText(match.cleared.size()) + " of " + report.bankPath;
  // For no cleared records this call prints nothing, and the test after it writes a sentence
  // instead, so exactly one of the two appears.
  printItems(out,
             (report.dryRun ? "Dry run: " + records + " would be marked cleared:"
                            : records + " marked cleared:"),
             match.cleared);
  if (match.cleared.empty())
    out << (report.dryRun ? "Dry run: no record" : "No record") << " of " << report.bankPath
        << (report.dryRun ? " would be" : " was") << " marked cleared.\n";
  // A statement without a closing balance gets no difference line. Zero means that the computed
  // balance and the statement agree.
  if (statement.closingBalance)
    out << "Difference: " << moneyText(result.balance - *statement.closingBalance)
        << " (the balance less the statement's closing balance, "
        << moneyText(*statement.closingBalance) << ")\n";
}

}  // namespace tallyup
