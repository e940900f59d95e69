#pragma once
// The end of a bond report: a printed one is put on the disk, the printer has
// its line width of before the report again, and reports go to the screen.
#include "kit/app.h"
#include "kit/print_destination.h"
#include "portfolio/portfolio.h"

namespace tallyup {

inline void endBondReport(App& app, Portfolio& portfolio) {
  const bool printed = portfolio.outputChannel == kPrinterChannel;
  portfolio.outputChannel = kScreenChannel;
  if (printed) finishPrinting(app);
  restorePrinterWidth(app, portfolio);
}

}  // namespace tallyup
