#pragma once
// The masked single-line input of the whole system.
#include <string>

#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr unsigned char kFillChar = 177;
inline constexpr int kRequired = 128;  // added to a mask character: the position must be filled

struct FieldEdit {
  std::string value;
  Key key;           // the exit key
  int position = 1;  // cursor position at the exit
};

// How a field is shown and first answered, where it is not a form's field.
struct FieldView {
  // The columns the field takes on the screen, 0 for as many as its mask has:
  // a longer text scrolls through them, keeping the cursor in view.
  int width = 0;
  // The value is an answer offered: the first character typed replaces it
  // whole, while a key that moves or deletes edits it.
  bool offered = false;
};

// Edits at the cursor in the current colour. The mask may be lengthened with
// "?" when the value is longer than it; the caller's mask is changed too. A
// mask without an editable position returns at once with an empty value and
// an empty key.
FieldEdit editField(App& app, const std::string& value, std::string& mask, int position,
                    int helpNumber, const FieldView& view = {});

// False for an empty mask and for one made only of fixed positions.
bool hasEditablePosition(const std::string& mask);

}  // namespace tallyup
