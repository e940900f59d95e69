/*
 * Turns the records of the books into chart models: balance lines over the days of a year,
 * withdrawals and business results by month, and tax totals by code. The date helpers carry the
 * first three: fullYearOf finds the year, and dayOfYear and monthOfYear answer for the chart's own
 * year alone. The two month charts count the records refused that way as undated instead of
 * dropping them silently. Each builder only reads its arguments and returns a new chart, so the
 * order of calls does not matter.
 */
#include "commands/chart_series.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "business/account_balances.h"
#include "commands/export_text.h"

namespace tallyup {

namespace {
bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The year of a date, 1901 to 2079; 0 for the zero date.
int fullYearOf(const PackedDate& date) {
  // unpackDate counts years from 1900, the same base that dayOfYear subtracts again for packDate.
  return dayNumber(date) == 0 ? 0 : unpackDate(date).year + 1900;
}

// Both ends count: 11 to 15 adds five accounts.
std::int64_t sumOf(const AccountBalances& balances, int first, int last) {
  std::int64_t sum = 0;
  for (int code = first; code <= last; ++code) sum += balances[static_cast<std::size_t>(code)];
  return sum;
}

// What a withdrawal is spent on: its budget code, else its purpose.
std::string spendingName(const BankRecord& record) {
  if (std::string code = exportText(record.budgetCode); !code.empty()) return code;
  if (std::string purpose = exportText(record.purpose); !purpose.empty()) return purpose;
  return "(none)";
}

std::int64_t yearTotal(const BarSeries& series) {
  std::int64_t total = 0;
  for (const std::int64_t cents : series.months) total += cents;
  return total;
}
}  // namespace

bool chartIsEmpty(const Chart& chart) {
  // balanceLines gives no line to an account without records, so a line here has points. Balances
  // that are all 0 still make a chart, unlike month bars that are all 0.
  if (const auto* lines = std::get_if<YearLines>(&chart.body)) return lines->lines.empty();
  if (const auto* bars = std::get_if<MonthBars>(&chart.body)) {
    for (const BarSeries& series : bars->series)
      for (const std::int64_t cents : series.months)
        if (cents != 0) return false;
    return true;
  }
  return std::get<RankedBars>(chart.body).bars.empty();
}

int daysInYear(int fullYear) {
  return isLeapYear(fullYear) ? 366 : 365;
}

std::optional<int> dayOfYear(const PackedDate& date, int fullYear) {
  if (fullYearOf(date) != fullYear) return std::nullopt;
  // The difference alone is 0 for 1 January, hence the 1 added: 1 February lies 31 days later and
  // is day 32.
  return dayNumber(date) - dayNumber(packDate(1, 1, fullYear - 1900)) + 1;
}

std::optional<int> monthOfYear(const PackedDate& date, int fullYear) {
  if (fullYearOf(date) != fullYear) return std::nullopt;
  return unpackDate(date).month;
}

YearLines balanceLines(const std::vector<BankAccountBooks>& accounts, int fullYear) {
  YearLines chart;
  chart.days = daysInYear(fullYear);
  chart.markLegend = "reconciled";
  for (const BankAccountBooks& account : accounts) {
    if (account.records.empty()) continue;
    ChartLine line{"Account " + std::to_string(account.account), {}};
    int day = 1;
    for (const BankRecord& record : account.records) {
      const int year = fullYearOf(record.date);
      // A record without a date keeps this value, the day of the record before it, or day 1 at the
      // head of the account.
      int dated = day;
      if (year != 0 && year < fullYear) dated = 1;
      if (year > fullYear) dated = chart.days;
      // The optional holds a day here, since dayOfYear makes the same comparison of years.
      if (year == fullYear) dated = *dayOfYear(record.date, fullYear);
      // Days must not go back along a line, as ChartLine requires: records dated on days 40, 35
      // and 50 are drawn at 40, 40 and 50. After a date past the year, every later record stays on
      // the last day.
      day = std::max(day, dated);
      line.points.push_back({day, record.balance, record.status.starts_with("C")});
    }
    chart.lines.push_back(std::move(line));
  }
  return chart;
}

MonthChart spendingBars(const std::vector<BankAccountBooks>& accounts, int fullYear) {
  MonthChart chart;
  chart.bars.stacked = true;
  std::map<std::string, MonthValues> byName;
  for (const BankAccountBooks& account : accounts)
    for (const BankRecord& record : account.records) {
      // Tested before the date, so undated counts withdrawals only.
      if (!record.type.starts_with("W")) continue;
      const std::optional<int> month = monthOfYear(record.date, fullYear);
      if (!month) {
        ++chart.undated;
        continue;
      }
      // Subtracting makes a negative amount a positive bar: -2500 adds 2500. A name met for the
      // first time starts with twelve zeros.
      byName[spendingName(record)][static_cast<std::size_t>(*month - 1)] -= record.amount;
    }
  std::vector<BarSeries> series;
  for (const auto& [name, months] : byName) series.push_back({name, months});
  // The map gave the series in order of name, and the stable sort keeps that order between equal
  // totals.
  std::stable_sort(series.begin(), series.end(), [](const BarSeries& a, const BarSeries& b) {
    return yearTotal(a) > yearTotal(b);
  });
  // "Other" takes one of the places itself. With 10 names and a limit of 8, the 7 largest stay and
  // the last 3 are added together; exactly 8 names are all kept. "Other" stands last even when its
  // sum is larger than a series before it.
  if (series.size() > kMostSpendingSeries) {
    BarSeries other{"Other", {}};
    for (std::size_t k = kMostSpendingSeries - 1; k < series.size(); ++k)
      for (std::size_t month = 0; month < 12; ++month)
        other.months[month] += series[k].months[month];
    // The tail is cut off only after the loop above has read it.
    series.resize(kMostSpendingSeries - 1);
    series.push_back(other);
  }
  chart.bars.series = std::move(series);
  return chart;
}

RankedBars taxTotals(const std::vector<TaxRecord>& taxes, const std::vector<std::string>& names) {
  std::map<int, std::int64_t> byCode;
  for (const TaxRecord& record : taxes) byCode[record.code] += record.amount;
  RankedBars chart;
  for (const auto& [code, cents] : byCode) {
    // Amounts of one code can cancel out, so this is tested on the total and not on each record.
    if (cents == 0) continue;
    // The order of the tests matters: a code of 0 or below is turned away before the cast to an
    // unsigned index, and the size is checked before names is read.
    const bool named = code > 0 && static_cast<std::size_t>(code) < names.size() &&
                       !exportText(names[static_cast<std::size_t>(code)]).empty();
    chart.bars.push_back({named ? exportText(names[static_cast<std::size_t>(code)])
                                : "Tax code " + std::to_string(code),
                          cents});
  }
  // By code within equal sizes: the map gave them in code order.
  std::stable_sort(chart.bars.begin(), chart.bars.end(),
                   [](const RankedBar& a, const RankedBar& b) {
                     // Sizes are compared without their sign, so -900 comes before 500; the bar
                     // itself keeps its sign.
                     return std::llabs(a.cents) > std::llabs(b.cents);
                   });
  return chart;
}

MonthChart businessBars(const std::vector<JournalRecord>& journal, int fullYear) {
  MonthChart chart;
  // Each month has a set of balances of its own, starting at zero, so a bar shows what was posted
  // in that month and not a running total.
  std::array<AccountBalances, 12> months{};
  for (const JournalRecord& record : journal) {
    const std::optional<int> month = monthOfYear(record.date, fullYear);
    if (!month) {
      ++chart.undated;
      continue;
    }
    postJournalRecord(months[static_cast<std::size_t>(*month - 1)], record);
  }
  BarSeries income{"Income", {}};
  BarSeries expenses{"Expenses", {}};
  for (std::size_t month = 0; month < 12; ++month) {
    income.months[month] = sumOf(months[month], 11, 15);
    expenses.months[month] = sumOf(months[month], 16, 40);
  }
  chart.bars.series = {income, expenses};
  return chart;
}

}  // namespace tallyup
