#pragma once
// The settings file TALLYUP.INI in a program: reading it, writing its records
// whole, and putting what it holds in force in the program's context.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/app.h"
#include "kit/settings_record.h"
#include "runtime/record_file.h"

namespace tallyup {

// dataPath + "TALLYUP.INI", opened for reading with 256-byte records. A
// missing file is not created: it reads as zero bytes.
RecordFile openSettingsFile(App& app);

// The records of the settings file as it holds them under its write lock
// (whole ones only, at least `count` of them, zeros where it has none),
// changed by `change` and written back whole beside it and renamed into
// place: what another program saved meanwhile stays, and a failed write (on
// the first run too) leaves the file as it was. `change` may refuse with a
// problem (FileProblem::Changed: the file is not what a form showed), which
// writes nothing. FileProblem::None when done.
using SettingsChange = std::function<FileProblem(std::vector<RecordBytes>& records)>;
FileProblem changeSettingsRecords(App& app, int count, const SettingsChange& change);

// Records (number, bytes) replaced, the other records kept, all or none.
using SettingsRecords = std::vector<std::pair<int, RecordBytes>>;
FileProblem writeSettingsRecords(App& app, const SettingsRecords& records);

// Record 1 of the settings file (all zero bytes when it was never written).
Settings readSettings(App& app);

// Reads record 1 and puts colourMonitor, linesPerPage, pageWidth, the colour
// scheme and the number of bank accounts in force.
void loadSettings(App& app);

// The 40 account code names (index 1..40) and the 44 tax code names (1..44)
// into the App, with their loaded flags.
void loadAccountNames(App& app);
void loadTaxCodeNames(App& app);

}  // namespace tallyup
