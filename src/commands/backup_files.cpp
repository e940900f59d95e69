/*
 * Works out from names alone which files a backup takes, names the folder they lie in inside the
 * archive, and compares archived files with a folder's byte for byte. dataFileKind sorts a name
 * into a kind, and backupFiles keeps the names that have one, then adds bond files from a second
 * list. Those name tests ignore letter case, while compareBackup matches names exactly as spelled.
 * Nothing here opens a file or keeps state between calls.
 */
#include "commands/backup_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "kit/plain_file_name.h"
#include "runtime/letter_case.h"

namespace tallyup {

namespace {
// The size test comes first so that the loop stays inside text. The cast is needed because isdigit
// is undefined for a negative char.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (text.size() < at + count) return false;
  for (std::size_t k = at; k < at + count; ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
  return true;
}

// NAME + extension with a NAME of at least one character.
bool hasExtension(std::string_view upper, std::string_view extension) {
  return upper.size() > extension.size() && upper.ends_with(extension);
}

}  // namespace

std::optional<DataFileKind> dataFileKind(std::string_view name) {
  const std::string upper = upperCased(std::string(name));
  // A view of upper, which therefore has to live as long as the tests below.
  const std::string_view u = upper;
  if (u == "TALLYUP.INI") return DataFileKind::Settings;
  if (u == "PRINTER.TXT") return DataFileKind::Printer;
  // BANK193.DAT has 11 characters: the account 1 at index 4, where 0 is refused, and the year 93
  // at 5 and 6. The size is tested first, so u[4] exists.
  if (u.size() == 11 && u.starts_with("BANK") && u[4] >= '1' && u[4] <= '9' && digitsAt(u, 5, 2) &&
      u.ends_with(".DAT"))
    return DataFileKind::Bank;
  if (u.size() == 11 && u.starts_with("TAXES") && digitsAt(u, 5, 2) && u.ends_with(".DAT"))
    return DataFileKind::Taxes;
  // PRIC.DAT takes 8 characters, so 9 to 12 leaves one to four for the prefix.
  if (u.size() >= 9 && u.size() <= 12 && u.ends_with("PRIC.DAT")) return DataFileKind::PriceHistory;
  if (u.size() == 11 && u.starts_with("TAXTABLE.") && digitsAt(u, 9, 2))
    return DataFileKind::TaxTable;
  if (hasExtension(u, ".ACC")) return DataFileKind::Journal;
  if (hasExtension(u, ".PRJ")) return DataFileKind::Projects;
  if (hasExtension(u, ".DTA")) return DataFileKind::Portfolio;
  if (hasExtension(u, ".TAX")) return DataFileKind::SavedTax;
  return std::nullopt;
}

bool isBondFileName(std::string_view name) {
  const std::string upper = upperCased(std::string(name));
  return upper == "BONDPRIC.DAT" || (upper.size() == 11 && upper.starts_with("BONDS") &&
                                     digitsAt(upper, 5, 2) && upper.ends_with(".DTA"));
}

std::vector<BackupFile> backupFiles(const std::vector<std::string>& folderNames,
                                    const std::vector<std::string>& currentNames,
                                    bool withPrinter) {
  std::vector<BackupFile> files;
  std::set<std::string> inFolder;
  for (const std::string& name : folderNames) {
    const auto kind = dataFileKind(name);
    if (!kind || (*kind == DataFileKind::Printer && !withPrinter)) continue;
    files.push_back({name, false});
    inFolder.insert(upperCased(name));
  }
  // Runs after the folder's names are all in inFolder: with bonds93.dta there, a BONDS93.DTA here
  // is passed over.
  for (const std::string& name : currentNames)
    if (isBondFileName(name) && !inFolder.contains(upperCased(name))) files.push_back({name, true});
  // Plain byte order, so upper-case letters sort before lower-case ones.
  std::sort(files.begin(), files.end(),
            [](const BackupFile& a, const BackupFile& b) { return a.name < b.name; });
  return files;
}

std::string backupFolderName(int year, int month, int day) {
  char name[40];
  std::snprintf(name, sizeof name, "tallyup-backup-%04d-%02d-%02d", year, month, day);
  return name;
}

std::optional<std::string> backupEntryName(std::string_view path) {
  // Cuts at the first slash only. Any further slash stays in name, so refusing a deeper path is
  // left to isPlainFileName.
  const std::size_t slash = path.find('/');
  if (slash == 0 || slash == std::string_view::npos) return std::nullopt;
  const std::string folder(path.substr(0, slash)), name(path.substr(slash + 1));
  if (!isPlainFileName(folder) || !isPlainFileName(name)) return std::nullopt;
  return name;
}

std::vector<BackupDifference> compareBackup(const std::vector<NamedBytes>& archived,
                                            const std::vector<NamedBytes>& folder) {
  // The maps point at the callers' bytes instead of copying them. When a list repeats a name, its
  // last entry counts.
  std::map<std::string, const std::string*> kept, there;
  for (const NamedBytes& file : archived) kept[file.name] = &file.bytes;
  for (const NamedBytes& file : folder) there[file.name] = &file.bytes;
  std::set<std::string> names;
  for (const auto& [name, bytes] : kept) names.insert(name);
  for (const auto& [name, bytes] : there) names.insert(name);
  std::vector<BackupDifference> differences;
  using What = BackupDifference::What;
  for (const std::string& name : names) {
    // Both contains tests must come before the comparison: operator[] would add a null pointer for
    // a missing name, and the comparison would then dereference it.
    if (!kept.contains(name))
      differences.push_back({name, What::NotInArchive});
    else if (!there.contains(name))
      differences.push_back({name, What::NotInFolder});
    else if (*kept[name] != *there[name])
      differences.push_back({name, What::Changed});
  }
  return differences;
}

}  // namespace tallyup
