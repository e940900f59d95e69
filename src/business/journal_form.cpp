/*
 * Holds the layout of the journal form and converts between its eight texts and a JournalRecord.
 * Field numbers count from 1, and the rows of the table, the texts and the kJournal constants must
 * keep one order, or a text would land in the wrong member. journalTextsProblem and
 * journalRecordFromTexts use the same conversions, so texts that pass the first also give a
 * record.
 */
#include "business/journal_form.h"

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kJournalHelp = 58;

// Field 1 is at index 0. A field beyond the texts given reads as empty.
std::string text(const JournalFormTexts& values, int field) {
  const auto k = static_cast<std::size_t>(field - 1);
  return k < values.size() ? values[k] : std::string();
}

// Numbers outside -32768 to 32767 give nothing, which both the check and the conversion below
// treat as a refusal.
std::optional<std::int16_t> whole(const JournalFormTexts& values, int field) {
  return roundToInt16(numberOf(text(values, field)));
}
}  // namespace

const std::vector<FormField>& journalFormTable() {
  static const std::vector<FormField> table = {
      {"Date", kDateFieldWidth, 7, 5, kJournalHelp, kDateFieldMask},
      {"Amount", 9, 7, 40, kJournalHelp, "#########"},
      {"Debit Code #", 2, 9, 5, kJournalHelp, "##"},
      {"Credit Code #", 2, 9, 40, kJournalHelp, "##"},
      {"Project Number", 4, 11, 5, kJournalHelp, "####"},
      {"Reference", 10, 11, 25, kJournalHelp, std::string(10, '?')},
      {"Payee/Payer", 20, 11, 47, kJournalHelp, std::string(20, '?')},
      {"Remarks", 40, 13, 5, kJournalHelp, std::string(39, '?')},
  };
  return table;
}

// The tests follow the order of the fields, so with several faults the first one on the form is
// reported.
std::optional<FormTextsProblem> journalTextsProblem(const JournalFormTexts& values) {
  if (const auto problem = dateFieldProblem(text(values, kJournalDate)))
    return FormTextsProblem{kJournalDate, *problem};
  if (!textToCents(text(values, kJournalAmount)))
    return FormTextsProblem{kJournalAmount, "Amount is too large"};
  if (!whole(values, kJournalDebit)) return FormTextsProblem{kJournalDebit, "Code is too large"};
  if (!whole(values, kJournalCredit)) return FormTextsProblem{kJournalCredit, "Code is too large"};
  if (!whole(values, kJournalProject))
    return FormTextsProblem{kJournalProject, "Project Number is too large"};
  return std::nullopt;
}

std::optional<JournalRecord> journalRecordFromTexts(const JournalFormTexts& values) {
  const auto amount = textToCents(text(values, kJournalAmount));
  const auto debit = whole(values, kJournalDebit);
  const auto credit = whole(values, kJournalCredit);
  const auto project = whole(values, kJournalProject);
  // All conversions are tested before the record is built, so the caller gets a complete record or
  // none.
  if (!amount || !debit || !credit || !project || dateFieldProblem(text(values, kJournalDate)))
    return std::nullopt;
  JournalRecord r;
  r.date = parseDate(text(values, kJournalDate));
  r.amount = *amount;
  r.debitCode = *debit;
  r.creditCode = *credit;
  r.project = *project;
  r.reference = text(values, kJournalReference);
  r.payee = text(values, kJournalPayee);
  r.remarks = text(values, kJournalRemarks);
  return r;
}

// The texts are read by position later, so they must stand in the table's order. A record shown
// and saved untouched keeps its date, since editableDateText writes the year in full where two
// digits would not do.
JournalFormTexts journalFormTexts(const JournalRecord& r) {
  return {editableDateText(r.date),  centsText(r.amount),    plainNumber(r.debitCode),
          plainNumber(r.creditCode), plainNumber(r.project), nulAsEmpty(r.reference),
          nulAsEmpty(r.payee),       nulAsEmpty(r.remarks)};
}

}  // namespace tallyup
