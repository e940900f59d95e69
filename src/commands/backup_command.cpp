/*
 * Runs the backup command in one of two directions: it writes the data files into an archive, or
 * compares an existing archive with the folder. checkedOptions turns the command line into an
 * Options, whose check flag then picks writeBackup or checkBackup. Both take their list from
 * filesToBackUp, load the files through readFolderFiles under read locks and let compareBackup set
 * archive against folder. A step that fails hands its message back as a string, which these two
 * report through commandFileError, whose result becomes the exit status.
 */
#include "commands/backup_command.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "commands/backup_archive.h"
#include "commands/backup_files.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/letter_case.h"
#include "runtime/record_file.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace {
namespace fs = std::filesystem;

const char* const kName = "backup";
// The flag tells whether the option takes a value.
const OptionSpec kOptions[] = {
    kDataOption, {"--out", true}, {"--check", true}, {"--with-printer", false}};
const char* const kUsage =
    "Usage: tallyup backup [--data DIR] [--out FILE.tar.gz] [--with-printer]\n"
    "       tallyup backup --check FILE.tar.gz [--data DIR] [--with-printer]\n"
    "Every data file of the folder (the settings, bank and tax files, journals and\n"
    "projects, bond files and stock portfolios, price histories, saved tax files\n"
    "and tax tables) in one dated, compressed archive, which is read back and\n"
    "compared with the files byte for byte before the command says it is done.\n"
    "The folder is only read. Bond files that an older setup kept in the current\n"
    "folder are taken from there. To restore, unpack the archive and give its\n"
    "folder with --data, or copy its files into the data folder.\n\n"
    "  --data DIR      the folder of the data files (default: the current folder)\n"
    "  --out FILE      the archive to write (default: tallyup-backup-YYYY-MM-DD.tar.gz\n"
    "                  in the current folder, with today's date)\n"
    "  --check FILE    compare an archive with the folder: the files changed since,\n"
    "                  the data files it lacks and those the folder no longer has\n"
    "  --with-printer  the printer file PRINTER.TXT too\n"
    "  --help          show this text and exit\n";

struct Options {
  fs::path folder;
  std::string target;  // the archive written, or checked
  bool check = false;
  bool withPrinter = false;
};

struct Today {
  int year, month, day;
};
// The date is the local one, so a backup made late in the evening carries the day the user sees;
// tm counts years from 1900 and months from 0.
Today today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Looks at the last part of the path only, in either letter case. The length tests ask for
// something before the ending: "a.tgz" passes, a file named just ".tgz" does not.
bool isArchiveName(const std::string& path) {
  const std::string upper = upperCased(fs::path(path).filename().string());
  return (upper.size() > 7 && upper.ends_with(".TAR.GZ")) ||
         (upper.size() > 4 && upper.ends_with(".TGZ"));
}

// Gives the options, or the message that refuses them. The ending is asked only of an archive to
// be written; one to be checked may have whatever name it has, since its contents decide.
std::variant<Options, std::string> checkedOptions(const CommandOptions& given) {
  Options options;
  options.folder = given.dataFolder();
  options.withPrinter = given.has("--with-printer");
  options.check = given.has("--check");
  if (options.check && given.has("--out"))
    return std::string("--check reads an archive, --out writes one: give one of them");
  if (options.check) {
    options.target = *given.value("--check");
    if (options.target.empty()) return std::string("--check needs an archive");
    return options;
  }
  const Today t = today();
  options.target =
      given.value("--out").value_or(backupFolderName(t.year, t.month, t.day) + ".tar.gz");
  if (!isArchiveName(options.target))
    return "--out is a file ending in .tar.gz or .tgz, not '" + options.target + "'";
  return options;
}
const CommandSpec kCommand{kName, kOptions, kUsage};

// Names without their folder, of regular files only. A folder that cannot be opened gives an empty
// list here, not an error.
std::vector<std::string> fileNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  return names;
}

// The data files of the folder, and the bond files of the current folder
// when that is another one.
std::vector<BackupFile> filesToBackUp(const Options& options) {
  std::error_code error;
  // Compares the folders themselves, not their spelling, so "." and the full path of the current
  // folder count as the same. The second list is then left empty, or the same files would be
  // offered twice.
  const bool here = fs::equivalent(options.folder, ".", error);
  return backupFiles(fileNames(options.folder), here ? std::vector<std::string>{} : fileNames("."),
                     options.withPrinter);
}

std::string pathOf(const Options& options, const BackupFile& file) {
  return file.inCurrentFolder ? file.name : (options.folder / file.name).string();
}

// The files of the list, every one under its read lock until all are read:
// a transaction in progress is waited for, one a killed program left is put
// back first, and one over several files is copied all or none. The message
// when one cannot be read.
std::variant<std::vector<ArchivedFile>, std::string> readFolderFiles(
    const Options& options, const std::vector<BackupFile>& list) {
  // The locks last as long as this vector, so they are released on every return, the early ones
  // included. Entry k belongs to list[k], because each pass adds exactly one and a failed open
  // ends the function.
  std::vector<RecordFile> held;
  for (const BackupFile& file : list) {
    // Records of one byte: the file as its bytes.
    held.emplace_back(pathOf(options, file), 1, FileAccess::ReadLocked);
    if (!held.back().isOpen()) return unreadFileText(pathOf(options, file), held.back().problem());
  }
  std::vector<ArchivedFile> files;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::string path = pathOf(options, list[k]);
    // Time and permissions are taken while the lock is held, so they go with the bytes just read.
    struct stat status {};
    std::optional<std::string> bytes = held[k].wholeBytes();
    if (!bytes || ::stat(path.c_str(), &status) != 0)
      return unreadFileText(path, FileProblem::Failed);
    // The bare name goes in, without its folder, so a bond file taken from the current folder ends
    // up beside the others in the archive. The mask keeps the permission bits and drops the file
    // type.
    files.push_back({{list[k].name, std::move(*bytes)}, status.st_mtime, status.st_mode & 0777u});
  }
  return files;
}

std::string filesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " file" : " files");
}

// The order matters: everything is read into memory first, the archive is built from that, and the
// same bytes later serve for the comparison. A change made to the folder in the meantime therefore
// does not look like a damaged archive.
int writeBackup(const Options& options, std::ostream& out, std::ostream& err) {
  const std::vector<BackupFile> list = filesToBackUp(options);
  if (list.empty())
    return commandFileError(err, kName,
                            options.folder.string() + " holds no data files: nothing to back up.");
  auto read = readFolderFiles(options, list);
  if (const auto* problem = std::get_if<std::string>(&read))
    return commandFileError(err, kName, *problem);
  const std::vector<ArchivedFile>& files = std::get<std::vector<ArchivedFile>>(read);
  const Today t = today();
  // The folder inside the archive is named by the date, whatever file name --out gave.
  const auto archive = backupArchive(backupFolderName(t.year, t.month, t.day), files);
  if (!archive) return commandFileError(err, kName, "the archive could not be made.");

  std::string differs;  // what the archive read back says otherwise
  // rewriteFile calls this with the path of what it wrote, and false makes the rewrite fail. The
  // reason is left in differs, since the result can only say yes or no.
  const auto readBack = [&](const std::string& written) {
    const auto read = readBackupArchive(written);
    if (const auto* problem = std::get_if<std::string>(&read)) {
      differs = *problem;
      return false;
    }
    std::vector<NamedBytes> kept;
    for (const ArchivedFile& file : files) kept.push_back(file.file);
    const auto differences = compareBackup(std::get<std::vector<NamedBytes>>(read), kept);
    if (!differences.empty()) differs = "does not give back " + differences.front().name;
    return differences.empty();
  };
  // An empty differs means that the writing itself failed, so the file problem is reported;
  // otherwise the read-back refused the archive and its reason is shown.
  if (const FileProblem problem = rewriteFile(options.target, *archive, readBack);
      problem != FileProblem::None)
    return commandFileError(err, kName,
                            differs.empty()
                                ? fileProblemText(options.target, problem)
                                : "the archive read back " + differs + ": it was not kept.");
  // Listed only once the archive is kept. Name, gap and size fill 24 columns, which lines the
  // sizes up on the right: a name of 8 and a size of 5 characters get 11 blanks. From 22
  // characters on the gap stays at two.
  for (const ArchivedFile& file : files) {
    const std::string size = std::to_string(file.file.bytes.size());
    const std::size_t used = file.file.name.size() + size.size();
    out << "  " << file.file.name << std::string(used < 22 ? 24 - used : 2, ' ') << size
        << " bytes\n";
  }
  out << options.target << ": " << filesText(files.size())
      << ", read back and compared with the folder.\n";
  return 0;
}

// Gives 0 only when archive and folder agree. Each difference goes to out, the closing summary to
// err.
int checkBackup(const Options& options, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // Tested before the archive is opened, so that a missing file or a folder gets a plain message
  // of its own.
  if (!fs::is_regular_file(options.target, error))
    return commandFileError(
        err, kName,
        options.target + (fs::exists(options.target, error) ? " is not a file." : " not found."));
  auto read = readBackupArchive(options.target);
  if (const auto* problem = std::get_if<std::string>(&read))
    return commandFileError(err, kName, options.target + " " + *problem + ".");
  const auto& archived = std::get<std::vector<NamedBytes>>(read);
  // The folder's data files, and those of the archive's files it has too.
  std::vector<BackupFile> list = filesToBackUp(options);
  // Without this, a file archived under other options would be reported as gone from the folder:
  // the printer file, say, saved with --with-printer and checked without it. Matching by name
  // keeps a file already listed from being read twice.
  for (const NamedBytes& file : archived) {
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const BackupFile& f) { return f.name == file.name; });
    if (!listed && fs::is_regular_file(options.folder / file.name, error))
      list.push_back({file.name, false});
  }
  auto current = readFolderFiles(options, list);
  if (const auto* problem = std::get_if<std::string>(&current))
    return commandFileError(err, kName, *problem);
  std::vector<NamedBytes> folder;
  for (ArchivedFile& file : std::get<std::vector<ArchivedFile>>(current))
    folder.push_back(std::move(file.file));
  // The archive goes first and the folder second, as in the read-back; swapping them would turn
  // "not in the archive" and "not in the folder" around.
  const auto differences = compareBackup(archived, folder);
  for (const BackupDifference& d : differences) {
    using What = BackupDifference::What;
    out << "  " << d.name
        << (d.what == What::Changed        ? ": changed since the backup\n"
            : d.what == What::NotInArchive ? ": not in the archive\n"
                                           : ": in the archive, not in the folder\n");
  }
  if (!differences.empty())
    return commandFileError(err, kName,
                            options.target + " does not match " + options.folder.string() + ": " +
                                filesText(differences.size()) +
                                (differences.size() == 1 ? " differs." : " differ."));
  out << options.target << ": " << filesText(archived.size()) << ", the same as in "
      << options.folder.string() << ".\n";
  return 0;
}
}  // namespace

int runBackupCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  // Yields either an exit status, when there is nothing left to run, or the checked options. The
  // reference below points into this result, which must therefore outlive the call that uses it.
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const Options& options = std::get<Options>(started);
  return options.check ? checkBackup(options, out, err) : writeBackup(options, out, err);
}

}  // namespace tallyup
