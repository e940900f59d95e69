/*
 * Builds the pick lists of account codes and projects and looks up project names. Both lists load
 * their names on first use and start at number 1 without gaps, so an item's position is also its
 * code or project number.
 */
#include "business/business_lists.h"

#include "business/account_codes.h"
#include "business/help_numbers.h"
#include "kit/pick_list.h"
#include "kit/settings.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {
std::string item(int number, const std::string& name) {
  return printedNumber(static_cast<float>(number)) + "-" + name;
}
}  // namespace

int pickAccountCode(App& app) {
  if (!app.accountNamesLoaded) loadAccountNames(app);
  std::vector<std::string> items;
  for (int code = 1; code <= kAccountCodes; ++code)
    items.push_back(item(code, app.accountNames[static_cast<std::size_t>(code)]));
  return pickFromList(app, items, std::vector<int>(kAccountCodes, kAccountListHelp));
}

std::string projectName(const Business& business, int project) {
  // Element 1 is the business's own record and is passed over: project 1 reads element 2.
  const auto element = static_cast<std::size_t>(project == 0 ? 0 : project + 1);
  // Without the test for project >= 0, -1 would give element 0 and show as Overhead.
  return project >= 0 && element < business.projectNames.size() ? business.projectNames[element]
                                                                : std::string();
}

int pickProject(App& app, Business& business) {
  if (!business.projectNamesLoaded) loadProjectNames(app, business);
  std::vector<std::string> items;
  // Five records give projects 1 to 4; none or one gives an empty list.
  for (int p = 1; p <= business.projectCount - 1; ++p)
    items.push_back(item(p, projectName(business, p)));
  return pickFromList(app, items, std::vector<int>(items.size(), kProjectListHelp));
}

}  // namespace tallyup
