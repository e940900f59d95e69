#pragma once
// The bond information form's ten texts and the bond record fields they edit,
// field n editing record field n.
#include <optional>
#include <string>
#include <vector>

#include "portfolio/bond_record.h"

namespace tallyup {

// Type, tax status, quantity, name, broker, total cost, annual return per
// unit, payments per year, first payment month, interest this year.
using BondFormTexts = std::vector<std::string>;

// The starting values of a change: the texts as stored, the quantity and the
// counts as plain numbers, the amounts in dollars and cents ("1025.00").
// The screen shows the name and broker without their trailing blanks.
BondFormTexts bondFormTexts(const BondRecord& record);

// The record from the texts: type and tax status in upper case, name and
// broker as typed, amounts times 100 and counts rounded halves to even. The
// reserved bytes are those of `buffer`. Nothing when a number does not fit
// its field.
std::optional<BondRecord> bondFromForm(const BondFormTexts& texts, const BondRecord& buffer = {});

}  // namespace tallyup
