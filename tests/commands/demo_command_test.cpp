// tallyup demo: the sample year's files as the screens open them, each
// giving the totals its figures add up to, and the folders it refuses.
#include "commands/demo_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "bank/bank_display.h"
#include "business/general_ledger.h"
#include "commands/command_test_files.h"
#include "kit/print_destination.h"
#include "kit/settings.h"
#include "portfolio/bond_valuation_screen.h"
#include "portfolio/portfolio_questions.h"
#include "support/current_directory.h"
#include "support/data_files.h"
#include "support/test_machine.h"
#include "taxcalc/saved_tax_file.h"
#include "taxcalc/tax_consolidation.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;
using testing::fileContents;

struct Demo {
  int status;
  std::string out;
  std::string err;
};

Demo runDemo(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = runDemoCommand(arguments, out, err);
  return {status, out.str(), err.str()};
}

// The sample year written into a folder of the data directory, and the
// programs' context on it, its settings loaded. The bond files are found in
// the data folder and in the current directory alike.
struct SampleYear : ::testing::Test {
  testing::TestMachine m;
  fs::path folder = m.dataDir / "sample";
  std::optional<testing::InDirectory> here;

  void SetUp() override {
    const Demo demo = runDemo({folder.string()});
    ASSERT_EQ(demo.status, 0) << demo.err;
    EXPECT_NE(demo.out.find("Start on it with:  tallyup --data " + folder.string()),
              std::string::npos)
        << demo.out;
    here.emplace(folder);
    m.console.setClock(ClockTime{2026, 1, 5, 9, 0, 0});
    m.app.shared.dataPath = folder.string() + "/";
    loadSettings(m.app);
    openOutputChannels(m.app);
  }
  std::string printed() const { return fileContents(folder / "PRINTER.TXT"); }
  // The last line the printer file holds, without its line end.
  std::string lastPrintedLine() const {
    std::string text = printed();
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text.substr(text.rfind("\r\n") + 2);
  }
};

TEST_F(SampleYear, TheSettingsAreAsTheInitializationFormWouldSaveThem) {
  const Settings settings = readSettings(m.app);
  EXPECT_FALSE(settingsProblem(settings));
  EXPECT_EQ(m.app.bankAccounts, 2);
  EXPECT_EQ(m.app.shared.linesPerPage, 66);
  EXPECT_EQ(m.app.shared.pageWidth, 80);
  EXPECT_EQ(settings.commandCode, 1);
  EXPECT_EQ(settings.sub[0].code, 26);
  EXPECT_EQ(settings.sub[1].code, 31);
}

// Checking: 1,250.00 carried over, twelve paychecks of 2,873.50 and 12.35
// interest, less twelve mortgage checks of 1,150.00, twelve electric bills
// of 96.40, 85.00 to the doctor, two property tax checks of 820.00 and a
// donation of 150.00: 35,744.35 - 16,831.80 = 18,912.55 in 42 transactions.
// January's statement cleared the first check, the pay and the second check.
TEST_F(SampleYear, TheCheckingAccountsListingAddsUpToItsBalance) {
  BankFile file = BankFile::open(folder / "BANK125.DAT", FileAccess::Update);
  ASSERT_TRUE(file.isOpen());
  EXPECT_EQ(file.count(), 42);
  EXPECT_EQ(file.read(42).balance, 1891255);
  m.console.type("Y").key(" ").type("N");  // to the printer; no correction
  listBankRecords(m.app, file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(lastPrintedLine(), "                   TOTAL:   18,912.55");
  const std::string text = printed();
  EXPECT_NE(text.find("2     01/01/25  101    HOM  -1,150.00  C First Federal S&L "),
            std::string::npos);
  EXPECT_NE(text.find("3     01/15/25  0      PAY   2,873.50  C Acme Widgets Inc  "),
            std::string::npos);
  EXPECT_NE(text.find("4     01/25/25  102    UTL     -96.40  C City Power & Light"),
            std::string::npos);
  EXPECT_NE(text.find("5     02/01/25  103    HOM  -1,150.00  O "), std::string::npos);
}

// Savings: 5,000.00 and the four quarters' interest, 37.50 + 37.80 + 38.10 + 38.40.
TEST_F(SampleYear, TheSavingsAccountsListingAddsUpToItsBalance) {
  BankFile file = BankFile::open(folder / "BANK225.DAT", FileAccess::Update);
  m.console.type("Y").key(" ").type("N");
  listBankRecords(m.app, file, BankSelection{});
  EXPECT_EQ(lastPrintedLine(), "                   TOTAL:    5,151.80");
}

// Cash of the business STUDIO: 2,000.00 put in and the 1,800.00 of bill 1
// paid, against 640.00 + 29.99 + 45.00 + 85.00 paid out.
TEST_F(SampleYear, TheGeneralLedgerOfCashEndsWithItsTotals) {
  Business business;
  business.name = "STUDIO";
  m.console.type("1\r").type("N");
  m.console.check([this](const VideoBuffer&) {
    EXPECT_EQ(m.text(1, 34, 44), "Cash - # 1 ");
    EXPECT_EQ(m.text(4, 1, 49), "1     01/02/25  2,000.00           10  Jamie Lee ");
    EXPECT_EQ(m.text(9, 1, 55), "8     06/30/25              85.00  37  Springfield Tel ");
    EXPECT_EQ(m.text(10, 1, 33), "      TOTALS    3,800.00   799.99");
  });
  m.console.key(" ");
  runGeneralLedger(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

// The bonds as of 12/31/25 from the price history, printed. Cost 4,950.00 +
// 1,450.00 + 2,000.00 and the fund's reinvested 7.80; value 5 x 985.00 +
// 120 x 12.50 + 200 x 9.75; dividends 106.25 + 4.80 + 7.80, and with the
// year's 106.25 + 52.80 + 82.50 paid before them 360.40.
TEST_F(SampleYear, TheBondValuationFromThePriceHistoryHasItsGrandTotal) {
  Portfolio portfolio;
  m.console.type("N").type("25\r");  // not the current year: 25
  selectBondYear(m.app, portfolio);
  ASSERT_TRUE(portfolio.bonds);
  EXPECT_EQ(portfolio.bonds->bondCount, 3);
  m.console.type("12/31/25\r").type("Y");  // the prices and dividends recorded
  m.console.check([this](const VideoBuffer&) {
    EXPECT_EQ(m.text(5, 3, 34), "US TREASURY 4.25% 2030       985");
    EXPECT_EQ(m.text(6, 3, 35), "VANGUARD GNMA FUND           9.75");
  });
  m.console.key(keys::F5).key(keys::F5);
  m.console.key(" ").key(" ").key(" ");                        // after each group's total
  m.console.type("N").type("N").type("Y").key(" ").type("Y");  // printed, on a laser printer
  m.console.type("N").type("N");  // neither the funds' shares nor the year's interest
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  std::string grand = "     GRAND TOTAL";
  for (const auto& [column, text] : {std::pair<std::size_t, std::string>{39, "  8,408"},
                                     {58, "  8,375"},
                                     {69, "   -32.80"},
                                     {78, "   118.85"},
                                     {88, "   360.40"}}) {
    grand.resize(column - 1, ' ');
    grand += text;
  }
  EXPECT_NE(printed().find(grand + "\r\n"), std::string::npos) << printed();
}

// The tax program's consolidation of the tax file and the business journal,
// and the saved tax file, which holds the same.
TEST_F(SampleYear, TheConsolidationGivesTheYearsTotalsAndTheSavedFileHoldsThem) {
  TaxSession session;
  session.taxpayer.source = "P";
  session.taxFilePath = m.app.shared.dataPath + "TAXES25.DAT";
  session.businessFilePath = m.app.shared.dataPath + "STUDIO.ACC";
  ASSERT_TRUE(loadFromTaxFile(m.app, session));
  TaxTotals expected;
  expected[1] = 12 * 375000;  // the gross pay
  expected[2] = 3750 + 3780 + 3810 + 3840 + 1235;
  expected[3] = 14280 + 12000;
  // Service fees 1,800.00 + 1,200.00 less expenses 29.99 + 45.00 + 85.00;
  // self-employment tax 13.02 % of it, 369.769...
  expected[6] = 284001;
  expected[23] = -36977;
  expected[26] = 12 * -56250;
  expected[29] = -8500;
  expected[31] = 12 * -18750;
  expected[32] = 2 * -82000;
  expected[34] = -842000;
  expected[36] = -15000;
  EXPECT_EQ(session.totals, expected);
  EXPECT_EQ(session.payers.interest[0], (Payer{"HARBOR SAVINGS BANK ", "151.80"}));
  EXPECT_EQ(session.payers.interest[1], (Payer{"FIRST FEDERAL S&L   ", "12.35"}));
  EXPECT_EQ(session.payers.interest[2], Payer{});
  EXPECT_EQ(session.payers.dividends[0], (Payer{"VANGUARD            ", "142.80"}));
  EXPECT_EQ(session.payers.dividends[1], (Payer{"ACME CORP           ", "120.00"}));

  const std::string bytes = fileContents(folder / "LEE25.TAX");
  TaxTotals saved;
  PayerList savedPayers;
  restoreSavedTaxFile(SavedTaxFile::decode(RecordBytes(bytes.begin(), bytes.end())), saved,
                      savedPayers);
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(savedPayers.interest[0], session.payers.interest[0]);
  EXPECT_EQ(savedPayers.dividends[1], session.payers.dividends[1]);
}

TEST(DemoCommand, AFolderHoldingDataFilesIsLeftAsItIs) {
  testing::TestMachine m;
  const fs::path folder = m.dataDir / "books";
  fs::create_directories(folder);
  testing::writeFile(folder / "bank191.dat", "kept");  // any letter case
  testing::writeFile(folder / "notes.txt", "");
  const Demo demo = runDemo({folder.string()});
  EXPECT_EQ(demo.status, 1);
  EXPECT_EQ(demo.err, "tallyup demo: " + folder.string() +
                          " holds data files already (bank191.dat): the sample year goes into a "
                          "new or empty folder.\n");
  EXPECT_EQ(fileContents(folder / "bank191.dat"), "kept");
  EXPECT_FALSE(fs::exists(folder / "TALLYUP.INI"));

  // A second sample over the first one is refused too.
  const fs::path sample = m.dataDir / "sample";
  ASSERT_EQ(runDemo({sample.string()}).status, 0);
  const std::string settings = fileContents(sample / "TALLYUP.INI");
  EXPECT_EQ(runDemo({sample.string()}).status, 1);
  EXPECT_EQ(fileContents(sample / "TALLYUP.INI"), settings);
}

TEST(DemoCommand, AFileThatCannotBeWrittenLeavesTheFolderAsItWas) {
  testing::TestMachine m;
  fs::create_directories(m.dataDir / "LEE25.TAX");  // where the last file would go
  const Demo demo = runDemo({m.dataDir.string()});
  EXPECT_EQ(demo.status, 1);
  EXPECT_NE(demo.err.find("LEE25.TAX is not a file. Nothing was left in the folder."),
            std::string::npos)
      << demo.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(m.dataDir))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"LEE25.TAX"});
}

// On a full disk the folders the command made go again; one that was there stays.
TEST(DemoCommand, AFullDiskTakesAwayTheFolderItMade) {
  testing::TestMachine m;
  testing::FailingCalls full{.name = "BANK125.DAT", .bytesLeft = 0};
  const FileCalls calls = full.calls();
  const fs::path made = m.dataDir / "new" / "books";
  const fs::path there = m.dataDir / "there";
  fs::create_directories(there);
  for (const fs::path& folder : {made, there, fs::path(there.string() + "/")}) {
    SCOPED_TRACE(folder);
    std::ostringstream out, err;
    EXPECT_EQ(runDemoCommand({folder.string()}, out, err, calls), 1);
    EXPECT_NE(err.str().find("BANK125.DAT: the disk is full. Nothing was left in the folder."),
              std::string::npos)
        << err.str();
  }
  EXPECT_FALSE(fs::exists(m.dataDir / "new"));
  EXPECT_TRUE(fs::is_empty(there));
}

// The checking account's entries go with their tax records: the disk filled
// by the tax file, or by either file's undo journal, is said of that file.
TEST(DemoCommand, AFullDiskIsSaidOfTheFileItStopped) {
  const struct {
    const char* full;
    const char* named;
  } cases[] = {{"TAXES25.DAT", "TAXES25.DAT"},
               {"TAXES25.DAT.undo", "TAXES25.DAT"},
               {"BANK125.DAT.undo", "BANK125.DAT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    testing::TestMachine m;
    testing::FailingCalls full{.name = c.full, .bytesLeft = 0};
    std::ostringstream out, err;
    EXPECT_EQ(runDemoCommand({m.dataDir.string()}, out, err, full.calls()), 1);
    EXPECT_EQ(err.str(), "tallyup demo: " + (m.dataDir / c.named).string() +
                             ": the disk is full. Nothing was left in the folder.\n");
    EXPECT_TRUE(fs::is_empty(m.dataDir));
  }
}

TEST(DemoCommand, TheFolderIsNeededAndOnlyOne) {
  const Demo none = runDemo({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err,
            "tallyup demo: needs the folder to write the sample year into (try 'tallyup demo "
            "--help')\n");
  EXPECT_EQ(runDemo({"a", "b"}).err,
            "tallyup demo: unexpected argument 'b' (try 'tallyup demo --help')\n");
  EXPECT_EQ(runDemo({"--help"}).out.rfind("Usage: tallyup demo DIR\n", 0), 0u);
}

}  // namespace
}  // namespace tallyup
