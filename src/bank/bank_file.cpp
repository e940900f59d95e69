#include "bank/bank_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "kit/date_field.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/cp437.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kYearHelp = 17;
constexpr int kAccountHelp = 60;
constexpr int kMostAccounts = 9;  // the account is one digit of the file name

// The form texts by field number 1..9.
enum BankField {
  kType = 1,
  kBudgetCode,
  kCheckNumber,
  kDate,
  kAmount,
  kTaxCode,
  kPayee,
  kPurpose,
  kStatus
};

std::string text(const BankFormTexts& values, int field) {
  const auto k = static_cast<std::size_t>(field - 1);
  return k < values.size() ? values[k] : std::string();
}

bool isTwoDigits(const std::string& year) {
  return year.size() == 2 && std::isdigit(static_cast<unsigned char>(year[0])) &&
         std::isdigit(static_cast<unsigned char>(year[1]));
}

struct BankNumbers {
  std::int16_t checkNumber = 0;
  std::int32_t amount = 0;
  std::int16_t taxCode = 0;
  std::string problem;  // set when a number does not fit its field or the year is not one
};

BankNumbers bankNumbers(const BankFormTexts& values) {
  const auto check = roundToInt16(numberOf(text(values, kCheckNumber)));
  const auto amount = textToCents(text(values, kAmount));
  const auto taxCode = roundToInt16(numberOf(text(values, kTaxCode)));
  BankNumbers numbers;
  if (!amount)
    numbers.problem = "Amount is too large";
  else if (!check)
    numbers.problem = "Check Number is too large";
  else if (!taxCode)
    numbers.problem = "Tax Code is too large";
  else if (const auto dateProblem = dateFieldProblem(text(values, kDate)))
    numbers.problem = *dateProblem;
  else
    numbers = BankNumbers{*check, *amount, *taxCode, {}};
  return numbers;
}
}  // namespace

std::string askYear(App& app) {
  char thisYear[8];
  std::snprintf(thisYear, sizeof thisYear, "%02d", app.console.now().year % 100);
  for (;;) {
    showPrompt(app, "What Year?  (<ENTER>  ");
    std::string mask = "99";
    // The key that ends the edit does not matter: ESC takes the year shown too.
    const FieldEdit edit = editField(app, thisYear, mask, 1, kYearHelp);
    if (isTwoDigits(edit.value)) return edit.value;
    showMessage(app, "The year must have two digits");
  }
}

std::string askBankAccount(App& app, int accountCount) {
  if (accountCount <= 1) return "1";
  const int accounts = std::min(accountCount, kMostAccounts);
  std::string digits;
  for (int k = 1; k <= accounts; ++k) digits += static_cast<char>('0' + k);
  for (;;) {
    showChoicePrompt(app, "Which Bank Account do you want? ", accounts);
    const Key answer = askChoice(app, digits, kAccountHelp);
    if (answer == keys::Esc) goToMainMenu();
    if (answer.size() == 1 && answer[0] - '0' <= accounts) return answer;
    showMessage(app, "Invalid Account Number");
  }
}

std::string bankFileName(const App& app, const BankVisit& visit) {
  return app.shared.dataPath + "BANK" + visit.account + visit.year + ".DAT";
}

std::optional<BankFile> openBankFile(App& app, const BankVisit& visit, bool allowCreation) {
  return openDataFile<BankRecord>(app, bankFileName(app, visit),
                                  allowCreation ? WhenMissing::CreateOnYes : WhenMissing::Report);
}

int balanceRecord(const BankFile& file) {
  return file.wholeRecords();
}

std::string bankTextsProblem(const BankFormTexts& values) {
  return bankNumbers(values).problem;
}

bool fillBankRecord(BankRecord& record, const BankFormTexts& values) {
  const BankNumbers numbers = bankNumbers(values);
  if (!numbers.problem.empty()) return false;
  record.type = text(values, kType);
  record.budgetCode = text(values, kBudgetCode);
  record.checkNumber = numbers.checkNumber;
  record.date = parseDate(text(values, kDate));
  record.amount = numbers.amount;
  record.taxCode = numbers.taxCode;
  record.payee = text(values, kPayee);
  record.purpose = text(values, kPurpose);
  record.status = text(values, kStatus);
  return true;
}

bool writeBankRecord(BankFile& file, const BankFormTexts& values, int recordNumber) {
  BankRecord record = file.read(recordNumber);
  return fillBankRecord(record, values) && file.write(recordNumber, record);
}

std::string withdrawalAmount(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first != std::string::npos && typed[first] == '-') return typed;
  return "-" + typed;
}

}  // namespace tallyup
