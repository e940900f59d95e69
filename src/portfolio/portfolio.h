#pragma once
// The portfolio program's own values, kept from one operation to the next.
#include <optional>
#include <string>

#include "kit/conversions.h"
#include "portfolio/bond_file.h"
#include "runtime/output_channel.h"

namespace tallyup {

struct Portfolio {
  std::string bondYear;                // two digits
  bool bondFileOpen = false;           // the year selection has opened this year's bond file
  std::optional<OpenBondFile> bonds;   // that file, while it is open
  PackedDate asOfDate{};               // of a valuation
  std::string asOfText;                // asOfDate as MM/DD/YY
  int outputChannel = kScreenChannel;  // where reports go
};

// What showing this program's main menu does: the bond file is closed (bonds
// chosen again ask for the year again) and reports go to the screen.
inline void resetForMainMenu(Portfolio& portfolio) {
  portfolio.bondFileOpen = false;
  portfolio.bonds.reset();
  portfolio.outputChannel = kScreenChannel;
}

}  // namespace tallyup
