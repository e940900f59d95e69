#pragma once
// A year's books written as one plain-text accounting journal in date order,
// read record by record from the files and written through the sink: what
// it holds stays the same size whatever the files' size.
#include <string>
#include <vector>

#include "commands/export_sink.h"
#include "commands/year_files.h"

namespace tallyup {

// The journal records the export left out, by journal: those without a
// date, which belong to no year.
struct LeftOut {
  std::string journal;  // its file's name
  std::vector<int> records;
};

// The entries of every file in the order of their dates (a record without a
// date on the year's first day; on one day the bank accounts in their order,
// the tax file, the journals; in a file the order of entry). Each bank file's
// carried balance stands first, on the earliest day of all, and its closing
// balance last, on the latest; then the accounts' declarations. A file whose
// records are in date order is read once straight through; a record dated
// before one entered ahead of it is read again when its day comes.
std::vector<LeftOut> writeJournal(ExportSink& sink, const YearFiles& files);

}  // namespace tallyup
