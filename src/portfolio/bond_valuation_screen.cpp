/*
 * Runs the bond valuation from entry to update. The user gives an as-of date, then prices and
 * dividends on screens of up to 34 lines, optionally starting from saved history, and sees the
 * report, repeating this until no corrections are wanted. After that come the offers to save the
 * entries, print the report and change the bond file. All steps share one Valuation, whose lines,
 * names and quotes are parallel vectors: index i is the same bond line in each, and their order
 * must not change between steps.
 */
#include "portfolio/bond_valuation_screen.h"

#include <optional>

#include "kit/colour.h"
#include "kit/conversions.h"
#include "kit/forms.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/print_destination.h"
#include "kit/prompts.h"
#include "kit/video.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/bond_valuation_report.h"
#include "portfolio/portfolio_forms.h"
#include "portfolio/portfolio_questions.h"
#include "portfolio/price_history_file.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
// Two fields a row from row 5 fill 17 rows, down to row 21.
constexpr int kFieldsPerScreen = 34;
constexpr int kEntryHelp = 29;
constexpr int kAdjustHelp = 39;

struct Valuation {
  SeenRecords seen;  // the file the lines were read from, which the updates rest on
  std::vector<BondRecord> lines;
  std::vector<std::string> names;  // bondNames
  std::vector<BondQuote> quotes;   // bondPrices, bondDividends
  // Empty until a block for the as-of date is found, and then the source of the starting values.
  std::optional<std::vector<BondPriceLine>> history;
  // Set when the user goes back to correct, so that the screens start from the entries just made
  // and not from the history.
  bool correcting = false;
};

enum class Entry { Accepted, Cancelled };

// The entry screen of lines offset + 1 .. offset + count: two names and
// fields a row from row 5.
Form entryScreen(App& app, const std::string& title, const Valuation& v, std::size_t offset,
                 std::size_t count) {
  drawEntryScreen(app, title);
  Form form;
  for (std::size_t i = 0; i < count; ++i) {
    // Fields 0 and 1 share row 5 and fields 2 and 3 row 6. A 27-character name from column 3 or 43
    // ends at 29 or 69, short of its field at 32 or 72.
    const int row = static_cast<int>(i / 2) + 5;
    const bool left = i % 2 == 0;
    app.screen.locate(row, left ? 3 : 43);
    app.screen.print(v.names[offset + i]);
    form.row.push_back(row);
    form.column.push_back(left ? 32 : 72);
    form.mask.emplace_back("#######");
    form.help.push_back(kEntryHelp);
    form.value.emplace_back();
  }
  return form;
}

void showValues(App& app, const Form& form) {
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  for (int k = 1; k <= form.count(); ++k) showFormValue(app, form, k);
}

// Until F5 with fields the store takes; ESC goes to the main menu.
template <typename Store>
Entry editEntries(App& app, Form& form, Store store) {
  return editUntilAccepted(app, form, store) ? Entry::Accepted : Entry::Cancelled;
}

Entry priceScreen(App& app, Valuation& v, std::size_t offset, std::size_t count) {
  Form form = entryScreen(app, "ENTER CURRENT PRICES:", v, offset, count);
  // What was typed before takes precedence over the history; with neither, the fields start empty.
  if (v.correcting) {
    for (std::size_t i = 0; i < count; ++i)
      form.value[i] = centsText(v.quotes[offset + i].priceCents);
  } else if (v.history) {
    const auto matches = matchBondHistory(v.names, offset, count, *v.history);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (!matches[i]) continue;
      const BondPriceLine& entry = (*v.history)[*matches[i]];
      form.value[i] = plainNumber(static_cast<float>(entry.price));
      // The dividend is kept now, though this screen doesn't show it, because dividendScreen takes
      // its starting values from the quotes.
      v.quotes[offset + i].dividend = entry.dividend;
    }
  }
  showValues(app, form);
  return editEntries(app, form, [&](const Form& f) {
    // All prices are converted before one is stored, so a price that is too large leaves the
    // quotes of the whole screen unchanged.
    std::vector<std::int32_t> prices;
    for (const std::string& value : f.value) {
      const auto cents = textToCents(value);
      if (!cents) {
        showMessage(app, "A price is too large");
        return false;
      }
      prices.push_back(*cents);
    }
    for (std::size_t i = 0; i < prices.size(); ++i) v.quotes[offset + i].priceCents = prices[i];
    return true;
  });
}

Entry dividendScreen(App& app, Valuation& v, std::size_t offset, std::size_t count) {
  Form form = entryScreen(app, "ENTER CURRENT INTEREST/DIVIDENDS:", v, offset, count);
  // With history loaded, a line that had no match shows the quote's initial 0.
  if (v.correcting || v.history)
    for (std::size_t i = 0; i < count; ++i)
      form.value[i] = plainNumber(v.quotes[offset + i].dividend);
  showValues(app, form);
  return editEntries(app, form, [&](const Form& f) {
    for (std::size_t i = 0; i < count; ++i)
      v.quotes[offset + i].dividend = static_cast<float>(numberOf(f.value[i]));
    return true;
  });
}

// Both screens of one kind, 34 lines to a screen.
template <typename Screen>
Entry entryScreens(App& app, Valuation& v, Screen screen) {
  // With 80 lines the screens start at offsets 0, 34 and 68 and hold 34, 34 and 12 fields.
  for (std::size_t offset = 0; offset < v.lines.size(); offset += kFieldsPerScreen) {
    const std::size_t count = std::min<std::size_t>(kFieldsPerScreen, v.lines.size() - offset);
    if (screen(app, v, offset, count) == Entry::Cancelled) return Entry::Cancelled;
  }
  return Entry::Accepted;
}

void retrieveHistory(App& app, const Portfolio& portfolio, Valuation& v) {
  const std::string path = bondDataPath(app.shared.dataPath, kBondPriceFileName);
  const std::optional<std::string> text = askToRetrieveHistory(app, path, path);
  if (!text) return;
  // Searches by the as-of date, which must therefore have been asked for already.
  v.history = findBondPrices(*text, portfolio.asOfDate);
  if (!v.history) showMessage(app, "DATA NOT FOUND FOR THAT DATE");
}

// Every line's record changed by the update, all written or none.
template <typename Update>
void updateLines(App& app, OpenBondFile& bonds, Valuation& v, Update update) {
  // The changed records are collected first and written in one call, so an amount that doesn't fit
  // on a late line stops the update before anything reaches the file.
  std::vector<BondRecord> changed;
  for (std::size_t i = 0; i < v.lines.size(); ++i) {
    const std::optional<BondRecord> record = update(v.lines[i], v.quotes[i]);
    if (!record) {
      showMessage(app, "Line " + std::to_string(i + 1) +
                           ": an amount would not fit its field. Nothing was changed.");
      return;
    }
    changed.push_back(*record);
  }
  // The lines in memory follow a successful write. A second update then builds on the first:
  // adding the year's interest would otherwise write back the old share quantities and costs.
  if (writeBondRecords(app, bonds, 1, changed, &v.seen)) v.lines = std::move(changed);
}
}  // namespace

bool saveBondHistory(App& app, const Portfolio& portfolio, const std::vector<std::string>& names,
                     const std::vector<BondQuote>& quotes) {
  BondPriceBlock block{portfolio.asOfDate, {}};
  for (std::size_t i = 0; i < names.size() && i < quotes.size(); ++i)
    block.lines.push_back(
        {names[i], static_cast<double>(quotes[i].priceCents) / 100, quotes[i].dividend});
  const std::string path = bondDataPath(app.shared.dataPath, kBondPriceFileName);
  return rewriteHistory(app, path, path,
                        [&](std::string_view text) { return saveBondPrices(text, block); });
}

void runBondValuation(App& app, Portfolio& portfolio) {
  setColour(app, app.shared.textColour, app.shared.backColour);
  app.screen.clear();
  drawScreenFrame(app, "BOND PORTFOLIO VALUE", kEscLabelMain);
  selectBondYear(app, portfolio);
  OpenBondFile& bonds = *portfolio.bonds;
  if (bonds.bondCount == 0) {
    showMessage(app, "The bond file has no lines to value");
    return;
  }
  if (bonds.bondCount > kMostBondLines) {
    showMessage(app, "The valuation has room for " + std::to_string(kMostBondLines) +
                         " lines; this file has " + std::to_string(bonds.bondCount));
    return;
  }
  askAsOfDate(app, portfolio);
  Valuation v;
  // The state of the file is noted along with the reading of the lines, because updateLines later
  // hands it to writeBondRecords with the changes.
  v.seen = rereadBondFile(bonds);
  v.lines = readBondLines(bonds);
  for (const BondRecord& line : v.lines) v.names.push_back(bondHistoryName(line));
  // Gives every line a quote of 0 to start with, so the screens can index by line without checks.
  v.quotes.resize(v.lines.size());
  retrieveHistory(app, portfolio, v);

  for (;;) {
    if (entryScreens(app, v, priceScreen) == Entry::Cancelled) return;
    if (entryScreens(app, v, dividendScreen) == Entry::Cancelled) return;
    v.correcting = false;
    // Set on each round, as the first report of every pass goes to the screen.
    portfolio.outputChannel = kScreenChannel;
    printBondValuation(app, portfolio, v.lines, v.quotes);
    if (askYesNo(app, "Do you want to make corrections in the input data? ") != "Y") break;
    v.correcting = true;
  }
  if (askYesNo(app, "Do you want to save this data? ") == "Y")
    saveBondHistory(app, portfolio, v.names, v.quotes);
  portfolio.outputChannel = askPrintDestination(app);
  // Choosing the screen prints nothing more, since the report has just been shown there.
  if (portfolio.outputChannel == kPrinterChannel) {
    laserSetup(app, portfolio, LaserWidth::Columns120);
    printBondValuation(app, portfolio, v.lines, v.quotes);
  }
  // Each update is offered separately and uses the same quotes. Lines that aren't reinvestment
  // funds with a price come back unchanged from reinvestDividend but are still part of the write.
  if (askYesNo(app, "Adjust Reinvestment Funds Shares? ", kAdjustHelp) == "Y")
    updateLines(app, bonds, v, reinvestDividend);
  if (askYesNo(app, "Add Dividends/Interest to Data File? ") == "Y")
    updateLines(app, bonds, v, [](const BondRecord& line, const BondQuote& quote) {
      return addYearInterest(line, quote.dividend);
    });
}

}  // namespace tallyup
