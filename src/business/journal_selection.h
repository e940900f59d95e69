#pragma once
// Which journal records a listing shows.
#include <string>

#include "business/journal_record.h"

namespace tallyup {

// kind "A" project, "B" from a record number, "C" from a date, "D" account
// code (debit or credit), "E" payee/payer; the criterion as typed.
struct JournalSelection {
  char kind = 'B';
  std::string criterion;
};

// The criterion read once for the whole listing.
class JournalFilter {
 public:
  explicit JournalFilter(const JournalSelection& selection);
  bool operator()(int number, const JournalRecordView& record) const;

 private:
  char kind_;
  std::string text_;
  double value_;
  PackedDate date_;
};

}  // namespace tallyup
