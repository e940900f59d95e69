#include "commands/statement_lists.h"

#include <cctype>
#include <limits>

#include "runtime/rounding.h"

namespace tallyup {

namespace {
// A check number as the records hold it (a positive 16-bit number), or 0.
std::int16_t checkNumberOf(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return 0;
  long number = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    number = number * 10 + (c - '0');
    if (number > std::numeric_limits<std::int16_t>::max()) return 0;
  }
  return static_cast<std::int16_t>(number);
}
}  // namespace

StatementLists clearedItemsOf(const Statement& statement) {
  StatementLists lists;
  for (const StatementItem& item : statement.items) {
    // A 0 would end a list: zero amounts and check numbers are never listed.
    const std::int16_t check = checkNumberOf(item.checkNumber);
    if (item.cents > 0 && fitsInt32(item.cents))
      lists.items.deposits.push_back(static_cast<std::int32_t>(item.cents));
    else if (item.cents < 0 && check != 0)
      lists.items.checks.push_back(check);
    else
      lists.unlisted.push_back(item);
  }
  return lists;
}

}  // namespace tallyup
