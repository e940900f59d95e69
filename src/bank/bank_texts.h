#pragma once
// The bank entry form's texts as a record of the bank file: which texts
// cannot be stored, the record they fill, a withdrawal's sign.
#include <string>
#include <vector>

#include "bank/bank_record.h"

namespace tallyup {

// The nine texts of the bank entry form, field by field:
// type, budget code, check number, date, amount (a withdrawal's with its
// leading "-"), tax code, payee/payer, purpose, status.
using BankFormTexts = std::vector<std::string>;

// The form's fields by number.
enum BankFormField {
  kTypeField = 1,
  kBudgetCodeField,
  kCheckField,
  kDateField,
  kAmountField,
  kTaxCodeField,
  kPayeeField,
  kPurposeField,
  kStatusField
};

// The text of a field; empty for one the texts lack.
std::string bankFormText(const BankFormTexts& values, int field);

// The message for a text whose number does not fit its field ("Amount is too
// large" ...) or a date whose year would not be stored as typed, or empty
// when all fit.
std::string bankTextsProblem(const BankFormTexts& values);

// Sets fields 1 to 9 of the record from the texts and keeps its balance;
// false, leaving the record alone, when bankTextsProblem has a message.
bool fillBankRecord(BankRecord& record, const BankFormTexts& values);

// A withdrawal goes out of the account: its amount typed with or without a
// minus sign becomes the text stored negative (a second "-" would read as zero).
std::string withdrawalAmount(const std::string& typed);

// Fields 1 to 9 of record n from the texts, its stored balance kept; false
// when bankTextsProblem has a message (nothing is written) or the write failed.
bool writeBankRecord(BankFile& file, const BankFormTexts& values, int recordNumber);

}  // namespace tallyup
