// The commands never take in a change half done: a file that another program
// writes past the wait is in use, and the command writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bank/bank_test_file.h"
#include "commands/chart_command.h"
#include "commands/command_test_files.h"
#include "commands/export_command.h"
#include "commands/pdf_command.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

// Each command runs while this test holds a lock on the file it reads: the bank file for export
// and chart, the printer file for pdf. Status 1 and the held file's name on the error stream show
// that the lock stopped it, not a bad argument.
TEST(FilesInUse, ACommandReadingAFileAnotherProgramWritesSaysItIsInUseAndWritesNothing) {
  testing::TestMachine m;
  const std::string bank = m.dataPath() + "BANK193.DAT";
  const std::string printer = (m.dataDir / "PRINTER.TXT").string();
  testing::writeBankFile(bank, {testing::bankRecord("D", 0, 40000, "O", "Opening", "Balance", "",
                                                    packDate(1, 2, 93))});
  testing::writeFile(printer, "the first lines of a report\r\n");
  const fs::path result = m.dataDir / "result.pdf";
  using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  const struct {
    const char* name;
    Command run;
    std::vector<std::string> arguments;
    std::string held;
  } cases[] = {
      {"export", runExportCommand, {"--year", "93", "--out", result.string()}, bank},
      {"chart", runChartCommand, {"--year", "93", "--out", result.string()}, bank},
      {"pdf", runPdfCommand, {"--out", result.string()}, printer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lock is taken before the command starts and its holder lives to the end of the loop
    // body, so the file stays held for the whole run.
    RecordFile writer(c.held, 1);
    ASSERT_TRUE(writer.lock());
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"--data", m.dataDir.string()});
    std::ostringstream out, err;
    EXPECT_EQ(c.run(arguments, out, err), 1);
    EXPECT_EQ(err.str(), "tallyup " + std::string(c.name) + ": " + c.held +
                             " is in use by another TALLYUP program.\n");
    // The three cases share one result path, so a file left behind by one would fail the later
    // ones as well.
    EXPECT_FALSE(fs::exists(result));
  }
}

}  // namespace
}  // namespace tallyup
