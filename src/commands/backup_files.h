#pragma once
// Which files of a data folder a backup takes, where they lie in the
// archive, and how an archive and a folder differ. Pure rules over names and
// bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyup {

enum class DataFileKind {
  Settings,      // TALLYUP.INI
  Bank,          // BANK + account + year + .DAT
  Taxes,         // TAXES + year + .DAT
  Journal,       // name.ACC
  Projects,      // name.PRJ
  Portfolio,     // BONDS + year + .DTA, and a stock portfolio's name.DTA
  PriceHistory,  // BONDPRIC.DAT, and the first four letters of a portfolio + PRIC.DAT
  SavedTax,      // name.TAX
  TaxTable,      // TaxTable. + year
  Printer,       // PRINTER.TXT
};

// The kind of a data file by its name, in any letter case; nothing for a
// file of no kind (a help file, a leftover TEMPO.DAT, a chart, a backup).
std::optional<DataFileKind> dataFileKind(std::string_view name);

// The bond files and the bond price history, which an older setup kept in
// the current folder.
bool isBondFileName(std::string_view name);

struct BackupFile {
  std::string name;
  bool inCurrentFolder = false;  // a bond file of an older setup
  bool operator==(const BackupFile&) const = default;
};

// The files a backup takes, in name order: the data files among the folder's
// names (the printer file only when asked for), and the bond files among the
// current folder's that the data folder has no file of (in any letter case).
std::vector<BackupFile> backupFiles(const std::vector<std::string>& folderNames,
                                    const std::vector<std::string>& currentNames, bool withPrinter);

// The one folder of the archive the files lie in: "tallyup-backup-1993-03-07".
std::string backupFolderName(int year, int month, int day);

// The file's name from an archive entry's path "FOLDER/NAME" in a backup's
// folder; nothing for any other path (another depth, a name that would
// leave the data folder).
std::optional<std::string> backupEntryName(std::string_view path);

struct NamedBytes {
  std::string name;
  std::string bytes;
};

struct BackupDifference {
  enum class What { Changed, NotInArchive, NotInFolder };
  std::string name;
  What what;
  bool operator==(const BackupDifference&) const = default;
};

// The files of the archive against those of the folder, in name order: a
// file in both whose bytes differ, one only in the folder, one only in the
// archive. Nothing when they are the same.
std::vector<BackupDifference> compareBackup(const std::vector<NamedBytes>& archived,
                                            const std::vector<NamedBytes>& folder);

}  // namespace tallyup
