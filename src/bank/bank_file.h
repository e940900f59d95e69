#pragma once
// A bank account's yearly file dataPath + "BANK" + account + year + ".DAT":
// the year and account questions, opening it, and writing the bank entry
// form's texts into a record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_record.h"
#include "kit/app.h"
#include "runtime/data_file.h"

namespace tallyup {

// What one visit of the bank and tax menu has chosen.
struct BankVisit {
  std::string year;     // two digits
  std::string account;  // one digit
  bool accountChosen = false;
};

// "What Year?  (<ENTER>  " with this year's two digits to edit. A year that
// is not two digits is refused with a message and asked again.
std::string askYear(App& app);

// The account digit; "1" without a question for 0 or 1 accounts. ESC goes
// to the main menu.
std::string askBankAccount(App& app, int accountCount);

std::string bankFileName(const App& app, const BankVisit& visit);

// An open bank file; closed when it goes out of scope.
using BankFile = DataFile<BankRecord>;

// A missing file without creation: the message name + " not found." and
// nothing, for the caller to go back to the bank and tax menu. With
// creation: the question, and any answer but "Y" goes to the main menu.
// Nothing (after a message) when the file cannot be opened; a damaged file
// is said before it opens.
std::optional<BankFile> openBankFile(App& app, const BankVisit& visit, bool allowCreation);

// The nine texts of the bank entry form, field by field:
// type, budget code, check number, date, amount (a withdrawal's with its
// leading "-"), tax code, payee/payer, purpose, status.
using BankFormTexts = std::vector<std::string>;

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

// The record that carries the account's balance: the last whole one (a
// damaged file's last record is only a part), or 0 when there is none.
int balanceRecord(const BankFile& file);

}  // namespace tallyup
