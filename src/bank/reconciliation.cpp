/*
 * Leads the user through balancing an account: the starting balance, the cleared checks and
 * deposits, the matching and the result. The typed lists travel as ClearedItems to
 * reconcileBankFile, which gives the matching to markClearedRecords as a callback, so the records
 * matched are the ones then marked. The bank file stays open during the questions and is closed
 * before the last key is awaited.
 */
#include "bank/reconciliation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kStartingBalanceHelp = 50;
constexpr int kCheckHelp = 29;
constexpr int kDepositHelp = 30;
// A double, so that std::min can compare it with the end of a range, which numberOf may return far
// above any check number.
constexpr double kHighestCheck = std::numeric_limits<std::int16_t>::max();

// A typed amount in whole cents; too large an amount is refused and asked again.
std::int32_t askCents(App& app, const std::string& prompt, int help) {
  for (;;) {
    showPrompt(app, prompt);
    std::string mask = "#########";
    // The key that ends the edit is not looked at: ESC takes the text too.
    const std::string typed = editField(app, "", mask, 1, help).value;
    if (const auto cents = textToCents(typed)) return *cents;
    showMessage(app, "Amount is too large");
  }
}

// Takes single numbers and ranges until 0 is entered. The closing 0 is stored in the list too, and
// matchClearedItems stops at it.
void enterChecks(App& app, std::vector<std::int16_t>& checks) {
  for (;;) {
    showPrompt(app, "Enter Check Number(s) <ENTER> ");
    std::string mask = "?????????";
    const std::string typed = editField(app, "", mask, 1, kCheckHelp).value;
    const auto number = roundToInt16(numberOf(typed));
    if (!number) {
      showMessage(app, "Check Number is too large");
      continue;
    }
    const auto dash = typed.find('-');
    // The text after the dash is the end of the range, so "123-127" gives 127; without a dash the
    // range is the one number.
    const double last = dash == std::string::npos ? *number : numberOf(typed.substr(dash + 1));
    // The cap keeps each n within 16 bits for the cast below. A range typed backwards, such as
    // 127-123, adds nothing and the question comes again.
    for (int n = *number; n <= std::min(last, kHighestCheck); ++n) {
      checks.push_back(static_cast<std::int16_t>(n));
      // Tested after each push, so a range that crosses the limit is cut off in the middle and the
      // entry of checks ends there.
      if (checks.size() == kMostClearedItems) {
        showMessage(app, "Only the first 100 Checks cleared.");
        return;
      }
    }
    if (*number == 0) return;
  }
}

void enterDeposits(App& app, std::vector<std::int32_t>& deposits) {
  for (;;) {
    const std::int32_t cents = askCents(app, "Enter Deposit Amount <ENTER> ", kDepositHelp);
    // The amount is stored before it is tested, so the closing 0 ends up in this list as well and
    // ends the matching of deposits.
    deposits.push_back(cents);
    if (deposits.size() == kMostClearedItems) {
      showMessage(app, "Only the first 100 deposits cleared.");
      return;
    }
    if (cents == 0) return;
  }
}

void showReconciliation(App& app, const Reconciliation& result) {
  TextScreen& screen = app.screen;
  screen.locate(14, 5);
  screen.print(balanceLine(result));
  screen.newLine();
  if (!result.checksNotFound.empty()) {
    screen.locate(16, 5);
    screen.print(checksNotFoundLine(result));
    screen.newLine();
  }
  if (!result.depositsNotFound.empty()) {
    // The row comes from the cursor, because the line of missing checks above is printed only when
    // there are some.
    screen.locate(screen.row(), 5);
    screen.print(depositsNotFoundLine(result));
    screen.newLine();
  }
}
}  // namespace

ClearedItems enterClearedItems(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "RECONCILE BANK BALANCE", kEscLabelMain);
  const char* const instructions[] = {
      "Enter check numbers that have cleared. Enter 0 for the last one.",
      "For example, enter 123-127 to indicate checks 123,124,125,126,and",
      "127 have all cleared.  Enter deposits by amount, followed by <ENTER>",
      "after each one.  Enter 0 for the last one."};
  int row = 6;
  for (const char* line : instructions) {
    app.screen.locate(row, 5);
    app.screen.print(line);
    row += 2;
  }
  // Checks are asked for before deposits, as the instructions on the screen say; reaching the
  // limit of one list does not shorten the other.
  ClearedItems items;
  enterChecks(app, items.checks);
  enterDeposits(app, items.deposits);
  return items;
}

Reconciliation reconcileBankFile(App& app, BankFile& file, std::int64_t startingBalance,
                                 const ClearedItems& items) {
  const SharedState& s = app.shared;
  clearPromptLine(app);
  setColour(app, s.textColour + 16, s.backColour);
  app.screen.locate(24, 33);
  app.screen.print("W O R K I N G");
  setColour(app, s.textColour + 8, s.backColour);

  Reconciliation result;
  // The callback fills result and returns only the record numbers to mark. It runs even when the
  // file cannot be held for writing, so the balance and the items not found are still shown after
  // the message.
  if (!markClearedRecords(file, [&](const std::vector<BankRecord>& records) {
        result = matchClearedItems(records, startingBalance, items);
        return result.cleared;
      }))
    showMessage(app, fileProblemMessage(file.path(), file.problem(), " No record was cleared."));
  return result;
}

void runReconciliation(App& app, BankFile& file) {
  const std::int32_t start = askCents(app, "What is the starting Balance? ", kStartingBalanceHelp);
  const ClearedItems items = enterClearedItems(app);
  showReconciliation(app, reconcileBankFile(app, file, start, items));
  file.close();
  waitAnyKey(app);
}

}  // namespace tallyup
