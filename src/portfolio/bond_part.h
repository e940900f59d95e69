#pragma once
// The bond and fund part of the portfolio program: the year's bond file and
// the bond menu.
#include "kit/app.h"
#include "portfolio/portfolio.h"

namespace tallyup {

// The year selection, the expert menu's bond entry (shared.expertItem 1 to
// 4) once, then the bond menu until its item 7 or ESC, which return to the
// main menu.
void runBondPart(App& app, Portfolio& portfolio);

}  // namespace tallyup
