/*
 * Runs the bank and tax menu from two tables: kMenuRows pairs each row shown with an item, and
 * kOperations says which function carries out an item and what it works on. A menu choice and an
 * item handed over from the expert menu both go through operationOf and runOperation. One
 * BankVisit lives for the whole call, so the year is asked once at the start and a chosen account
 * serves all later bank operations.
 */
#include "mainprogram/bank_tax_menu.h"

#include <optional>

#include "bank/bank_display.h"
#include "bank/bank_entry.h"
#include "bank/bank_file.h"
#include "bank/reconciliation.h"
#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/menu_items.h"
#include "kit/menus.h"
#include "taxrecords/tax_display.h"
#include "taxrecords/tax_entry.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 10;

// An operation of the menu or of the expert menu's group, and what it works
// on: the account (the entry opens, and may create, its file itself), the
// account's bank file opened without creation, or the year's tax file.
struct BankTaxOperation {
  BankTaxItem item;
  // Each entry sets exactly one of these three pointers. runOperation tests the other two and then
  // calls onBankFile untested, so an entry with none set would call a null pointer.
  void (*onAccount)(App&, const BankVisit&) = nullptr;
  void (*onBankFile)(App&, BankFile&) = nullptr;
  void (*onTaxYear)(App&, const std::string& year) = nullptr;
};

// The lambdas bind a fixed selection number, which the pointer types have no parameter for. Their
// items are not in kMenuRows, so they are reached through expertItem alone.
constexpr BankTaxOperation kOperations[] = {
    {.item = BankTaxItem::EnterTransactions, .onAccount = runBankEntry},
    {.item = BankTaxItem::BankDisplayMenu, .onBankFile = runBankDisplayMenu},
    {.item = BankTaxItem::EntireBankFile,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 1); }},
    {.item = BankTaxItem::ByCheckNumbers,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 2); }},
    {.item = BankTaxItem::ByStatus,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 3); }},
    {.item = BankTaxItem::ByBudgetCode,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 4); }},
    {.item = BankTaxItem::ByPayee,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 5); }},
    {.item = BankTaxItem::ByPurpose,
     .onBankFile = [](App& app, BankFile& file) { runBankDisplaySelection(app, file, 6); }},
    {.item = BankTaxItem::BalanceAccount, .onBankFile = runReconciliation},
    {.item = BankTaxItem::EnterTaxRecords, .onTaxYear = enterTaxRecords},
    {.item = BankTaxItem::TaxDisplayMenu, .onTaxYear = runTaxDisplayMenu},
    {.item = BankTaxItem::EntireTaxFile,
     .onTaxYear = [](App& app, const std::string& year) { runTaxDisplaySelection(app, year, 1); }},
    {.item = BankTaxItem::ByTaxCodes,
     .onTaxYear = [](App& app, const std::string& year) { runTaxDisplaySelection(app, year, 2); }},
    {.item = BankTaxItem::ByTaxPayee,
     .onTaxYear = [](App& app, const std::string& year) { runTaxDisplaySelection(app, year, 3); }},
    {.item = BankTaxItem::ByTaxPurpose,
     .onTaxYear = [](App& app, const std::string& year) { runTaxDisplaySelection(app, year, 4); }},
};

// Null when no operation has the number; runBankTaxMenu then goes straight to its menu.
const BankTaxOperation* operationOf(int expertItem) {
  for (const BankTaxOperation& operation : kOperations)
    if (itemNumber(operation.item) == expertItem) return &operation;
  return nullptr;
}

// The menu's rows; the last one, without an operation, goes back to the main
// menu.
struct BankTaxMenuRow {
  const char* text;
  std::optional<BankTaxItem> operation;
};

constexpr BankTaxMenuRow kMenuRows[] = {
    {"1 - Enter Deposits/Withdrawals", BankTaxItem::EnterTransactions},
    {"2 - Display/Print Bank Data", BankTaxItem::BankDisplayMenu},
    {"3 - Balance Bank Statement", BankTaxItem::BalanceAccount},
    {"4 - Enter Tax Information", BankTaxItem::EnterTaxRecords},
    {"5 - Display/Print Tax Data", BankTaxItem::TaxDisplayMenu},
    {"6 - Return to Main Menu", std::nullopt},
};

// Built at the first call and kept. The help numbers are made from the row count, so they stay in
// step when kMenuRows grows.
const MenuTable& bankTaxMenu() {
  static const MenuTable menu = [] {
    MenuTable table{"BANK ACCOUNT & TAX MANAGEMENT", {}, {}};
    for (const BankTaxMenuRow& row : kMenuRows) table.items.emplace_back(row.text);
    table.helpNumbers = helpNumbersFrom(kMenuHelpBase, static_cast<int>(table.items.size()));
    return table;
  }();
  return menu;
}

void runOperation(App& app, BankVisit& visit, const BankTaxOperation& operation) {
  // Tax operations leave before the account question, as they need the year alone.
  if (operation.onTaxYear) return operation.onTaxYear(app, visit.year);
  if (!visit.accountChosen) {
    visit.account = askBankAccount(app, app.bankAccounts);
    visit.accountChosen = true;
  }
  if (operation.onAccount) return operation.onAccount(app, visit);
  // The false asks for no creation; without a file the operation is dropped and the menu comes up
  // again.
  std::optional<BankFile> file = openBankFile(app, visit, false);
  if (file) operation.onBankFile(app, *file);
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
  // Cleared before the operation runs, so it is already 0 however the operation ends.
  app.shared.expertItem = 0;
  if (const BankTaxOperation* operation = operationOf(expertItem))
    runOperation(app, visit, *operation);

  for (;;) {
    const int item = runNumberedMenu(app, bankTaxMenu());
    if (item < 1 || item > static_cast<int>(std::size(kMenuRows))) return;  // ESC
    // Items count from 1 and the table from 0: item 3 takes kMenuRows[2], BalanceAccount.
    const std::optional<BankTaxItem> chosen = kMenuRows[item - 1].operation;
    if (!chosen) return;
    // Dereferenced without a test because each item in kMenuRows also has an entry in kOperations;
    // a new row needs both.
    runOperation(app, visit, *operationOf(itemNumber(*chosen)));
  }
}

}  // namespace tallyup
