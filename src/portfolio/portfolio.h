#pragma once
// The portfolio program's own values, kept from one operation to the next.
#include <optional>
#include <string>

#include "kit/app.h"
#include "kit/conversions.h"
#include "portfolio/bond_file.h"
#include "runtime/output_channel.h"

namespace tallyup {

struct Portfolio {
  std::string bondYear;                 // two digits
  bool bondFileOpen = false;            // the year selection has opened this year's bond file
  std::optional<OpenBondFile> bonds;    // that file, while it is open
  PackedDate asOfDate{};                // of a valuation
  std::string asOfText;                 // asOfDate as MM/DD/YY
  int outputChannel = kScreenChannel;   // where reports go
  std::optional<int> widthBeforeLaser;  // the printer's line width a laser report widened
};

// The 120 columns of a laser report end with it: the printer's line width
// as before, which the other programs are handed.
inline void restorePrinterWidth(App& app, Portfolio& portfolio) {
  if (portfolio.widthBeforeLaser) app.printerChannel.setWidth(*portfolio.widthBeforeLaser);
  portfolio.widthBeforeLaser.reset();
}

// What showing this program's main menu does: the bond file is closed (bonds
// chosen again ask for the year again), reports go to the screen, and a
// report left half-way gives back the printer's width.
inline void resetForMainMenu(App& app, Portfolio& portfolio) {
  portfolio.bondFileOpen = false;
  portfolio.bonds.reset();
  portfolio.outputChannel = kScreenChannel;
  restorePrinterWidth(app, portfolio);
}

}  // namespace tallyup
