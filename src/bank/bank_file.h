#pragma once
// A bank account's yearly file dataPath + "BANK" + account + year + ".DAT"
// for the screens: the year and account questions and opening it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_record.h"
#include "bank/bank_texts.h"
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

// A missing file without creation: the message name + " not found." and
// nothing, for the caller to go back to the bank and tax menu. With
// creation: the question, and any answer but "Y" goes to the main menu.
// Nothing (after a message) when the file cannot be opened; a damaged file
// is said before it opens.
std::optional<BankFile> openBankFile(App& app, const BankVisit& visit, bool allowCreation);

}  // namespace tallyup
