#pragma once
// The printed page of a bill: what goes at which column of which line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "business/project_record.h"

namespace tallyup {

inline constexpr int kMostStatementItems = 9;
inline constexpr int kStatementClosingLine = 39;

// Named apart from the bank statements of the commands: both are linked into
// the main program.
struct BillItem {
  std::string date;         // as typed
  std::int32_t amount = 0;  // cents
  std::string description;
};

struct BillStatement {
  int project = 0;
  std::string date;  // as typed
  int number = 0;
  std::vector<BillItem> items;  // 1 to 9
};

struct PagePiece {
  int column;  // 1-based
  std::string text;
};
using PageLine = std::vector<PagePiece>;  // empty: an empty line

// Lines 1 to 39 of the page: the sender from project 0, the client from the
// chosen project, the items and their total, and the closing line on line 39
// whatever the number of items.
std::vector<PageLine> statementPage(const BillStatement& statement, const ProjectRecord& sender,
                                    const ProjectRecord& client);

// The sum of the item amounts, in cents.
std::int64_t statementTotal(const BillStatement& statement);

// Whether an amount fits the page's amount column ("###,###.##":
// -99,999.99 to 999,999.99). A wider one would run past the line's end and
// push the closing line off line 39.
bool fitsAmountColumn(std::int64_t cents);

// The first problem of the items typed for a statement: the index of the
// item whose amount does not fit and the message, or (for the total) the
// last item's index; nothing when the page can be printed.
struct BillProblem {
  std::size_t item;
  std::string message;
};
std::optional<BillProblem> billProblem(const BillStatement& statement);

}  // namespace tallyup
