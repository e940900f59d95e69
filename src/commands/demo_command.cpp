/*
 * Writes a sample year of data files into a folder that holds none yet, and prints what is in it.
 * startCommand yields either an exit status or the checked folder; MadeFolder, folderProblem and
 * writeSampleYear then work on that folder in turn. Each step depends on the one before, and the
 * folder is marked to be kept after the last of them has succeeded.
 */
#include "commands/demo_command.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "commands/backup_files.h"
#include "commands/command_start.h"
#include "commands/data_folder.h"
#include "commands/made_folder.h"
#include "commands/sample_files.h"
#include "commands/sample_year.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {
const char* const kName = "demo";
const char* const kUsage =
    "Usage: tallyup demo DIR\n"
    "A sample year to try the programs on: a household's 2025 in the data folder\n"
    "DIR (made when it is not there). It holds the settings, a checking account\n"
    "with January's statement reconciled and a savings account, the year's tax\n"
    "records, the home business STUDIO with its projects and billed work, the\n"
    "bonds and funds of 25 and the stock portfolio GROWTH with their price\n"
    "histories, and the year's tax data saved as LEE25. A folder that holds data\n"
    "files already is left as it is.\n\n"
    "  --help   show this text and exit\n";

// Shown after the files are written: what each holds, and how to begin.
const char* const kContents =
    "  TALLYUP.INI   the settings: two bank accounts, and tax code 1 as the\n"
    "                command code that books a paycheck's gross pay and taxes\n"
    "  BANK125.DAT   the checking account, January's statement reconciled\n"
    "  BANK225.DAT   the savings account\n"
    "  TAXES25.DAT   the tax records the bank entries made, and three typed\n"
    "  STUDIO.ACC    the journal of the home business STUDIO, STUDIO.PRJ its projects\n"
    "  BONDS25.DTA   bonds and funds, BONDPRIC.DAT their prices at 06/30 and 12/31\n"
    "  GROWTH.DTA    the stock portfolio GROWTH, GROWPRIC.Dat its prices\n"
    "  LEE25.TAX     the year's tax data as the tax program saves it\n";

struct DemoOptions {
  fs::path folder;
};

// The string alternative is the message for a wrong call. An operand given as "" is refused like a
// missing one, since an empty path names no folder.
std::variant<DemoOptions, std::string> checkedOptions(const CommandOptions& given) {
  if (given.operands.empty() || given.operands.front().empty())
    return std::string("needs the folder to write the sample year into");
  return DemoOptions{given.operands.front()};
}

const CommandSpec kCommand{kName, {}, kUsage, 1};

// The folder's data files, sorted; a printer file is none.
std::vector<std::string> dataFilesIn(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code error;
  // The error_code forms report a failure in error instead of throwing, and a failed step ends the
  // walk.
  for (auto entry = fs::directory_iterator(folder, error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // A name that dataFileKind gives no kind for is passed over, so a folder with unrelated files
    // in it is still accepted. The kind is tested before it is read, as it may be empty.
    const auto kind = dataFileKind(name);
    if (entry->is_regular_file(error) && kind && *kind != DataFileKind::Printer)
      found.push_back(name);
  }
  // A directory is listed in no fixed order; sorting makes the message name the same file on each
  // run.
  std::sort(found.begin(), found.end());
  return found;
}

// Empty when the folder is one and holds no data files.
std::string folderProblem(const fs::path& folder) {
  if (const std::string problem = dataFolderProblem(folder); !problem.empty()) return problem;
  const std::vector<std::string> found = dataFilesIn(folder);
  if (found.empty()) return "";
  // The first name stands for the rest: BANK125.DAT, BANK225.DAT and TAXES25.DAT give
  // "(BANK125.DAT and 2 more)", and a single file is named without a count.
  return folder.string() + " holds data files already (" + found.front() +
         (found.size() > 1 ? " and " + std::to_string(found.size() - 1) + " more" : "") +
         "): the sample year goes into a new or empty folder.";
}
}  // namespace

int runDemoCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const FileCalls& calls) {
  const auto started = startCommand(kCommand, arguments, out, err, checkedOptions);
  if (const int* status = std::get_if<int>(&started)) return *status;
  const fs::path& folder = std::get<DemoOptions>(started).folder;
  // This comes before folderProblem, which asks for a folder that exists and would otherwise turn
  // down a new one as not found.
  MadeFolder made(folder);
  if (!made.problem().empty()) return commandFileError(err, kName, made.problem());
  if (const std::string problem = folderProblem(folder); !problem.empty())
    return commandFileError(err, kName, problem);
  const SampleFiles files = writeSampleYear(folder, calls);
  if (!files.problem.empty())
    return commandFileError(err, kName, files.problem + " Nothing was left in the folder.");
  // Reached when nothing is left that returns an error; the error returns above leave without this
  // call. A new step that can fail belongs before it.
  made.keep();
  out << "A sample year, 2025, is in " << folder.string() << ":\n"
      << kContents << "Start on it with:  tallyup --data " << folder.string() << "\n"
      << "(the year " << sample::kYear << ", the business " << sample::kBusiness
      << ", the portfolio " << sample::kPortfolio << ", the saved tax file "
      << sample::kSavedTaxFile << ")\n";
  return 0;
}

// The ordinary entry, with the system's own file calls; the longer form lets a caller put others
// in their place, for instance ones that fail.
int runDemoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  return runDemoCommand(arguments, out, err, systemFileCalls());
}

}  // namespace tallyup
