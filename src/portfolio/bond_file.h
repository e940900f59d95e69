#pragma once
// The year's bond file "BONDS" + year + ".DTA" in the data folder: the
// holdings in records 1..bondCount, then the end record.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "portfolio/bond_paths.h"
#include "portfolio/bond_record.h"
#include "portfolio/record_writes.h"
#include "runtime/data_file.h"

namespace tallyup {

// The valuation screens and their lists hold this many lines.
inline constexpr int kMostBondLines = 68;

// The open bond file of the year and its line count, kept from one bond
// operation to the next.
struct OpenBondFile {
  BondFile file;
  int bondCount = 0;
};

// Opens the year's file, or after "FILE NOT ON DISKETTE" and a "Y" to a new
// file creates it holding one end record. Nothing when the user refused the
// new file or the file cannot be opened (the message has been shown).
std::optional<OpenBondFile> openBondFile(App& app, const std::string& year);

BondRecord readBond(const OpenBondFile& bonds, int n);
// False, with the file as it was and a message shown, when it could not be written.
bool writeBond(App& app, OpenBondFile& bonds, int n, const BondRecord& record);

// The lines 1..bondCount.
std::vector<BondRecord> readBondLines(const OpenBondFile& bonds);

// The file as another program may have left it since it was opened: its size
// and line count read afresh, and records 1..bondCount + 1 as it holds them,
// which a change of the lines rests on.
SeenRecords rereadBondFile(OpenBondFile& bonds);

// The records from `first` on, all written or none; a message says why none.
// With `seen`, only while the file still holds it (writeRecordsTogether).
bool writeBondRecords(App& app, OpenBondFile& bonds, int first,
                      const std::vector<BondRecord>& records, SeenRecords* seen = nullptr);

}  // namespace tallyup
