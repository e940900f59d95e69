#include "commands/export_command.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "commands/books_formats.h"
#include "commands/command_options.h"
#include "commands/data_folder.h"
#include "commands/year_books.h"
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

bool isTwoDigits(const std::string& text) {
  return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::isdigit(static_cast<unsigned char>(text[1]));
}

int writeCsvFiles(const YearBooks& books, const std::filesystem::path& folder, std::ostream& out,
                  std::ostream& err) {
  if (const std::string problem = dataFolderProblem(folder); !problem.empty())
    return commandFileError(err, kName, problem);
  const std::pair<std::string, std::string> files[] = {
      {"bank" + books.year + ".csv", bankCsv(books)},
      {"taxes" + books.year + ".csv", taxCsv(books)},
      {"journal" + books.year + ".csv", businessCsv(books)}};
  for (const auto& [name, csv] : files) {
    const std::string path = (folder / name).string();
    if (const FileProblem problem = rewriteFile(path, csv); problem != FileProblem::None)
      return commandFileError(err, kName, fileProblemText(path, problem));
    out << path << "\n";
  }
  return 0;
}

}  // namespace

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const auto parsed = parseCommandOptions(kOptions, arguments);
  if (const auto* message = std::get_if<std::string>(&parsed))
    return commandUsageError(err, kName, *message);
  const CommandOptions& options = std::get<CommandOptions>(parsed);
  if (options.help) {
    out << kUsage;
    return 0;
  }
  const std::optional<std::string> year = options.value("--year");
  if (!year) return commandUsageError(err, kName, "--year is needed");
  if (!isTwoDigits(*year))
    return commandUsageError(err, kName, "--year takes the year's last two digits, as 93");
  const std::string format = options.value("--format").value_or("journal");
  if (format != "journal" && format != "csv")
    return commandUsageError(err, kName, "--format is journal or csv, not '" + format + "'");
  const std::optional<std::string> target = options.value("--out");
  if (target && target->empty()) return commandUsageError(err, kName, "--out needs a name");
  if (target && format == "journal" && isExistingDataFile(*target))
    return commandUsageError(err, kName, "--out names a data file: " + *target);

  const std::filesystem::path folder = options.dataFolder();
  if (const std::string problem = dataFolderProblem(folder); !problem.empty())
    return commandFileError(err, kName, problem);
  const auto read = readYearBooks(folder, *year);
  if (const auto* message = std::get_if<std::string>(&read))
    return commandFileError(err, kName, *message);
  const YearBooks& books = std::get<YearBooks>(read);
  if (books.bankAccounts.empty() && books.taxes.empty() && books.businesses.empty())
    return commandFileError(
        err, kName, folder.string() + " holds no bank, tax or business file of " + *year + ".");

  if (format == "csv") return writeCsvFiles(books, target.value_or("."), out, err);
  if (!target) {
    writeJournal(out, books);
    return 0;
  }
  std::ostringstream journal;
  writeJournal(journal, books);
  if (const FileProblem problem = rewriteFile(*target, journal.str()); problem != FileProblem::None)
    return commandFileError(err, kName, fileProblemText(*target, problem));
  return 0;
}

}  // namespace tallyup
