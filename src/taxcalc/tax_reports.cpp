/*
 * Writes the detail reports that follow the tax summary, asking the user about them one after
 * another. showTaxDetails drives it: it makes sure the tax code names are loaded, ties session,
 * estimate and names together in one ReportData, and runs the chosen writer through runReport,
 * which supplies the ReportWriter. The writers calculate little; they set out totals gathered in
 * the session and results held in the estimate, with group totals at column 60 and, in many
 * groups, the parts at column 47. Schedules C and D also need data from files, which is read after
 * the user has asked for the report.
 */
#include "taxcalc/tax_reports.h"

#include <cstdlib>

#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "kit/settings.h"
#include "runtime/number_text.h"
#include "taxcalc/tax_consolidation.h"

namespace tallyup {

namespace {

// Looks up totals and names by tax code. It keeps a reference, so it must not outlive the
// ReportData it was made from.
struct Figures {
  const ReportData& data;
  std::int64_t T(int code) const { return data.session.totals[code]; }
  // Drops the sign for printing: a total of -1,250.00 comes out as 1,250.00. Lines that must show
  // a loss as negative use T instead.
  std::int64_t magnitude(int code) const { return std::llabs(T(code)); }
  const std::string& name(int code) const {
    return data.taxCodeNames[static_cast<std::size_t>(code)];
  }
};

// An exemption amount of 1950 gives "$1,950 times number of Exemptions".
std::string exemptionText(const TaxEstimate& e) {
  return printUsing("$#,###", e.exemptionAmount) + " times number of Exemptions";
}

// A payer whose amount reads as 0 gets no line, so an empty entry leaves no gap in the list.
void payerLines(ReportWriter& out, const PayerEntries& entries) {
  for (const Payer& payer : entries) {
    if (numberOf(payer.amount) == 0) continue;
    out.at(10, payer.name);
    // Text that does not convert to cents is printed from its numeric value through the picture,
    // so the payer still gets a line.
    if (const auto cents = textToCents(payer.amount))
      out.cents(60, *cents);
    else
      out.at(60, printUsing("###,###.##", numberOf(payer.amount)));
    out.end();
  }
}

// The sign picks the column: -300.00 goes to 47, under Loss, and 300.00 to 60, under Gain. An
// amount of 0 lands with the gains.
void capitalGainLines(ReportWriter& out, const std::vector<CapitalGainRecord>& records) {
  for (const CapitalGainRecord& r : records) {
    out.text(nulAsEmpty(r.payee)).at(24, dateText(r.date)).cents(r.cents < 0 ? 47 : 60, r.cents);
    out.end();
  }
}

// Asks a report's question; ESC goes to the hand-back menu.
Key askReport(App& app, const std::string& question, int help) {
  showPrompt(app, question);
  const Key answer = askChoice(app, "YN", help);
  if (answer == keys::Esc) goToMainMenu();
  return answer;
}
}  // namespace

// Follows the order of tax codes 1 to 28. The lines for computed tax, total tax and balance depend
// on e.estimating; a plain consolidation leaves them out and keeps the rest.
void writeForm1040Details(ReportWriter& out, const ReportData& data) {
  const Figures f{data};
  const TaxEstimate& e = data.estimate;
  const TaxpayerInfo& taxpayer = data.session.taxpayer;
  out.centred("FORM 1040 DETAILS");
  out.text(taxpayer.name)
      .at(40, "Filing Status:" + printedNumber(static_cast<float>(taxpayer.returnType)))
      .at(65, "Exemptions:" + printedNumber(static_cast<float>(taxpayer.exemptions)))
      .end();
  out.line();
  out.centred("I N C O M E");
  for (int code = 1; code <= 6; ++code) out.text(f.name(code)).cents(60, f.T(code)).end();
  // This one line stands for codes 7 and 8, the short-term and long-term nets, which is why the
  // loops on either side stop at 6 and resume at 9.
  out.text("Capital Gain or Loss (Sked D)").cents(60, e.netCapitalGain).end();
  for (int code = 9; code <= 16; ++code) out.text(f.name(code)).cents(60, f.T(code)).end();
  out.printerBlank();
  out.at(10, "TOTAL INCOME").cents(60, e.totalIncome).end();
  out.printerBlank();
  out.centred("ADJUSTMENTS TO INCOME");
  for (int code = 17; code <= 19; ++code) out.text(f.name(code)).cents(47, f.magnitude(code)).end();
  // The last code of the group is written outside the loop because its line also carries the
  // group's total at column 60. Credits (code 22) and payments (code 28) are built the same way.
  out.text(f.name(20)).cents(47, f.magnitude(20)).cents(60, e.adjustments).end();
  out.pause();
  if (e.estimating) out.centred("TAX COMPUTATION");
  out.text("Adjusted Gross Income").cents(60, e.adjustedGrossIncome).end();
  out.text("Total Deductions").dollars(60, e.deduction).end();
  out.text("Adj Gross Income less Deductions").dollars(60, e.incomeLessDeduction).end();
  out.text(exemptionText(e)).dollars(60, static_cast<float>(e.exemptionsTotal)).end();
  out.text("Taxable Income").dollars(60, e.taxableIncome).end();
  if (e.estimating) out.at(10, "TOTAL COMPUTED TAX").dollars(60, e.computedTax).end();
  out.line();
  out.centred("C R E D I T S");
  out.text(f.name(21)).cents(47, f.magnitude(21)).end();
  out.text(f.name(22)).cents(47, f.magnitude(22)).cents(60, e.credits).end();
  out.line();
  out.centred("O T H E R   T A X E S");
  for (int code = 23; code <= 25; ++code) out.text(f.name(code)).cents(60, f.magnitude(code)).end();
  if (e.estimating) out.at(10, "TOTAL TAX").dollars(60, e.totalTax).end();
  out.line();
  out.centred("P A Y M E N T S");
  for (int code = 26; code <= 27; ++code) out.text(f.name(code)).cents(47, f.magnitude(code)).end();
  out.text(f.name(28)).cents(47, f.magnitude(28)).dollars(60, e.totalPaid).end();
  if (e.estimating) out.at(10, std::string(e.balanceText())).dollars(60, e.balance()).end();
}

// Works through codes 29 to 42 in groups, each printed as its entries and then its total. Entries
// show magnitudes, so the sign of the stored totals does not appear.
void writeScheduleA(ReportWriter& out, const ReportData& data) {
  const Figures f{data};
  const TaxEstimate& e = data.estimate;
  const auto entries = [&](int first, int last) {
    for (int code = first; code <= last; ++code)
      out.text(f.name(code)).cents(47, f.magnitude(code)).end();
  };
  out.centred("SCHEDULE A--ITEMIZED DEDUCTIONS");
  out.line();
  entries(29, 30);
  // The sign is dropped after adding, so opposite signs offset each other: -500.00 and 20.00 give
  // 480.00, not 520.00.
  out.text("Adding the above").cents(47, std::llabs(f.T(29) + f.T(30))).end();
  // The floor and the allowed amount below it both come from the estimate; changing the percentage
  // in this text changes no figure.
  out.text("Adj Gross Income times 7.5%").cents(47, e.medicalFloor).end();
  out.at(10, "Total medical and dental").cents(60, e.medical).end();
  out.line();
  entries(31, 33);
  out.at(10, "Total tax deduction")
      .cents(60, f.magnitude(31) + f.magnitude(32) + f.magnitude(33))
      .end();
  out.line();
  entries(34, 35);
  out.at(10, "Total Interest").cents(60, std::llabs(f.T(34) + f.T(35))).end();
  out.line();
  entries(36, 37);
  out.at(10, "Total Contributions").cents(60, std::llabs(f.T(36) + f.T(37))).end();
  out.pause();
  out.at(10, f.name(38)).cents(60, f.magnitude(38)).end();
  out.line();
  out.at(10, f.name(39)).cents(60, f.magnitude(39)).end();
  out.line();
  entries(40, 41);
  out.text("Adj Gross Income times 2%").cents(47, e.jobExpenseFloor).end();
  out.at(10, "Job Expense").cents(60, e.jobExpenses).end();
  out.line();
  out.at(10, f.name(42)).cents(60, f.magnitude(42)).end();
  out.line();
  out.text("TOTAL ITEMIZED DEDUCTIONS").dollars(60, e.deduction).end();
}

// The payer lines come from the session's lists, while the two totals come from the tax code
// totals and are not added up from the lines.
void writeScheduleB(ReportWriter& out, const ReportData& data) {
  const TaxSession& session = data.session;
  out.centred("SCHEDULE B -- INTEREST AND DIVIDEND INCOME");
  out.line();
  out.centred("Interest Income");
  payerLines(out, session.payers.interest);
  out.at(20, "Total Interest").cents(60, session.totals[kInterestCode]).end();
  out.line();
  out.centred("Dividend Income");
  payerLines(out, session.payers.dividends);
  out.at(20, "Total Dividend Income").cents(60, session.totals[kDividendCode]).end();
}

void writeScheduleC(ReportWriter& out, const BusinessBalances& business,
                    const std::vector<std::string>& accountNames) {
  // Accounts with a zero balance are skipped. The account number is used directly as the index
  // into the names, so the names must be loaded and reach as far as the last account asked for.
  const auto accounts = [&](int first, int last) {
    for (int account = first; account <= last; ++account)
      if (const std::int64_t balance = business.balance(account); balance != 0)
        out.text(accountNames[static_cast<std::size_t>(account)]).cents(60, balance).end();
  };
  out.centred("SCHEDULE C - PROFIT & LOSS FROM BUSINESS");
  out.line();
  out.centred("Income");
  accounts(kFirstIncomeCode, kLastIncomeCode);
  out.at(10, "Gross Income").cents(60, business.grossIncome()).end();
  out.line();
  out.centred("Expenses");
  accounts(kFirstExpenseCode, kAccountCodes);
  out.at(10, "Total Expenses").cents(60, business.totalExpenses()).end();
  out.line();
  out.at(10, "NET PROFIT OR LOSS:").cents(60, business.netProfit()).end();
}

// The amounts keep their signs here, so a net loss prints as negative. The record lists may be
// empty while the totals are not; the nets are then shown without detail lines.
void writeScheduleD(ReportWriter& out, const ReportData& data, const CapitalGainRecords& records) {
  const Figures f{data};
  out.centred("Schedule D - CAPITAL GAINS AND LOSSES");
  out.line();
  out.centred("Short Term");
  out.text("Description").at(23, "Date Sold").at(51, "Loss").at(64, "Gain").end();
  out.line();
  capitalGainLines(out, records.shortTerm);
  out.at(10, "Net Short-term gain/loss").cents(60, f.T(7)).end();
  out.line();
  out.centred("Long Term");
  capitalGainLines(out, records.longTerm);
  out.at(10, "Net Long-term gain/loss").cents(60, f.T(8)).end();
  out.line();
  out.centred("Summary of Parts I and II");
  out.line();
  out.text("Combine Short & Long Term Nets").cents(60, f.T(7) + f.T(8)).end();
  out.text("Net Allowable Capital Gain(Loss)").cents(60, data.estimate.netCapitalGain).end();
}

void showTaxDetails(App& app, const TaxSession& session, const TaxEstimate& estimate) {
  if (!app.taxCodeNamesLoaded) loadTaxCodeNames(app);
  const ReportData data{session, estimate, app.taxCodeNames};
  // Wraps a writer for runReport and passes on whether the session is estimating.
  const auto report = [&](const auto& write) {
    runReport(app, session.estimating, [&](ReportWriter& out) { write(out); });
  };
  // Testing for anything but N is enough here: askReport sends ESC to the hand-back menu, and the
  // choices offered are Y and N.
  if (askReport(app, "Do you want to see 1040 details?  ", kDetailsHelp) != "N")
    report([&](ReportWriter& out) { writeForm1040Details(out, data); });
  if (askReport(app, "Do you want to see Schedule A details?  ", kYesNoHelp) != "N")
    report([&](ReportWriter& out) { writeScheduleA(out, data); });
  const TaxTotals& t = session.totals;
  // Schedule B is offered when at least one of the two totals is above 0; a zero or negative pair
  // skips the question.
  if (t[kInterestCode] > 0 || t[kDividendCode] > 0) {
    if (askReport(app, "Do you want to see Schedule B details?  ", kYesNoHelp) == "Y")
      report([&](ReportWriter& out) { writeScheduleB(out, data); });
  }
  if (session.hasBusinessFile() &&
      askReport(app, "Do you want to see Schedule C details?  ", kYesNoHelp) != "N") {
    // The names are loaded before the writer runs, since it indexes them by account number. If the
    // balances cannot be had, the report is passed over and the questions go on.
    loadAccountNames(app);
    if (const auto business = readBusinessBalances(app, session.businessFilePath))
      report([&](ReportWriter& out) { writeScheduleC(out, *business, app.accountNames); });
  }
  // Compared with 0 and not by sign, because a net loss needs the schedule as much as a gain.
  if (t[7] != 0 || t[8] != 0) {
    showPrompt(app, "Do you want to see Schedule D details?  ");
    if (askChoice(app, "YN", kYesNoHelp) != "N") {
      CapitalGainRecords records;
      // The session has a tax file path for source P alone, so single transactions can be listed
      // for that source; with the others the lists stay empty.
      if (session.taxpayer.source == "P")
        visitTaxRecords(app, session.taxFilePath, [&](const TaxRecord& r) {
          if (r.code == 7) records.shortTerm.push_back({r.payee, r.date, r.amount});
          if (r.code == 8) records.longTerm.push_back({r.payee, r.date, r.amount});
        });
      report([&](ReportWriter& out) { writeScheduleD(out, data, records); });
    }
  }
}

}  // namespace tallyup
