#pragma once
// Consolidator menu item 5: the save question, the estimate, its summary
// screen (printed on request) and the detail reports.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "taxcalc/tax_estimate.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

// One line of the summary: its screen row (0: a blank line only the printer
// gets), the text at column 10, and what stands at columns 55, 47 and 60.
struct SummaryLine {
  int row = 0;
  std::string text;
  std::string at55;
  std::string at47;
  std::string at60;
};
// The lines in order; those of the estimate only when estimating.
std::vector<SummaryLine> summaryLines(const TaxSession& session, const TaxEstimate& estimate);

// The summary screen, then the printer when the user asks for it.
void showTaxSummary(App& app, const TaxSession& session, const TaxEstimate& estimate);

void runTaxEstimate(App& app, TaxSession& session);

}  // namespace tallyup
