#pragma once
// The stock information form's eleven texts and the stock record fields they
// edit, field n editing record field n.
#include <optional>
#include <string>
#include <vector>

#include "kit/forms.h"
#include "portfolio/stock_record.h"

namespace tallyup {

// Symbol, broker, shares, annual dividend per share, margin, amount paid,
// first dividend month, dividend day, date bought, gross dividend this year,
// type.
using StockFormTexts = std::vector<std::string>;

// The stock information form, field n editing record field n. The amount
// paid's mask is longer than its declared width and the first dividend
// month has room for one digit, as the form always had.
const std::vector<FormField>& stockFormTable();

// The starting values of a change: the texts as stored, the amounts as plain
// numbers of dollars ("4.84", "2500"), the date bought as 03/07/91.
StockFormTexts stockFormTexts(const StockRecord& record);

// A text of the form that cannot be taken: a date bought that was typed and
// is not a date (an empty one, or the zero date as shown, is no date).
struct StockFormProblem {
  int field;  // 1-based
  std::string message;
};
std::optional<StockFormProblem> stockFormProblem(const StockFormTexts& texts);

// The record from the texts: symbol and broker as typed, the type in upper
// case, amounts times 100 and counts rounded halves to even, the date as
// typed month/day/year (the zero date when it is not one). The reserved
// bytes are those of `buffer`. Nothing when a number does not fit its field.
std::optional<StockRecord> stockFromForm(const StockFormTexts& texts,
                                         const StockRecord& buffer = {});

}  // namespace tallyup
