#pragma once
// What the charts of the books show: each bank account's running balance,
// the withdrawals month by month, the year's taxes by code, a business's
// income and expenses. Pure rules over the records.
#include <optional>
#include <string>
#include <vector>

#include "business/journal_record.h"
#include "commands/chart_model.h"
#include "commands/year_books.h"
#include "kit/conversions.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

int daysInYear(int fullYear);
// 1 for 1 January; nothing for the zero date or a date of another year.
std::optional<int> dayOfYear(const PackedDate& date, int fullYear);
// 1 to 12; nothing for the zero date or a date of another year.
std::optional<int> monthOfYear(const PackedDate& date, int fullYear);

// One line an account with records ("Account 2"): the balance field of each
// record in the order of entry, dotted where the statement reconciliation
// cleared it. The line never goes back in time: a record dated before the
// one entered ahead of it, or without a date, is drawn at that one's day; a
// date before or after the year at its first or last day.
YearLines balanceLines(const std::vector<BankAccountBooks>& accounts, int fullYear);

// Bars with what was left out of them: records without a date of the year.
struct MonthChart {
  MonthBars bars;
  int undated = 0;
};

// The series a spending chart shows at the most; beyond them the smallest
// are "Other".
inline constexpr std::size_t kMostSpendingSeries = 8;

// The withdrawals of every account a month, stacked by budget code, or by
// purpose where the budget code is blank ("(none)" when both are), the
// largest in the year first.
MonthChart spendingBars(const std::vector<BankAccountBooks>& accounts, int fullYear);

// The totals of the tax file by tax code, named by names (index 1..44; a code
// without a name is "Tax code N"), the largest first; totals of 0 are left out.
RankedBars taxTotals(const std::vector<TaxRecord>& taxes, const std::vector<std::string>& names);

// Income (codes 11 to 15) against expenses (16 to 40) a month, by the
// posting rule of the income statement.
MonthChart businessBars(const std::vector<JournalRecord>& journal, int fullYear);

}  // namespace tallyup
