/*
 * Lays out the section and payer forms, runs their key loops and turns the typed texts back into
 * totals. Each editor fills a Form from the session, lets editForm change only the texts in it,
 * and at F5 builds new values aside, storing them in the session once every amount has been
 * accepted. A refused amount brings a message and puts the user back at a field, with the session
 * unchanged. Fields count from 1 on the screen, while the vectors behind them count from 0.
 */
#include "taxcalc/section_forms.h"

#include <optional>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "kit/settings.h"
#include "kit/video.h"

namespace tallyup {

namespace {
constexpr int kPayerFields = 4 * kPayersListed;
const std::string kAmountMask = "#########";

void entryColour(App& app) {
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
}

// The form's vectors run in parallel, so each must grow by one here; field i is found at index i -
// 1 in all of them.
void addField(Form& form, const FieldPlace& place, const std::string& mask, int help) {
  form.row.push_back(place.row);
  form.column.push_back(place.valueColumn);
  form.mask.push_back(mask);
  form.help.push_back(help);
  form.value.emplace_back();
}

// The payer entry and whether field i is its name, for i = 1 .. 32.
Payer& payerOf(PayerList& payers, int field) {
  // Fields 1 to 16 are interest and 17 to 32 dividends, two to a payer. Field 19 gives 18 % 16 / 2
  // = 1, the name of the second dividend payer.
  PayerEntries& list = field <= 2 * kPayersListed ? payers.interest : payers.dividends;
  return list[static_cast<std::size_t>((field - 1) % (2 * kPayersListed) / 2)];
}
}  // namespace

TaxSection taxSection(int section) {
  switch (section) {
    case 1:
      return {1, 16};
    case 2:
      return {17, 12};
    default:
      return {29, 14};
  }
}

FieldPlace sectionFieldPlace(int e) {
  const bool odd = e % 2 != 0;
  // An odd field gets one row extra, which puts it beside the even field after it: 1 and 2 both
  // give row 6, 3 and 4 both give row 8.
  return {e % 2 + e + 4, odd ? 3 : 40, odd ? 29 : 69};
}

FieldPlace payerFieldPlace(int i) {
  // Four fields, that is two payers, share a row, and the dividend rows start one lower to leave
  // room for their heading. Field 16 gives 15 / 4 * 2 + 6 = 12 and field 17 gives 16 / 4 * 2 + 7 =
  // 15.
  const int row = (i - 1) / 4 * 2 + (i <= 2 * kPayersListed ? 6 : 7);
  if (i % 2 != 0) return {row, 0, (i - 1) / 2 % 2 * 40 + 3};
  return {row, 0, 26 + (i - 2) / 2 % 2 * 40 + 3};
}

std::string sectionFieldText(std::int32_t cents) {
  return cents == 0 ? "" : centsTextWithin(cents, kAmountMask.size());
}

SectionEntry sectionTotals(const TaxTotals& totals, TaxSection section,
                           const std::vector<std::string>& texts) {
  SectionEntry entry{totals, std::nullopt};
  for (int e = 1; e <= section.fields; ++e) {
    const std::size_t at = static_cast<std::size_t>(e - 1);
    const int code = section.firstCode - 1 + e;
    const std::string text = at < texts.size() ? texts[at] : "";
    // An untouched field must not be read back, since its text may be shortened. A total of
    // 123456789 cents shows only whole dollars, and converting that text would lose the 89 cents.
    if (text == sectionFieldText(totals[code])) continue;
    const std::optional<std::int32_t> cents = textToCents(text);
    // Returns the totals as they came in, not the partly filled entry, so that codes before the
    // refused field are not changed either.
    if (!cents || centsText(*cents).size() > kAmountMask.size()) return SectionEntry{totals, e};
    entry.totals[code] = *cents;
  }
  return entry;
}

void editSection(App& app, TaxSession& session, int section) {
  const SharedState& s = app.shared;
  const TaxSection sec = taxSection(section);
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "FEDERAL INCOME TAX ESTIMATING", kEscLabelMain);
  writeText(app, "F4=Cancel" + std::string(57, ' ') + "F5 = Accept", 0, 24, 2,
            textAttribute(s.itemColour + 8, s.backColour));
  setColour(app, s.textColour, s.backColour);
  if (!app.taxCodeNamesLoaded) loadTaxCodeNames(app);
  Form form;
  for (int e = 1; e <= sec.fields; ++e) {
    const FieldPlace place = sectionFieldPlace(e);
    app.screen.locate(place.row, place.labelColumn);
    app.screen.print(app.taxCodeNames[static_cast<std::size_t>(sec.firstCode - 1 + e)]);
    addField(form, place, kAmountMask, kSectionHelp);
  }
  entryColour(app);
  // The form shows what the totals are whatever the source: a form that
  // started empty would wipe the totals typed before at its F5.
  for (int e = 1; e <= sec.fields; ++e) {
    form.value[static_cast<std::size_t>(e - 1)] =
        sectionFieldText(session.totals[sec.firstCode - 1 + e]);
    showFormValue(app, form, e);
  }
  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    if (key == keys::F4) return;
    // Any other key that ends editForm just resumes the editing.
    if (key != keys::F5) continue;
    const SectionEntry entry = sectionTotals(session.totals, sec, form.value);
    if (!entry.tooLarge) {
      session.totals = entry.totals;
      return;
    }
    showMessage(app, "Amount is too large");
    where = FormPosition{*entry.tooLarge, 1};
  }
}

void editPayers(App& app, TaxSession& session) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "FEDERAL INCOME TAX CONSOLIDATING/ESTIMATING", kEscLabelMain);
  // The prompt clears row 24, so the key labels beside it come after it.
  showPrompt(app, "Enter Name of Payer and Amount");
  const std::uint8_t labels = textAttribute(s.itemColour + 8, s.backColour);
  writeText(app, "INTEREST INCOME", 0, 5, 32, labels);
  writeText(app, "DIVIDENDS", 0, 14, 35, labels);
  writeText(app, "F4 = Cancel", 0, 24, 2, labels);
  writeText(app, "F5 = Accept", 0, 24, 68, labels);
  Form form;
  for (int i = 1; i <= kPayerFields; ++i) {
    const bool name = i % 2 != 0;
    addField(form, payerFieldPlace(i), name ? std::string(kPayerNameWidth, '?') : kAmountMask,
             name ? kPayerNameHelp : 0);
    const Payer& payer = payerOf(session.payers, i);
    // Stored names can be padded to 20 characters; without the cut, the blanks would fill the
    // whole name field.
    form.value.back() = name ? withoutTrailingBlanks(payer.name) : payer.amount;
  }
  entryColour(app);
  for (int i = 1; i <= kPayerFields; ++i) showFormValue(app, form, i);
  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    // F4 leaves the whole dialogue here, whereas in editSection it returns to the caller. The
    // typed texts are dropped with the form.
    if (key == keys::F4) goToStartOfDialogue();
    if (key != keys::F5) continue;
    // The payers the form has no room for are kept as they were.
    PayerList payers = session.payers;
    for (int i = 1; i <= kPayerFields; ++i) {
      Payer& payer = payerOf(payers, i);
      (i % 2 != 0 ? payer.name : payer.amount) = form.value[static_cast<std::size_t>(i - 1)];
    }
    // The unlisted cents go into the sum; otherwise F5 would take the payers without a field out
    // of the total.
    const std::optional<std::int32_t> interest = payerSum(payers.interest, payers.unlistedInterest);
    const std::optional<std::int32_t> dividends =
        payerSum(payers.dividends, payers.unlistedDividends);
    // Both sums must fit before either list is stored, so the lists and totals 2 and 3 change
    // together or not at all.
    if (interest && dividends) {
      session.payers = payers;
      session.totals[kInterestCode] = *interest;
      session.totals[kDividendCode] = *dividends;
      return;
    }
    // The cursor goes to the first amount of the list that failed: field 2 for interest, or 2 * 8
    // + 2 = 18 for dividends. When both fail, interest comes first.
    showMessage(app, "The amounts are too large");
    where = FormPosition{interest ? 2 * kPayersListed + 2 : 2, 1};
  }
}

}  // namespace tallyup
