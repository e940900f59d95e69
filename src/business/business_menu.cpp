/*
 * Runs the home business menu: it asks for a business, carries out an operation chosen in the
 * expert menu, if there is one, and then serves its own menu until the user leaves. Both ways meet
 * in runOperation. An expert item is cast straight to BusinessOperation, while a menu item goes
 * through menuOperation, because the two numberings differ. The operations share the one Business
 * chosen at the start, so project names loaded for one are there for the next.
 */
#include "business/business_menu.h"

#include "business/bill_printing.h"
#include "business/business.h"
#include "business/business_reports.h"
#include "business/general_ledger.h"
#include "business/journal_display.h"
#include "business/journal_entry.h"
#include "business/project_management.h"
#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/menus.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 40;
constexpr int kReturnItem = 8;

// The operations in the order of the expert menu's home business entries:
// expert item n is operation n.
enum class BusinessOperation {
  // The values are expert item numbers, so an entry added in the middle shifts all later ones.
  // ByProject to ByPayee must stay consecutive, as runOperation computes the display selection
  // from them.
  JournalEntry = 1,
  JournalDisplayMenu,
  ByProject,
  ByTransaction,
  ByDate,
  ByAccountCode,
  ByPayee,
  GeneralLedger,
  IncomeStatement,
  BalanceSheet,
  Bills,
  ManageMenu,
  NewProject,
  ModifyProject,
  ModifyAccountNames,
};
// The upper bound for casting an expert item; it has to follow when an operation is added at the
// end.
constexpr int kLastOperation = static_cast<int>(BusinessOperation::ModifyAccountNames);
}  // namespace

const MenuTable& businessMenu() {
  static const MenuTable menu{
      "HOME BUSINESS ACCOUNTING",
      {"1 - Make Journal Entries", "2 - Display/Print Journal", "3 - Display/Print General Ledger",
       "4 - Display/Print Income Statement", "5 - Display/Print Balance Sheet",
       "6 - Print Bills/Statements", "7 - Manage Project & Account Codes",
       "8 - Return to Main Menu"},
      helpNumbersFrom(kMenuHelpBase, kReturnItem)};
  return menu;
}

namespace {
// Takes items 1 to 7 and does not check them; runBusinessMenu returns on item 8 and ESC before
// calling it. Menu item 3, for example, is GeneralLedger, whose own value is 8.
BusinessOperation menuOperation(int item) {
  static constexpr BusinessOperation kItems[] = {
      BusinessOperation::JournalEntry,  BusinessOperation::JournalDisplayMenu,
      BusinessOperation::GeneralLedger, BusinessOperation::IncomeStatement,
      BusinessOperation::BalanceSheet,  BusinessOperation::Bills,
      BusinessOperation::ManageMenu};
  return kItems[item - 1];
}

void runOperation(App& app, Business& business, BusinessOperation operation) {
  const int op = static_cast<int>(operation);
  switch (operation) {
    case BusinessOperation::JournalEntry:
      return runJournalEntry(app, business);
    case BusinessOperation::JournalDisplayMenu:
      return runJournalDisplayMenu(app, business);
    case BusinessOperation::GeneralLedger:
      return runGeneralLedger(app, business);
    case BusinessOperation::IncomeStatement:
      return runIncomeStatement(app, business);
    case BusinessOperation::BalanceSheet:
      return runBalanceSheet(app, business);
    case BusinessOperation::Bills:
      return runBillPrinting(app, business);
    case BusinessOperation::ManageMenu:
      return runManageMenu(app, business);
    case BusinessOperation::NewProject:
      newProject(app, business);
      return;
    case BusinessOperation::ModifyProject:
      modifyProject(app, business);
      return;
    case BusinessOperation::ModifyAccountNames:
      modifyAccountNames(app);
      return;
    // The five operations from ByProject to ByPayee come here as selections 1 to 5: ByDate gives 5
    // - 3 + 1 = 3.
    default:
      return runJournalDisplaySelection(app, business,
                                        op - static_cast<int>(BusinessOperation::ByProject) + 1);
  }
}
}  // namespace

void runBusinessMenu(App& app) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "HOME BUSINESS ACCOUNTING", kEscLabelMain);
  Business business = chooseBusinessFile(app);

  // The expert menu's choice is done once.
  const int expertItem = app.shared.expertItem;
  // Cleared before the operation runs, so the choice is not repeated on the next entry even if the
  // operation leaves by a jump to the main menu.
  app.shared.expertItem = 0;
  if (expertItem >= 1 && expertItem <= kLastOperation)
    runOperation(app, business, static_cast<BusinessOperation>(expertItem));

  for (;;) {
    const int item = runNumberedMenu(app, businessMenu());
    if (item == kReturnItem || item == kMenuEsc) return;
    runOperation(app, business, menuOperation(item));
  }
}

}  // namespace tallyup
