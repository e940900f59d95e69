/*
 * Converts between a stock record and the texts of the entry form, in both directions. Amounts are
 * kept as whole cents and shown as dollars, and the date is unpacked to text and parsed back. The
 * order of the fields in the table, in stockFormTexts and in stockFromForm must agree, since only
 * the position ties a text to its field. stockFormProblem is to be asked before stockFromForm,
 * which does not refuse a bad date.
 */
#include "portfolio/stock_form.h"

#include "kit/conversions.h"
#include "kit/date_field.h"
#include "kit/record_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {
// Cents become dollars by a division in float: 484 gives 4.84.
std::string dollarsText(std::int32_t cents) {
  return plainNumber(static_cast<float>(cents) / 100);
}
}  // namespace

const std::vector<FormField>& stockFormTable() {
  static const std::vector<FormField> table{
      {"Stock Symbol", 4, 6, 6, 61, "????"},
      {"Broker ID", 1, 6, 42, 62, "?"},
      {"Number of Shares", 7, 8, 6, 63, "#######"},
      {"Annual Dividend per share", 7, 8, 42, 64, "#######"},
      {"Amount Borrowed (Margin)", 9, 10, 6, 65, "#########"},
      {"Total Amount Paid", 7, 10, 42, 66, "#########"},
      {"First Dividend Month", 1, 12, 6, 67, "#"},
      {"Dividend Day of Month", 2, 12, 42, 68, "##"},
      // Any character, so that the "/" of the label's M/D/Y can be typed.
      {"Date Stock Bought (M/D/Y)", 8, 14, 6, 69, "????????"},
      {"Gross Dividend This Year", 7, 14, 42, 70, "#######"},
      {"Type Indicator (M, N, or R)", 1, 16, 6, 71, "?"},
  };
  return table;
}

StockFormTexts stockFormTexts(const StockRecord& r) {
  const DateParts bought = unpackDate(r.dateBought);
  return {r.symbol,
          r.broker,
          plainNumber(r.shares),
          dollarsText(r.annualDividend),
          dollarsText(r.margin),
          dollarsText(r.amountPaid),
          plainNumber(r.firstDividendMonth),
          plainNumber(r.dividendDay),
          dateText(bought.month, bought.day, bought.year),
          dollarsText(r.grossDividend),
          r.type};
}

namespace {
constexpr std::size_t kDateBoughtField = 9;
}  // namespace

std::optional<StockFormProblem> stockFormProblem(const StockFormTexts& texts) {
  // A form with fewer than nine texts has no date to judge, so it passes.
  if (texts.size() < kDateBoughtField) return std::nullopt;
  if (auto problem = typedDateProblem(texts[kDateBoughtField - 1]))
    return StockFormProblem{static_cast<int>(kDateBoughtField), *problem};
  return std::nullopt;
}

std::optional<StockRecord> stockFromForm(const StockFormTexts& texts, const StockRecord& buffer) {
  auto text = [&](std::size_t field) -> std::string {
    // Fields count from 1, and a text that is absent reads as empty, so a short vector is not read
    // past its end.
    return field <= texts.size() ? texts[field - 1] : "";
  };
  const auto dividend = textToCents(text(4));
  const auto margin = textToCents(text(5));
  const auto paid = textToCents(text(6));
  const auto month = roundToInt16(numberOf(text(7)));
  const auto day = roundToInt16(numberOf(text(8)));
  const auto gross = textToCents(text(10));
  if (!dividend || !margin || !paid || !month || !day || !gross) return std::nullopt;
  // Starting from the buffer keeps the bytes that no form field edits.
  StockRecord r = buffer;
  r.symbol = text(1);
  r.broker = text(2);
  r.shares = static_cast<float>(numberOf(text(3)));
  r.annualDividend = *dividend;
  r.margin = *margin;
  r.amountPaid = *paid;
  r.firstDividendMonth = *month;
  r.dividendDay = *day;
  r.dateBought = parseDate(text(9));
  r.grossDividend = *gross;
  r.type = upperCased(text(11).substr(0, 1));
  return r;
}

}  // namespace tallyup
