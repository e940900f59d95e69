/*
 * Lays a bill out as lines of text pieces with their columns, and tells beforehand whether its
 * amounts can be printed. The check and the page format amounts with the same picture, so an
 * amount that passes the one fits its column in the other. The page's size serves as the line
 * count: filling it up to a given line puts the next block on a fixed line.
 */
#include "business/statement_page.h"

#include "kit/conversions.h"
#include "kit/record_text.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
constexpr int kAddressColumn = 5;
constexpr int kAmountColumn = 70;
const char* const kAmountPicture = "###,###.##";

// Name, street and city, state and ZIP code, as the record holds them.
std::vector<PageLine> addressLines(const ProjectRecord& p) {
  // Only the city loses its padding, because the comma follows it on the same line.
  return {
      {{kAddressColumn, nulAsEmpty(p.company)}},
      {{kAddressColumn, nulAsEmpty(p.street)}},
      {{kAddressColumn, withoutTrailingBlanks(nulAsEmpty(p.city)) + ", " + nulAsEmpty(p.state) +
                            " " + nulAsEmpty(p.zip)}},
  };
}

// Only adds lines: a page already longer stays as it is.
void emptyLinesTo(std::vector<PageLine>& page, std::size_t lastLine) {
  while (page.size() < lastLine) page.emplace_back();
}
}  // namespace

std::int64_t statementTotal(const BillStatement& statement) {
  // 64 bits, so that adding up 32-bit amounts does not overflow.
  std::int64_t total = 0;
  for (const BillItem& item : statement.items) total += item.amount;
  return total;
}

bool fitsAmountColumn(std::int64_t cents) {
  // A number wider than the picture comes back with a leading %: 100000000 cents is 1,000,000.00,
  // 12 characters for a picture of 10.
  return printUsingCents(kAmountPicture, cents).front() != '%';
}

std::optional<BillProblem> billProblem(const BillStatement& statement) {
  // Items come before the total, so the total is blamed only when each amount fits alone, as with
  // two items of 600,000.00.
  for (std::size_t k = 0; k < statement.items.size(); ++k)
    if (!fitsAmountColumn(statement.items[k].amount)) return BillProblem{k, "Amount is too large"};
  if (!statement.items.empty() && !fitsAmountColumn(statementTotal(statement)))
    return BillProblem{statement.items.size() - 1, "The total of the items is too large"};
  return std::nullopt;
}

std::vector<PageLine> statementPage(const BillStatement& statement, const ProjectRecord& sender,
                                    const ProjectRecord& client) {
  std::vector<PageLine> page(1);
  page.push_back({{42, "STATEMENT"},
                  {62, statement.date},
                  {72, printedNumber(static_cast<float>(statement.number))}});
  for (PageLine& line : addressLines(sender)) page.push_back(std::move(line));
  emptyLinesTo(page, 12);
  for (PageLine& line : addressLines(client)) page.push_back(std::move(line));
  emptyLinesTo(page, 19);
  page.push_back({{kAddressColumn, "D A T E"}, {30, "C H A R G E S"}, {kAmountColumn, "AMOUNT"}});
  emptyLinesTo(page, 22);
  for (const BillItem& item : statement.items)
    page.push_back({{kAddressColumn, item.date},
                    {18, item.description},
                    {kAmountColumn, printUsingCents(kAmountPicture, item.amount)}});
  page.emplace_back();
  page.push_back({{58, "T O T A L"},
                  {kAmountColumn, printUsingCents(kAmountPicture, statementTotal(statement))}});
  emptyLinesTo(page, kStatementClosingLine - 1);
  page.push_back({{30, "PLEASE REMIT - THANK YOU"}});
  return page;
}

}  // namespace tallyup
