/*
 * Opens the year's bond file and moves its records between disk and memory. The line count set on
 * opening bounds what readBondLines reads. Single and multiple writes alike pass through
 * writeBondRecords, which hands them on as one group. No write here adjusts the count, so after
 * lines are added or deleted rereadBondFile has to bring it up to date.
 */
#include "portfolio/bond_file.h"

#include "kit/file_exists.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "portfolio/portfolio_questions.h"

namespace tallyup {

std::optional<OpenBondFile> openBondFile(App& app, const std::string& year) {
  const std::string name = bondDataPath(app.shared.dataPath, bondFileName(year));
  WhenMissing missing = WhenMissing::Report;
  if (!fileExists(name)) {
    showMessage(app, fileMessage(name, "  FILE NOT ON DISKETTE"));
    if (askYesNo(app, "Do you want to start a new file? ") != "Y") return std::nullopt;
    missing = WhenMissing::Create;
  }
  std::optional<BondFile> file = openDataFile<BondRecord>(app, name, missing);
  if (!file) return std::nullopt;
  OpenBondFile bonds{std::move(*file), 0};
  // The new file gets its end record as record 1, so the count of 0 set above is already right and
  // nothing needs counting.
  if (missing == WhenMissing::Create) {
    if (!writeBond(app, bonds, 1, asEndRecord({}))) return std::nullopt;
    return bonds;
  }
  bonds.bondCount = linesBeforeEndRecord(bonds.file.readAll());
  return bonds;
}

BondRecord readBond(const OpenBondFile& bonds, int n) {
  return bonds.file.read(n);
}

bool writeBond(App& app, OpenBondFile& bonds, int n, const BondRecord& record) {
  return writeBondRecords(app, bonds, n, {record});
}

std::vector<BondRecord> readBondLines(const OpenBondFile& bonds) {
  std::vector<BondRecord> lines;
  lines.reserve(static_cast<std::size_t>(bonds.bondCount));
  for (int n = 1; n <= bonds.bondCount; ++n) lines.push_back(readBond(bonds, n));
  return lines;
}

SeenRecords rereadBondFile(OpenBondFile& bonds) {
  return rereadLines(bonds.file, bonds.bondCount);
}

bool writeBondRecords(App& app, OpenBondFile& bonds, int first,
                      const std::vector<BondRecord>& records, SeenRecords* seen) {
  RecordWrites<BondRecord> writes;
  // Numbers run on from the first: with first 3 and two records, records 3 and 4 are written.
  for (std::size_t i = 0; i < records.size(); ++i)
    writes.emplace_back(first + static_cast<int>(i), records[i]);
  return writeRecordsTogether(app, bonds.file, bonds.file.path(), writes, seen);
}

}  // namespace tallyup
