#pragma once
// The tax table file of a tax year, dataPath + "TaxTable." + year, read and
// written through the data-file layer.
#include <optional>
#include <string>

#include "kit/app.h"
#include "taxcalc/tax_table.h"

namespace tallyup {

std::string taxTableName(const App& app, const std::string& year);

// The year's table; a year without a file is a table of zeros, and nothing
// is created. Nothing (after a message) when the file cannot be read.
std::optional<TaxTable> readTaxTable(App& app, const std::string& year);

// True when the year's file holds a usable table for the return type.
bool findTaxTable(App& app, const std::string& year, int returnType);

// What the estimate needs of the table: the header and the schedules; zeros
// when there is no table.
TaxTable loadTaxTable(App& app, const std::string& year);

// Record 1 and the return type's schedule record, written together or not at
// all; the file is created when missing. False after a message.
bool saveTaxTable(App& app, const std::string& year, int returnType, const TaxTableHeader& header,
                  const RateSchedule& schedule);

}  // namespace tallyup
