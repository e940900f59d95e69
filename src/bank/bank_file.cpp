/*
 * Asks for the year and account of a visit, builds the path of the bank file from them and opens
 * it. Both questions loop until the answer can be used in the file name, so askYear returns two
 * digits and callers need not check them again. ESC at the account question leaves for the main
 * menu instead of returning.
 */
#include "bank/bank_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"

namespace tallyup {

namespace {
constexpr int kYearHelp = 17;
constexpr int kAccountHelp = 60;
constexpr int kMostAccounts = 9;  // the account is one digit of the file name

// The size is tested first so that both characters exist, and the casts are needed because isdigit
// is undefined for negative char values.
bool isTwoDigits(const std::string& year) {
  return year.size() == 2 && std::isdigit(static_cast<unsigned char>(year[0])) &&
         std::isdigit(static_cast<unsigned char>(year[1]));
}

}  // namespace

std::string askYear(App& app) {
  char thisYear[8];
  // The zero padding matters: 2005 gives "05", which passes isTwoDigits when it is accepted
  // unchanged.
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
  // For 3 accounts this builds "123", the digits askChoice is given.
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
  return app.shared.dataPath + bankFileName(visit.account, visit.year);
}

std::optional<BankFile> openBankFile(App& app, const BankVisit& visit, bool allowCreation) {
  return openDataFile<BankRecord>(app, bankFileName(app, visit),
                                  allowCreation ? WhenMissing::CreateOnYes : WhenMissing::Report);
}

}  // namespace tallyup
