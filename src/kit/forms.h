#pragma once
// Form tables, drawing a form's labels, and editing its fields.
#include <string>
#include <vector>

#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

struct FormField {
  std::string label;
  int width;   // declared width; the mask's length is the field's width
  int row;     // 0: placed by the caller at run time
  int column;  // label column
  int help;
  std::string mask;
};

// A form in memory: the parallel arrays of the table, indexed 0..n-1 for
// fields 1..n. column holds where the input area starts.
struct Form {
  std::vector<int> row;
  std::vector<int> column;
  std::vector<std::string> mask;
  std::vector<int> help;
  std::vector<std::string> value;
  int count() const { return static_cast<int>(row.size()); }
};

// Writes the F4/F5 key line, prints every label in textColour and returns the
// form with empty values.
Form readFormTable(App& app, const std::vector<FormField>& table);

// Every field's help number made one: a form shown at another place than its
// own, such as a record correction, explains that place.
void useHelpNumber(Form& form, int helpNumber);

struct FormPosition {
  int field = 0;     // current field, 1-based; 0 starts at field 1
  int position = 1;  // cursor position inside it
};

// Edits until ESC or F2..F9; returns that key, with the value being edited
// stored. The position is the caller's and survives between calls. A form
// without a field that takes input returns an empty key at once.
Key editForm(App& app, Form& form, FormPosition& where);

// Shows the value of field k (1-based) at its input position in the current
// colour, blank to the mask's length.
void showFormValue(App& app, const Form& form, int field);

}  // namespace tallyup
