/*
 * Lets the user edit the tax table of one year and return type. modifyTaxTable asks for the type;
 * editTaxTable reads the file, turns the table into 17 texts, has the form edited and saves the
 * result. The texts, the field table and the field numbers must keep one common order, because
 * values are matched by position alone. taxTableTextsProblem checks what was typed before
 * taxTableEntryFrom converts it back.
 */
#include "taxcalc/tax_table_form.h"

#include <cstdint>
#include <limits>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/frame.h"
#include "kit/prompts.h"
#include "runtime/rounding.h"
#include "taxcalc/initial_tax_form.h"
#include "taxcalc/tax_table_file.h"

namespace tallyup {

namespace {
constexpr int kHeaderFields = 9;
constexpr int kTopLimitField = 15;

// The fields of the schedule that hold cents, and those that hold rates.
constexpr int kLimit1Field = 10, kRate1Field = 11, kLimit2Field = 12, kBase2Field = 13,
              kRate2Field = 14, kLimit3Field = 15, kBase3Field = 16, kRate3Field = 17;
// The remaining fields, the header's and the rates, are whole numbers stored in 16 bits.
bool isCentsField(int field) {
  return field == kLimit1Field || field == kLimit2Field || field == kBase2Field ||
         field == kLimit3Field || field == kBase3Field;
}

std::string plain(int n) {
  return plainNumber(static_cast<float>(n));
}

// An amount as its eight-column field shows it.
std::string amount(std::int32_t cents) {
  return centsTextWithin(cents, 8);
}

// Fields are numbered from 1, the vector from 0.
const std::string& text(const std::vector<std::string>& texts, int field) {
  return texts[static_cast<std::size_t>(field - 1)];
}

// Rounds first and then checks the range, so "40000" gives nothing, as 16 bits end at 32767.
std::optional<std::int16_t> wholeNumber(const std::string& typed) {
  const std::optional<std::int32_t> n = roundToInt32(numberOf(typed));
  if (!n || *n < std::numeric_limits<std::int16_t>::min() ||
      *n > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(*n);
}
}  // namespace

// The position in this list is the field number: 1 to 4 are the year, exemption and additional
// amounts, 5 to 9 the standard deductions, 10 to 17 the schedule. Inserting a field means shifting
// the field constants, taxTableTexts and taxTableEntryFrom with it.
const std::vector<FormField>& taxTableFormTable() {
  static const std::vector<FormField> table = {
      {"Tax Year", 2, 6, 4, 72, "##"},
      {"Exemption Amount $", 5, 6, 19, 73, "#####"},
      {"Add'l Ded'n Blind or over 65", 5, 6, 44, 74, "#####"},
      {"Add'l Ded'n if Unmarried", 5, 8, 4, 75, "#####"},
      {"Std Ded'n, Single (Type 1)", 5, 8, 44, 76, "#####"},
      {"Std Ded'n, Married-Joint (Type 2)", 5, 10, 4, 76, "#####"},
      {"Std Ded'n, Mrr'd-Sep (Type 3)", 5, 10, 44, 76, "#####"},
      {"Std Ded'n, Head of Hhld(Type 4)", 5, 12, 4, 76, "#####"},
      {"Std Ded'n, Widow(er) (Type 5)", 5, 12, 44, 76, "#####"},
      {"But Not Over", 8, 16, 5, 77, "########"},
      {"Tax is $0          Plus%", 8, 16, 29, 78, "##"},
      {"But Not Over", 8, 18, 5, 77, "########"},
      {"Tax is $", 8, 18, 29, 79, "########"},
      {"Plus %", 2, 18, 48, 78, "##"},
      {"But Not Over", 8, 20, 5, 77, "########"},
      {"Tax is $", 8, 20, 29, 79, "########"},
      {"Plus %", 2, 20, 48, 78, "##"},
  };
  return table;
}

std::vector<std::string> taxTableTexts(const TaxTable& table, int returnType,
                                       const std::string& year) {
  const TaxTableHeader& h = table.header;
  const RateSchedule& s = table.scheduleFor(returnType);
  std::vector<std::string> texts = {plain(h.taxYear), plain(h.exemptionAmount),
                                    plain(h.additionalMarried), plain(h.additionalUnmarried)};
  for (const std::int16_t deduction : h.standardDeduction) texts.push_back(plain(deduction));
  // A header year of 0 means that no table has been stored yet, so the form starts with the year
  // asked for.
  if (h.taxYear == 0) texts[0] = year;
  texts.insert(texts.end(), {amount(s.limit1), plain(s.rate1), amount(s.limit2), amount(s.base2),
                             plain(s.rate2), amount(s.limit3), amount(s.base3), plain(s.rate3)});
  return texts;
}

// Reports the first field that does not fit, with its number. An exemption amount of "40000" gives
// field 2.
std::optional<FormProblem> taxTableTextsProblem(const std::vector<std::string>& texts) {
  for (int field = 1; field <= kTaxTableFields; ++field) {
    const bool fits = isCentsField(field) ? textToCents(text(texts, field)).has_value()
                                          : wholeNumber(text(texts, field)).has_value();
    if (!fits) return FormProblem{field, "That number is too large for the tax table"};
  }
  return std::nullopt;
}

// Expects texts that passed taxTableTextsProblem; the fallback of 0 covers those that would not
// have. The schedule in shown must be the one the texts were made from.
TaxTableEntry taxTableEntryFrom(const std::vector<std::string>& texts, const RateSchedule& shown) {
  const auto whole = [&](int field) { return wholeNumber(text(texts, field)).value_or(0); };
  // An amount left as the form showed it keeps its cents.
  const auto cents = [&](int field, std::int32_t was) {
    // 1,234,567.89 needs more than eight columns even without commas, so its text cannot carry
    // every digit. Reading that text back would alter a stored amount the user never touched.
    if (text(texts, field) == amount(was)) return was;
    return textToCents(text(texts, field)).value_or(0);
  };
  TaxTableEntry entry;
  TaxTableHeader& h = entry.header;
  h.taxYear = whole(1);
  h.exemptionAmount = whole(2);
  h.additionalMarried = whole(3);
  h.additionalUnmarried = whole(4);
  for (int t = 0; t < kReturnTypes; ++t)
    h.standardDeduction[static_cast<std::size_t>(t)] = whole(5 + t);
  RateSchedule& s = entry.schedule;
  s.limit1 = cents(kLimit1Field, shown.limit1);
  s.rate1 = whole(kRate1Field);
  s.limit2 = cents(kLimit2Field, shown.limit2);
  s.base2 = cents(kBase2Field, shown.base2);
  s.rate2 = whole(kRate2Field);
  s.limit3 = cents(kLimit3Field, shown.limit3);
  s.base3 = cents(kBase3Field, shown.base3);
  s.rate3 = whole(kRate3Field);
  return entry;
}

void editTaxTable(App& app, int returnType, const std::string& year) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "TAX RATE SCHEDULES", kEscLabelMain);
  Form form = readFormTable(app, taxTableFormTable());
  setColour(app, s.textColour + 8, s.backColour);
  app.screen.locate(14, 25);
  app.screen.print("TAX TABLE for " + returnTypeName(returnType));
  const std::optional<TaxTable> table = readTaxTable(app, year);
  // Going on with zeros here could end in saving them over a file that merely failed to open.
  if (!table) return;  // said on the message line
  form.value = taxTableTexts(*table, returnType, year);
  for (int field = 1; field <= kTaxTableFields; ++field) showFormValue(app, form, field);
  // The top bracket has no upper limit: the dashes cover the stored one. They
  // fill the field and no more, so that editing it leaves none behind.
  app.screen.locate(form.row[kTopLimitField - 1], form.column[kTopLimitField - 1]);
  app.screen.print(std::string(form.mask[kTopLimitField - 1].size(), '-'));
  FormPosition where{1, 1};
  for (;;) {
    editCheckedForm(app, form, where, taxTableTextsProblem);
    // The comparison is with the table as first read, also on a second pass after a failed save.
    const TaxTableEntry entry = taxTableEntryFrom(form.value, table->scheduleFor(returnType));
    // The file is chosen by the year passed in, not by the year typed in field 1; findTaxTable
    // accepts the table only when the two agree. A failed save returns to the form with the typed
    // values still in it.
    if (saveTaxTable(app, year, returnType, entry.header, entry.schedule)) return;
  }
}

void modifyTaxTable(App& app, const TaxSession& session) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "MODIFY TAX TABLE", kEscLabelMain);
  showReturnTypes(app);
  showPrompt(app, "Modify which Table?");
  const Key answer = askChoice(app, "12345", kWhichTableHelp);
  // The length check guards the conversion below, which turns one digit character into a number:
  // '4' becomes 4.
  if (answer == keys::Esc || answer.size() != 1) return;
  editTaxTable(app, answer[0] - '0', session.taxpayer.taxYear);
}

}  // namespace tallyup
