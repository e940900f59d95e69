#pragma once
// The main menu's items and the expert menu's entries by what they do. Their
// numbers are fixed: a main menu item's number is what the main menu returns
// (and the number of the expert menu's group of the same part), an entry's
// number is the expertItem handed to the part that owns its group, in every
// program.
#include <optional>

namespace tallyup {

enum class MainMenuItem {
  BankTax = 1,
  IncomeTax,
  HomeBusiness,
  Bonds,
  Stocks,
  Initialize,
  Quit,
};

// The item of a main menu choice 1..7.
inline std::optional<MainMenuItem> mainMenuItem(int number) {
  if (number < static_cast<int>(MainMenuItem::BankTax) ||
      number > static_cast<int>(MainMenuItem::Quit))
    return std::nullopt;
  return static_cast<MainMenuItem>(number);
}

enum class BankTaxItem {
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

enum class IncomeTaxItem { EstimateTax = 1 };

enum class HomeBusinessItem {
  MakeJournalEntries = 1,
  JournalDisplayMenu,
  ByProjectNumber,
  ByTransactionNumber,
  ByBeginningDate,
  ByAccountCode,
  ByPayee,
  GeneralLedger,
  IncomeStatement,
  BalanceSheet,
  PrintBills,
  ManageMenu,
  NewProject,
  ModifyProject,
  ModifyAccountCodes,
};

enum class BondItem { CurrentValuation = 1, PortfolioUpdate, ScheduleOfInterest, PrintList };

enum class StockItem { CurrentValuation = 1, PortfolioUpdate };

enum class InitializeItem { Initialize = 1 };

enum class QuitItem { Quit = 1 };

// The number an item or entry is handed on as.
template <typename Item>
constexpr int itemNumber(Item item) {
  return static_cast<int>(item);
}

}  // namespace tallyup
