/*
 * Reopens the form editor until F5 comes with answers the check accepts; ESC and F4 leave by a
 * jump, and any other key that ends the editor starts it again.
 */
#include "taxcalc/checked_form.h"

#include "kit/jump.h"
#include "kit/prompts.h"

namespace tallyup {

void editCheckedForm(App& app, Form& form, FormPosition& where, FormCheck check) {
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    if (key == keys::F4) goToStartOfDialogue();
    if (key != keys::F5) continue;
    const std::optional<FormProblem> problem = check(form.value);
    if (!problem) return;
    showMessage(app, problem->message);
    where = FormPosition{problem->field, 1};
  }
}

}  // namespace tallyup
