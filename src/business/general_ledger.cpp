/*
 * Prints the postings of the chosen accounts from a single pass over the journal. The answer
 * becomes a list of codes, a GeneralLedger built for those codes gathers the postings, and each
 * account is then printed as a section through one shared pager. The ledger must be filled before
 * the first section, because ledgerForAccount asks it for the postings and the totals and prints
 * nothing for an account without any.
 */
#include "business/general_ledger.h"

#include <numeric>

#include "business/account_codes.h"
#include "business/business_files.h"
#include "business/business_lists.h"
#include "business/help_numbers.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/list_question.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/settings.h"
#include "kit/text_memo.h"
#include "kit/video.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
const UsingPicture kAmountPicture("##,###.##");
const std::string kTitles =
    "JOURN  DATE       DEBIT   CREDIT  ACCT   PAYEE OR PAYOR        REMARKS";

// The account number may have been typed freely, so a code out of range, or one beyond the loaded
// names, gives an empty name and no read past the end.
std::string accountName(const App& app, int account) {
  return isAccountCode(account) && static_cast<std::size_t>(account) < app.accountNames.size()
             ? app.accountNames[static_cast<std::size_t>(account)]
             : std::string();
}

ListingPager::Heading ledgerHeading(const App& app, int account) {
  const std::string title = centreText(
      accountName(app, account) + " - #" + printedNumber(static_cast<float>(account)), 80);
  // The title is captured by value because the pager calls the heading after this function has
  // returned.
  return [title](OutputChannel& out) {
    out.print(title);
    out.newLine();
    out.print(kTitles);
    out.newLine();
    out.newLine();
  };
}

// The accounts chosen by the answer: A for all, otherwise its number.
std::vector<int> chosenAccounts(const std::string& answer) {
  if (answer == "A" || answer == "a") {
    // iota fills the vector with the codes from 1 up to kAccountCodes, since there is no account
    // 0.
    std::vector<int> all(kAccountCodes);
    std::iota(all.begin(), all.end(), 1);
    return all;
  }
  const auto account = roundToInt32(numberOf(answer));
  return {account ? *account : 0};
}
}  // namespace

bool ledgerForAccount(App& app, const GeneralLedger& ledger, int account, ListingPager& pager) {
  if (!ledger.hasPostings(account)) return false;
  app.screen.clear();
  pager.startSection(ledgerHeading(app, account));
  TextMemo<int> dates(dateTextOfDay);
  const LedgerEntry* entry = nullptr;
  // The line reads the posting through entry at the moment it is called, so entry must be set
  // first and may move on only after the call.
  const auto postingLine = [&](auto& out) {
    const LedgerEntry& e = *entry;
    // The amount goes under DEBIT or CREDIT by the side this account is on, and ACCT shows the
    // other side. A record with debit 5 and credit 12 has its amount at column 16 and shows 12 in
    // section 5; in section 12 the amount is at column 25 and 5 is shown.
    const bool debit = e.debitCode == account;
    printDigits(out, e.number);
    out.tab(7);
    out.print(dates(dayNumber(e.date)));
    out.tab(debit ? 16 : 25);
    printCents(out, kAmountPicture, e.amount);
    out.tab(35);
    printNumber(out, debit ? e.creditCode : e.debitCode);
    out.tab(40);
    out.print(std::string_view(e.payee.data(), e.payee.size()));
    out.tab(61);
    out.print(std::string_view(e.remarks.data(), e.remarks.size()));
    out.newLine();
  };
  const LedgerTotals totals = ledger.totals(account);
  const bool anyTotal = totals.printed();
  const auto totalsLine = [&](OutputChannel& out) {
    if (!anyTotal) return;
    out.tab(7);
    out.print("TOTALS");
    out.tab(16);
    out.print(kAmountPicture.formatCents(totals.debit));
    out.tab(25);
    out.print(kAmountPicture.formatCents(totals.credit));
    out.newLine();
  };
  // Each posting is printed once the next one is known, so that the last
  // one keeps the totals on its page.
  const bool whole = ledger.forEachPosting(account, [&](const LedgerEntry& e) {
    // On the first posting entry is still null and nothing is printed. With three postings, the
    // second call prints the first, the third call prints the second, and lastDetail below prints
    // the third.
    if (entry) pager.detail(postingLine);
    entry = &e;
  });
  if (entry)
    pager.lastDetail(postingLine, [&](OutputChannel& out) {
      // When a posting could not be read back, the totals would not match the lines above them, so
      // they are left out.
      if (whole) totalsLine(out);
    });
  pager.finish();
  if (!whole) showMessage(app, "Not every posting of this account could be read back.");
  // The postings stay in view until a key, whatever their totals.
  waitAnyKey(app);
  return true;
}

void runGeneralLedger(App& app, Business& business) {
  if (!app.accountNamesLoaded) loadAccountNames(app);
  const FieldEdit edit = askWithList(app, "Which Account Code # ? (A = All) ", kCodesLabel, 56,
                                     "??", kLedgerAccountHelp);
  std::string answer = edit.value;
  // No return follows: the code counts on goToMainMenu not coming back.
  if (edit.key == keys::Esc || answer == "N" || answer == "n") goToMainMenu();
  // The picked code is turned back into text so that chosenAccounts handles typed and picked codes
  // alike.
  if (edit.key == keys::F8) answer = plainNumber(static_cast<float>(pickAccountCode(app)));

  const std::vector<int> accounts = chosenAccounts(answer);
  const int destination = askPrintDestination(app);
  std::optional<JournalFile> file = openJournalFile(app, business);
  if (!file) return;
  app.screen.clear();
  // One pass over the journal for every account of the run.
  GeneralLedger ledger(accounts);
  file->forEachView([&ledger](int n, const JournalRecordView& r) { ledger.add(n, r); });
  // One page count for the whole run: on paper the accounts follow one
  // another on the page.
  ListingPager pager(app, destination, nullptr);
  bool any = false;
  // The call stands before "|| any" so that it is made for every account. The other way round, the
  // first section printed would stop all later ones.
  for (const int account : accounts) any = ledgerForAccount(app, ledger, account, pager) || any;
  if (!any) showMessage(app, "No records found in that Account");
}

}  // namespace tallyup
