/*
 * Draws a form from its table and moves the user through its fields. readFormTable turns the table
 * into the parallel arrays of a Form; editForm then hands one field at a time to editField, stores
 * the value and lets the exit key choose the next field through FormMoves. That class only
 * computes field numbers, and moveTo applies them to the caller's FormPosition.
 */
#include "kit/forms.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "kit/colour.h"
#include "kit/field_editor.h"
#include "kit/key_labels.h"
#include "kit/video.h"

namespace tallyup {

namespace {
// The exit keys of a field that also end the form. The others, Enter, ShiftTab, the arrows and the
// page keys, move between fields.
const std::array<Key, 9> kLeavingKeys{keys::Esc, keys::F2, keys::F3, keys::F4, keys::F5,
                                      keys::F6,  keys::F7, keys::F8, keys::F9};

bool leavesForm(const Key& key) {
  return std::find(kLeavingKeys.begin(), kLeavingKeys.end(), key) != kLeavingKeys.end();
}

// Moves over one form's fields; field numbers are 1-based.
class FormMoves {
 public:
  // The first and last rows in use are worked out once here and bound the searches by row, so rows
  // must be placed before editForm is called.
  explicit FormMoves(const Form& form) : form_(form) {
    for (int k = 1; k <= count(); ++k) {
      if (!eligible(k)) continue;
      minRow_ = std::min(minRow_, row(k));
      maxRow_ = std::max(maxRow_, row(k));
    }
  }

  int count() const { return form_.count(); }
  bool eligible(int k) const { return row(k) > 0 && column(k) > 0 && !form_.mask[k - 1].empty(); }

  bool anyTakesInput() const {
    for (int k = 1; k <= count(); ++k)
      if (eligible(k) && hasEditablePosition(form_.mask[k - 1])) return true;
    return false;
  }

  // The next eligible field in direction d, wrapping at both ends. A hidden
  // field is never taken, not even at the wrap, so its value is never touched.
  int step(int from, int d) const {
    // Tries each field at most once; when none is eligible the start comes back.
    int k = from;
    for (int tries = 0; tries < count(); ++tries) {
      k += d;
      if (k > count()) k = 1;
      if (k < 1) k = count();
      if (eligible(k)) return k;
    }
    return from;
  }

  // The nearest field on the closest row above (d = -1) or below (d = 1)
  // that has one.
  std::optional<int> nearestRowward(int current, int d) const {
    const int limit = d < 0 ? minRow_ : maxRow_;
    // Rows without an eligible field are passed over. There is no wrap: beyond the last row in use
    // the result is empty and the cursor stays.
    for (int r = row(current) + d; d < 0 ? r >= limit : r <= limit; r += d)
      if (const auto found = nearestOnRow(current, r)) return found;
    return std::nullopt;
  }

  // The field on the smallest row with the smallest column of that row
  // (first = true), or on the largest row with its largest column.
  std::optional<int> corner(bool first) const {
    std::optional<int> best;
    const int wanted = first ? minRow_ : maxRow_;
    for (int k = 1; k <= count(); ++k) {
      if (!eligible(k) || row(k) != wanted) continue;
      if (!best || (first ? column(k) < column(*best) : column(k) > column(*best))) best = k;
    }
    return best;
  }

 private:
  int row(int k) const { return form_.row[k - 1]; }
  int column(int k) const { return form_.column[k - 1]; }

  std::optional<int> nearestOnRow(int current, int r) const {
    const int start = column(current);
    const int end = start + static_cast<int>(form_.mask[current - 1].size()) - 1;
    std::optional<int> nearest;
    for (int k = 1; k <= count(); ++k) {
      if (!eligible(k) || row(k) != r) continue;
      // A field starting under the current input area wins at once, even if another starts nearer.
      // From columns 10 to 14, a field at 13 is taken before one at 8. Otherwise the nearest start
      // counts, and the lower number on a tie.
      if (column(k) >= start && column(k) <= end) return k;
      if (!nearest || std::abs(column(k) - start) < std::abs(column(*nearest) - start)) nearest = k;
    }
    return nearest;
  }

  const Form& form_;
  int minRow_ = 500;
  int maxRow_ = 0;
};

// When the field stays the same, so does the cursor position inside it; a new field starts at
// position 1.
void moveTo(FormPosition& where, std::optional<int> field) {
  if (!field || *field == where.field) return;
  where.field = *field;
  where.position = 1;
}
}  // namespace

Form readFormTable(App& app, const std::vector<FormField>& table) {
  const SharedState& s = app.shared;
  // The blanks between the two labels are written in the labels' colour too.
  std::string keyLine(kAcceptLabel.column + kAcceptLabel.text.size() - kCancelLabel.column, ' ');
  keyLine.replace(0, kCancelLabel.text.size(), kCancelLabel.text);
  keyLine.replace(keyLine.size() - kAcceptLabel.text.size(), kAcceptLabel.text.size(),
                  kAcceptLabel.text);
  writeText(app, keyLine, 0, kCancelLabel.row, kCancelLabel.column,
            textAttribute(s.itemColour + 8, s.backColour));
  // Must be set before the labels are printed, as print is given no colour of its own.
  setColour(app, s.textColour, s.backColour);
  Form form;
  for (const FormField& field : table) {
    if (field.row > 0 && field.column > 0) {
      app.screen.locate(field.row, field.column);
      app.screen.print(field.label);
    }
    form.row.push_back(field.row);
    // One blank separates label and input: a 4-letter label at column 5 puts the input at 10.
    // Fields not yet placed get their entries too, which keeps the arrays in step.
    form.column.push_back(field.column + static_cast<int>(field.label.size()) + 1);
    form.mask.push_back(field.mask);
    form.help.push_back(field.help);
    form.value.emplace_back();
  }
  return form;
}

void useHelpNumber(Form& form, int helpNumber) {
  std::fill(form.help.begin(), form.help.end(), helpNumber);
}

Key editForm(App& app, Form& form, FormPosition& where) {
  detectVideo(app);
  form.value.resize(form.row.size());
  const FormMoves moves(form);
  // Without this check the loop below would never end: a field of fixed positions returns an empty
  // key, which moves on to the next field.
  if (!moves.anyTakesInput()) return {};
  if (where.field < 1 || where.field > moves.count()) where = FormPosition{1, 1};
  // Starting one field back makes the current field the first candidate, so it is kept with its
  // cursor position if eligible; a hidden one gives way to the next.
  moveTo(where, moves.step(where.field - 1, 1));

  for (;;) {
    const int k = where.field - 1;
    app.screen.locate(form.row[k], form.column[k]);
    FieldEdit edit = editField(app, form.value[k], form.mask[k], where.position, form.help[k]);
    // Stored before the key is looked at, so the value is kept even when the form is left with
    // Esc.
    form.value[k] = edit.value;
    where.position = edit.position;

    const Key& key = edit.key;
    if (leavesForm(key)) return key;
    if (key == keys::ShiftTab)
      moveTo(where, moves.step(where.field, -1));
    else if (key == keys::Up)
      moveTo(where, moves.nearestRowward(where.field, -1));
    else if (key == keys::Down)
      moveTo(where, moves.nearestRowward(where.field, 1));
    else if (key == keys::PgUp)
      moveTo(where, moves.corner(true));
    else if (key == keys::PgDn)
      moveTo(where, moves.corner(false));
    else
      moveTo(where, moves.step(where.field, 1));
  }
}

void showFormValue(App& app, const Form& form, int field) {
  if (field < 1 || field > form.count()) return;
  const int k = field - 1;
  if (form.row[k] < 1 || form.column[k] < 1) return;
  std::string text = form.value[k];
  // The added blanks wipe what a longer earlier value left on the screen.
  if (text.size() < form.mask[k].size()) text.resize(form.mask[k].size(), ' ');
  writeText(app, text, 0, form.row[k], form.column[k], app.screen.attribute());
}

}  // namespace tallyup
