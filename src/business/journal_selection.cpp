#include "business/journal_selection.h"

#include "kit/conversions.h"
#include "kit/record_text.h"

namespace tallyup {

JournalFilter::JournalFilter(const JournalSelection& s)
    : kind_(s.kind),
      text_(upperCased(s.criterion)),
      value_(numberOf(s.criterion)),
      date_(parseDate(s.criterion)) {}

bool JournalFilter::operator()(int number, const JournalRecordView& r) const {
  switch (kind_) {
    case 'A':
      return r.project() == value_;
    case 'B':
      return number >= value_;
    case 'C':
      // An empty or invalid criterion is the zero date and lets every record through.
      return dayNumber(r.date()) >= dayNumber(date_);
    case 'D':
      return r.debitCode() == value_ || r.creditCode() == value_;
    case 'E':
      return upperCased(std::string(r.payee())).find(text_) != std::string::npos;
    default:
      return false;
  }
}

}  // namespace tallyup
