#pragma once
// Bank files written record by record for the display, reconciliation and
// correction tests.
#include <string>
#include <vector>

#include "bank/bank_file.h"
#include "runtime/field_codec.h"

namespace tallyup::testing {

inline BankRecord bankRecord(const std::string& type, std::int16_t check, std::int32_t cents,
                             const std::string& status, const std::string& payee = "Payee",
                             const std::string& purpose = "Purpose",
                             const std::string& budget = "HOM",
                             PackedDate date = packDate(3, 7, 91)) {
  BankRecord r;
  r.type = type;
  r.budgetCode = budget;
  r.checkNumber = check;
  r.date = date;
  r.amount = cents;
  r.payee = payee;
  r.purpose = purpose;
  r.status = status;
  return r;
}

// Writes the records as records 1..n with running balances and opens the file.
inline BankFile writeBankFile(const std::string& path, const std::vector<BankRecord>& records) {
  BankFile file{RecordFile(path, kBankRecordLength)};
  std::int32_t balance = 0;
  for (BankRecord r : records) {
    balance += r.amount;
    r.balance = balance;
    file.append(r);
  }
  return file;
}

}  // namespace tallyup::testing
