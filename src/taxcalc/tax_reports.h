#pragma once
// The detail reports after the summary: Form 1040 and Schedules A to D, each
// shown on the screen and printed on request.
#include <vector>

#include "kit/app.h"
#include "kit/conversions.h"
#include "taxcalc/business_income.h"
#include "taxcalc/report_writer.h"
#include "taxcalc/tax_estimate.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

// The first question of the detail reports; the others have the yes-or-no topic.
inline constexpr int kDetailsHelp = 18;

// What a report reads besides the session and the estimate. Tax code names
// are index 1 to 44.
struct ReportData {
  const TaxSession& session;
  const TaxEstimate& estimate;
  const std::vector<std::string>& taxCodeNames;
};

void writeForm1040Details(ReportWriter& out, const ReportData& data);
void writeScheduleA(ReportWriter& out, const ReportData& data);
void writeScheduleB(ReportWriter& out, const ReportData& data);
// Account names are index 1 to 40.
void writeScheduleC(ReportWriter& out, const BusinessBalances& business,
                    const std::vector<std::string>& accountNames);

// A capital gain or loss of the tax file, as Schedule D lists it.
struct CapitalGainRecord {
  std::string payee;  // 20 characters as stored
  PackedDate date{};
  std::int32_t cents = 0;
};
struct CapitalGainRecords {
  std::vector<CapitalGainRecord> shortTerm;  // tax code 7
  std::vector<CapitalGainRecord> longTerm;   // tax code 8
};
void writeScheduleD(ReportWriter& out, const ReportData& data, const CapitalGainRecords& records);

// The five questions and reports in order; a question ESC ends in goes to
// the hand-back menu. Returns to the consolidator menu.
void showTaxDetails(App& app, const TaxSession& session, const TaxEstimate& estimate);

}  // namespace tallyup
