#include "business/bill_printing.h"

#include "business/business_files.h"
#include "business/business_lists.h"
#include "business/help_numbers.h"
#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/list_question.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/video.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {

int wholeNumber(const std::string& text) {
  const auto n = roundToInt32(numberOf(text));
  return n ? *n : 0;
}

std::string ask(App& app, const std::string& prompt, const std::string& value, std::string mask,
                int help) {
  showPrompt(app, prompt);
  // The key that ends the edit is not looked at.
  return editField(app, value, mask, 1, help).value;
}

// A client project 1 to the last one, or nothing for the answer N or ESC.
std::optional<int> askProject(App& app, Business& business) {
  for (;;) {
    const FieldEdit edit = askWithList(app, "Print Bill for which Project? ", kProjectsLabel, 63,
                                       "###", kProjectQuestionHelp);
    // N cannot be typed into the number field, and a business without clients
    // has no valid answer: ESC leaves too.
    if (edit.key == keys::Esc || edit.value == "N" || edit.value == "n") return std::nullopt;
    const int project = edit.key == keys::F8 ? pickProject(app, business) : wholeNumber(edit.value);
    if (project >= 1 && project <= business.projectCount - 1) return project;
    showMessage(app, "Project Number is invalid");
  }
}

constexpr int kAmountValue = 2;  // an item's second field

// The items of the accepted form; nothing when an amount cannot be read as
// cents (the form's field then holds it).
std::optional<std::vector<BillItem>> formItems(const Form& form, int& badField) {
  std::vector<BillItem> items;
  for (std::size_t k = 0; k + 2 < form.value.size(); k += 3) {
    const auto cents = textToCents(form.value[k + 1]);
    if (!cents) {
      badField = static_cast<int>(k) + kAmountValue;
      return std::nullopt;
    }
    items.push_back({form.value[k], *cents, form.value[k + 2]});
  }
  return items;
}

// Two rows an item fill rows 5 to 20 for eight items; a ninth would reach
// row 22, the message line and the frame's boxes. Nine items take a row each
// under titles.
constexpr int kItemsOnTwoRows = 8;
constexpr int kTitleRow = 5;
constexpr int kDateTitleColumn = 5;
constexpr int kAmountTitleColumn = 18;
constexpr int kDescriptionTitleColumn = 29;

void showItemTitles(App& app) {
  writeText(app, "Date of Item", 0, kTitleRow, kDateTitleColumn, app.screen.attribute());
  writeText(app, "Amount", 0, kTitleRow, kAmountTitleColumn, app.screen.attribute());
  writeText(app, "Description of Item", 0, kTitleRow, kDescriptionTitleColumn,
            app.screen.attribute());
}
}  // namespace

std::vector<FormField> statementItemFormTable(int items) {
  std::vector<FormField> table;
  for (int k = 1; k <= items; ++k) {
    if (items <= kItemsOnTwoRows) {
      table.push_back({"Date of Item #" + printedNumber(static_cast<float>(k)), 8, 2 * k + 3, 5, 61,
                       "????????"});
      table.push_back({"Amount", 9, 2 * k + 3, 36, 63, "#########"});
      table.push_back({"Description of Item", 50, 2 * k + 4, 2, 62, std::string(50, '?')});
    } else {
      const int row = kTitleRow + k;
      // "#1" ends where the date's title starts.
      table.push_back({"#" + plainNumber(static_cast<float>(k)), 8, row, 2, 61, "????????"});
      table.push_back({"", 9, row, kAmountTitleColumn - 1, 63, "#########"});
      table.push_back({"", 50, row, kDescriptionTitleColumn - 1, 62, std::string(50, '?')});
    }
  }
  return table;
}

bool printStatement(App& app, const Business& business, const BillStatement& statement,
                    bool newPage) {
  ProjectRecord sender;
  ProjectRecord client;
  {
    std::optional<ProjectFile> projects = openProjectFile(app, business);
    if (!projects) return false;
    sender = projects->read(1);
    client = projects->read(statement.project + 1);
  }
  PrinterChannel& out = app.printerChannel;
  if (newPage) out.formFeed();
  for (const PageLine& line : statementPage(statement, sender, client)) {
    for (const PagePiece& piece : line) {
      out.tab(piece.column);
      out.print(piece.text);
    }
    out.newLine();
  }
  return finishPrinting(app);
}

void runBillPrinting(App& app, Business& business) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "BILL PRINTING", kEscLabelMain);
  if (!business.projectNamesLoaded) loadProjectNames(app, business);

  BillStatement statement;
  const std::optional<int> project = askProject(app, business);
  if (!project) return;
  statement.project = *project;
  statement.date = ask(app, "Date of Statement? <M/D/Y> (<ENTER> ", app.todayText, "????????",
                       kStatementDateHelp);
  statement.number = wholeNumber(ask(app, "Statement Number? ", "", "#####", kStatementNumberHelp));
  const int count =
      wholeNumber(ask(app, "How many items (1 to 9) on statement? ", "", "#", kItemCountHelp));
  if (count < 1 || count > kMostStatementItems) return;

  Form form = readFormTable(app, statementItemFormTable(count));
  if (count > kItemsOnTwoRows) showItemTitles(app);
  setColour(app, s.textColour + 8, s.backColour);
  FormPosition where{1, 1};
  for (;;) {
    const Key key = editForm(app, form, where);
    if (key == keys::Esc) goToMainMenu();
    if (key == keys::F4) return;
    if (key != keys::F5) continue;
    int badField = 0;
    if (auto items = formItems(form, badField)) {
      statement.items = std::move(*items);
      const auto problem = billProblem(statement);
      if (!problem) break;
      badField = static_cast<int>(problem->item) * 3 + kAmountValue;
      showMessage(app, problem->message);
    } else {
      showMessage(app, "Amount is too large");
    }
    where = FormPosition{badField, 1};
  }
  // Each copy is a page of its own: the second and later ones start on a
  // new page.
  for (bool first = true;; first = false) {
    if (showMessage(app, "Line up paper in printer and turn it on.") == keys::Esc) return;
    if (!printStatement(app, business, statement, !first)) return;
    showPrompt(app, "Do you want to print another copy? ");
    if (askChoice(app, "YN", kYesNoHelp) != "Y") return;
  }
}

}  // namespace tallyup
