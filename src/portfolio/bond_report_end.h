#pragma once
// The end of a bond report: a printed one is put on the disk, and reports go
// to the screen again.
#include "kit/app.h"
#include "kit/prompts.h"
#include "portfolio/portfolio.h"
#include "runtime/cp437.h"

namespace tallyup {

inline void endBondReport(App& app, Portfolio& portfolio) {
  const bool printed = portfolio.outputChannel == kPrinterChannel;
  portfolio.outputChannel = kScreenChannel;
  if (printed && !app.printerChannel.flush())
    showMessage(app, "The printer file " + pathToCodePage(app.printerChannel.path()) +
                         " could not be written.");
}

}  // namespace tallyup
