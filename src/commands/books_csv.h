#pragma once
// A year's books as CSV tables, one a kind of record, with a header row and
// lines ending in CR LF, read record by record from the files and written
// through the sink.
#include <vector>

#include "commands/export_sink.h"
#include "commands/journal_export.h"
#include "commands/year_files.h"

namespace tallyup {

void writeBankCsv(ExportSink& sink, const YearFiles& files);
void writeTaxCsv(ExportSink& sink, const YearFiles& files);
// The journals' records of the year; those without a date, which belong to
// no year, are left out.
std::vector<LeftOut> writeBusinessCsv(ExportSink& sink, const YearFiles& files);

}  // namespace tallyup
