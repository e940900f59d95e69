/*
 * Turns a menu choice into a BankSelection, lists the records that match it with their total, and
 * then offers a correction. The menu passes its item to runBankDisplaySelection, which asks for
 * the criterion and calls listBankRecords; there BankFilter picks the records and BankLines prints
 * them. The bank file is open before the menu starts, stays open from one listing to the next, and
 * is closed when the menu is left.
 */
#include "bank/bank_display.h"

#include <cstdint>
#include <string_view>

#include "bank/bank_correction.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/menus.h"
#include "kit/prompts.h"
#include "kit/record_listing.h"
#include "kit/record_text.h"
#include "kit/text_memo.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
constexpr int kStatusHelp = 36;
// The entry form takes 20 characters, but a purpose printed from column 62 would then run to
// column 81; 18 end at column 79.
constexpr std::size_t kShownTextWidth = 18;

// The numbers run parallel to the items. The prompts of items 2, 4, 5 and 6 pass the same number
// as their help, so change both together.
const MenuTable kDisplayMenu{
    "DISPLAY/PRINT BANK DATA",
    {"1 - Entire Bank File", "2 - By Check Numbers", "3 - By Status (Cleared or Open)",
     "4 - By Budget Code", "5 - By Payee/Payor", "6 - By Purpose",
     "7 - Return to Bank/Tax Management Menu"},
    {21, 22, 23, 24, 25, 26, 27}};
constexpr int kReturnItem = 7;

const ListingTexts kListing{
    "REC #  DATE     CK #   BUD   AMOUNT   ST      PAYEE/PAYER           PURPOSE",
    "No entries found for your selection"};
const UsingPicture kAmountPicture("###,###.##");

// The selection's criterion, read once for the whole listing.
class BankFilter {
 public:
  explicit BankFilter(const BankSelection& s)
      : kind_(s.kind), text_(s.first), first_(numberOf(s.first)), last_(numberOf(s.second)) {}

  bool operator()(const BankRecordView& r) const {
    switch (kind_) {
      case 'A':
        return true;
      case 'B':
        // Both ends are included. A single number gives equal bounds and selects just that check;
        // bounds typed in descending order select nothing.
        return first_ <= r.checkNumber() && r.checkNumber() <= last_;
      case 'C':
        return r.status() == text_;
      case 'D':
        // Only the record's side is trimmed, as the stored code may be padded; the typed text is
        // compared as it stands.
        return withoutTrailingBlanks(nulAsEmpty(std::string(r.budgetCode()))) == text_;
      case 'E':
        return containsUpperCased(r.payee(), text_);
      case 'F':
        return containsUpperCased(r.purpose(), text_);
      default:
        return false;
    }
  }

 private:
  char kind_;
  std::string text_;
  double first_;
  double last_;
};

// The lines of a listing, with the dates worked out once (check numbers
// hardly repeat).
class BankLines {
 public:
  // A template because the row lambda is generic and hands on whichever channel type listRecords
  // prints to.
  template <typename Channel>
  void print(Channel& out, int number, const BankRecordView& r) {
    printDigits(out, number);
    out.tab(7);
    out.print(dates_(dayNumber(r.date())));
    out.tab(16);
    printNumber(out, r.checkNumber());
    out.tab(24);
    out.print(r.budgetCode());
    out.tab(28);
    printCents(out, kAmountPicture, r.amount());
    out.tab(40);
    out.print(r.status());
    out.tab(42);
    out.print(r.payee().substr(0, kShownTextWidth));
    out.tab(62);
    out.print(r.purpose().substr(0, kShownTextWidth));
    out.newLine();
  }

 private:
  TextMemo<int> dates_{dateTextOfDay};
};

// The text typed after a prompt into an empty field.
std::string askText(App& app, const std::string& prompt, std::string mask, int help) {
  showPrompt(app, prompt);
  // The key that ends the edit is not looked at: ESC takes the text too.
  return editField(app, "", mask, 1, help).value;
}
}  // namespace

void listBankRecords(App& app, BankFile& file, const BankSelection& selection) {
  // Lives outside the row lambda and is captured by reference, so the dates already worked out
  // serve the whole listing.
  BankLines lines;
  const bool listed = listRecords(
      app, file, kListing, BankFilter(selection),
      [&lines](auto& out, int n, const BankRecordView& r) { lines.print(out, n, r); },
      [](const BankRecordView& r) { return r.amount(); },
      [](OutputChannel& out, std::int64_t total) {
        out.tab(20);
        out.print("TOTAL:");
        // The same column and picture as the amounts in the rows, so the total lines up under
        // them.
        out.tab(28);
        printCents(out, kAmountPicture, total);
        out.newLine();
      });
  if (listed) correctBankRecord(app, file);
}

void runBankDisplaySelection(App& app, BankFile& file, int item) {
  BankSelection selection;
  switch (item) {
    case 1:
      // The defaults of BankSelection already stand for the entire file.
      break;
    case 2: {
      selection.kind = 'B';
      selection.first =
          askText(app, "Which Check Numbers do you want to display (First,Last) ", "?????????", 22);
      // For "1000,1050" the second text is "1050" while the first keeps the whole input, so the
      // lower bound rests on numberOf taking the number before the comma. Without a comma both
      // texts are the same.
      const auto comma = selection.first.find(',');
      selection.second =
          comma == std::string::npos ? selection.first : selection.first.substr(comma + 1);
      break;
    }
    case 3: {
      showPrompt(app, "Which Status (O or C) do you want to display? ");
      const Key answer = askChoice(app, "OCN", kStatusHelp);
      // N goes back without a listing.
      if (answer == "N") return;
      selection = {'C', answer, {}};
      break;
    }
    case 4:
      selection = {
          'D', askText(app, "Which Budget Category do you want to display? ", "???", 24), {}};
      break;
    case 5:
      selection = {
          'E',
          askText(app, "Which Payee/Payer do you want to display? ", std::string(20, '?'), 25),
          {}};
      break;
    case 6:
      selection = {'F',
                   askText(app, "Which Purpose do you want to display? ", std::string(20, '?'), 26),
                   {}};
      break;
    default:
      return;
  }
  listBankRecords(app, file, selection);
}

void runBankDisplayMenu(App& app, BankFile& file) {
  for (;;) {
    const int item = runNumberedMenu(app, kDisplayMenu);
    if (item == kReturnItem || item == kMenuEsc) {
      // Closed before goToMainMenu, so that the file is shut even if that call does not return
      // here.
      file.close();
      if (item == kMenuEsc) goToMainMenu();
      return;
    }
    runBankDisplaySelection(app, file, item);
  }
}

}  // namespace tallyup
