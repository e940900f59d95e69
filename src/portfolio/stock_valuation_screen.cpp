/*
 * Leads the user through one valuation: date, portfolio and margin rate, then the entry screens,
 * the report and the closing questions. runStockValuation fills a Valuation that the helpers
 * share, and repeats entry, calculation and report until no more corrections are wanted. Saving
 * prices, printing and updating the portfolio come after that loop, so they work from the last
 * accepted input. The stock lines have to be loaded before the price history is searched, as the
 * search uses their symbols.
 */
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
#include "portfolio/portfolio_forms.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/price_history_file.h"
#include "portfolio/stock_file.h"
#include "portfolio/stock_price_history.h"
#include "portfolio/stock_valuation.h"
#include "portfolio/stock_valuation_report.h"

namespace tallyup {

namespace {
// Has to equal the number of fields layOutEntryScreen adds to a row, since field positions are
// computed from it.
constexpr int kFieldsPerStock = 3;
const char* const kEntryMask = "#######";

// lines[k] and inputs[k] belong to the same stock, whose record number in the file is k + 1.
struct Valuation {
  StockFileName name;
  float marginRate = 0;
  SeenRecords seen;  // the file the lines were read from, which the update rests on
  std::vector<StockRecord> lines;
  std::vector<StockInput> inputs;  // one a line
  // The block of the as-of date, until the entry screens have shown it.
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
  // Asks again until the file exists or the user gives no name.
  for (;;) {
    std::optional<StockFileName> name = askPortfolioName(app, "Which portfolio? ");
    if (!name || fileExists(name->path)) return name;
    showMessage(app, name->shown + " Not Found");
  }
}

// Gives nothing both when the user declines and when no block is found; the entry fields then
// start empty. The symbols are passed in line order.
std::optional<std::vector<StockPriceLine>> retrievePrices(App& app, const Valuation& v,
                                                          const PackedDate& asOfDate) {
  const std::optional<std::string> text =
      askToRetrieveHistory(app, v.name.pricePath, v.name.priceShown);
  if (!text) return std::nullopt;
  std::vector<std::string> symbols;
  for (const StockRecord& line : v.lines) symbols.push_back(line.symbol);
  std::optional<std::vector<StockPriceLine>> lines = findStockPrices(*text, asOfDate, symbols);
  if (!lines) showMessage(app, "DATA NOT FOUND");
  return lines;
}

// The screen of stocks first+1 .. first+stocks: a row each with its symbol
// and its price, dividend and shares bought fields.
Form layOutEntryScreen(App& app, const Valuation& v, int first, int stocks) {
  drawEntryScreen(app, "ENTER CURRENT STOCK DATA");
  Form form;
  for (int r = 0; r < stocks; ++r) {
    // The 17 stocks of a full screen take rows 6 to 22.
    const int row = r + 6;
    app.screen.locate(row, 3);
    app.screen.print("Stock: " + nulAsEmpty(v.lines[static_cast<std::size_t>(first + r)].symbol));
    app.screen.locate(row, 18);
    app.screen.print("Price: ");
    app.screen.locate(row, 34);
    app.screen.print("Div: ");
    app.screen.locate(row, 47);
    app.screen.print("Number Shares Bought: ");
    // The columns are where the labels end: "Price: " is 7 characters from column 18, so its field
    // starts at 25. The order price, dividend, shares bought is what setStockValues and the
    // reading back in enterStockData count on.
    for (const auto& [column, help] : {std::pair{25, kStockPriceHelp}, {39, 0}, {69, 0}}) {
      form.row.push_back(row);
      form.column.push_back(column);
      form.mask.emplace_back(kEntryMask);
      form.help.push_back(help);
      form.value.emplace_back();
    }
  }
  return form;
}

// r counts from 0 within the screen, not within the file: for r = 2 the values go to positions 6,
// 7 and 8.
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
    // 40 stocks make screens of 17, 17 and 6. With no stocks the loop still runs once, with an
    // empty form.
    const int stocks = std::min(kStocksPerEntryScreen, count - first);
    Form form = layOutEntryScreen(app, v, first, stocks);
    setColour(app, app.shared.textColour + 8, app.shared.backColour);
    // The block's lines are taken in order, on every screen: the save wrote
    // a line for every stock.
    if (v.history) {
      // Counts the block's lines left for this screen: with 20 lines and first at 17, three rows
      // are filled. Past the block's end the count is zero or negative and the loop does nothing.
      const int found = std::min(stocks, static_cast<int>(v.history->size()) - first);
      for (int r = 0; r < found; ++r) {
        const StockPriceLine& line = (*v.history)[static_cast<std::size_t>(first + r)];
        setStockValues(form, r, line.price, line.dividend, line.bought);
      }
    }
    // A correction starts from the values accepted before, so the user changes just what is wrong.
    if (correcting) {
      for (int r = 0; r < stocks; ++r) {
        const StockInput& in = v.inputs[static_cast<std::size_t>(first + r)];
        setStockValues(form, r, in.price, in.dividend, in.bought);
      }
    }
    // Form fields are numbered from 1 but their values are stored from 0.
    for (int k = 1; k <= form.count(); ++k)
      if (!form.value[static_cast<std::size_t>(k - 1)].empty()) showFormValue(app, form, k);

    if (!editUntilAccepted(app, form, [](const Form&) { return true; })) return false;
    // The inputs are stored after the screen is accepted, so leaving it keeps that screen's
    // earlier values.
    for (int r = 0; r < stocks; ++r) {
      const auto at = static_cast<std::size_t>(kFieldsPerStock * r);
      v.inputs[static_cast<std::size_t>(first + r)] = {
          static_cast<float>(numberOf(form.value[at])),
          static_cast<float>(numberOf(form.value[at + 1])),
          static_cast<float>(numberOf(form.value[at + 2]))};
    }
    first += stocks;
  } while (first < count);
  // The block serves the first full pass; kept longer, it would fill the fields again on each
  // correction pass before the corrected values.
  v.history.reset();
  return true;
}

// Writes a line for every stock in file order, including those with zero input, because
// enterStockData later matches a block to the stocks by position and not by symbol.
void savePrices(App& app, const Valuation& v, const PackedDate& asOfDate) {
  StockPriceBlock block{asOfDate, {}};
  for (std::size_t k = 0; k < v.lines.size(); ++k)
    block.lines.push_back(
        {v.lines[k].symbol, v.inputs[k].price, v.inputs[k].dividend, v.inputs[k].bought});
  rewriteHistory(app, v.name.pricePath, v.name.priceShown,
                 [&](std::string_view text) { return saveStockPrices(text, block); });
}

void printOnPrinter(App& app, const Portfolio& portfolio, const Valuation& v,
                    const StockValuation& valuation) {
  printStockValuation(app, app.printerChannel, v.name.shown, portfolio.asOfText, v.lines,
                      valuation);
  finishPrinting(app);
}

// Every line brought up to date, all of them or (after a message) none.
void updatePortfolio(App& app, StockFile& file, Valuation& v) {
  // The new records are collected first and written in one call, so an amount that does not fit at
  // the last stock is found before the file is touched.
  StockWrites updated;
  for (std::size_t k = 0; k < v.lines.size(); ++k) {
    const std::optional<StockRecord> record = updateStock(v.lines[k], v.inputs[k]);
    if (!record) {
      showMessage(app, "An amount of " + nulAsEmpty(v.lines[k].symbol) +
                           " would be too large. Nothing was changed.");
      return;
    }
    // Records are numbered from 1, the vector from 0.
    updated.emplace_back(static_cast<int>(k + 1), *record);
  }
  writeStockRecords(app, file, updated, &v.seen);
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
  // The rate is typed as a percentage and kept as a fraction: 8.5 becomes 0.085.
  v.marginRate = static_cast<float>(numberOf(askText(app, "What is the current Margin Rate (%) ",
                                                     "#####", kMarginRateHelp))) /
                 100;
  // The lines first: the retrieval looks for the block of their symbols.
  std::optional<StockFile> file = openStockFile(app, v.name, WhenMissing::Report);
  if (!file) return;
  v.seen = rereadStockFile(*file);
  v.lines = file->lines();
  // enterStockData writes its input by index, so there has to be one entry a line before it runs.
  v.inputs.assign(v.lines.size(), StockInput{});
  v.history = retrievePrices(app, v, portfolio.asOfDate);

  bool correcting = false;
  StockValuation valuation;
  for (;;) {
    // Leaving the entry screens ends the whole valuation, with nothing saved, printed or updated.
    if (!enterStockData(app, v, correcting)) return;
    // Valued afresh after each pass, so the printer later gets the same figures as the last report
    // on the screen.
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
  // The choice is kept in the portfolio. The report has been on the screen already, so just the
  // printer needs it written again.
  portfolio.outputChannel = askPrintDestination(app);
  if (portfolio.outputChannel == kPrinterChannel) {
    laserSetup(app, portfolio, LaserWidth::AsItIs);
    printOnPrinter(app, portfolio, v, valuation);
  }
  // Any answer but "N" goes ahead here, whereas the corrections and the save need a "Y".
  if (askYesNo(app, "Do you want to update your Portfolio File? ") != "N")
    updatePortfolio(app, *file, v);
}

}  // namespace tallyup
