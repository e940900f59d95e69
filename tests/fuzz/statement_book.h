#pragma once
// A small bank book for a fuzzed statement to be matched with: an opening
// deposit, two checks (one cleared) and a deposit, as a year starts.
#include <string>
#include <vector>

#include "bank/bank_record.h"

namespace tallyup::fuzz {

inline std::vector<BankRecord> statementBook() {
  const auto record = [](const char* type, std::int16_t check, std::int32_t cents,
                         const char* status, int day) {
    BankRecord r;
    r.type = type;
    r.checkNumber = check;
    r.amount = cents;
    r.status = status;
    r.date = packDate(3, day, 91);
    return r;
  };
  return {record("D", 0, 100000, "C", 1), record("W", 101, -5000, "O", 5),
          record("W", 102, -2500, "C", 6), record("D", 0, 20000, "O", 10)};
}

}  // namespace tallyup::fuzz
