#pragma once
// The stock part of the portfolio program: the stock menu.
#include "kit/app.h"
#include "kit/menus.h"
#include "portfolio/portfolio.h"

namespace tallyup {

// The expert menu's stock entry (shared.expertItem 1 or 2) once, then the
// stock menu until its item 3 or ESC, which return to the main menu.
void runStockPart(App& app, Portfolio& portfolio);

// The stock menu's heading, items and help numbers.
const MenuTable& stockMenu();

}  // namespace tallyup
