#pragma once
// The projects and account codes management: new projects, changes to
// existing ones (project 0 is the business itself), and the user's names of
// account codes 11 to 33, kept in the settings file for every business.
#include "business/business.h"
#include "kit/app.h"
#include "kit/forms.h"
#include "kit/menus.h"

namespace tallyup {

// Where an operation of the manage menu leaves to: the manage menu again,
// or the home business menu (F4 inside its form). ESC goes to the main menu.
const MenuTable& manageMenu();

enum class ManageExit { ManageMenu, BusinessMenu };

// Until item 4 or an operation's F4 (back to the home business menu).
void runManageMenu(App& app, Business& business);

ManageExit newProject(App& app, Business& business);
ManageExit modifyProject(App& app, Business& business);
ManageExit modifyAccountNames(App& app);

// The account code form: income codes 11 to 15 or expense codes 16 to 33,
// two fields a row.
std::vector<FormField> accountCodeFormTable(bool income);

}  // namespace tallyup
