/*
 * Sorts account codes into classes and derives from the class whether a posting raises or lowers a
 * balance.
 */
#include "business/account_codes.h"

namespace tallyup {

AccountClass accountClass(int code) {
  // The range is not checked: 0 would pass as a current asset and 41 as an expense.
  if (code <= 3) return AccountClass::CurrentAssets;
  if (code <= 6) return AccountClass::LongTermAssets;
  if (code <= 8) return AccountClass::CurrentLiabilities;
  if (code == 9) return AccountClass::LongTermLiabilities;
  if (code == 10) return AccountClass::Proprietor;
  if (code <= kLastIncomeCode) return AccountClass::Income;
  return AccountClass::Expenses;
}

std::int64_t balanceChange(int code, PostingSide side, std::int64_t amount) {
  // A debit of 500 to code 7 compares true with false, giving -500.
  return growsWithCredits(code) == (side == PostingSide::Credit) ? amount : -amount;
}

bool growsWithCredits(int code) {
  switch (accountClass(code)) {
    case AccountClass::CurrentLiabilities:
    case AccountClass::LongTermLiabilities:
    case AccountClass::Proprietor:
    case AccountClass::Income:
      return true;
    default:
      return false;
  }
}

}  // namespace tallyup
