#pragma once
// The printed page of a bill: what goes at which column of which line.
#include <cstdint>
#include <string>
#include <vector>

#include "business/project_record.h"

namespace tallyup {

inline constexpr int kMostStatementItems = 9;
inline constexpr int kStatementClosingLine = 39;

struct StatementItem {
  std::string date;         // as typed
  std::int32_t amount = 0;  // cents
  std::string description;
};

struct Statement {
  int project = 0;
  std::string date;  // as typed
  int number = 0;
  std::vector<StatementItem> items;  // 1 to 9
};

struct PagePiece {
  int column;  // 1-based
  std::string text;
};
using PageLine = std::vector<PagePiece>;  // empty: an empty line

// Lines 1 to 39 of the page: the sender from project 0, the client from the
// chosen project, the items and their total, and the closing line on line 39
// whatever the number of items.
std::vector<PageLine> statementPage(const Statement& statement, const ProjectRecord& sender,
                                    const ProjectRecord& client);

// The sum of the item amounts, in cents.
std::int64_t statementTotal(const Statement& statement);

}  // namespace tallyup
