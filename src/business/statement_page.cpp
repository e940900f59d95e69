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
  return {
      {{kAddressColumn, nulAsEmpty(p.company)}},
      {{kAddressColumn, nulAsEmpty(p.street)}},
      {{kAddressColumn, withoutTrailingBlanks(nulAsEmpty(p.city)) + ", " + nulAsEmpty(p.state) +
                            " " + nulAsEmpty(p.zip)}},
  };
}

void emptyLinesTo(std::vector<PageLine>& page, std::size_t lastLine) {
  while (page.size() < lastLine) page.emplace_back();
}
}  // namespace

std::int64_t statementTotal(const Statement& statement) {
  std::int64_t total = 0;
  for (const StatementItem& item : statement.items) total += item.amount;
  return total;
}

std::vector<PageLine> statementPage(const Statement& statement, const ProjectRecord& sender,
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
  for (const StatementItem& item : statement.items)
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
