#pragma once
// Journal postings and bond lines by the fields the chart tests set.
#include <cstdint>
#include <string>

#include "business/journal_record.h"
#include "portfolio/bond_record.h"

namespace tallyup::testing {

inline JournalRecord posting(PackedDate date, std::int32_t cents, std::int16_t debit,
                             std::int16_t credit) {
  JournalRecord r;
  r.date = date;
  r.amount = cents;
  r.debitCode = debit;
  r.creditCode = credit;
  return r;
}

inline BondRecord bond(const std::string& type, float quantity, const std::string& name) {
  BondRecord r;
  r.type = type;
  r.quantity = quantity;
  r.name = name;
  return r;
}

}  // namespace tallyup::testing
