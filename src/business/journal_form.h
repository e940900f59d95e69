#pragma once
// The business journal form, and its eight texts as a journal record and
// back (entry, correction).
#include <optional>
#include <string>
#include <vector>

#include "business/form_texts.h"
#include "business/journal_record.h"
#include "kit/forms.h"

namespace tallyup {

const std::vector<FormField>& journalFormTable();

// Field numbers of the form.
enum JournalField {
  kJournalDate = 1,
  kJournalAmount,
  kJournalDebit,
  kJournalCredit,
  kJournalProject,
  kJournalReference,
  kJournalPayee,
  kJournalRemarks,
};

// date, amount, debit code, credit code, project, reference, payee/payer, remarks
using JournalFormTexts = std::vector<std::string>;

// The record of the texts: the date parsed (the zero date when empty or
// invalid), the amount in whole cents, the numbers rounded. Nothing when a
// number does not fit its field or the date's year would be read as another
// year; journalTextsProblem says which.
std::optional<JournalRecord> journalRecordFromTexts(const JournalFormTexts& values);

std::optional<FormTextsProblem> journalTextsProblem(const JournalFormTexts& values);

// The texts the form shows of a record: the date and amount as texts, the
// codes and the project as plain numbers, the texts as stored.
JournalFormTexts journalFormTexts(const JournalRecord& record);

}  // namespace tallyup
