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
AccountClass accountClass(int code);

// Liabilities, the proprietor and income grow with credits; assets and
// expenses with debits.
bool growsWithCredits(int code);

enum class PostingSide { Debit, Credit };

// What a posting of amount on one side does to the balance of a code 1 to
// 40: it adds on the side the code grows with and takes away on the other.
std::int64_t balanceChange(int code, PostingSide side, std::int64_t amount);

}  // namespace tallyup
