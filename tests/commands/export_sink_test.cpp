/*
 * Checks that the export's buffered writer passes on its text whole and in order, to a file being
 * rewritten or to a stream, and that a failed write leaves the old file alone. Callers append to
 * the sink's text, call written after each piece, then finish, and only then commit the file.
 */
#include "commands/export_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commands/command_test_files.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

using testing::FailingCalls;
using testing::fileContents;

// Lines enough to fill the buffer a few times, as an export's entries come.
std::string writeLines(ExportSink& sink) {
  std::string all;
  for (int k = 0; k < 40000; ++k) {
    // The 40000 lines come to 4068890 bytes.
    const std::string line = "entry " + std::to_string(k) + std::string(90, '.') + "\n";
    sink.text() += line;
    sink.written();
    all += line;
  }
  return all;
}

class ExportSinkTest : public testing::DataDirTest {};

TEST_F(ExportSinkTest, AFileGetsEveryPieceInOrder) {
  const std::string target = path("books.journal");
  // The unnamed stream closes at the end of the statement, so the old contents are on file before
  // the rewrite starts.
  std::ofstream(target) << "old";
  FileRewrite file(target);
  std::string all;
  {
    ExportSink sink(file);
    all = writeLines(sink);
    EXPECT_EQ(fileContents(target), "old");  // nothing lands before the commit
    ASSERT_TRUE(sink.finish());
  }
  ASSERT_EQ(file.commit(), FileProblem::None);
  EXPECT_EQ(fileContents(target), all);

  std::ostringstream out;
  ExportSink standardOutput(out);
  EXPECT_EQ(writeLines(standardOutput), all);
  ASSERT_TRUE(standardOutput.finish());
  EXPECT_EQ(out.str(), all);
}

TEST_F(ExportSinkTest, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string target = path("books.journal");
  std::ofstream(target) << "old";
  // Writing fails after 1500000 bytes, well inside the text.
  FailingCalls failing{"books.journal.new", 1500000, ENOSPC, false, false};
  const FileCalls calls = failing.calls();
  FileRewrite file(target, calls);
  {
    ExportSink sink(file);
    writeLines(sink);
    // writeLines goes on regardless; the failure is reported here.
    EXPECT_FALSE(sink.finish());
  }
  EXPECT_EQ(file.problem(), FileProblem::DiskFull);
  EXPECT_EQ(file.commit(), FileProblem::DiskFull);
  EXPECT_EQ(fileContents(target), "old");
  EXPECT_FALSE(std::filesystem::exists(target + ".new"));
}

}  // namespace
}  // namespace tallyup
