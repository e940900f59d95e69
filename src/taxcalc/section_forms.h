#pragma once
// The consolidator's entry screens: three section forms laid out like Form
// 1040 and Schedule A, one field per tax code, and the payer form of the
// interest and dividend schedule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "taxcalc/tax_session.h"
#include "taxcalc/tax_totals.h"

namespace tallyup {

inline constexpr int kSectionHelp = 19;
// The payer names; the amounts have no topic.
inline constexpr int kPayerNameHelp = 17;

struct TaxSection {
  int firstCode;
  int fields;
};
// Section 1: codes 1 to 16, 2: 17 to 28, 3: 29 to 42.
TaxSection taxSection(int section);

// What a section form's field shows of a total: nothing for 0, its cents
// text, or for a total whose cents text is wider than the field's nine
// columns (1,000,000.00 and more, -100,000.00 and less) its whole dollars,
// so that the row keeps clear of the next label and of the frame.
std::string sectionFieldText(std::int32_t cents);

// The totals after F5 on a section form: every code of the section set from
// its field's text (empty is 0), the other codes kept; a field that still
// shows what sectionFieldText gave keeps its total to the cent. tooLarge is
// the first field whose typed amount is wider than the field when shown, or
// does not fit 32-bit cents; the totals are then unchanged.
struct SectionEntry {
  TaxTotals totals;
  std::optional<int> tooLarge;
};
SectionEntry sectionTotals(const TaxTotals& totals, TaxSection section,
                           const std::vector<std::string>& texts);

struct FieldPlace {
  int row;
  int labelColumn;  // 0 for a field without a label
  int valueColumn;
};
// Field e of a section form: rows 6, 6, 8, 8 ... in two columns.
FieldPlace sectionFieldPlace(int field);
// Field i (1 to 32) of the payer form: pairs of name and amount, the
// interest payers on rows 6 to 12, the dividend payers on rows 15 to 21.
FieldPlace payerFieldPlace(int field);

// The section's form starts with the non-zero totals; F5 sets every total of
// the section from its field, F4 leaves them as they were, ESC goes to the
// hand-back menu.
void editSection(App& app, TaxSession& session, int section);

// The payer form; F5 keeps the lists as typed and sets totals 2 and 3 to
// their sums. F4 goes back to the start of the dialogue, ESC to the
// hand-back menu.
void editPayers(App& app, TaxSession& session);

}  // namespace tallyup
