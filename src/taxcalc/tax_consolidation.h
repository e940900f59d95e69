#pragma once
// Data source P: the year's tax file of the main program added up by tax
// code, and a business journal's net profit. Both files are only read.
#include <functional>
#include <optional>
#include <string>

#include "kit/app.h"
#include "taxcalc/business_income.h"
#include "taxcalc/tax_session.h"
#include "taxrecords/tax_record.h"

namespace tallyup {

// The totals and payers of the tax file, then the business income unless the
// business file is "N". True when they replaced the session's; false after a
// message, with the session's totals and payers as they were.
bool loadFromTaxFile(App& app, TaxSession& session);

// The balances of the journal's income and expense accounts; nothing after a
// message when the journal cannot be read.
std::optional<BusinessBalances> readBusinessBalances(App& app, const std::string& journalPath);

// Every record of the tax file in file order; false after a message when the
// file cannot be read.
bool visitTaxRecords(App& app, const std::string& taxFilePath,
                     const std::function<void(const TaxRecord&)>& visit);

}  // namespace tallyup
