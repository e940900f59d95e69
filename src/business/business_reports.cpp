/*
 * Runs the income statement and the balance sheet as question-and-print sequences. The answers go
 * into a BalanceFilter, accountBalances posts the admitted journal records into an array indexed
 * by account code, and incomeStatementFigures or balanceSheetFigures turns that array into figures
 * in cents. Only after that is the print destination asked for and the report written. The printed
 * lines look up app.accountNames by code, so accountBalances, which loads the names, has to run
 * before them.
 */
#include "business/business_reports.h"

#include <cstdio>

#include "business/business_files.h"
#include "business/business_lists.h"
#include "business/business_statements.h"
#include "business/help_numbers.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/list_question.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/settings.h"
#include "kit/video.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {

// The year modulo 100 keeps its leading zero: 2005 gives "05", and the default beginning date then
// reads 1/1/05.
std::string thisYear(App& app) {
  char year[8];
  std::snprintf(year, sizeof year, "%02d", app.console.now().year % 100);
  return year;
}

// A beginning date may be empty or not a date: the report then starts with
// the first record. An ending date must be a date, or nothing would count.
enum class DateKind { Beginning, Ending };

// The date typed, asked again while its year would be read as another year,
// or while an ending date is not a date.
PackedDate askDate(App& app, const std::string& prompt, const std::string& value, int help,
                   DateKind kind) {
  // A refused date is not kept: value never changes here, so the next turn starts again from the
  // default.
  for (;;) {
    showPrompt(app, prompt);
    std::string editMask = kDateFieldMask;
    // The key that ends the edit is not looked at.
    const std::string typed = editField(app, value, editMask, 1, help).value;
    if (const auto problem = dateFieldProblem(typed)) {
      showMessage(app, *problem);
      continue;
    }
    const PackedDate date = parseDate(typed);
    // A default PackedDate stands for text that is not a date. For a beginning date the same value
    // is returned as it is.
    if (kind == DateKind::Ending && date == PackedDate{}) {
      showMessage(app, kNotADateMessage);
      continue;
    }
    return date;
  }
}

// The project of the statement, or nothing for overhead and all projects.
std::optional<int> askProject(App& app, Business& business) {
  showPrompt(app, "Include Overhead and all Projects? ");
  // Only N leads on to the project question; with another answer the filter gets no project at
  // all.
  if (askChoice(app, "YN", kYesNoHelp) != "N") return std::nullopt;
  // The names are needed even when the number is typed and the list never opens, because the
  // statement's heading looks up the project's name.
  if (!business.projectNamesLoaded) loadProjectNames(app, business);
  const FieldEdit edit = askWithList(app, "Which Project (by number)? ", kProjectsLabel, 56, "###",
                                     kProjectQuestionHelp);
  // F8 hands the choice to the list, and what stood in the field is dropped.
  if (edit.key == keys::F8) return pickProject(app, business);
  const auto project = roundToInt32(numberOf(edit.value));
  // A number that does not fit in 32 bits becomes project 0. The filter then still asks for one
  // project and does not widen to all of them.
  return project ? *project : 0;
}

// A report that does not page: the lines in one run, put on the disk at its end.
ListingPager unpagedReport(App& app, int destination) {
  // The heading callback prints nothing, because the reports write their own titles through out().
  return ListingPager(app, destination, [](OutputChannel&) {});
}

void printAt(OutputChannel& out, int column, const std::string& text) {
  out.tab(column);
  out.print(text);
}

void printLine(OutputChannel& out, const std::string& text = "") {
  out.print(text);
  out.newLine();
}
}  // namespace

std::optional<AccountBalances> accountBalances(App& app, const Business& business,
                                               const BalanceFilter& filter) {
  loadAccountNames(app);
  std::optional<JournalFile> file = openJournalFile(app, business);
  if (!file) return std::nullopt;
  // The zeros matter: codes that no admitted record touches are still read by the sums and by the
  // balance sheet's lines.
  AccountBalances balances{};
  file->forEachView([&](int, const JournalRecordView& r) {
    if (filter.admits(r)) postJournalRecord(balances, r);
  });
  return balances;
}

void runIncomeStatement(App& app, Business& business) {
  const std::string year = thisYear(app);
  BalanceFilter filter;
  filter.first = askDate(app, "What is the Beginning Date? ", "1/1/" + year, kPeriodDateHelp,
                         DateKind::Beginning);
  filter.last =
      askDate(app, "What is the Ending Date? ", "12/31/" + year, kPeriodDateHelp, DateKind::Ending);
  filter.project = askProject(app, business);
  // The balances come before the destination question, so a journal that cannot be opened ends the
  // run before the screen is cleared for a report.
  const std::optional<AccountBalances> balances = accountBalances(app, business, filter);
  if (!balances) return;
  const IncomeStatementFigures f = incomeStatementFigures(*balances);

  const int destination = askPrintDestination(app);
  app.screen.clear();
  ListingPager report = unpagedReport(app, destination);
  OutputChannel& out = report.out();
  // Balances stay whole cents up to this picture: 123456 is printed as 1,234.56.
  const UsingPicture picture("###,###.##");
  // filter.first can be dereferenced without a test because askDate has filled it above.
  printLine(out, centreText("I N C O M E   S T A T E M E N T " + dateText(*filter.first) + " to " +
                                dateText(filter.last),
                            80));
  // Project 0 counts as a chosen project and gets its line; only an absent project leaves the line
  // out.
  if (filter.project)
    printLine(out, centreText("For Project " + projectName(business, *filter.project), 80));
  printLine(out);
  const auto accountLines = [&](const std::vector<AccountLine>& lines) {
    for (const AccountLine& line : lines) {
      // The code itself is the index, with no shift by one, so the names must be stored with code
      // 1 at index 1.
      out.print(app.accountNames[static_cast<std::size_t>(line.code)]);
      printAt(out, 40, picture.formatCents(line.balance));
      out.newLine();
    }
  };
  // Totals start at column 55 and account amounts at 40, which keeps the two in separate columns.
  const auto totalLine = [&](const std::string& label, std::int64_t cents) {
    printAt(out, 10, label);
    printAt(out, 55, picture.formatCents(cents));
    out.newLine();
  };
  accountLines(f.income);
  totalLine("TOTAL INCOME:", f.totalIncome);
  printLine(out);
  printLine(out);
  accountLines(f.expenses);
  totalLine("TOTAL EXPENSES:", f.totalExpenses);
  printLine(out);
  totalLine("TOTAL NET:", f.net);
  report.finish();
  waitAnyKey(app);
}

void runBalanceSheet(App& app, Business& business) {
  // Only the ending date is set below. No beginning date and no project are asked for, since the
  // sheet shows balances as of a day and not the movements of a period.
  BalanceFilter filter;
  // The same date field as the income statement's: a fixed "##/##/##" would
  // refuse the "/" of 1/1/26 and shift the digits into another date.
  filter.last = askDate(app, "What is the ending date? ", "12/31/" + thisYear(app), kSheetDateHelp,
                        DateKind::Ending);
  const std::optional<AccountBalances> balances = accountBalances(app, business, filter);
  if (!balances) return;
  const BalanceSheetFigures f = balanceSheetFigures(*balances);

  const int destination = askPrintDestination(app);
  app.screen.clear();
  ListingPager report = unpagedReport(app, destination);
  OutputChannel& out = report.out();
  const UsingPicture picture("$##,###.##");
  const auto accountLine = [&](const std::string& name, std::int64_t cents) {
    out.print(name);
    printAt(out, 40, picture.formatCents(cents));
    out.newLine();
  };
  // Both ends are included, and accounts with a balance of 0 are printed too, unlike on the income
  // statement, whose lists leave them out.
  const auto accounts = [&](int first, int last) {
    for (int code = first; code <= last; ++code)
      accountLine(app.accountNames[static_cast<std::size_t>(code)],
                  (*balances)[static_cast<std::size_t>(code)]);
    printLine(out);
  };
  const auto total = [&](const std::string& label, std::int64_t cents) {
    printAt(out, 5, label);
    printAt(out, 50, picture.formatCents(cents));
    out.newLine();
  };
  printLine(out, centreText("B A L A N C E   S H E E T   as of " + dateText(filter.last), 80));
  printLine(out);
  accounts(1, 3);
  total("Total Current Assets", f.currentAssets);
  printLine(out);
  accounts(4, 6);
  total("Total Long Term Assets", f.longTermAssets);
  printLine(out);
  total("TOTAL ASSETS", f.totalAssets);
  printLine(out, std::string(78, '-'));
  // This ends the first half only. The second half goes on through the same pager and out, so both
  // halves go to the one destination chosen above.
  report.finish();
  waitAnyKey(app);

  accounts(7, 8);
  total("Total Current Liabilities", f.currentLiabilities);
  printLine(out);
  accounts(9, 9);
  total("Total Long Term Liabilities", f.longTermLiabilities);
  printLine(out);
  // The amount is the computed equity and not the balance posted to code 10, which is why this
  // line has a fixed name and does not go through accounts().
  accountLine("Proprietor", f.equity);
  printLine(out);
  total("Total Equity", f.equity);
  printLine(out);
  total("TOTAL LIABILITIES & EQUITY", f.totalLiabilitiesAndEquity);
  report.finish();
  waitAnyKey(app);
}

}  // namespace tallyup
