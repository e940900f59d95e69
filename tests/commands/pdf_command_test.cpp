#include "commands/pdf_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "bank/bank_display.h"
#include "bank/bank_test_file.h"
#include "commands/command_test_files.h"
#include "kit/print_destination.h"
#include "kit/settings_record.h"
#include "portfolio/portfolio.h"
#include "portfolio/portfolio_questions.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::fileContents;
using testing::runCommand;
using testing::TestMachine;
using testing::writeBankFile;
using testing::writeFile;

// A line as a text extractor gives it back: its words, single blanks between
// them (the extractor guesses the columns of blanks).
std::string words(const std::string& line) {
  std::istringstream in(line);
  std::string word, joined;
  while (in >> word) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// The pages of the PDF as pdftotext -layout reads them, each page's lines
// without the blank lines at its top and bottom.
std::vector<std::vector<std::string>> extractedPages(const std::filesystem::path& pdf) {
  const std::string text = runCommand("pdftotext -layout '" + pdf.string() + "' -").output;
  std::vector<std::vector<std::string>> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
    std::vector<std::string> lines;
    std::istringstream page(text.substr(start, feed - start));
    for (std::string line; std::getline(page, line);) lines.push_back(words(line));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    pages.push_back(lines);
  }
  return pages;
}

// "Page    2 size:  792 x 612 pts (letter)" for landscape.
bool landscapePage(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string info =
      runCommand("pdfinfo -f " + n + " -l " + n + " '" + pdf.string() + "'").output;
  return info.find(" 792 x 612 pts") != std::string::npos;
}

struct PdfCommandTest : ::testing::Test {
  TestMachine m;
  std::ostringstream out, err;
  PdfCommandTest() { m.app.shared.dataPath = m.dataPath(); }
  std::filesystem::path printer() const { return m.dataDir / "PRINTER.TXT"; }
  std::filesystem::path pdf() const { return m.dataDir / "PRINTER.PDF"; }

  void setLinesPerPage(int lines) {
    Settings settings;
    settings.linesPerPage = static_cast<std::int16_t>(lines);
    settings.pageWidth = 80;
    RecordFile(m.dataPath() + kSettingsFileName, kSettingsRecordLength).write(1, settings.encode());
    m.app.shared.linesPerPage = lines;
  }
  int run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--data", m.dataDir.string()});
    return runPdfCommand(arguments, out, err);
  }
};

TEST_F(PdfCommandTest, TheTextComesBackLineForLine) {
  writeFile(printer(),
            "REC #  DATE      AMOUNT\r\n\r\n"
            "1      03/07/91  caf\x82 \xc4\xc4\xb3 12.50   \r\n\r\n\r\n"
            "  TOTAL:  12.50\r\n\f\r\nsecond page\r\n");
  ASSERT_EQ(run({}), 0) << err.str();
  EXPECT_EQ(out.str(), m.dataDir.string() + "/PRINTER.PDF: 2 pages\n");
  const std::vector<std::vector<std::string>> expected = {
      {"REC # DATE AMOUNT", "", "1 03/07/91 caf\xc3\xa9 --| 12.50", "", "", "TOTAL: 12.50"},
      {"second page"}};
  EXPECT_EQ(extractedPages(pdf()), expected);
  EXPECT_FALSE(landscapePage(pdf(), 1));
  EXPECT_FALSE(fileContents(printer()).empty());  // kept without --clear
}

TEST_F(PdfCommandTest, ABankListingOfAHundredRecordsGivesThePagesItsPageLengthSays) {
  // 20 lines a page: a form feed at 14 counted lines, the heading's two and
  // 12 records, so 100 records take 9 pages.
  setLinesPerPage(20);
  openOutputChannels(m.app);
  std::vector<BankRecord> records;
  for (int k = 1; k <= 100; ++k)
    records.push_back(bankRecord("W", static_cast<std::int16_t>(k), -100 * k, "O"));
  BankFile file = writeBankFile(m.dataPath() + "BANK191.DAT", records);
  m.console.key("Y").key(" ").key("N");
  listBankRecords(m.app, file, BankSelection{});
  ASSERT_TRUE(m.app.printerChannel.flush());
  ASSERT_EQ(run({}), 0) << err.str();
  const auto pages = extractedPages(pdf());
  ASSERT_EQ(pages.size(), 9u);
  for (std::size_t k = 0; k < pages.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(pages[k].front().substr(0, 5), "REC #");
    const std::size_t records = k < 8 ? 12 : 4;
    ASSERT_EQ(pages[k].size(), 2 + records + (k < 8 ? 0 : 1));
    EXPECT_EQ(pages[k][2].substr(0, std::to_string(12 * k + 1).size() + 1),
              std::to_string(12 * k + 1) + " ");
  }
  EXPECT_EQ(pages.back().back(), "TOTAL: -5,050.00");
}

TEST_F(PdfCommandTest, A120ColumnLaserReportFitsItsLandscapePages) {
  setLinesPerPage(66);
  openOutputChannels(m.app);
  Portfolio portfolio;
  portfolio.outputChannel = kPrinterChannel;
  m.app.printerChannel.print("bank listing");
  m.app.printerChannel.newLine();
  m.console.key("Y");
  laserSetup(m.app, portfolio, LaserWidth::Columns120);
  m.app.printerChannel.newLine();
  std::string wide = "BOND";
  while (wide.size() < 120) wide += " " + std::to_string(wide.size());
  wide.resize(120, 'X');
  m.app.printerChannel.print(wide);
  m.app.printerChannel.newLine();
  ASSERT_TRUE(m.app.printerChannel.flush());
  ASSERT_EQ(run({}), 0) << err.str();
  const auto pages = extractedPages(pdf());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], std::vector<std::string>{"bank listing"});
  EXPECT_EQ(pages[1], std::vector<std::string>{words(wide)});  // whole, on one line
  EXPECT_FALSE(landscapePage(pdf(), 1));
  EXPECT_TRUE(landscapePage(pdf(), 2));
}

// A printer file of several read blocks: a line end cut by a block's end, a
// form feed that starts a block, full pages between, and a last page ended
// by neither a form feed nor a line end.
TEST_F(PdfCommandTest, APrinterFileOfManyBlocksGivesThePagesItHolds) {
  std::string bytes;
  std::vector<std::vector<std::string>> expected(1);
  const auto add = [&](const std::string& line) {
    if (expected.back().size() == 66) expected.emplace_back();
    expected.back().push_back(line);
    bytes += line + "\r\n";
  };
  const auto fillTo = [&](std::size_t end, char filler) {
    for (int k = 1; bytes.size() + 100 < end; ++k)
      add("line " + std::to_string(expected.size()) + "." + std::to_string(k));
    add(std::string(end - bytes.size() - 2, filler));
  };
  fillTo(65537, 'y');  // its CR the first block's last byte, its LF the next one's first
  ASSERT_EQ(bytes.substr(65535, 2), "\r\n");
  fillTo(131072, 'z');
  bytes += '\f';  // the third block's first byte
  expected.emplace_back();
  add("after the form feed");
  fillTo(200000, 'w');
  bytes += "the last line";
  expected.back().push_back("the last line");
  writeFile(printer(), bytes);

  ASSERT_EQ(run({}), 0) << err.str();
  EXPECT_EQ(out.str(), pdf().string() + ": " + std::to_string(expected.size()) + " pages\n");
  const auto pages = extractedPages(pdf());
  ASSERT_EQ(pages.size(), expected.size());
  for (std::size_t k = 0; k < pages.size(); ++k)
    EXPECT_EQ(pages[k], expected[k]) << "page " << k + 1;
}

// A PDF that fills the disk part-way leaves the one before it and no part of
// itself, and the printer file as it was.
TEST_F(PdfCommandTest, APdfThatFillsTheDiskLeavesTheOneBefore) {
  std::string bytes;
  for (int k = 1; k <= 20000; ++k) bytes += "record " + std::to_string(k * 7919) + "\r\n";
  writeFile(printer(), bytes);
  writeFile(pdf(), "old");
  testing::FailingCalls full{.name = "PRINTER.PDF.new", .bytesLeft = 100000};
  const FileCalls calls = full.calls();
  EXPECT_EQ(runPdfCommand({"--data", m.dataDir.string(), "--clear"}, out, err, calls), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + pdf().string() + ": the disk is full.\n");
  EXPECT_EQ(fileContents(pdf()), "old");
  EXPECT_FALSE(std::filesystem::exists(m.dataDir / "PRINTER.PDF.new"));
  EXPECT_TRUE(fileContents(printer()) == bytes);
}

TEST_F(PdfCommandTest, ClearEmptiesThePrinterFileOnlyOnceThePdfIsWritten) {
  writeFile(printer(), "line\r\n");
  ASSERT_EQ(run({"--clear", "--out", (m.dataDir / "out.pdf").string()}), 0) << err.str();
  EXPECT_EQ(fileContents(m.dataDir / "out.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(std::filesystem::exists(printer()));
  EXPECT_EQ(std::filesystem::file_size(printer()), 0u);
  EXPECT_FALSE(std::filesystem::exists(pdf()));

  // A PDF that cannot be written leaves the printer file as it was.
  writeFile(printer(), "line\r\n");
  std::filesystem::create_directory(m.dataDir / "taken.pdf");
  EXPECT_EQ(run({"--clear", "--out", (m.dataDir / "taken.pdf").string()}), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + (m.dataDir / "taken.pdf").string() + " is not a file.\n");
  EXPECT_EQ(fileContents(printer()), "line\r\n");
}

// Emptying the printer file goes through the file layer: a sync that fails
// gives its lines back, and a file printed to meanwhile is kept.
TEST_F(PdfCommandTest, ClearThatCannotBePutOnTheDiskLeavesThePrinterFile) {
  const std::string name = printer().string();
  const std::vector<std::string> arguments = {"--data", m.dataDir.string(), "--clear"};
  writeFile(printer(), "line\r\n");
  testing::FailingCalls failing{"PRINTER.TXT", -1, 0, true};
  const FileCalls calls = failing.calls();
  EXPECT_EQ(runPdfCommand(arguments, out, err, calls), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + name + " could not be written.\n");
  EXPECT_EQ(fileContents(printer()), "line\r\n");
  EXPECT_EQ(fileContents(pdf()).substr(0, 5), "%PDF-");  // the PDF itself is whole

  err.str("");
  failing.readOnly = true;
  failing.syncFails = false;
  EXPECT_EQ(runPdfCommand(arguments, out, err, calls), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + name + " is read-only.\n");
  EXPECT_EQ(fileContents(printer()), "line\r\n");
}

// A PDF not there yet is refused by its folder, not by itself; an existing
// one that may not be written is read-only.
TEST_F(PdfCommandTest, APdfThatCannotBeMadeBlamesItsFolder) {
  writeFile(printer(), "line\r\n");
  testing::FailingCalls failing{.name = "PRINTER.PDF", .readOnly = true};
  const FileCalls calls = failing.calls();
  EXPECT_EQ(runPdfCommand({"--data", m.dataDir.string()}, out, err, calls), 1);
  EXPECT_EQ(err.str(),
            "tallyup pdf: " + pdf().string() + " cannot be written: its folder is read-only.\n");
  EXPECT_FALSE(std::filesystem::exists(pdf()));

  writeFile(pdf(), "old");
  err.str("");
  EXPECT_EQ(runPdfCommand({"--data", m.dataDir.string()}, out, err, calls), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + pdf().string() + " is read-only.\n");
  EXPECT_EQ(fileContents(pdf()), "old");
}

TEST_F(PdfCommandTest, NothingPrintedIsAMessageNotAnEmptyPdf) {
  struct Case {
    const char* bytes;  // null: no printer file
    std::string message;
  };
  const std::string name = (m.dataDir / "PRINTER.TXT").string();
  const Case cases[] = {
      {nullptr, name + " not found: nothing printed."},
      {"", name + " is empty: nothing printed."},
      {"\f\r\n\f\x1b"
       "E",
       name + " is empty: nothing printed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::filesystem::remove(printer());
    if (c.bytes != nullptr) writeFile(printer(), c.bytes);
    err.str("");
    EXPECT_EQ(run({}), 1);
    EXPECT_EQ(err.str(), "tallyup pdf: " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(pdf()));
  }
}

TEST_F(PdfCommandTest, BadUsageAndAMissingFolder) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--out"}, 2, "--out needs a value (try 'tallyup pdf --help')"},
      {{"--out="}, 2, "--out needs a file name (try 'tallyup pdf --help')"},
      {{"--clear", "x"}, 2, "unexpected argument 'x' (try 'tallyup pdf --help')"},
      {{"--out", (m.dataDir / "PRINTER.TXT").string()},
       2,
       "--out names a data file: " + (m.dataDir / "PRINTER.TXT").string() +
           " (try 'tallyup pdf --help')"},
      {{"--out", (m.dataDir / "bank191.dat").string()},
       2,
       "--out names a data file: " + (m.dataDir / "bank191.dat").string() +
           " (try 'tallyup pdf --help')"},
  };
  writeFile(printer(), "line\r\n");
  writeFile(m.dataDir / "bank191.dat", std::string(64, 'x'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    err.str("");
    EXPECT_EQ(run(c.arguments), c.status);
    EXPECT_EQ(err.str(), "tallyup pdf: " + c.message + "\n");
  }
  EXPECT_EQ(fileContents(printer()), "line\r\n");
  EXPECT_EQ(fileContents(m.dataDir / "bank191.dat"), std::string(64, 'x'));
  err.str("");
  EXPECT_EQ(runPdfCommand({"--data", (m.dataDir / "gone").string()}, out, err), 1);
  EXPECT_EQ(err.str(), "tallyup pdf: " + (m.dataDir / "gone").string() + " not found.\n");
}

}  // namespace
}  // namespace tallyup
