#pragma once
// The household year that tallyup demo writes: what its user would have
// typed into the forms through 2025, as texts, with the settings the year
// began with.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/settings_record.h"

namespace tallyup::sample {

inline constexpr const char* kYear = "25";
inline constexpr const char* kBusiness = "STUDIO";
inline constexpr const char* kPortfolio = "GROWTH";
inline constexpr const char* kSavedTaxFile = "LEE25";

// Two bank accounts; the paycheck's tax code 1 is the command code, which
// records the gross pay and the federal and state tax withheld.
Settings settings();

// One transaction as the bank entry form takes its nine texts: type, budget
// code, check number, date, amount, tax code, payee/payer, purpose, status.
struct BankEntry {
  int account;  // 1 checking, 2 savings
  std::vector<std::string> texts;
};
// The year's transactions of both accounts in the order they were typed.
std::vector<BankEntry> bankEntries();

// The bank statement balanced at the end of January: its starting balance
// and the checks and deposits it shows cleared.
struct ClearedStatement {
  int account;
  std::int64_t startingBalance;  // cents
  std::vector<std::int16_t> checks;
  std::vector<std::int32_t> deposits;  // cents
};
ClearedStatement januaryStatement();

// Tax records typed at the year's end from the forms the mail brought: the
// tax record form's texts (code, date, amount, payee, purpose).
std::vector<std::vector<std::string>> typedTaxRecords();

// The home business: its projects (the project form's nine texts; the first
// is the business itself) and its journal (the journal form's eight texts).
std::vector<std::vector<std::string>> projects();
std::vector<std::vector<std::string>> journal();

// A holding as the bond form takes its ten texts, with its price and the
// interest or dividend received at each date of the price history, as the
// valuation keeps them.
struct BondHolding {
  std::vector<std::string> texts;
  std::vector<std::int32_t> prices;  // cents a bond or share
  std::vector<float> dividends;      // dollars
};
std::vector<BondHolding> bondHoldings();
std::vector<std::string> bondPriceDates();

// A stock as the stock form takes its eleven texts, with its price and the
// dividend received at each date of the price history.
struct StockHolding {
  std::vector<std::string> texts;
  std::vector<float> prices;     // dollars a share
  std::vector<float> dividends;  // dollars
};
std::vector<StockHolding> stockHoldings();
std::vector<std::string> stockPriceDates();

}  // namespace tallyup::sample
