/*
 * Holds the sample year as fixed tables: settings, bank entries, a January statement, tax records,
 * a small business and two sets of holdings. Most rows are texts in the order of the form fields,
 * to be parsed by the code that writes the files. The tables depend on each other: the statement
 * names check numbers and amounts of the bank entries, the journal refers to projects by position,
 * and prices and dividends line up with the lists of dates.
 */
#include "commands/sample_year.h"

#include <cstdio>

namespace tallyup::sample {

namespace {
// The remainders keep month and day to two digits for the fixed buffer: month 2 and day 14 give
// 02/14/ followed by the year.
std::string dateOf(int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%s", month % 100, day % 100, kYear);
  return text;
}

// February is given 28 days whatever the year, which holds only for a year that is not a leap
// year.
int lastDay(int month) {
  return month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

// Account numbers count from 1 and must not exceed bankAccounts in the settings below, since one
// file is created for each account up to it.
constexpr int kChecking = 1;
constexpr int kSavings = 2;
}  // namespace

Settings settings() {
  Settings s;
  s.bankAccounts = 2;
  s.commandCode = 1;                                      // "Wages, Salaries, Tips"
  // Amounts here are in cents and the parts withheld are negative: of 3750.00 gross, -56250 takes
  // 562.50 (15 percent) and -18750 takes 187.50 (5 percent).
  s.commandAmount = 375000;                               // the gross pay
  s.sub[0] = {26, -56250, "US Treasury", "Withholding"};  // "Fed Income Tax Withheld"
  s.sub[1] = {31, -18750, "State of IL", "Withholding"};  // "State/Local Income Taxes"
  s.colourMonitor = "Y";
  s.linesPerPage = 66;
  s.pageWidth = 80;
  return s;
}

std::vector<BankEntry> bankEntries() {
  std::vector<BankEntry> entries;
  // Check numbers follow the order of the withdrawal calls: January's mortgage is 101 and its
  // electric bill 102, February's mortgage 103. A withdrawal inserted earlier shifts all later
  // numbers and breaks the January statement.
  int check = 101;
  auto withdrawal = [&](const std::string& budget, const std::string& date,
                        const std::string& amount, const std::string& taxCode,
                        const std::string& payee, const std::string& purpose) {
    entries.push_back(
        {kChecking,
         {"W", budget, std::to_string(check++), date, amount, taxCode, payee, purpose, "O"}});
  };
  // Deposits leave the check number empty. Their status is O unless given; the opening balances
  // pass C, so they count as cleared from the start.
  auto deposit = [&](int account, const std::string& budget, const std::string& date,
                     const std::string& amount, const std::string& taxCode,
                     const std::string& payee, const std::string& purpose,
                     const std::string& status = "O") {
    entries.push_back({account, {"D", budget, "", date, amount, taxCode, payee, purpose, status}});
  };
  // Both accounts open with the balance carried over, already on a statement.
  deposit(kChecking, "BAL", dateOf(1, 1), "1250.00", "", "Opening balance", "Carried from 2024",
          "C");
  deposit(kSavings, "BAL", dateOf(1, 1), "5000.00", "", "Opening balance", "Carried from 2024",
          "C");
  const char* const savingsInterest[] = {"37.50", "37.80", "38.10", "38.40"};
  // The calls within a month run in order of date, because each bank record builds its running
  // balance on the record before it in the file.
  for (int month = 1; month <= 12; ++month) {
    withdrawal("HOM", dateOf(month, 1), "1150.00", "", "First Federal S&L", "Mortgage");
    if (month == 2)
      withdrawal("MED", dateOf(2, 14), "85.00", "29", "Dr. Helen Park", "Office visit");
    if (month == 5 || month == 11)
      withdrawal("HOM", dateOf(month, 10), "820.00", "32", "County Treasurer", "Property tax");
    deposit(kChecking, "PAY", dateOf(month, 15), "2873.50", "1", "Acme Widgets Inc", "Salary");
    if (month == 12) withdrawal("GIF", dateOf(12, 20), "150.00", "36", "Food Bank", "Donation");
    withdrawal("UTL", dateOf(month, 25), "96.40", "", "City Power & Light", "Electric");
    // Interest comes in months 3, 6, 9 and 12, and month / 3 - 1 picks its amount: September gives
    // index 2, which is 38.10.
    if (month % 3 == 0)
      deposit(kSavings, "INT", dateOf(month, lastDay(month)), savingsInterest[month / 3 - 1], "2",
              "Harbor Savings Bank", "Interest");
  }
  deposit(kChecking, "INT", dateOf(12, 31), "12.35", "2", "First Federal S&L", "Interest");
  return entries;
}

// In cents, and bound to the bank entries: 125000 is the opening 1250.00, the two checks are
// 1150.00 and 96.40, and 287350 is the pay of 2873.50. The opening deposit is left out because it
// is already cleared. If an item is not found in the bank file, the whole sample is refused.
ClearedStatement januaryStatement() {
  // The mortgage and the electric bill, and the January pay.
  return {kChecking, 125000, {101, 102}, {287350}};
}

// Each row is code, date, amount and two texts. The mortgage interest paid is negative and the
// dividends received are positive.
std::vector<std::vector<std::string>> typedTaxRecords() {
  const std::string end = dateOf(12, 31);
  return {
      {"34", end, "-8420.00", "First Federal S&L", "Mortgage interest"},
      {"3", end, "142.80", "Vanguard", "Dividends"},
      {"3", end, "120.00", "ACME Corp", "Dividends"},
  };
}

// The order counts: the journal numbers these from 0, so the bakery's entries carry 1 and the
// library's 2. A project inserted in between would move those entries to another project.
std::vector<std::vector<std::string>> projects() {
  return {
      {"Lee Design Studio", "Lee Design Studio", "14 Maple Street", "Springfield", "IL", "62704",
       dateOf(1, 2), "", "I"},
      {"Bakery brochure", "Riverside Bakery", "200 River Road", "Springfield", "IL", "62701",
       dateOf(2, 3), dateOf(3, 14), "C"},
      {"Library website", "Oak Hill Library", "5 Library Lane", "Oak Hill", "IL", "62999",
       dateOf(4, 1), "", "I"},
  };
}

// The first bill is debited to account 2 and credited back when paid, 1800.00 each way. The second
// is not paid, so account 2 ends the year at 1200.00.
std::vector<std::vector<std::string>> journal() {
  // Date, amount, debit and credit account, project, reference, payee, remarks.
  return {
      {dateOf(1, 2), "2000.00", "1", "10", "0", "OPEN", "Jamie Lee", "Money put in by the owner"},
      {dateOf(1, 10), "640.00", "4", "1", "0", "CK 1001", "Office Depot", "Drawing tablet"},
      {dateOf(1, 15), "29.99", "24", "1", "0", "CK 1002", "Adobe", "Software subscription"},
      {dateOf(3, 14), "1800.00", "2", "11", "1", "BILL 1", "Riverside Bakery", "Brochure design"},
      {dateOf(3, 31), "1800.00", "1", "2", "1", "DEPOSIT", "Riverside Bakery", "Bill 1 paid"},
      {dateOf(4, 20), "45.00", "34", "1", "2", "CK 1003", "Art Supply Co", "Printed proofs"},
      {dateOf(5, 30), "1200.00", "2", "11", "2", "BILL 2", "Oak Hill Library",
       "Website, first part"},
      {dateOf(6, 30), "85.00", "37", "1", "0", "CK 1004", "Springfield Tel", "Business phone"},
  };
}

std::vector<std::string> bondPriceDates() {
  return {dateOf(6, 30), dateOf(12, 31)};
}

// Prices are in hundredths, one for each date, and so are the dividends in count but not in unit.
// The first row's 106.25 is one of two yearly payments: 5 units at 42.50 make 212.50 a year.
std::vector<BondHolding> bondHoldings() {
  // Type, tax status, quantity, name, broker, total cost, annual return per
  // unit, payments a year, first payment month, interest this year.
  return {
      {{"B", "F", "5", "US TREASURY 4.25% 2030", "A", "4950.00", "42.50", "2", "5", "106.25"},
       {97800, 98500},
       {106.25F, 106.25F}},
      {{"F", "S", "120", "NUVEEN MUNI BOND FUND", "B", "1450.00", ".48", "12", "1", "52.80"},
       {1230, 1250},
       {4.80F, 4.80F}},
      {{"R", "Y", "200", "VANGUARD GNMA FUND", "B", "2000.00", ".47", "12", "1", "82.50"},
       {970, 975},
       {7.50F, 7.80F}},
  };
}

// Shared with the bonds, so a date added there needs a further price and dividend in every stock
// row as well.
std::vector<std::string> stockPriceDates() {
  return bondPriceDates();
}

// Dividends are for one quarter: 100 shares at 1.20 a year give 120.00, or 30.00 each time. The
// row that pays none has 0 for its dividend month and day too.
std::vector<StockHolding> stockHoldings() {
  // Symbol, broker, shares, annual dividend a share, margin, amount paid,
  // first dividend month, dividend day, date bought, gross dividend this
  // year, type.
  return {
      {{"ACME", "1", "100", "1.20", "0", "4500.00", "3", "15", "06/12/24", "90.00", "N"},
       {48.10F, 52.25F},
       {30.00F, 30.00F}},
      {{"BOLT", "2", "50", "0", "0", "2250.00", "0", "0", "02/03/25", "0", "N"},
       {44.75F, 41.50F},
       {0, 0}},
      {{"CITY", "1", "75", ".80", "1000.00", "3000.00", "1", "10", "11/20/23", "45.00", "N"},
       {42.60F, 44.00F},
       {15.00F, 15.00F}},
  };
}

}  // namespace tallyup::sample
