/*
 * Lets the user list and change the year's bond file. updateBonds takes a snapshot of the file,
 * lists it and passes the snapshot to the chosen change; each write is given that snapshot and is
 * refused if another program has altered the lines since. After a change the file is reread and
 * listed again, because line numbers and count may have moved. The open file and its count are
 * shared by reference through the Portfolio, so the count set by a reread is the one the next
 * question checks against.
 */
#include "portfolio/bond_maintenance.h"

#include <string>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "kit/video.h"
#include "portfolio/bond_form.h"
#include "portfolio/bond_lines.h"
#include "portfolio/portfolio_forms.h"
#include "portfolio/portfolio_questions.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
constexpr int kZeroInterestHelp = 99;
constexpr int kListPageEnd = 23;

const UsingPicture kDollars("#####.##");
const UsingPicture kReturnPicture("###.##");

// MoreUpdates makes updateBonds reread and list the file before it asks whether to go on; BondMenu
// makes it return at once.
enum class UpdateEnd { MoreUpdates, BondMenu };

// Dereferences portfolio.bonds directly after the year selection, so it relies on selectBondYear
// returning only with a file open.
OpenBondFile& openBonds(App& app, Portfolio& portfolio) {
  selectBondYear(app, portfolio);
  return *portfolio.bonds;
}

// An empty "###" field on the prompt line; ESC goes to the main menu.
int askLineNumber(App& app, const std::string& prompt, int helpNumber) {
  showPrompt(app, prompt);
  std::string mask = "###";
  const FieldEdit edit = editField(app, "", mask, 1, helpNumber);
  if (edit.key == keys::Esc) goToMainMenu();
  // A number beyond 32 bits becomes 0, which the three callers refuse because lines start at 1.
  return roundToInt32(numberOf(edit.value)).value_or(0);
}

// The buffer supplies only the reserved bytes. On a refusal the message is already shown, so
// callers just keep the form open.
std::optional<BondRecord> typedRecord(App& app, const Form& form, const BondRecord& buffer) {
  std::optional<BondRecord> record = bondFromForm(form.value, buffer);
  if (!record) showMessage(app, "A number is too large for its field");
  return record;
}

// The extra record after the lines is required: addBondLine and deleteBondLine take the line count
// as the size of this list less one.
std::vector<BondRecord> recordsThroughEnd(const OpenBondFile& bonds) {
  std::vector<BondRecord> records = readBondLines(bonds);
  records.push_back(readBond(bonds, bonds.bondCount + 1));
  return records;
}

// A write refused because another program changed the file since its lines
// were listed.
bool changedElsewhere(const OpenBondFile& bonds) {
  return bonds.file.problem() == FileProblem::Changed;
}

// After a change refused so, the lines are listed again.
UpdateEnd changeLines(App& app, OpenBondFile& bonds, SeenRecords& seen) {
  if (bonds.bondCount == 0) {
    // Every number would be refused, with ESC the only way out.
    showMessage(app, "The file has no line to change");
    return UpdateEnd::MoreUpdates;
  }
  for (;;) {
    setColour(app, app.shared.textColour, app.shared.backColour);
    app.screen.clear();
    drawScreenFrame(app, "MODIFY A BOND RECORD", kEscLabelMain);
    const int n = askLineNumber(app, "What is number of line to change? <ENTER>", kLineNumberHelp);
    if (n < 1 || n > bonds.bondCount) {
      showMessage(app, "TRY AGAIN");
      continue;
    }
    Form form = showBondForm(app);
    form.value = bondFormTexts(readBond(bonds, n));
    setColour(app, app.shared.textColour + 8, app.shared.backColour);
    // Each pass alters a fresh copy, so the trimming affects only what is drawn and form.value
    // goes into the editor with its padding.
    for (int k = 1; k <= form.count(); ++k) {
      Form shown = form;
      // The name and broker show without their padding; the value keeps it.
      shown.value[static_cast<std::size_t>(k - 1)] =
          withoutTrailingBlanks(form.value[static_cast<std::size_t>(k - 1)]);
      showFormValue(app, shown, k);
    }
    bool changed = false;
    // Returning true ends the editing and false keeps the form up for correction. A change by
    // another program also ends it, since typing again could not make the outdated snapshot match;
    // the flag records which of the two happened.
    const bool accepted = editUntilAccepted(app, form, [&](const Form& f) {
      if (formToBond(app, bonds, f, n, seen)) return true;
      return changed = changedElsewhere(bonds);
    });
    if (!accepted) return UpdateEnd::BondMenu;
    // The flag is tested first, so after a refused write the question is skipped and the user goes
    // straight back to a new listing.
    if (changed || askYesNo(app, "More changes to this file? ") != "Y")
      return UpdateEnd::MoreUpdates;
  }
}

UpdateEnd addLine(App& app, OpenBondFile& bonds, SeenRecords& seen) {
  if (bonds.bondCount >= kMostBondLines) {
    // The valuation screens have room for no more.
    showMessage(app, "The bond file holds " + std::to_string(kMostBondLines) + " lines at most");
    return UpdateEnd::MoreUpdates;
  }
  for (;;) {
    drawScreenFrame(app, "ADD A RECORD", kEscLabelMain);
    const int n = askLineNumber(app, "What is number of line to add? ", kAddLineHelp);
    // One past the last line is allowed and appends: with 5 lines, 1 to 6 are accepted, and 6 puts
    // the new line where the end record was.
    if (n >= 1 && n <= bonds.bondCount + 1) {
      Form form = showBondForm(app);
      // Read once before editing, so a second attempt after a mistyped number starts from the same
      // records.
      const std::vector<BondRecord> before = recordsThroughEnd(bonds);
      const bool accepted = editUntilAccepted(app, form, [&](const Form& f) {
        const std::optional<BondRecord> added = typedRecord(app, f, {});
        if (!added) return false;
        const BondRecordWrites writes = addBondLine(before, n, *added);
        // As in changeLines, a refusal because of another program's change counts as finished, and
        // the caller then lists the file again.
        return writeBondRecords(app, bonds, writes.first, writes.records, &seen) ||
               changedElsewhere(bonds);
      });
      return accepted ? UpdateEnd::MoreUpdates : UpdateEnd::BondMenu;
    }
    showMessage(app, "Line Number Error!");
  }
}

void deleteLine(App& app, OpenBondFile& bonds, SeenRecords& seen) {
  if (bonds.bondCount == 0) {
    showMessage(app, "The file has no line to delete");
    return;
  }
  int n = 0;
  for (;;) {
    n = askLineNumber(app, "Which line do you want to delete", kLineNumberHelp);
    if (n >= 1 && n <= bonds.bondCount) break;
    showMessage(app, "Error in Line Number!");
  }
  const BondRecordWrites writes = deleteBondLine(recordsThroughEnd(bonds), n);
  // The result is not passed on, because updateBonds rereads and lists the file whether or not the
  // deletion was written.
  writeBondRecords(app, bonds, writes.first, writes.records, &seen);
}

void listHeader(App& app) {
  setColour(app, app.shared.titleColour, app.shared.backColour);
  app.screen.clear();
  OutputChannel& out = app.screenChannel;
  out.print("LN TYP TX? QTY     BOND OR FUND                BKR  COST   RETURN FREQ M  DIVS");
  out.newLine();
  setColour(app, app.shared.textColour, app.shared.backColour);
  out.newLine();
}
}  // namespace

// Row order ties a typed text to its record field: bondFromForm takes text 6 as the total cost
// because that is the sixth row here. Moving a row means changing both conversions in
// bond_form.cpp as well.
const std::vector<FormField>& bondFormTable() {
  static const std::vector<FormField> table = {
      {"Type (B,F or R)", 1, 6, 6, 51, "?"},
      {"Tax Status (S,F,Y or N)", 1, 6, 40, 52, "?"},
      {"Nr of Bonds/Shares", 8, 8, 6, 53, "########"},
      {"Name of Security", 30, 10, 6, 54, std::string(30, '?')},
      {"Broker", 1, 12, 6, 55, "?"},
      {"Total Cost", 8, 12, 40, 56, "########"},
      {"Annual Return per unit", 8, 14, 6, 57, "########"},
      {"No. of payments/Year", 2, 14, 40, 58, "##"},
      {"1st Paymt Mo. each Year", 2, 16, 6, 59, "##"},
      {"Int/Dividends This Year", 8, 16, 40, 60, "########"},
  };
  return table;
}

Form showBondForm(App& app) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, "BOND/FUND INFORMATION FORM", kEscLabelMain);
  return readFormTable(app, bondFormTable());
}

// Record n is read again for its reserved bytes, which the form does not show. When a number does
// not fit, the && stops before anything is written.
bool formToBond(App& app, OpenBondFile& bonds, const Form& form, int n, SeenRecords& seen) {
  const std::optional<BondRecord> record = typedRecord(app, form, readBond(bonds, n));
  return record && writeBondRecords(app, bonds, n, {*record}, &seen);
}

void listBonds(App& app, const OpenBondFile& bonds) {
  OutputChannel& out = app.screenChannel;
  listHeader(app);
  // The counter is the screen row of the next line, after the heading and a blank row. It goes
  // from 3 to 23 in 20 lines, which leaves the rows below free for the prompt.
  int counter = 3;
  for (int i = 1; i <= bonds.bondCount; ++i) {
    const BondRecord r = readBond(bonds, i);
    out.print(plainNumber(static_cast<float>(i)));
    out.tab(5);
    out.print(r.type);
    out.tab(8);
    out.print(r.taxStatus);
    out.tab(10);
    out.printNumber(r.quantity);
    out.tab(20);
    // Starting in column 20, 28 characters end in column 47, which keeps the name clear of the
    // broker in column 49.
    out.print(r.name.substr(0, 28));
    out.tab(49);
    out.print(r.broker);
    out.tab(51);
    out.print(kDollars.formatCents(r.totalCost));
    out.tab(60);
    out.print(kReturnPicture.formatCents(r.annualReturn));
    out.tab(68);
    out.printNumber(r.paymentsPerYear);
    out.tab(72);
    out.print(plainNumber(r.firstPaymentMonth));
    out.tab(73);
    out.print(kDollars.formatCents(r.interestThisYear));
    out.newLine();
    if (++counter < kListPageEnd) continue;
    showPrompt(app, "PRESS 'C' TO CONTINUE, 'Q' TO QUIT");
    const Key answer = askChoice(app, "CQ", 0);
    if (answer == keys::Esc) goToMainMenu();
    // Q ends only the listing; updateBonds still goes on to its question about the lines.
    if (answer == "Q") return;
    listHeader(app);
    counter = 3;
  }
}

void updateBonds(App& app, Portfolio& portfolio) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  OpenBondFile& bonds = openBonds(app, portfolio);
  // What the user sees listed is what every change rests on.
  SeenRecords seen = rereadBondFile(bonds);
  listBonds(app, bonds);
  for (;;) {
    showPrompt(app, "Delete, Add, or Change Line? ");
    const Key answer = askChoice(app, "DACN", kUpdateChoiceHelp);
    UpdateEnd end = UpdateEnd::MoreUpdates;
    if (answer == "C") {
      end = changeLines(app, bonds, seen);
    } else if (answer == "A") {
      end = addLine(app, bonds, seen);
    } else if (answer == "D") {
      deleteLine(app, bonds, seen);
    } else {
      // N, or any other key that askChoice lets through, leaves without a change.
      return;
    }
    if (end == UpdateEnd::BondMenu) return;
    setColour(app, app.shared.textColour, app.shared.backColour);
    app.screen.clear();
    // Both the count and the snapshot are outdated after an addition or deletion, so they are
    // renewed before the listing reads by that count.
    seen = rereadBondFile(bonds);
    listBonds(app, bonds);
    if (askYesNo(app, "More updates to this file? ") != "Y") return;
  }
}

void zeroYearInterest(App& app, Portfolio& portfolio) {
  if (askYesNo(app, "Do you wish to make all dividends zero?", kZeroInterestHelp) == "N") return;
  OpenBondFile& bonds = openBonds(app, portfolio);
  SeenRecords seen = rereadBondFile(bonds);
  std::vector<BondRecord> lines = readBondLines(bonds);
  for (BondRecord& line : lines) line.interestThisYear = 0;
  // Writing starts at record 1 and covers just the lines, so the end record is not touched. They
  // go out as one group, so the year's interest is cleared on all of them or on none.
  writeBondRecords(app, bonds, 1, lines, &seen);
}

}  // namespace tallyup
