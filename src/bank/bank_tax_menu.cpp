/*
 * Runs the bank and tax menu: it asks for the year once, carries out a choice left by the expert
 * menu, then repeats its own menu until the user returns. Both routes become a BankTaxOperation
 * and meet in runOperation, which picks the screen to run. One BankVisit lives through the whole
 * loop, so the year, and the account once asked, hold for later choices.
 */
#include "bank/bank_tax_menu.h"

#include <optional>

#include "bank/bank_display.h"
#include "bank/bank_entry.h"
#include "bank/bank_file.h"
#include "bank/reconciliation.h"
#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/menus.h"
#include "taxrecords/tax_display.h"
#include "taxrecords/tax_entry.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 10;
constexpr int kReturnItem = 6;

// The operations in the order of the expert menu's bank and tax entries:
// expert item n is operation n.
enum class BankTaxOperation {
  // The order is used in arithmetic and comparisons: the values up to BalanceAccount work on a
  // bank file, and the selections after EntireBankFile and after EntireTaxFile must stay
  // consecutive.
  EnterTransactions = 1,
  BankDisplayMenu,
  EntireBankFile,
  ByCheckNumbers,
  ByStatus,
  ByBudgetCode,
  ByPayee,
  ByPurpose,
  BalanceAccount,
  EnterTaxRecords,
  TaxDisplayMenu,
  EntireTaxFile,
  ByTaxCodes,
  ByTaxPayee,
  ByTaxPurpose,
};
// Bounds the expert item before it is cast, so it must name the last enumerator.
constexpr int kLastOperation = static_cast<int>(BankTaxOperation::ByTaxPurpose);

const MenuTable& bankTaxMenu() {
  static const MenuTable menu{"BANK ACCOUNT & TAX MANAGEMENT",
                              {"1 - Enter Deposits/Withdrawals", "2 - Display/Print Bank Data",
                               "3 - Balance Bank Statement", "4 - Enter Tax Information",
                               "5 - Display/Print Tax Data", "6 - Return to Main Menu"},
                              helpNumbersFrom(kMenuHelpBase, kReturnItem)};
  return menu;
}

// The default stands for item 5, because the menu loop handles the return item and ESC before it
// calls this.
BankTaxOperation menuOperation(int item) {
  switch (item) {
    case 1:
      return BankTaxOperation::EnterTransactions;
    case 2:
      return BankTaxOperation::BankDisplayMenu;
    case 3:
      return BankTaxOperation::BalanceAccount;
    case 4:
      return BankTaxOperation::EnterTaxRecords;
    default:
      return BankTaxOperation::TaxDisplayMenu;
  }
}

bool worksOnBankAccount(BankTaxOperation operation) {
  return operation <= BankTaxOperation::BalanceAccount;
}

void runOperation(App& app, BankVisit& visit, BankTaxOperation operation) {
  // The account is asked for at the first operation that needs it, so a visit that only touches
  // tax records never sees the question.
  if (worksOnBankAccount(operation) && !visit.accountChosen) {
    visit.account = askBankAccount(app, app.bankAccounts);
    visit.accountChosen = true;
  }
  if (operation == BankTaxOperation::EnterTransactions) return runBankEntry(app, visit);
  if (operation == BankTaxOperation::EnterTaxRecords) return enterTaxRecords(app, visit.year);
  const int op = static_cast<int>(operation);
  if (worksOnBankAccount(operation)) {
    std::optional<BankFile> file = openBankFile(app, visit, false);
    if (!file) return;
    if (operation == BankTaxOperation::BankDisplayMenu) return runBankDisplayMenu(app, *file);
    if (operation == BankTaxOperation::BalanceAccount) return runReconciliation(app, *file);
    const int firstSelection = static_cast<int>(BankTaxOperation::EntireBankFile);
    // Selections count from 1: ByStatus is 5 and EntireBankFile is 3, so 5 - 3 + 1 passes
    // selection 3.
    return runBankDisplaySelection(app, *file, op - firstSelection + 1);
  }
  if (operation == BankTaxOperation::TaxDisplayMenu) return runTaxDisplayMenu(app, visit.year);
  const int firstSelection = static_cast<int>(BankTaxOperation::EntireTaxFile);
  // The same count for the tax file: ByTaxPayee is 14 and EntireTaxFile 12, which gives selection
  // 3.
  runTaxDisplaySelection(app, visit.year, op - firstSelection + 1);
}
}  // namespace

void runBankTaxMenu(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "BANK ACCOUNT MANAGEMENT", kEscLabelMain);
  BankVisit visit;
  visit.year = askYear(app);

  // The expert menu's choice is done once.
  const int expertItem = app.shared.expertItem;
  // Reset before the operation runs, because an operation can leave for the main menu without
  // coming back here, and the choice would then still be set.
  app.shared.expertItem = 0;
  if (expertItem >= 1 && expertItem <= kLastOperation)
    runOperation(app, visit, static_cast<BankTaxOperation>(expertItem));

  for (;;) {
    const int item = runNumberedMenu(app, bankTaxMenu());
    if (item == kReturnItem || item == kMenuEsc) return;
    runOperation(app, visit, menuOperation(item));
  }
}

}  // namespace tallyup
