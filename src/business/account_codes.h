#pragma once
// The 40 account codes of the business journal, their classes and the sign
// of a posting to them.
#include <cstdint>

namespace tallyup {

inline constexpr int kAccountCodes = 40;

enum class AccountClass {
  CurrentAssets,        // 1 to 3
  LongTermAssets,       // 4 to 6
  CurrentLiabilities,   // 7 and 8
  LongTermLiabilities,  // 9
  Proprietor,           // 10
  Income,               // 11 to 15
  Expenses,             // 16 to 40
};

inline constexpr int kFirstIncomeCode = 11;
inline constexpr int kLastIncomeCode = 15;
inline constexpr int kFirstExpenseCode = 16;

inline bool isAccountCode(int code) {
  return code >= 1 && code <= kAccountCodes;
}

// The class of a code 1 to 40.
constexpr AccountClass accountClass(int code) {
  if (code <= 3) return AccountClass::CurrentAssets;
  if (code <= 6) return AccountClass::LongTermAssets;
  if (code <= 8) return AccountClass::CurrentLiabilities;
  if (code == 9) return AccountClass::LongTermLiabilities;
  if (code == 10) return AccountClass::Proprietor;
  if (code <= kLastIncomeCode) return AccountClass::Income;
  return AccountClass::Expenses;
}

// Liabilities, the proprietor and income grow with credits; assets and
// expenses with debits.
constexpr bool growsWithCredits(int code) {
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

enum class PostingSide { Debit, Credit };

// What a posting of amount on one side does to the balance of a code 1 to
// 40: it adds on the side the code grows with and takes away on the other.
// Inline, as the reports post every record of a journal.
constexpr std::int64_t balanceChange(int code, PostingSide side, std::int64_t amount) {
  return growsWithCredits(code) == (side == PostingSide::Credit) ? amount : -amount;
}

}  // namespace tallyup
