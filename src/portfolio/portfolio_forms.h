#pragma once
// What the bond and stock forms and entry screens share: the key line of an
// entry screen and the editing loop that ends in F5 or F4.
#include <string>
#include <type_traits>
#include <utility>

#include "kit/app.h"
#include "kit/forms.h"
#include "kit/jump.h"
#include "runtime/keys.h"

namespace tallyup {

// Clears the screen, draws the frame with the title and, on row 24,
// "F4 = Cancel" and "F5 = Accept"; leaves textColour on backColour.
void drawEntryScreen(App& app, const std::string& title);

// Edits the form until F5 with values that `accept` takes (true), or F4
// (false). ESC goes to the main menu. A form without a field has nothing to
// edit: it is offered to `accept` at once. An `accept` that also takes the
// position may move the cursor to the field it refused.
template <typename Accept>
bool editUntilAccepted(App& app, Form& form, Accept accept) {
  FormPosition where{1, 1};
  const auto accepted = [&] {
    if constexpr (std::is_invocable_v<Accept&, const Form&, FormPosition&>)
      return accept(std::as_const(form), where);
    else
      return accept(std::as_const(form));
  };
  if (form.count() == 0) return accepted();
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    if (key == keys::F4) return false;
    if (key == keys::F5 && accepted()) return true;
  }
}

}  // namespace tallyup
