#pragma once
// The main menu loop of a program: the menu, shown again after every item,
// until QUIT.
#include <functional>

#include "kit/app.h"

namespace tallyup {

inline constexpr int kQuitItem = 7;

// What a program does with main menu items 1 to 6.
using MainMenuItemRunner = std::function<void(App& app, int item)>;

// Runs until item 7 or endProgram(); a jump to the main menu from inside an
// item shows the menu again, a jump to any other place leaves the loop.
void runMainMenuLoop(App& app, int helpBase, const MainMenuItemRunner& runItem);

}  // namespace tallyup
