#pragma once
// The main menu as each program of the package dispatches it: an item that
// belongs to another program hands over to it, the others run here.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kit/app.h"
#include "kit/menu_items.h"
#include "shell/hand_over.h"

namespace tallyup {

struct MainMenuRoute {
  std::optional<Program> handOverTo;  // nothing: the item runs in this program
  std::string resumeMode;             // set before the hand-over
  bool passesExpertItem = true;       // false: the next program gets expertItem 0
};

MainMenuRoute mainMenuRoute(Program running, MainMenuItem item);

// The item a program resumes at for the mode letter it was handed: "K" and
// "A" in the main program, "B" and "S" in the portfolio program. The tax
// program does not look at the letter.
std::optional<MainMenuItem> resumeItem(Program running, const std::string& resumeMode);

// The parts a program runs itself; INITIALIZATION (the form, then the
// settings loaded again) and QUIT are the same in every program. An item of
// this program without a part shows the menu again.
using LocalParts = std::map<MainMenuItem, std::function<void(App&)>>;

// The main menu loop of the running program, until QUIT or endProgram().
void runProgramMenu(App& app, Program running, const LocalParts& parts);

// A part run on a resume, before the main menu: false when it ended the
// program, true when it left for the main menu.
bool runResumedPart(App& app, const std::function<void(App&)>& part);

}  // namespace tallyup
