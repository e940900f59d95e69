/*
 * Decides for every main menu choice whether the running program does the work or another one
 * takes over. One table, kOwners, serves both directions: mainMenuRoute reads the mode letter to
 * send, and resumeItem turns a received letter back into the item. runProgramMenu applies the
 * route inside the shared menu loop, while runResumedPart runs a part before that loop starts.
 */
#include "shell/program_menu.h"

#include "kit/initialization_form.h"
#include "kit/jump.h"
#include "kit/menus.h"
#include "kit/settings_record.h"
#include "shell/main_menu_loop.h"

namespace tallyup {

namespace {
// The program each part of the main menu belongs to and the mode letter a
// hand-over to it sets; INITIALIZATION and QUIT belong to every program.
struct ItemOwner {
  MainMenuItem item;
  std::optional<Program> owner;
  const char* resumeMode;
};

constexpr ItemOwner kOwners[] = {
    {MainMenuItem::BankTax, Program::Tallyup, "K"},
    {MainMenuItem::IncomeTax, Program::Tallyup2, "T"},
    {MainMenuItem::HomeBusiness, Program::Tallyup, "A"},
    {MainMenuItem::Bonds, Program::Tallyup3, "B"},
    {MainMenuItem::Stocks, Program::Tallyup3, "S"},
    {MainMenuItem::Initialize, std::nullopt, ""},
    {MainMenuItem::Quit, std::nullopt, ""},
};

const ItemOwner& ownerOf(MainMenuItem item) {
  for (const ItemOwner& owner : kOwners)
    if (owner.item == item) return owner;
  // An item without a table row gets the last entry, which has no owner, so it is never handed
  // over.
  return kOwners[std::size(kOwners) - 1];
}
}  // namespace

MainMenuRoute mainMenuRoute(Program running, MainMenuItem item) {
  const ItemOwner& owner = ownerOf(item);
  if (!owner.owner || *owner.owner == running) return MainMenuRoute{};
  // The tax program keeps the expert menu's entry to itself.
  return MainMenuRoute{owner.owner, owner.resumeMode, running != Program::Tallyup2};
}

std::optional<MainMenuItem> resumeItem(Program running, const std::string& resumeMode) {
  if (running == Program::Tallyup2) return std::nullopt;
  // The rows without an owner never equal a running program, so an empty mode letter resumes
  // nothing. In Tallyup3, "S" gives Stocks, while "K" gives nothing.
  for (const ItemOwner& owner : kOwners)
    if (owner.owner == running && resumeMode == owner.resumeMode) return owner.item;
  return std::nullopt;
}

void runProgramMenu(App& app, Program running, const LocalParts& parts) {
  runMainMenuLoop(app, 0, [&](App& app, int number) {
    const std::optional<MainMenuItem> item = mainMenuItem(number);
    if (!item) return;
    const MainMenuRoute route = mainMenuRoute(running, *item);
    if (route.handOverTo) {
      // The letter and expertItem travel inside app.shared, so both must be set before handOver
      // encodes it.
      app.shared.resumeMode = route.resumeMode;
      if (!route.passesExpertItem) app.shared.expertItem = 0;
      handOver(app, *route.handOverTo);
      // handOver comes back only after it has shown a message; returning here brings up the menu
      // again.
      return;
    }
    if (*item == MainMenuItem::Initialize) {
      runInitializationForm(app);
      loadCheckedSettings(app);
      return;
    }
    if (const auto part = parts.find(*item); part != parts.end()) part->second(app);
  });
}

bool runResumedPart(App& app, const std::function<void(App&)>& part) {
  try {
    part(app);
  } catch (const Jump& jump) {
    // Outside runMainMenuLoop nothing else here catches these jumps, so the same two places are
    // handled as in the loop.
    if (jump.place == Jump::Place::EndProgram) return false;
    if (jump.place != Jump::Place::MainMenu) throw;
  }
  return true;
}

}  // namespace tallyup
