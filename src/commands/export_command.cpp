#include "commands/export_command.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "commands/books_formats.h"
#include "commands/command_start.h"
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

struct ExportOptions {
  std::filesystem::path folder;
  std::string year;
  std::string format;
  std::optional<std::string> target;
};

std::variant<ExportOptions, std::string> checkedOptions(const CommandOptions& given) {
  const std::optional<std::string> year = given.value("--year");
  if (!year) return std::string("--year is needed");
  if (!isTwoDigits(*year)) return std::string("--year takes the year's last two digits, as 93");
  ExportOptions options{given.dataFolder(), *year, given.value("--format").value_or("journal"),
                        given.value("--out")};
  if (options.format != "journal" && options.format != "csv")
    return "--format is journal or csv, not '" + options.format + "'";
  if (options.target && options.target->empty()) return std::string("--out needs a name");
  if (options.target && options.format == "journal" && isExistingDataFile(*options.target))
    return "--out names a data file: " + *options.target;
  return options;
}

const CommandSpec kCommand{kName, kOptions, kUsage};

}  // namespace

int runExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const auto& [folder, year, format, target] = std::get<ExportOptions>(started);

  const auto read = readYearBooks(folder, year);
  if (const auto* message = std::get_if<std::string>(&read))
    return commandFileError(err, kName, *message);
  const YearBooks& books = std::get<YearBooks>(read);
  if (books.bankAccounts.empty() && books.taxes.empty() && books.businesses.empty())
    return commandFileError(
        err, kName, folder.string() + " holds no bank, tax or business file of " + year + ".");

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
