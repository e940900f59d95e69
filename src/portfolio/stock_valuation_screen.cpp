#include "portfolio/stock_valuation_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/open_data_file.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/video.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/stock_file.h"
#include "portfolio/stock_price_history.h"
#include "portfolio/stock_valuation.h"
#include "portfolio/stock_valuation_report.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/data_file.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace {
constexpr int kMarginRateHelp = 40;
constexpr int kPriceHelp = 45;
constexpr int kFieldsPerStock = 3;
const char* const kEntryMask = "#######";

struct Valuation {
  StockFileName name;
  float marginRate = 0;
  std::vector<StockRecord> lines;
  std::vector<StockInput> inputs;  // one a line
  // The block of the as-of date, until the first entry screen has shown it.
  std::optional<std::vector<StockPriceLine>> history;
};

std::string askText(App& app, const std::string& prompt, const char* mask, int helpNumber) {
  showPrompt(app, prompt);
  std::string fieldMask = mask;
  const FieldEdit edit = editField(app, "", fieldMask, 1, helpNumber);
  if (edit.key == keys::Esc) goToMainMenu();
  return edit.value;
}

// The existing portfolio file of a typed name; nothing for "N".
std::optional<StockFileName> askExistingPortfolio(App& app) {
  for (;;) {
    std::optional<StockFileName> name = askPortfolioName(app, "Which portfolio? ");
    if (!name || fileExists(name->path)) return name;
    showMessage(app, name->shown + " Not Found");
  }
}

std::optional<std::vector<StockPriceLine>> retrievePrices(App& app, const StockFileName& name,
                                                          const PackedDate& asOfDate) {
  if (askYesNo(app, "Retrieve recorded prices/dividends? ") != "Y") return std::nullopt;
  const std::optional<std::string> text = readTextFile(name.pricePath);
  if (!text) {
    showMessage(app, "Previous Data Not Available");
    return std::nullopt;
  }
  std::optional<std::vector<StockPriceLine>> lines = findStockPrices(*text, asOfDate);
  if (!lines) showMessage(app, "DATA NOT FOUND");
  return lines;
}

// The screen of stocks first+1 .. first+stocks: a row each with its symbol
// and its price, dividend and shares bought fields.
Form layOutEntryScreen(App& app, const Valuation& v, int first, int stocks) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "ENTER CURRENT STOCK DATA", kEscLabelMain);
  writeText(app, "F4 = Cancel" + std::string(55, ' ') + "F5 = Accept", 0, 24, 2,
            textAttribute(s.itemColour + 8, s.backColour));
  setColour(app, s.textColour, s.backColour);
  Form form;
  for (int r = 0; r < stocks; ++r) {
    const int row = r + 6;
    app.screen.locate(row, 3);
    app.screen.print("Stock: " + nulAsEmpty(v.lines[static_cast<std::size_t>(first + r)].symbol));
    app.screen.locate(row, 18);
    app.screen.print("Price: ");
    app.screen.locate(row, 34);
    app.screen.print("Div: ");
    app.screen.locate(row, 47);
    app.screen.print("Number Shares Bought: ");
    for (const auto& [column, help] : {std::pair{25, kPriceHelp}, {39, 0}, {69, 0}}) {
      form.row.push_back(row);
      form.column.push_back(column);
      form.mask.emplace_back(kEntryMask);
      form.help.push_back(help);
      form.value.emplace_back();
    }
  }
  return form;
}

void setStockValues(Form& form, int r, float price, float dividend, float bought) {
  const auto at = static_cast<std::size_t>(kFieldsPerStock * r);
  form.value[at] = plainNumber(price);
  form.value[at + 1] = plainNumber(dividend);
  form.value[at + 2] = plainNumber(bought);
}

// The entry screens, 17 stocks each; false after F4.
bool enterStockData(App& app, Valuation& v, bool correcting) {
  const int count = static_cast<int>(v.lines.size());
  int first = 0;
  do {
    const int stocks = std::min(kStocksPerEntryScreen, count - first);
    Form form = layOutEntryScreen(app, v, first, stocks);
    setColour(app, app.shared.textColour + 8, app.shared.backColour);
    // The block's lines are taken in order, for the first screen only.
    if (v.history) {
      const int found = std::min(stocks, static_cast<int>(v.history->size()));
      for (int r = 0; r < found; ++r) {
        const StockPriceLine& line = (*v.history)[static_cast<std::size_t>(r)];
        setStockValues(form, r, line.price, line.dividend, line.bought);
      }
      v.history.reset();
    }
    if (correcting) {
      for (int r = 0; r < stocks; ++r) {
        const StockInput& in = v.inputs[static_cast<std::size_t>(first + r)];
        setStockValues(form, r, in.price, in.dividend, in.bought);
      }
    }
    for (int k = 1; k <= form.count(); ++k)
      if (!form.value[static_cast<std::size_t>(k - 1)].empty()) showFormValue(app, form, k);

    FormPosition where{1, 1};
    for (;;) {
      const Key key = editForm(app, form, where);
      if (key == keys::Esc) goToMainMenu();
      if (key == keys::F4) return false;
      // A portfolio without lines has no field to accept.
      if (key == keys::F5 || form.count() == 0) break;
    }
    for (int r = 0; r < stocks; ++r) {
      const auto at = static_cast<std::size_t>(kFieldsPerStock * r);
      v.inputs[static_cast<std::size_t>(first + r)] = {
          static_cast<float>(numberOf(form.value[at])),
          static_cast<float>(numberOf(form.value[at + 1])),
          static_cast<float>(numberOf(form.value[at + 2]))};
    }
    first += stocks;
  } while (first < count);
  return true;
}

void savePrices(App& app, const Valuation& v, const PackedDate& asOfDate) {
  StockPriceBlock block{asOfDate, {}};
  for (std::size_t k = 0; k < v.lines.size(); ++k)
    block.lines.push_back(
        {v.lines[k].symbol, v.inputs[k].price, v.inputs[k].dividend, v.inputs[k].bought});
  const std::string text = readTextFile(v.name.pricePath).value_or("");
  const FileProblem problem =
      rewriteFile(v.name.pricePath, saveStockPrices(text, block), app.fileCalls);
  if (problem != FileProblem::None)
    showMessage(app, fileProblemMessage(v.name.priceShown, problem, " Nothing was saved."));
}

void printOnPrinter(App& app, const Portfolio& portfolio, const Valuation& v,
                    const StockValuation& valuation) {
  printStockValuation(app, app.printerChannel, v.name.shown, portfolio.asOfText, v.lines,
                      valuation);
  finishPrintedReport(app);
}

// Every line brought up to date, all of them or (after a message) none.
void updatePortfolio(App& app, StockFile& file, const Valuation& v) {
  std::vector<StockRecord> updated;
  for (std::size_t k = 0; k < v.lines.size(); ++k) {
    const std::optional<StockRecord> record = updateStock(v.lines[k], v.inputs[k]);
    if (!record) {
      showMessage(app, "An amount of " + nulAsEmpty(v.lines[k].symbol) +
                           " would be too large. Nothing was changed.");
      return;
    }
    updated.push_back(*record);
  }
  DataTransaction transaction;
  for (std::size_t k = 0; k < updated.size(); ++k) {
    if (!transaction.write(file.data, static_cast<int>(k + 1), updated[k])) break;
  }
  if (transaction.failedFile() == nullptr && transaction.commit()) return;
  const FileProblem problem = file.data.problem();
  showMessage(app, fileProblemMessage(v.name.shown, problem, " Nothing was changed."));
}
}  // namespace

void runStockValuation(App& app, Portfolio& portfolio) {
  const SharedState& s = app.shared;
  setColour(app, s.textColour, s.backColour);
  app.screen.clear();
  drawScreenFrame(app, "STOCK PORTFOLIO VALUATION", kEscLabelMain);
  askAsOfDate(app, portfolio);

  Valuation v;
  std::optional<StockFileName> name = askExistingPortfolio(app);
  if (!name) return;
  v.name = std::move(*name);
  v.marginRate = static_cast<float>(numberOf(askText(app, "What is the current Margin Rate (%) ",
                                                     "#####", kMarginRateHelp))) /
                 100;
  v.history = retrievePrices(app, v.name, portfolio.asOfDate);

  std::optional<StockFile> file = openStockFile(app, v.name, WhenMissing::Report);
  if (!file) return;
  v.lines = file->lines();
  v.inputs.assign(v.lines.size(), StockInput{});

  bool correcting = false;
  StockValuation valuation;
  for (;;) {
    if (!enterStockData(app, v, correcting)) return;
    valuation = valueStocks(v.lines, v.inputs, v.marginRate);
    setColour(app, s.textColour, s.backColour);
    printStockValuation(app, app.screenChannel, v.name.shown, portfolio.asOfText, v.lines,
                        valuation);
    waitAnyKey(app);
    if (askYesNo(app, "Do you want to make corrections in the input data? ") != "Y") break;
    correcting = true;
  }
  if (askYesNo(app, "Do you want to save this data? ") == "Y")
    savePrices(app, v, portfolio.asOfDate);
  portfolio.outputChannel = askPrintDestination(app);
  if (portfolio.outputChannel == kPrinterChannel) {
    laserSetup(app, portfolio, LaserWidth::AsItIs);
    printOnPrinter(app, portfolio, v, valuation);
  }
  if (askYesNo(app, "Do you want to update your Portfolio File? ") != "N")
    updatePortfolio(app, *file, v);
}

}  // namespace tallyup
