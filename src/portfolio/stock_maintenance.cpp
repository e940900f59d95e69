/*
 * Runs the update dialogue of one portfolio: updateStocks opens or creates the file, lists it, and
 * hands each choice to changeStock, addStock or deleteStock. They share the open file and `seen`,
 * the bytes read for the last listing, which a write compares with the file so that a change from
 * another program is not overwritten. Before the lines are listed again the file is reread, which
 * also renews stockCount. F4 in the form ends the dialogue.
 */
#include "portfolio/stock_maintenance.h"

#include <cmath>
#include <string>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "portfolio/portfolio_forms.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/stock_form.h"
#include "portfolio/stock_lines.h"
#include "runtime/number_text.h"

namespace tallyup {

namespace {

// What follows an operation: the next question, or back to the stock menu (F4).
enum class Next { MoreUpdates, StockMenu };

// A line number from 1 to last; nothing for "N". Any other number is refused
// with the message and asked again.
std::optional<int> askLineNumber(App& app, const std::string& prompt, int helpNumber, int last,
                                 const std::string& error) {
  // With `last` 0, as in a portfolio without lines, no number passes and only N or Esc ends the
  // loop.
  for (;;) {
    showPrompt(app, prompt);
    std::string mask = "???";
    const FieldEdit edit = editField(app, "", mask, 1, helpNumber);
    if (edit.key == keys::Esc) goToMainMenu();
    if (edit.value == "N" || edit.value == "n") return std::nullopt;
    const double n = std::trunc(numberOf(edit.value));
    if (n >= 1 && n <= last) return static_cast<int>(n);
    showMessage(app, error);
  }
}

// The form edited until F5 gives a record; nothing after F4.
std::optional<StockRecord> editStockForm(App& app, Form& form, const StockRecord& buffer) {
  std::optional<StockRecord> record;
  // The lambda decides whether the form closes: false keeps it open for correction, with `where`
  // set to the date field when the date is at fault. As `record` holds a value only when the
  // lambda returns true, leaving with F4 returns it empty.
  editUntilAccepted(app, form, [&](const Form& f, FormPosition& where) {
    if (const auto problem = stockFormProblem(f.value)) {
      showMessage(app, problem->message);
      where = FormPosition{problem->field, 1};
      return false;
    }
    record = formToStock(app, f, buffer);
    return record.has_value();
  });
  return record;
}

// A write refused because another program changed the file since its lines
// were listed: the lines are listed again.
bool changedElsewhere(const StockFile& file) {
  return file.data.problem() == FileProblem::Changed;
}

Next changeStock(App& app, StockFile& file, SeenRecords& seen) {
  for (;;) {
    const std::optional<int> n =
        askLineNumber(app, "What is number of the line to change? ", kLineNumberHelp,
                      file.stockCount, "Error in Line Number! ");
    if (!n) return Next::MoreUpdates;
    Form form = showStockForm(app);
    // The stored record fills the form and is also the buffer for the new one, so its reserved
    // bytes survive the change.
    const StockRecord record = file.readStock(*n);
    setColour(app, app.shared.textColour + 8, app.shared.backColour);
    form.value = stockFormTexts(record);
    for (int k = 1; k <= form.count(); ++k) showFormValue(app, form, k);
    const std::optional<StockRecord> changed = editStockForm(app, form, record);
    if (!changed) return Next::StockMenu;
    // A successful write also updates `seen`, so the next round can change another line without a
    // new read. When another program has changed the file the loop ends, since the listed numbers
    // may no longer fit; after other failures the user may try again.
    if (!writeStockRecords(app, file, {{*n, *changed}}, &seen) && changedElsewhere(file))
      return Next::MoreUpdates;
    if (askYesNo(app, "More changes to this file? ") != "Y") return Next::MoreUpdates;
  }
}

Next addStock(App& app, StockFile& file, SeenRecords& seen) {
  if (file.stockCount >= kMostStockLines) {
    showMessage(app, "A portfolio holds at most " + std::to_string(kMostStockLines) + " stocks");
    return Next::MoreUpdates;
  }
  // One past the last line is allowed here and appends.
  const std::optional<int> n = askLineNumber(app, "What is number of line to add? ", kAddLineHelp,
                                             file.stockCount + 1, "Invalid Line Number! ");
  if (!n) return Next::MoreUpdates;
  Form form = showStockForm(app);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  const std::optional<StockRecord> line = editStockForm(app, form, StockRecord{});
  if (!line) return Next::StockMenu;
  // The records to shift are read now, but the write goes through only if the file still equals
  // `seen`, the state the line number was chosen from. stockCount is left as it was; the caller
  // rereads it.
  writeStockRecords(app, file, insertStockLine(file.data.readAll(), file.stockCount, *n, *line),
                    &seen);
  return Next::MoreUpdates;
}

void deleteStock(App& app, StockFile& file, SeenRecords& seen) {
  const std::optional<int> n =
      askLineNumber(app, "Which line do you want to delete? ", kLineNumberHelp, file.stockCount,
                    "Error in Line Number");
  if (!n) return;
  writeStockRecords(app, file, deleteStockLine(file.data.readAll(), file.stockCount, *n), &seen);
}
}  // namespace

Form showStockForm(App& app) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, "STOCK INFORMATION FORM", kEscLabelMain);
  return readFormTable(app, stockFormTable());
}

std::optional<StockRecord> formToStock(App& app, const Form& form, const StockRecord& buffer) {
  std::optional<StockRecord> record = stockFromForm(form.value, buffer);
  if (!record) showMessage(app, "A number is too large for its field");
  return record;
}

void listStocks(App& app, const StockFile& file) {
  static const UsingPicture dividend("###.##");
  static const UsingPicture amount("#####.##");
  static const UsingPicture gross("####.##");
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  setColour(app, s.itemColour + 8, s.backColour);
  OutputChannel& out = app.screenChannel;
  out.print("LN  STK  B   QTY     DIV     MARGIN    COST   DIVDATE   DATE BOT  DIVGROS    ST");
  out.newLine();
  out.newLine();
  setColour(app, s.textColour + 8, s.backColour);
  // Only records 1 to stockCount are read, so the end record is not listed and an empty portfolio
  // shows just the headings.
  for (int k = 1; k <= file.stockCount; ++k) {
    const StockRecord r = file.readStock(k);
    out.print(std::to_string(k));
    out.tab(5);
    out.print(nulAsEmpty(r.symbol));
    out.tab(10);
    out.print(nulAsEmpty(r.broker));
    out.tab(12);
    out.printNumber(r.shares);
    out.tab(21);
    out.print(dividend.formatCents(r.annualDividend));
    out.tab(29);
    out.print(amount.formatCents(r.margin));
    out.tab(39);
    out.print(amount.formatCents(r.amountPaid));
    out.tab(48);
    out.printNumber(r.firstDividendMonth);
    out.tab(51);
    out.printNumber(r.dividendDay);
    out.tab(57);
    out.print(dateText(r.dateBought));
    out.tab(67);
    out.print(gross.formatCents(r.grossDividend));
    out.tab(79);
    out.print(nulAsEmpty(r.type));
    out.newLine();
  }
}

void updateStocks(App& app, Portfolio&) {
  std::optional<StockFileName> name;
  for (;;) {
    name = askPortfolioName(app, "Which portfolio? (N=None) ");
    if (!name) return;
    if (fileExists(name->path)) break;
    showMessage(app, name->shown + " Not Found");
    // N asks for another name; any other answer goes on with this one.
    if (askYesNo(app, "Do you want to create a new portfolio? ", kNewPortfolioHelp) != "N") break;
  }
  // The default WhenMissing::Create applies, so a name accepted above without a file gets one
  // here.
  std::optional<StockFile> file = openStockFile(app, *name);
  if (!file) return;
  // A new portfolio holds its end record from the start.
  if (file->data.count() == 0 && !writeStockRecords(app, *file, {{1, asEndRecord(StockRecord{})}}))
    return;
  // What the user sees listed is what every change rests on.
  SeenRecords seen = rereadStockFile(*file);
  listStocks(app, *file);
  app.screenChannel.newLine();
  for (;;) {
    showPrompt(app, "Delete, Add, Change,  or None");
    const Key answer = askChoice(app, "DACN", kUpdateChoiceHelp);
    if (answer == keys::Esc) goToMainMenu();
    if (answer == "N") return;
    if (answer == "C" && changeStock(app, *file, seen) == Next::StockMenu) return;
    if (answer == "A" && addStock(app, *file, seen) == Next::StockMenu) return;
    if (answer == "D") deleteStock(app, *file, seen);
    // Needed after an addition or deletion, since neither adjusts stockCount; it also picks up
    // what another program wrote, so a refused change can be tried again on the new listing.
    seen = rereadStockFile(*file);
    listStocks(app, *file);
    if (askYesNo(app, "More updates to this file? ") != "Y") return;
  }
}

}  // namespace tallyup
