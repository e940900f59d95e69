#pragma once
// Numbered menus and the main menu of all three programs.
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/expert_menu.h"
#include "kit/menu_items.h"

namespace tallyup {

inline constexpr int kMenuEsc = 27;

struct MenuTable {
  std::string heading;
  std::vector<std::string> items;  // item k is items[k - 1], carrying its own number
  std::vector<int> helpNumbers;    // one per item
};

// The main menu that all three programs show.
extern const std::string kMainMenuHeading;
extern const std::vector<std::string> kMainMenuItems;

// Help numbers base + 1 .. base + count.
std::vector<int> helpNumbersFrom(int base, int count);

// Draws the frame with the heading, item k at row 2k + 4, column 24, and the
// selection prompt on row 24. Clears nothing itself.
void showMenuScreen(App& app, const std::string& heading, const std::vector<std::string>& items,
                    int escLabelCode);

// The chosen item 1..count, or kMenuEsc. Leaves the colour at textColour on
// backColour.
int runMenu(App& app, const std::vector<std::string>& items, const std::vector<int>& helpNumbers);

// Clears the screen, limits the mouse, shows the menu with ESC = MAIN and runs it.
int runNumberedMenu(App& app, const MenuTable& menu);

// The main menu: returns 1..7 (a MainMenuItem's number) and sets
// shared.expertItem (0 unless the expert menu chose an entry).
int runMainMenu(App& app, int helpBase);

}  // namespace tallyup
