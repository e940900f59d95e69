/*
 * Gathers journal postings into one balance per account and carries the resulting profit, with the
 * self-employment tax on it, into the return's totals. Balances and sums are kept as 64-bit cents;
 * a result has to fit 32 bits before it is stored in the totals.
 */
#include "taxcalc/business_income.h"

#include "runtime/rounding.h"
#include "taxcalc/exact_rounding.h"

namespace tallyup {

namespace {

constexpr int kBusinessIncomeCode = 6;
constexpr int kSelfEmploymentTaxCode = 23;
// 13.02 % as a fraction, so that a half cent stays a half cent.
constexpr std::int64_t kSelfEmploymentRate = 651;
constexpr std::int64_t kSelfEmploymentBase = 5000;

// Also guards the array index: post and balance look into balances_ just for codes this accepts.
bool counted(int account) {
  return account >= kFirstIncomeCode && account <= kAccountCodes;
}

}  // namespace

void BusinessBalances::post(std::int32_t cents, int debitAccount, int creditAccount) {
  if (counted(debitAccount))
    balances_[static_cast<std::size_t>(debitAccount)] +=
        balanceChange(debitAccount, PostingSide::Debit, cents);
  if (counted(creditAccount))
    balances_[static_cast<std::size_t>(creditAccount)] +=
        balanceChange(creditAccount, PostingSide::Credit, cents);
}

std::int64_t BusinessBalances::balance(int account) const {
  return counted(account) ? balances_[static_cast<std::size_t>(account)] : 0;
}

std::int64_t BusinessBalances::grossIncome() const {
  std::int64_t sum = 0;
  for (int account = kFirstIncomeCode; account <= kLastIncomeCode; ++account)
    sum += balance(account);
  return sum;
}

std::int64_t BusinessBalances::totalExpenses() const {
  std::int64_t sum = 0;
  for (int account = kFirstExpenseCode; account <= kAccountCodes; ++account)
    sum += balance(account);
  return sum;
}

bool addBusinessIncome(TaxTotals& totals, const BusinessBalances& business) {
  const std::int64_t net = business.netProfit();
  // Besides protecting the stored total, this limit on net keeps the products below well within 64
  // bits.
  if (!fitsInt32(net)) return false;
  // The old total is scaled by the base so that the sum is rounded once. With total 23 at 0 and
  // net at 2500 cents, 1627500 / 5000 is 325.5, which goes to the even 326, and total 23 becomes
  // -326.
  const std::int64_t selfEmployment = -roundedQuotient(
      totals[kSelfEmploymentTaxCode] * kSelfEmploymentBase + net * kSelfEmploymentRate,
      kSelfEmploymentBase);
  if (!fitsInt32(selfEmployment)) return false;
  totals[kBusinessIncomeCode] = static_cast<std::int32_t>(net);
  totals[kSelfEmploymentTaxCode] = static_cast<std::int32_t>(selfEmployment);
  return true;
}

}  // namespace tallyup
