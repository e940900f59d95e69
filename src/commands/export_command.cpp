/*
 * Exports a year's books as one journal text or as three CSV files. checkedOptions settles the
 * arguments, openYearFiles gives the year's data, and the format then chooses between
 * writeCsvFiles and a single journal. Both push their text through an ExportSink; for a file,
 * writeFile commits the rewrite once the sink has finished. The writers hand back the undated
 * records they passed over, which are reported on the error stream after the output is done and
 * leave the exit status at 0.
 */
#include "commands/export_command.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "commands/books_csv.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/export_sink.h"
#include "commands/journal_export.h"
#include "commands/made_folder.h"
#include "commands/year_files.h"
#include "runtime/atomic_rewrite.h"

namespace tallyup {

namespace {
const char* const kName = "export";
const OptionSpec kOptions[] = {kDataOption, {"--year", true}, {"--format", true}, {"--out", true}};
const char* const kUsage =
    "Usage: tallyup export --year YY [--data DIR] [--format journal|csv] [--out FILE]\n"
    "A year's books in the formats today's accounting tools read: the bank\n"
    "accounts' transactions, the tax records and the business journals' postings\n"
    "of the year. The data files are only read.\n\n"
    "  --year YY        the year, as the two digits of the data files' names\n"
    "  --data DIR       the folder of the data files (default: the current folder)\n"
    "  --format journal a plain-text accounting journal, as hledger and ledger read\n"
    "                   it (the default)\n"
    "  --format csv     the files bankYY.csv, taxesYY.csv and journalYY.csv, one a\n"
    "                   kind of record, each with a header row\n"
    "  --out FILE       the journal to write (default: the standard output); with\n"
    "                   csv, the folder of the CSV files (default: the current folder)\n"
    "  --help           show this text and exit\n";

// The size is tested first, so both indexes are in range. The casts are needed because isdigit is
// undefined for a negative char, which a byte above 127 can be.
bool isTwoDigits(const std::string& text) {
  return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::isdigit(static_cast<unsigned char>(text[1]));
}

// "ACME.ACC: records 3, 7 have no date and are left out ..."
void sayLeftOut(std::ostream& err, const std::vector<LeftOut>& leftOut) {
  // A long list is cut short: twelve records are reported as the first ten numbers followed by "
  // and 2 more", while exactly ten are named in full.
  constexpr std::size_t kMostNamed = 10;
  for (const LeftOut& journal : leftOut) {
    const std::size_t count = journal.records.size();
    err << "tallyup " << kName << ": " << journal.journal
        << (count == 1 ? ": record " : ": records ");
    for (std::size_t k = 0; k < count && k < kMostNamed; ++k)
      err << (k == 0 ? "" : ", ") << journal.records[k];
    if (count > kMostNamed) err << " and " << count - kMostNamed << " more";
    err << (count == 1 ? " has no date and is left out" : " have no date and are left out")
        << ": a journal spans years, and a record belongs to the year of its date\n";
  }
}

// The text written whole to the file, or the message.
template <typename Write>
std::string writeFile(const std::string& path, Write write, const FileCalls& calls) {
  // The rewrite is declared outside the block so that it outlives the sink, which holds a pointer
  // to it and whose thread writes to it.
  FileRewrite file(path, calls);
  if (file.problem() == FileProblem::None) {
    ExportSink sink(file);
    write(sink);
    // finish waits for the sink's thread to end, so no write is under way when the commit starts.
    // When it returns false the commit is skipped, and the new text does not take the file's
    // place.
    if (sink.finish()) file.commit();
  }
  // The problem is asked for again rather than remembered from above, because the commit can fail
  // too.
  return file.problem() == FileProblem::None ? "" : fileProblemText(path, file.problem());
}

// Each table is a rewrite of its own, and its path is printed after that file is committed, so the
// paths on the output name finished files.
int writeCsvFiles(const YearFiles& files, const std::filesystem::path& folder, std::ostream& out,
                  std::ostream& err, const FileCalls& calls) {
  MadeFolder made(folder);
  if (!made.problem().empty()) return commandFileError(err, kName, made.problem());
  // Still needed after the folder was to be made: the path may name something that is there but is
  // not a folder.
  if (const std::string problem = dataFolderProblem(folder); !problem.empty())
    return commandFileError(err, kName, problem);
  std::vector<LeftOut> leftOut;
  // std::function gives the three different lambdas one type for the array. They capture by
  // reference, which holds because they run before this function returns, and the third fills
  // leftOut on the way. For the year 25 the names are bank25.csv, taxes25.csv and journal25.csv.
  const std::pair<std::string, std::function<void(ExportSink&)>> tables[] = {
      {"bank" + files.year + ".csv", [&](ExportSink& sink) { writeBankCsv(sink, files); }},
      {"taxes" + files.year + ".csv", [&](ExportSink& sink) { writeTaxCsv(sink, files); }},
      {"journal" + files.year + ".csv",
       [&](ExportSink& sink) { leftOut = writeBusinessCsv(sink, files); }}};
  for (const auto& [name, write] : tables) {
    const std::string path = (folder / name).string();
    if (const std::string problem = writeFile(path, write, calls); !problem.empty())
      return commandFileError(err, kName, problem);
    out << path << "\n";
  }
  // After the loop, so that a table that could not be written returns without the folder being
  // marked as kept.
  made.keep();
  sayLeftOut(err, leftOut);
  return 0;
}

// The order of the members matters: checkedOptions fills them by position and runExportCommand
// unpacks them by position. An empty target means the standard output for the journal and the
// current folder for CSV.
struct ExportOptions {
  std::filesystem::path folder;
  std::string year;
  std::string format;
  std::optional<std::string> target;
};

std::variant<ExportOptions, std::string> checkedOptions(const CommandOptions& given) {
  const std::optional<std::string> year = given.value("--year");
  if (!year) return std::string("--year is needed");
  // "93" passes, "1993" and "9a" do not. The year stays a text because it becomes part of the CSV
  // file names, where a leading zero has to survive.
  if (!isTwoDigits(*year)) return std::string("--year takes the year's last two digits, as 93");
  ExportOptions options{given.dataFolder(), *year, given.value("--format").value_or("journal"),
                        given.value("--out")};
  if (options.format != "journal" && options.format != "csv")
    return "--format is journal or csv, not '" + options.format + "'";
  if (options.target && options.target->empty()) return std::string("--out needs a name");
  // Asked for the journal alone: with csv the target is a folder, and the names written into it
  // end in .csv, which is not among the data files' extensions.
  if (options.target && options.format == "journal" && isExistingDataFile(*options.target))
    return "--out names a data file: " + *options.target;
  return options;
}

const CommandSpec kCommand{kName, kOptions, kUsage};

}  // namespace

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err, const FileCalls& calls) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  // These names refer into started, which therefore has to live as long as they are used.
  const auto& [folder, year, format, target] = std::get<ExportOptions>(started);

  const auto opened = openYearFiles(folder, year);
  if (const auto* message = std::get_if<std::string>(&opened))
    return commandFileError(err, kName, *message);
  const YearFiles& files = std::get<YearFiles>(opened);
  // A year without any records ends here, before an output file or folder is touched, so an
  // earlier export is not replaced by an empty one.
  if (files.empty())
    return commandFileError(err, kName,
                            folder.string() + " holds no books of " + year +
                                " (no bank or tax record, no business record dated in " +
                                std::to_string(files.fullYear) + "): nothing to export.");

  if (format == "csv") return writeCsvFiles(files, target.value_or("."), out, err, calls);
  std::vector<LeftOut> leftOut;
  // Text for the standard output goes out as the buffer fills and cannot be taken back; a named
  // file goes through writeFile and its commit instead.
  if (!target) {
    ExportSink sink(out);
    leftOut = writeJournal(sink, files);
    if (!sink.finish())
      return commandFileError(err, kName, "the standard output could not be written.");
  } else if (const std::string problem = writeFile(
                 *target, [&](ExportSink& sink) { leftOut = writeJournal(sink, files); }, calls);
             !problem.empty()) {
    return commandFileError(err, kName, problem);
  }
  // Said last, and on the error stream, so that the notes do not mix with a journal sent to the
  // standard output.
  sayLeftOut(err, leftOut);
  return 0;
}

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  return runExportCommand(arguments, out, err, systemFileCalls());
}

}  // namespace tallyup
