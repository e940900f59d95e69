/*
 * The tests write a bank file and a statement into a folder of the test machine, run the reconcile
 * command on them, and compare its status, its two outputs and the bank file afterwards. The first
 * test also enters the statement on the interactive screen and requires the command to leave the
 * same bytes. The others cover the report's text, statements that differ from the book, and input
 * that is refused. A refused run must report one message and leave the bank file as it was.
 */
#include "commands/reconcile_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bank/bank_test_file.h"
#include "bank/reconciliation.h"
#include "commands/statement_test_files.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::csvText;
using testing::fileBytes;
using testing::ofxText;
using testing::replaced;
using testing::TestMachine;
using testing::Transaction;
using testing::writeBankFile;
namespace fs = std::filesystem;

// The account book: the opening deposit, checks open and cleared, equal deposits.
std::vector<BankRecord> book() {
  // Amounts are in cents. The order matters: the reports count records from 1, so check 101 is
  // record 2 and the two equal deposits are records 5 and 6.
  return {bankRecord("D", 0, 80000, "C"),   bankRecord("W", 101, -5000, "O"),
          bankRecord("W", 102, -2500, "C"), bankRecord("W", 103, -1000, "O"),
          bankRecord("D", 0, 20000, "O"),   bankRecord("D", 0, 20000, "O"),
          bankRecord("W", 104, -7525, "O")};
}

// What the bank shows: three checks of the book (one already cleared), one it
// lacks, one of the two equal deposits, a deposit it lacks and a fee.
const std::vector<Transaction> kStatement = {
    {"19910307", "-50.00", "101", "CHECK 101"}, {"19910307", "-25.00", "102", "CHECK 102"},
    {"19910308", "200.00", "", "DEPOSIT"},      {"19910308", "-75.25", "104", "CHECK 104"},
    {"19910309", "-10.00", "105", "CHECK 105"}, {"19910310", "33.33", "", "TRANSFER"},
    {"19910311", "-2.50", "", "SERVICE FEE"}};
// 1000.00 before them.
const char* const kLedgerBalance = "1070.58";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// GoogleTest builds a new fixture for each test, so the machine and its scripted console start
// afresh as well.
struct ReconcileCommandTest : ::testing::Test {
  TestMachine m;
  // Every bank file here has a name made from account and year, so cases that each need an
  // untouched BANK191.DAT take a folder of their own.
  fs::path folder(const std::string& name) const {
    fs::create_directories(m.dataDir / name);
    return m.dataDir / name;
  }
  // Binary mode keeps the line ends exactly as the text has them. The temporary stream closes at
  // the end of the statement, so the file is complete when the path is returned.
  fs::path write(const fs::path& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runReconcileCommand(arguments, out, err);
    return {status, out.str(), err.str()};
  }
  // The list is read back from the file in record order, so entry k belongs to record k + 1 of the
  // reports.
  static std::vector<std::string> statuses(const fs::path& bankFile) {
    std::vector<std::string> list;
    for (const BankRecord& r : testing::records<BankRecord>(bankFile)) list.push_back(r.status);
    return list;
  }
  // The lines of the output that start with the text.
  static std::string lineOf(const std::string& out, const std::string& start) {
    // Only the first matching line is returned. A missing line gives an empty string, which fails
    // the comparison with the expected text.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(start)) return line;
    return "";
  }
};

TEST_F(ReconcileCommandTest, OfxAndCsvClearWhatTypingTheStatementOnTheScreenClears) {
  // The screen, with the statement's checks and deposits typed.
  const fs::path screenFolder = folder("screen");
  BankFile screenFile = writeBankFile((screenFolder / "BANK191.DAT").string(), book());
  // The whole dialogue is queued before runReconciliation starts, and scriptDone afterwards shows
  // that all of it was used. The first entry is the starting balance.
  m.console.type("1000\r");
  // A 0 ends the list of checks and another ends the deposits. The service fee is neither, so it
  // is not typed.
  for (const char* typed : {"101", "102", "104", "105", "0", "200", "33.33", "0"})
    m.console.type(std::string(typed) + "\r");
  std::string screenBalance, screenChecks, screenDeposits;
  // The strings are captured by reference and filled while the script runs, so they must outlive
  // runReconciliation. The check is queued ahead of the space key to read the rows before that key
  // is taken.
  m.console.check([&](const VideoBuffer& v) {
    screenBalance = v.rowText(14).substr(4, 20);
    screenChecks = v.rowText(16).substr(4, 28);
    screenDeposits = v.rowText(17).substr(4, 29);
  });
  m.console.key(" ");
  runReconciliation(m.app, screenFile);
  ASSERT_TRUE(m.console.scriptDone());
  // Only what was newly matched counts on the screen: 1000.00 - 50.00 - 75.25 + 200.00 = 1074.75.
  EXPECT_EQ(screenBalance, "Balance is: $1074.75");
  // Records 2, 5 and 7 become cleared. Check 103 is not on the statement, and the single 200.00
  // clears only the first of the two equal deposits, so records 4 and 6 stay open.
  const std::vector<std::string> expected = {"C", "C", "C", "O", "C", "O", "C"};
  ASSERT_EQ(statuses(screenFolder / "BANK191.DAT"), expected);

  struct Form {
    std::string name;
    std::string file;
    std::string text;
    std::vector<std::string> options;
  };
  // Without --balance the start is worked back from the closing balance: the transactions add up
  // to 70.58, and 1070.58 - 70.58 = 1000.00. The CSV text has no closing balance, so its form must
  // give the start.
  const Form forms[] = {
      {"ofx", "march.ofx", ofxText(kStatement, kLedgerBalance), {}},
      {"qfx", "MARCH.QFX", ofxText(kStatement, kLedgerBalance), {"--balance", "1,000.00"}},
      {"csv", "march.csv", csvText(kStatement), {"--balance", "1000"}},
      {"unnamed", "download", ofxText(kStatement, kLedgerBalance), {}},  // known by its header
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const fs::path data = folder(form.name);
    writeBankFile((data / "BANK191.DAT").string(), book());
    const fs::path statement = write(data / form.file, form.text);
    std::vector<std::string> arguments = {"--account", "1",           "--year",
                                          "91",        "--statement", statement.string(),
                                          "--data",    data.string()};
    arguments.insert(arguments.end(), form.options.begin(), form.options.end());
    const Outcome r = run(arguments);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Comparing whole files also catches a change outside the status fields, which a list of
    // statuses would miss.
    EXPECT_EQ(fileBytes(data / "BANK191.DAT"), fileBytes(screenFolder / "BANK191.DAT"));
    EXPECT_EQ(lineOf(r.out, "Deposits Not Found:"), screenDeposits);
    // The screen cannot tell check 102 was cleared before; the command can,
    // and counts it: the balance is what the statement shows.
    EXPECT_EQ(lineOf(r.out, "Balance is:"), "Balance is: $1049.75");
    // The screen lists check 102 as not found because it was cleared already. The command
    // recognises it and takes off its 25.00 as well, which is why its balance is 1049.75 and not
    // 1074.75.
    EXPECT_EQ(screenChecks, "Checks Not Found:  102  105 ");
    EXPECT_EQ(lineOf(r.out, "Checks Not Found:"), "Checks Not Found:  105 ");
    EXPECT_EQ(lineOf(r.out, "  03/07/91       -25.00"),
              "  03/07/91       -25.00  check 102  CHECK 102  (record 3)");
  }
}

TEST_F(ReconcileCommandTest, TheReportSaysWhatItMarkedWhatNotAndLastTheDifference) {
  const fs::path data = folder("books");
  writeBankFile((data / "BANK391.DAT").string(), book());
  const fs::path statement = write(data / "march.ofx", ofxText(kStatement, kLedgerBalance));
  const std::string bank = (data / "BANK391.DAT").string();
  // This part is the same for a dry run and a real one; only the heading of the marked records
  // differs after it.
  const std::string report =
      "Starting balance: $1000.00 (the statement's closing balance less its transactions)\n"
      "Balance is: $1049.75\n"
      "Checks Not Found:  105 \n"
      "Deposits Not Found:     33.33\n"
      "Cleared before, not marked again:\n"
      "  03/07/91       -25.00  check 102  CHECK 102  (record 3)\n"
      "On the statement, not checks or deposits, to enter by hand:\n"
      "  03/11/91        -2.50  SERVICE FEE\n";
  // The difference is 1049.75 - 1070.58 = -20.83. It equals what the balance leaves out, with the
  // sign turned: check 105 at -10.00, the deposit of 33.33 and the fee of -2.50.
  const std::string marked =
      "  03/07/91       -50.00  check 101  CHECK 101  (record 2)\n"
      "  03/08/91       200.00  DEPOSIT  (record 5)\n"
      "  03/08/91       -75.25  check 104  CHECK 104  (record 7)\n"
      "Difference: $-20.83 (the balance less the statement's closing balance, $1070.58)\n";
  const std::vector<std::string> arguments = {
      "--account", "3", "--year", "91", "--statement", statement.string(), "--data", data.string()};
  // The dry run has to come first. After the real run the three records would be cleared already,
  // and the report would list them as such.
  std::vector<std::string> dryRun = arguments;
  dryRun.push_back("--dry-run");
  const auto before = fileBytes(data / "BANK391.DAT");
  const Outcome tried = run(dryRun);
  ASSERT_EQ(tried.status, 0) << tried.err;
  EXPECT_EQ(tried.out,
            report + "Dry run: 3 records of " + bank + " would be marked cleared:\n" + marked);
  // The dry run names the records it would mark but must not write a byte, so the real run below
  // starts from the same book.
  EXPECT_EQ(fileBytes(data / "BANK391.DAT"), before);

  const Outcome r = run(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, report + "3 records of " + bank + " marked cleared:\n" + marked);
  EXPECT_EQ(statuses(data / "BANK391.DAT"),
            (std::vector<std::string>{"C", "C", "C", "O", "C", "O", "C"}));
}

// One account's March: check 1011 and 1012 open, a deposit open, check 1013
// cleared with February's statement.
std::vector<BankRecord> march() {
  // Check 1013 stands last although its date is the earliest, so record numbers follow the order
  // here and not the dates. No statement below lists it, and it must stay cleared throughout.
  return {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(3, 1, 91)),
          bankRecord("W", 1011, -5000, "O", "Grocer", "", "", packDate(3, 2, 91)),
          bankRecord("W", 1012, -23018, "O", "Garage", "", "", packDate(3, 3, 91)),
          bankRecord("D", 0, 20000, "O", "Salary", "", "", packDate(3, 8, 91)),
          bankRecord("W", 1013, -2500, "C", "Club", "", "", packDate(2, 20, 91))};
}

TEST_F(ReconcileCommandTest, StatementsAgainstOneBankFile) {
  // The bank paid check 1012 at 320.18, not at the book's 230.18.
  const std::vector<Transaction> paid = {{"19910305", "-50.00", "1011", "CHECK 1011"},
                                         {"19910306", "-320.18", "1012", "CHECK 1012"},
                                         {"19910308", "200.00", "", "PAYROLL"}};
  // The closing balance fits what the bank paid: 1000.00 - 50.00 - 320.18 + 200.00 = 829.82. The
  // report's balance leaves the differing check out and comes to 1150.00, hence the difference of
  // 320.18.
  const std::string mismatched = ofxText(paid, "829.82");
  // The opening and the closing tags are both renamed, so the elements still nest and only the
  // kind of statement changes.
  std::string card =
      replaced(mismatched, "<BANKMSGSRSV1><STMTTRNRS>", "<CREDITCARDMSGSRSV1><CCSTMTTRNRS>");
  card = replaced(replaced(card, "<STMTRS>", "<CCSTMTRS>"), "</STMTRS></STMTTRNRS></BANKMSGSRSV1>",
                  "</CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>");
  // The reply carries an error status, and its statement element is renamed so that no statement
  // is found under the usual tag.
  const std::string reply =
      replaced(replaced(mismatched, "<TRNUID>1<STATUS><CODE>0<SEVERITY>INFO",
                        "<TRNUID>1<STATUS><CODE>2003<SEVERITY>ERROR<MESSAGE>Account is closed"),
               "<STMTRS>", "<STMTXRS>");
  std::string lastYear = mismatched;
  // Each pass replaces the 14 characters of the tag and year with as many others. The new text no
  // longer matches, so the loop ends once every date is in 1992.
  for (std::size_t at; (at = lastYear.find("<DTPOSTED>1991")) != std::string::npos;)
    lastYear.replace(at, 14, "<DTPOSTED>1992");
  // The withdrawals have no sign here; their column makes them negative. Check 1012 has the book's
  // amount this time, so the balance is 1000.00 - 50.00 - 230.18 + 200.00 = 919.82 and all open
  // records clear.
  const std::string columns =
      "Posting Date,Description,Withdrawals,Deposits,Check Number\n"
      "03/05/1991,CHECK 1011,50.00,,1011\n"
      "03/06/1991,CHECK 1012,230.18,,1012\n"
      "03/08/1991,PAYROLL,,200.00,\n";
  const std::string trailer = csvText({{"19910305", "-50.00", "1011", "CHECK 1011"},
                                       {"19910306", "230.18-", "1012", "CHECK 1012"},
                                       {"19910308", "200.00", "", "PAYROLL"}}) +
                              "\r\nTotal,,-80.18,\r\n";
  // The difference is the bank's amount less the book's: -320.18 + 230.18 = -90.00.
  const std::string differs =
      "  03/06/91      -320.18  check 1012  CHECK 1012  (record 3: -230.18 in the book, "
      "difference -90.00)";
  struct Case {
    const char* name;
    std::string file;
    std::string text;
    std::vector<std::string> options;
    int runs;  // the same statement given this many times
    // A status other than 0 also requires that nothing was written to the standard output.
    int status;
    std::vector<std::string> lines;  // lines of the last run's report
    std::string err;                 // after "tallyup reconcile: " and the statement's path
    std::vector<std::string> statuses;
  };
  const Case cases[] = {
      {"a check paid at another amount",
       "march.ofx",
       mismatched,
       {},
       1,
       0,
       {"Balance is: $1150.00", "Amounts that differ from the book's, not marked cleared:", differs,
        "2 records of BANK191.DAT marked cleared:",
        "Difference: $320.18 (the balance less the statement's closing balance, $829.82)"},
       "",
       {"C", "C", "O", "C", "C"}},
      {"the same statement again",
       "march.ofx",
       mismatched,
       {},
       2,
       0,
       {"Balance is: $1150.00", "Cleared before, not marked again:",
        "  03/05/91       -50.00  check 1011  CHECK 1011  (record 2)",
        "  03/08/91       200.00  PAYROLL  (record 4)", differs,
        "No record of BANK191.DAT was marked cleared.",
        "Difference: $320.18 (the balance less the statement's closing balance, $829.82)"},
       "",
       {"C", "C", "O", "C", "C"}},
      {"a credit-card statement",
       "card.ofx",
       card,
       {},
       1,
       1,
       {},
       " is a credit-card statement, not a bank account's: it does not balance BANK191.DAT.",
       {"C", "O", "O", "O", "C"}},
      {"the bank's error reply",
       "reply.ofx",
       reply,
       {},
       1,
       1,
       {},
       " is the bank's error reply 2003: \"Account is closed\"; it holds no statement.",
       {"C", "O", "O", "O", "C"}},
      {"last year's statement",
       "1992.ofx",
       lastYear,
       {},
       1,
       1,
       {},
       ": every transaction is dated outside 1991, the year of BANK191.DAT (03/05/92 to "
       "03/08/92).",
       {"C", "O", "O", "O", "C"}},
      {"debit and credit columns",
       "march.csv",
       columns,
       {"--balance", "1000"},
       1,
       0,
       {"Balance is: $919.82", "3 records of BANK191.DAT marked cleared:"},
       "",
       {"C", "C", "C", "C", "C"}},
      {"a trailing minus and a trailer line",
       "march.csv",
       trailer,
       {"--balance", "1000"},
       1,
       0,
       {"Balance is: $919.82", "3 records of BANK191.DAT marked cleared:"},
       ": line 6: passed over after the transactions: Total,,-80.18,",
       {"C", "C", "C", "C", "C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = folder(c.name);
    writeBankFile((data / "BANK191.DAT").string(), march());
    const fs::path statement = write(data / c.file, c.text);
    std::vector<std::string> arguments = {"--account", "1",           "--year",
                                          "91",        "--statement", statement.string(),
                                          "--data",    data.string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    Outcome r{};
    // Only the last run's outcome is kept. On the second run records 2 and 4 are cleared already,
    // so they count in the balance but are not marked again.
    for (int k = 0; k < c.runs; ++k) r = run(arguments);
    EXPECT_EQ(r.status, c.status);
    // The error text is compared whole, so a case with an empty err also requires that no warning
    // appeared.
    EXPECT_EQ(r.err,
              c.err.empty() ? "" : "tallyup reconcile: " + statement.string() + c.err + "\n");
    std::string report = r.out;
    // The folder's path is taken out of the report, with one more character for the slash, so that
    // the expected lines can name BANK191.DAT alone.
    for (std::size_t at; (at = report.find(data.string() + "/")) != std::string::npos;)
      report.erase(at, data.string().size() + 1);
    // Each line is looked for on its own with its line end; the order of the lines is not checked
    // here.
    for (const std::string& line : c.lines)
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\n" << report;
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    }
    // For the refused statements the expected list is the one march() starts with, so nothing may
    // have been marked before the refusal.
    EXPECT_EQ(statuses(data / "BANK191.DAT"), c.statuses);
  }
}

TEST_F(ReconcileCommandTest, ADamagedStatementIsAMessageAndNoRecordChanges) {
  const std::string ofx = ofxText(kStatement, kLedgerBalance);
  std::string csvBadRow = csvText(kStatement);
  csvBadRow.insert(csvBadRow.find("-10.00"), "x");
  // A second account's statement in the same message set.
  const std::string other = ofxText({{"19910312", "-1.00", "", "FEE"}}, "5.00", "789");
  // Only the second account's response is cut out of its own file and put before the first file's
  // closing tag. The result is one message set with two statements, not two joined files.
  const auto from = other.find("<STMTTRNRS>");
  std::string twoAccounts = ofx;
  twoAccounts.insert(twoAccounts.find("</BANKMSGSRSV1>"),
                     other.substr(from, other.find("</BANKMSGSRSV1>") - from));
  struct Case {
    std::string file;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"cut.ofx", ofx.substr(0, ofx.size() / 2),
       "cut.ofx ends before </OFX>: the file is cut short."},
      {"noise.ofx", "OFXHEADER:100\n\x01\x02 not an ofx body", "noise.ofx holds no <OFX> element."},
      {"two.ofx", twoAccounts,
       "two.ofx holds the statements of 2 accounts; give one account's statement."},
      {"bad.csv", csvBadRow, "bad.csv: line 6: \"x-10.00\" is not an amount."},
      {"cut.csv", csvText(kStatement) + "03/12/1991,\"open", "cut.csv: line 9: a quoted field"},
  };
  const fs::path data = folder("books");
  writeBankFile((data / "BANK191.DAT").string(), book());
  // One bank file serves all the cases, so a case that changed it would also fail those after it.
  const auto before = fileBytes(data / "BANK191.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path statement = write(data / c.file, c.text);
    // The starting balance is given each time, so that a CSV case cannot be refused for lacking
    // one before its damage is reached.
    const Outcome r = run({"--account", "1", "--year", "91", "--statement", statement.string(),
                           "--data", data.string(), "--balance", "1000"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(
        r.err.starts_with("tallyup reconcile: " +
                          statement.string().substr(0, statement.string().size() - c.file.size())))
        << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // The first line end must be the last character: the message is a single line, even when the
    // statement's text is broken.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    EXPECT_EQ(fileBytes(data / "BANK191.DAT"), before);
  }
}

// Arguments that are missing, malformed or do not fit the statement end with status 2. A bank file
// or statement that is not there, or is not a file, ends with status 1.
TEST_F(ReconcileCommandTest, BadUsageAndMissingFilesEndWithTheirStatus) {
  const fs::path data = folder("books");
  writeBankFile((data / "BANK191.DAT").string(), book());
  const std::string ofx = write(data / "march.ofx", ofxText(kStatement, kLedgerBalance)).string();
  const std::string csv = write(data / "march.csv", csvText(kStatement)).string();
  std::string withoutBalance = ofxText(kStatement, kLedgerBalance);
  const auto from = withoutBalance.find("<LEDGERBAL>");
  // The 12 is the length of </LEDGERBAL>, so the element goes with its closing tag. This OFX text
  // then has no closing balance to work the start back from.
  withoutBalance.erase(from, withoutBalance.find("</LEDGERBAL>") + 12 - from);
  const std::string noBalance = write(data / "nobalance.ofx", withoutBalance).string();
  struct Case {
    std::vector<std::string> arguments;  // after --data
    int status;
    std::string message;
  };
  // The messages are fragments to be found in the error text. An amount such as 12,34 is refused
  // because its comma does not set off thousands, while 1,000.00 is accepted in the first test.
  const Case cases[] = {
      {{"--account", "1", "--statement", ofx}, 2, "--year is needed"},
      {{"--year", "91", "--statement", ofx}, 2, "--account is needed"},
      {{"--account", "1", "--year", "91"}, 2, "--statement is needed"},
      {{"--account", "0", "--year", "91", "--statement", ofx}, 2, "--account is 1 to 9, not '0'"},
      {{"--account", "10", "--year", "91", "--statement", ofx}, 2, "--account is 1 to 9"},
      {{"--account", "1", "--year", "1991", "--statement", ofx}, 2, "--year is two digits"},
      {{"--account", "1", "--year", "91", "--statement", ofx, "--balance", "12,34"},
       2,
       "--balance is an amount"},
      {{"--account", "1", "--year", "91", "--statement", csv, "--columns", "date,amount"},
       2,
       "--columns names"},
      {{"--account", "1", "--year", "91", "--statement", ofx, "--columns", "d,a,c"},
       2,
       "--columns is for CSV statements"},
      {{"--account", "1", "--year", "91", "--statement", csv},
       2,
       "give the starting balance with --balance"},
      {{"--account", "1", "--year", "91", "--statement", noBalance},
       2,
       "the statement gives no closing balance: give the starting balance with --balance"},
      {{"--account", "1", "--year", "91", "--statement", ofx, "--fast"},
       2,
       "unknown option '--fast'"},
      {{"--account", "2", "--year", "91", "--statement", ofx},
       1,
       (data / "BANK291.DAT").string() + " not found."},
      {{"--account", "1", "--year", "91", "--statement", (data / "none.ofx").string()},
       1,
       "none.ofx not found."},
      {{"--account", "1", "--year", "91", "--statement", data.string()}, 1, "books is not a file."},
  };
  const auto before = fileBytes(data / "BANK191.DAT");
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--data", data.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(c.message);
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("tallyup reconcile: ")) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  // Checked once for all the cases: none of the refused runs may have touched the bank file.
  EXPECT_EQ(fileBytes(data / "BANK191.DAT"), before);
}

TEST_F(ReconcileCommandTest, ADamagedBankFileIsAMessageAndStaysAsItWas) {
  const fs::path data = folder("books");
  writeBankFile((data / "BANK191.DAT").string(), book());
  // Seven records of 64 bytes are 448; cutting 20 leaves 428, which is six whole records and 44
  // bytes of the seventh.
  fs::resize_file(data / "BANK191.DAT", 7 * 64 - 20);
  const auto before = fileBytes(data / "BANK191.DAT");
  const fs::path statement = write(data / "march.ofx", ofxText(kStatement, kLedgerBalance));
  const Outcome r = run({"--account", "1", "--year", "91", "--statement", statement.string(),
                         "--data", data.string()});
  EXPECT_EQ(r.status, 1);
  // Records 2 and 5 are whole and would match the statement, yet they must not be marked either:
  // damage anywhere in the file stops the run before the first write.
  EXPECT_EQ(r.err, "tallyup reconcile: " + (data / "BANK191.DAT").string() +
                       " is damaged: only 6 whole records. No record was cleared.\n");
  EXPECT_EQ(fileBytes(data / "BANK191.DAT"), before);
}

// The help needs none of the options that a run requires, and it goes to the standard output with
// status 0.
TEST_F(ReconcileCommandTest, HelpExplainsTheCommand) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("Usage: tallyup reconcile --account N --year YY --statement FILE"));
  EXPECT_NE(r.out.find("--dry-run"), std::string::npos);
}

}  // namespace
}  // namespace tallyup
