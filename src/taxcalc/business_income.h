#pragma once
// The business journal's part of the return: the balances of the income and
// expense accounts, their net profit or loss, and what that does to the
// business income and the self-employment tax.
#include <array>
#include <cstdint>

#include "business/account_codes.h"
#include "taxcalc/tax_totals.h"

namespace tallyup {

// Income accounts grow with credits, expense accounts with debits. Each side
// of a posting counts on its own: the side on an account outside 11 to 40
// counts nowhere, in the totals as in the schedule, and the other side still
// counts (the balance sheet leaves out a posting with a code outside 1 to 40
// whole, to keep its sides equal; the return needs only these accounts).
class BusinessBalances {
 public:
  // One journal record: its amount in cents and its two account codes.
  void post(std::int32_t amount, int debitAccount, int creditAccount);

  std::int64_t balance(int account) const;  // 0 outside 11 to 40
  std::int64_t grossIncome() const;         // accounts 11 to 15
  std::int64_t totalExpenses() const;       // accounts 16 to 40
  std::int64_t netProfit() const { return grossIncome() - totalExpenses(); }

 private:
  std::array<std::int64_t, kAccountCodes + 1> balances_{};
};

// Total 6 becomes the net profit (it replaces what the tax file gave) and
// total 23 becomes -(total 23 + net x 13.02 %), rounded to whole cents. False,
// with the totals left as they were, when either does not fit 32 bits.
bool addBusinessIncome(TaxTotals& totals, const BusinessBalances& business);

}  // namespace tallyup
