/*
 * Runs the import command on a small 1991 book and checks the exit status, both output streams and
 * the bank file's bytes and records. The fixture writes the book and two statements anew for each
 * test, and a helper runs the command with account 1 and year 91 already given. Stored balances
 * are in cents and each record carries the running one, so the tests follow the sum from record to
 * record. The cases cover adding, importing again, a lock held by another writer, a dry run and
 * refusals.
 */
#include "commands/import_command.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "bank/bank_display.h"
#include "bank/bank_test_file.h"
#include "commands/command_test_files.h"
#include "commands/statement_test_files.h"
#include "kit/print_destination.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::csvText;
using testing::fileContents;
using testing::ofxText;
using testing::Transaction;
using testing::writeFile;
namespace fs = std::filesystem;

// March's statement: a check the book has, one it lacks, a fee and the pay;
// and a fee of the year before.
const std::vector<Transaction> kMarch = {{"19910305", "-50.00", "101", "CHECK 101"},
                                         {"19910306", "-25.00", "102", "CHECK 102"},
                                         {"19910310", "200.00", "", "PAYROLL ACME INC"},
                                         {"19910308", "-2.50", "", "SERVICE FEE"},
                                         {"19901231", "-1.00", "", "OLD FEE"}};
// April's: a café, a check and a deposit.
const std::vector<Transaction> kApril = {{"19910402", "-12.00", "", "Caf\xc3\xa9 Luna"},
                                         {"19910403", "-40.00", "103", "CHECK 103"},
                                         {"19910403", "300.00", "", "DEPOSIT"}};

// The listing's heading without its line end; the expected listing adds that and the blank line
// below it.
const std::string kHeading =
    "REC #  DATE     CK #   BUD   AMOUNT   ST      PAYEE/PAYER           PURPOSE";

// The book opens at 1000.00 and holds check 101 for 50.00, which leaves 950.00. March adds -25.00,
// -2.50 and 200.00 to that, which gives the 1122.50 its statement is written with.
struct ImportCommandTest : ::testing::Test {
  testing::TestMachine m;
  // The name is made of the account and the year: account 1 of 91 is BANK191.DAT, as account 3 of
  // 91 is BANK391.DAT in the refusals below.
  const fs::path bank = m.dataDir / "BANK191.DAT";

  ImportCommandTest() {
    m.app.shared.dataPath = m.dataPath();
    m.app.shared.linesPerPage = 60;
    testing::writeBankFile(
        bank.string(),
        {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(3, 1, 91)),
         bankRecord("W", 101, -5000, "O", "Grocer", "Food", "HOM", packDate(3, 3, 91))});
    writeFile(m.dataDir / "march.ofx", ofxText(kMarch, "1122.50"));
    writeFile(m.dataDir / "april.csv", csvText(kApril));
  }

  // Both streams are kept, so a test can show the error text when the status is not the expected
  // one.
  struct Outcome {
    int status;
    std::string out, err;
  };
  // Takes a statement's file name within the data folder; further options go after the fixed ones.
  // The streams are new on each call, so the outcome holds the text of one run alone.
  Outcome run(const std::string& statement, std::vector<std::string> more = {}) const {
    std::vector<std::string> arguments = {"--data",      m.dataDir.string(),
                                          "--account",   "1",
                                          "--year",      "91",
                                          "--statement", (m.dataDir / statement).string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::ostringstream out, err;
    const int status = runImportCommand(arguments, out, err);
    return {status, out.str(), err.str()};
  }
  // The book as "Display/Print Bank Data" prints all of it.
  std::string printedListing() {
    // The old printer file goes before the channels are opened, so the text read back is this
    // listing alone.
    fs::remove(m.dataDir / kPrinterFileName);
    openOutputChannels(m.app);
    BankFile file = BankFile::open(bank.string(), FileAccess::Update);
    // The keys are queued before the listing starts, as it takes them while it runs. The script
    // check afterwards fails if it asked for fewer.
    m.console.key("Y").key(" ").key("N");
    listBankRecords(m.app, file, BankSelection{});
    EXPECT_TRUE(m.console.scriptDone());
    return fileContents(m.dataDir / kPrinterFileName);
  }
};

TEST_F(ImportCommandTest, AnOfxAndACsvStatementGoIntoTheBookOnceTheBalanceCarriedOn) {
  const Outcome march = run("march.ofx");
  ASSERT_EQ(march.status, 0) << march.err;
  // The statement has the pay before the fee, yet the records go in by date, so the fee's balance
  // is 922.50 and the pay's 1122.50. Check 101 is found in the book although the book dates it
  // 03/03 and the statement 03/05.
  EXPECT_EQ(march.out,
            "Added:\n"
            "  03/06/91       -25.00  check 102  CHECK 102  (balance 925.00)\n"
            "  03/08/91        -2.50  SERVICE FEE  (balance 922.50)\n"
            "  03/10/91       200.00  PAYROLL ACME INC  (balance 1122.50)\n"
            "Left out:\n"
            "  03/05/91       -50.00  check 101  CHECK 101  (in the book: check 101, record 2)\n"
            "  12/31/90        -1.00  OLD FEE  (dated 12/31/90, not in 1991)\n"
            "3 records added to " +
                bank.string() +
                "; its balance is $1122.50.\n"
                "The statement's closing balance is $1122.50.\n");
  // April carries on from March's end: 1122.50 - 12.00 - 40.00 + 300.00 = 1370.50. No closing
  // balance line follows, as the end of the output shows.
  const Outcome april = run("april.csv");
  ASSERT_EQ(april.status, 0) << april.err;
  EXPECT_TRUE(
      april.out.ends_with("3 records added to " + bank.string() + "; its balance is $1370.50.\n"))
      << april.out;

  // The added records are marked C, while record 2 keeps its O: finding its check on the statement
  // does not change it. The é comes in as the UTF-8 bytes C3 A9 and is stored as the single byte
  // 82, its place in code page 437.
  const std::string listing =
      kHeading + "\r\n\r\n" +
      "1     03/01/91  0            1,000.00  C Opening                               \r\n"
      "2     03/03/91  101    HOM     -50.00  O Grocer              Food              \r\n"
      "3     03/06/91  102            -25.00  C CHECK 102                             \r\n"
      "4     03/08/91  0               -2.50  C SERVICE FEE                           \r\n"
      "5     03/10/91  0              200.00  C PAYROLL ACME INC                      \r\n"
      "6     04/02/91  0              -12.00  C Caf\x82 Luna                             \r\n"
      "7     04/03/91  103            -40.00  C CHECK 103                             \r\n"
      "8     04/03/91  0              300.00  C DEPOSIT                               \r\n"
      "                   TOTAL:    1,370.50\r\n";
  EXPECT_EQ(printedListing(), listing);
  // The listing shows only the total, so the balance stored in each record is checked here: 100000
  // - 5000 = 95000, then - 2500 = 92500, and so on to 137050.
  std::vector<std::int32_t> balances;
  for (const BankRecord& r : testing::records<BankRecord>(bank)) balances.push_back(r.balance);
  EXPECT_EQ(balances, (std::vector<std::int32_t>{100000, 95000, 92500, 92250, 112250, 111050,
                                                 107050, 137050}));

  // Both again: nothing is added, the file is as it was.
  const std::string before = fileContents(bank);
  // The fees, the pay and the deposit have no check number, so this also shows that such items are
  // recognised when they come again.
  for (const char* statement : {"march.ofx", "april.csv"}) {
    const Outcome again = run(statement);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(
        again.out.find("Nothing to add to " + bank.string() + "; its balance stays $1370.50.\n"),
        std::string::npos)
        << again.out;
    EXPECT_EQ(again.out.find("Added:"), std::string::npos);
  }
  EXPECT_EQ(fileContents(bank), before);
}

// The lock is taken before the import starts, and the gift is written as record 3 while the import
// waits. An import that worked out its balances from the two records it could have seen earlier
// would carry on from 95000 and not from 105000.
TEST_F(ImportCommandTest, AnotherProgramsEntryIsWaitedForAndTheBalanceCarriedOnFromIt) {
  BankFile other = BankFile::open(bank.string(), FileAccess::Update);
  ASSERT_TRUE(other.file().lock());
  Outcome outcome;
  std::thread importing([&] { outcome = run("march.ofx"); });
  // Gives the other thread time to reach the locked file; the wait has to stay shorter than the
  // command's own patience, or it would give up.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  BankRecord gift = bankRecord("D", 0, 10000, "O", "Gift", "", "", packDate(3, 4, 91));
  // This record is written directly, so its running balance is set by hand: 95000 + 10000 =
  // 105000.
  gift.balance = 105000;
  ASSERT_TRUE(other.write(3, gift));
  other.file().unlock();
  // The outcome is filled in by the other thread and may be read only after the join.
  importing.join();
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::vector<std::pair<std::string, std::int32_t>> book;
  // Payees are padded with blanks, which are cut here: the last letter of Gift is at 3, so 4
  // characters are kept. A payee of blanks alone gives npos + 1, which is 0, and so an empty name.
  for (const BankRecord& r : testing::records<BankRecord>(bank))
    book.push_back({r.payee.substr(0, r.payee.find_last_not_of(' ') + 1), r.balance});
  const std::vector<std::pair<std::string, std::int32_t>> expected = {
      {"Opening", 100000},   {"Grocer", 95000},       {"Gift", 105000},
      {"CHECK 102", 102500}, {"SERVICE FEE", 102250}, {"PAYROLL ACME INC", 122250}};
  // The book now ends at 1222.50 while the statement closes at 1122.50; the difference does not
  // keep the import from ending with 0.
  EXPECT_EQ(book, expected);
}

// The dry run works out the same three records and the same balance as the real import, so only
// the wording and the untouched file tell them apart.
TEST_F(ImportCommandTest, ADryRunAddsNothing) {
  const std::string before = fileContents(bank);
  const Outcome dry = run("march.ofx", {"--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(dry.out.starts_with("To be added:\n")) << dry.out;
  EXPECT_NE(dry.out.find("Dry run: 3 records would be added to " + bank.string() +
                         "; its balance would be $1122.50.\n"),
            std::string::npos)
      << dry.out;
  EXPECT_EQ(fileContents(bank), before);
}

TEST_F(ImportCommandTest, WhatCannotBeImportedEndsWithOneLineAndAddsNothing) {
  // Long enough for one whole record but not for two, which the command reports as damage. It is
  // account 2's file, so the good book stays usable for the other cases.
  writeFile(m.dataDir / "BANK291.DAT", std::string(70, 'x'));
  // Turns a bank statement into a credit-card one by renaming the opening elements and then the
  // closing ones, so that they still nest.
  std::string card = testing::replaced(ofxText(kMarch, "0"), "<BANKMSGSRSV1><STMTTRNRS>",
                                       "<CREDITCARDMSGSRSV1><CCSTMTTRNRS>");
  card = testing::replaced(testing::replaced(card, "<STMTRS>", "<CCSTMTRS>"),
                           "</STMTRS></STMTTRNRS></BANKMSGSRSV1>",
                           "</CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>");
  writeFile(m.dataDir / "card.ofx", card);
  const std::string before = fileContents(bank);
  const std::string folder = m.dataDir.string();
  // Status 2 is for wrong arguments and adds the hint about help; status 1 is for files that
  // cannot be used. The statement named x does not exist, yet the message is about the account or
  // the year: the arguments are judged first.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"--account", "1", "--year", "91"}, 2, "--statement is needed"},
      {{"--account", "0", "--year", "91", "--statement", "x"}, 2, "--account is 1 to 9, not '0'"},
      {{"--account", "1", "--year", "1991", "--statement", "x"},
       2,
       "--year is two digits, not '1991'"},
      {{"--account", "3", "--year", "91", "--statement", folder + "/march.ofx"},
       1,
       folder + "/BANK391.DAT not found."},
      {{"--account", "2", "--year", "91", "--statement", folder + "/march.ofx"},
       1,
       folder + "/BANK291.DAT is damaged: only 1 whole record. Nothing was added."},
      {{"--account", "1", "--year", "91", "--statement", folder + "/none.csv"},
       1,
       folder + "/none.csv not found."},
      {{"--account", "1", "--year", "91", "--statement", folder + "/card.ofx"},
       1,
       folder + "/card.ofx is a credit-card statement, not a bank account's: it does not go "
                "into BANK191.DAT."},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--data", folder};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out, err;
    EXPECT_EQ(runImportCommand(arguments, out, err), c.status) << c.message;
    const std::string help = c.status == 2 ? " (try 'tallyup import --help')" : "";
    EXPECT_EQ(err.str(), "tallyup import: " + c.message + help + "\n");
    EXPECT_EQ(out.str(), "");
  }
  // Compared once after all the cases, so a write by any of them to account 1's book shows here.
  EXPECT_EQ(fileContents(bank), before);
}

}  // namespace
}  // namespace tallyup
