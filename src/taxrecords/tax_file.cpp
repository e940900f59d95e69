/*
 * Puts the data folder before the year's file name and opens that file as a file of tax records.
 */
#include "taxrecords/tax_file.h"

#include "kit/open_data_file.h"

namespace tallyup {

std::string taxFileName(const App& app, const std::string& year) {
  return app.shared.dataPath + taxFileName(year);
}

std::optional<TaxFile> openTaxFile(App& app, const std::string& year) {
  return openDataFile<TaxRecord>(app, taxFileName(app, year), WhenMissing::CreateUnlessNo);
}

}  // namespace tallyup
