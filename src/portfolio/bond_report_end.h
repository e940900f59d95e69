#pragma once
// The end of a bond report: a printed one is put on the disk, and reports go
// to the screen again.
#include "kit/app.h"
#include "kit/print_destination.h"
#include "portfolio/portfolio.h"

namespace tallyup {

inline void endBondReport(App& app, Portfolio& portfolio) {
  const bool printed = portfolio.outputChannel == kPrinterChannel;
  portfolio.outputChannel = kScreenChannel;
  if (printed) finishPrintedReport(app);
}

}  // namespace tallyup
