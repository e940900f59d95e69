/*
 * Turns the texts of the entry form into a bank record. bankNumbers does the converting and finds
 * the first problem; bankTextsProblem passes on its message and fillBankRecord refuses on the same
 * result, so the two agree. All checks come before the first assignment, which is why a refused
 * record is left untouched.
 */
#include "bank/bank_texts.h"

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
struct BankNumbers {
  std::int16_t checkNumber = 0;
  std::int32_t amount = 0;
  std::int16_t taxCode = 0;
  std::string problem;  // set when a number does not fit its field or the year is not one
};

// Only the first problem is reported, in the order amount, check number, tax code, date. The
// numbers stay 0 when there is one, so look at problem before using them.
BankNumbers bankNumbers(const BankFormTexts& values) {
  const auto check = roundToInt16(numberOf(bankFormText(values, kCheckField)));
  const auto amount = textToCents(bankFormText(values, kAmountField));
  const auto taxCode = roundToInt16(numberOf(bankFormText(values, kTaxCodeField)));
  BankNumbers numbers;
  if (!amount)
    numbers.problem = "Amount is too large";
  else if (!check)
    numbers.problem = "Check Number is too large";
  else if (!taxCode)
    numbers.problem = "Tax Code is too large";
  else if (const auto dateProblem = dateFieldProblem(bankFormText(values, kDateField)))
    numbers.problem = *dateProblem;
  else
    numbers = BankNumbers{*check, *amount, *taxCode, {}};
  return numbers;
}
}  // namespace

std::string bankFormText(const BankFormTexts& values, int field) {
  // Field 0 becomes -1 and wraps to a huge index, so the size test below turns it into an empty
  // text as well.
  const auto k = static_cast<std::size_t>(field - 1);
  return k < values.size() ? values[k] : std::string();
}

std::string bankTextsProblem(const BankFormTexts& values) {
  return bankNumbers(values).problem;
}

bool fillBankRecord(BankRecord& record, const BankFormTexts& values) {
  const BankNumbers numbers = bankNumbers(values);
  if (!numbers.problem.empty()) return false;
  record.type = bankFormText(values, kTypeField);
  record.budgetCode = bankFormText(values, kBudgetCodeField);
  record.checkNumber = numbers.checkNumber;
  record.date = parseDate(bankFormText(values, kDateField));
  record.amount = numbers.amount;
  record.taxCode = numbers.taxCode;
  record.payee = bankFormText(values, kPayeeField);
  record.purpose = bankFormText(values, kPurposeField);
  record.status = bankFormText(values, kStatusField);
  return true;
}

bool writeBankRecord(BankFile& file, const BankFormTexts& values, int recordNumber) {
  // The read supplies the balance, which none of the form's texts carries.
  BankRecord record = file.read(recordNumber);
  return fillBankRecord(record, values) && file.write(recordNumber, record);
}

std::string withdrawalAmount(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  // Leading blanks are skipped when looking for the sign: "  -5.00" is returned as typed, while
  // "5.00" becomes "-5.00".
  if (first != std::string::npos && typed[first] == '-') return typed;
  return "-" + typed;
}

}  // namespace tallyup
