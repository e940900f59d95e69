/*
 * Checks the export command from end to end: the tests write bank, tax and journal records into a
 * test machine's data folder, run the command in the same process and read back what it wrote. The
 * judge of a journal is mostly hledger itself, whose balances are set against the balances and tax
 * totals of the program's own files and listing. CSV output and messages are compared byte for
 * byte. The hledger program has to be installed, since the helpers start it through the shell. The
 * two output streams keep their text between runs of one test, so tests clear them where a second
 * run is checked.
 */
#include "commands/export_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bank/bank_test_file.h"
#include "business/journal_record.h"
#include "commands/command_test_files.h"
#include "commands/export_text.h"
#include "kit/print_destination.h"
#include "kit/settings_record.h"
#include "support/data_files.h"
#include "support/test_machine.h"
#include "taxrecords/tax_display.h"
#include "taxrecords/tax_record.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::fileContents;
using testing::Ran;
using testing::runCommand;
using testing::TestMachine;
using testing::writeBankFile;

// hledger with its errors in the output, to be shown when a check fails.
Ran hledger(const std::string& arguments) {
  return runCommand("hledger " + arguments + " 2>&1");
}

// hledger's balance of each account under the query, from its CSV output.
std::map<std::string, std::string> hledgerBalances(const std::filesystem::path& journal,
                                                   const std::string& query) {
  // --flat gives each account its full name on its own row and -N drops the total row, so the rows
  // after the heading are accounts only.
  const Ran ran = hledger("-f '" + journal.string() + "' bal --flat -N -O csv " + query);
  EXPECT_EQ(ran.status, 0) << ran.output;
  std::map<std::string, std::string> balances;
  std::istringstream lines(ran.output);
  std::string line;
  std::getline(lines, line);  // "account","balance"
  while (std::getline(lines, line)) {
    // The search is for the closing quote, comma and opening quote together, because account names
    // such as taxes:1 Wages, Salaries, Tips hold commas of their own.
    const std::size_t comma = line.find("\",\"");
    if (comma == std::string::npos || line.size() < comma + 4) continue;
    // In "a","5" the separator is found at 2 and the size is 7: the name is 1 character from 1,
    // the balance 7 - 2 - 4 = 1 character from 5, both without their quotes.
    balances[line.substr(1, comma - 1)] = line.substr(comma + 3, line.size() - comma - 4);
  }
  return balances;
}

TEST(ExportText, FieldsAsTodaysToolsReadThem) {
  // packDate takes month, day and years since 1900, so 105 is 2005. A date never set gives an
  // empty text, not a made-up day.
  EXPECT_EQ(isoDate(packDate(3, 7, 93)), "1993-03-07");
  EXPECT_EQ(isoDate(packDate(12, 31, 105)), "2005-12-31");
  EXPECT_EQ(isoDate(PackedDate{}), "");
  // The hard cases are -5, where whole units are 0 and the sign would be lost by dividing alone,
  // the lowest 32-bit value, whose negation does not fit in 32 bits, and an amount beyond 32 bits.
  const std::pair<std::int64_t, const char*> amounts[] = {{0, "0.00"},
                                                          {5, "0.05"},
                                                          {-5, "-0.05"},
                                                          {-250, "-2.50"},
                                                          {123456, "1234.56"},
                                                          {-2147483648LL, "-21474836.48"},
                                                          {100000000000LL, "1000000000.00"}};
  for (const auto& [cents, text] : amounts) EXPECT_EQ(amountText(cents), text) << cents;
  // A comma, a quote or a line break puts the field in quotes, and a quote inside is doubled;
  // other text, the empty one too, stays bare.
  const std::pair<const char*, const char*> fields[] = {{"plain", "plain"},
                                                        {"a,b", "\"a,b\""},
                                                        {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                        {"two\nlines", "\"two\nlines\""},
                                                        {"", ""}};
  for (const auto& [text, field] : fields) EXPECT_EQ(csvField(text), field) << text;
  // The length is given because the text holds NUL bytes, at which a plain literal would end; the
  // sixteenth byte is the literal's own terminator. Blanks and NULs at the end go, and the code
  // page's 0x82 and 0x81 become two UTF-8 bytes each.
  EXPECT_EQ(exportText(std::string("Caf\x82 M\x81ller  \0\0", 16)), "Caf\xc3\xa9 M\xc3\xbcller");
  EXPECT_EQ(exportText(std::string(20, '\0')), "");
  // A tab becomes one blank, so it cannot split a line of the export.
  EXPECT_EQ(exportText("a\tb"), "a b");
}

// Fixture that runs the export and the program's own tax listing over one data folder, so that
// their results can be compared.
struct ExportTest : ::testing::Test {
  TestMachine m;
  std::ostringstream out, err;
  // The program's state gets the same folder that run passes as --data.
  ExportTest() { m.app.shared.dataPath = m.dataPath(); }

  int run(std::vector<std::string> arguments) {
    // --data goes in front, so a test names only the arguments it is about, and an empty list
    // still finds the test's folder.
    arguments.insert(arguments.begin(), {"--data", m.dataDir.string()});
    return runExportCommand(arguments, out, err);
  }
  void writeTaxes(const std::vector<TaxRecord>& records) {
    TaxFile file{RecordFile(m.dataPath() + "TAXES93.DAT", kTaxRecordLength)};
    for (const TaxRecord& r : records) file.append(r);
  }
  // The total line of the program's own listing of one tax code, as cents text.
  std::string listedTaxTotal(int code) {
    // An earlier listing is removed first, so the total read below comes from this call, also when
    // codes are listed one after another.
    std::filesystem::remove(m.dataDir / "PRINTER.TXT");
    openOutputChannels(m.app);
    // The answers are queued before the listing starts, because it runs to its end inside the call
    // below.
    m.console.key("Y").key(" ").key("N");
    listTaxRecords(m.app, "93", 'B', std::to_string(code));
    // Without the flush the end of the listing, where the total stands, could still be in the
    // stream's buffer when the file is read.
    m.app.printerChannel.flush();
    const std::string printed = fileContents(m.dataDir / "PRINTER.TXT");
    const std::size_t total = printed.rfind("TOTAL:");
    std::string amount;
    // Starts behind the 6 characters of TOTAL: and stops at the carriage return. Blanks and
    // thousands commas are dropped, so 1,500.00 reads 1500.00, the form hledger's CSV gives.
    for (std::size_t k = total + 6; k < printed.size() && printed[k] != '\r'; ++k)
      if (printed[k] != ' ' && printed[k] != ',') amount += printed[k];
    return amount;
  }
};

TEST_F(ExportTest, HledgerReadsTheJournalAndAgreesWithTheProgramsBalancesAndTaxTotals) {
  // Account 1 carried a balance into the year and had its last balance
  // corrected (F9); account 2 has texts that would break a journal line.
  std::vector<BankRecord> first = {
      bankRecord("D", 0, 150000, "C", "Employer", "Salary", "INC", packDate(1, 15, 93)),
      bankRecord("W", 101, -2500, "O", "Dr. Winston", "Checkup", "MED", packDate(2, 1, 93)),
      bankRecord("W", 102, -1999, "C", "Grocer", "Food", "", PackedDate{})};
  // Both payments also stand among the tax records below, with the same codes, dates and amounts,
  // so the year holds each of them in two files.
  first[0].taxCode = 1;
  first[1].taxCode = 29;
  BankFile one = writeBankFile(m.dataPath() + "BANK193.DAT", first);
  for (int n = 1; n <= 3; ++n) {
    BankRecord r = one.read(n);
    // Only the balances are raised, not the amounts. The first record then says 1900.00 after a
    // deposit of 1500.00, and the export has to derive the 400.00 that was there before.
    r.balance += 40000;  // the balance carried from last year
    // The last balance alone gets 12.34 more, so it no longer follows from the balance before it
    // and the record's amount.
    if (n == 3) r.balance += 1234;
    one.write(n, r);
  }
  writeBankFile(
      m.dataPath() + "BANK293.DAT",
      {bankRecord("W", 7, -4200, "O", "A; B | C", "x, y: z", "A,B", packDate(3, 7, 93)),
       bankRecord("D", 0, 10, "C", "Caf\x82", "Int\x82r\x88t", "INT", packDate(12, 31, 93))});
  // Code 29 has two records, -25.00 and -10.50, which must be added up. The second has no date but
  // still counts, as the tax file belongs to one year.
  writeTaxes({{1, packDate(1, 15, 93), 150000, "Employer", "Salary"},
              {29, packDate(2, 1, 93), -2500, "Dr. Winston", "Checkup"},
              {29, PackedDate{}, -1050, "Pharmacy", "Drugs"},
              {6, packDate(5, 5, 93), 99999, "Client", "Fees"}});
  {
    // The block ends the life of the journal object before the export opens the same file.
    DataFile<JournalRecord> journal{RecordFile(m.dataPath() + "ACME.ACC", kJournalRecordLength)};
    // After date and amount come the debit code, then the credit code: 500.00 goes into account 1
    // (Cash) and out of account 11 (Service Fees).
    journal.append({packDate(4, 1, 93), 50000, 1, 11, 0, "INV-1", "Client", "Fees (paid)"});
    journal.append({packDate(4, 2, 92), 700, 16, 1, 0, "", "Last year", ""});
    journal.append({packDate(4, 3, 93), 300, 55, 1, 2, "", "Bad code", ""});
    journal.append({PackedDate{}, 250, 18, 1, 0, "", "No date", ""});
  }
  const std::filesystem::path exported = m.dataDir / "books.journal";
  ASSERT_EQ(run({"--year", "93", "--out", exported.string()}), 0) << err.str();
  // Strict checking refuses accounts that are not declared and balance assertions that do not
  // hold; ordereddates refuses an entry dated before the one above it.
  const Ran check = hledger("-f '" + exported.string() + "' check --strict ordereddates");
  ASSERT_EQ(check.status, 0) << check.output << fileContents(exported);
  // A journal spans years: its record without a date belongs to none.
  EXPECT_EQ(err.str(),
            "tallyup export: ACME.ACC: record 4 has no date and is left out: a journal spans "
            "years, and a record belongs to the year of its date\n");

  const auto banks = hledgerBalances(exported, "^assets:bank");
  for (int account = 1; account <= 2; ++account) {
    SCOPED_TRACE(account);
    const BankFile file = BankFile::open(m.dataPath() + "BANK" + std::to_string(account) + "93.DAT",
                                         FileAccess::Read);
    // The expected figure is read from the bank file, from the record that balanceRecord picks, so
    // the test compares two readings of the same books.
    const std::int32_t balance = file.read(balanceRecord(file)).balance;
    // Asserted first because at() throws on a missing key, which would hide which account was
    // absent.
    ASSERT_TRUE(banks.contains("assets:bank:" + std::to_string(account)));
    EXPECT_EQ(banks.at("assets:bank:" + std::to_string(account)), amountText(balance));
  }
  EXPECT_EQ(banks.at("assets:bank:1"), "1867.35");  // 400 + 1500 - 25 - 19.99 + 12.34
  // The carried balance opens the year; only the F9 correction is left over.
  const auto equity = hledgerBalances(exported, "^equity");
  // The whole map is compared, so an unexpected equity account fails too. Equity holds the other
  // side of the bank postings: 400.00 in the bank is -400.00 here.
  EXPECT_EQ(equity,
            (std::map<std::string, std::string>{{"equity:balance corrections:bank:1", "-12.34"},
                                                {"equity:opening balances", "-400.00"}}));

  const auto taxes = hledgerBalances(exported, "^taxes:");
  const std::pair<int, const char*> codes[] = {{1, "taxes:1 Wages, Salaries, Tips"},
                                               {6, "taxes:6 Business Income (Sked C)"},
                                               {29, "taxes:29 Medicine,Drugs,Drs,Hosp"}};
  for (const auto& [code, account] : codes) {
    SCOPED_TRACE(account);
    ASSERT_TRUE(taxes.contains(account)) << fileContents(exported);
    // Both sides are text with two decimals, so a difference of one cent shows.
    EXPECT_EQ(taxes.at(account), listedTaxTotal(code));
  }
  // The business's postings of the year only, between its named accounts.
  const auto acme = hledgerBalances(exported, "business:ACME");
  // 500.00 from record 1 less 3.00 from record 3. The 7.00 of 1992 and the 2.50 without a date
  // would each lower it if they came in.
  EXPECT_EQ(acme.at("assets:business:ACME:Cash"), "497.00");
  // Codes 16 and 18 stand only in the 1992 record and the undated one, so no account of either may
  // appear.
  EXPECT_FALSE(acme.contains("expenses:business:ACME:Bank Service Charges"));
  EXPECT_EQ(acme.at("income:business:ACME:Service Fees"), "-500.00");
  // A code without a name keeps its posting under an account that shows the number; otherwise the
  // entry would not balance.
  EXPECT_EQ(acme.at("unknown:business:ACME:code 55"), "3.00");
  EXPECT_FALSE(acme.contains("expenses:business:ACME:Advertising"));

  const std::string journal = fileContents(exported);
  // In the first text a semicolon would start a comment and a bar would divide payee from purpose,
  // so they become a comma and a slash. The budget code A,B loses its comma because a comma ends a
  // tag's value. Status C gives the star of a cleared entry, status O gives none.
  const char* const lines[] = {
      "; no date in the record: dated the first day of the year\n1993-01-01 * Grocer | Food",
      "1993-03-07 A, B / C | x, y: z  ; account:2, record:1, status:O, budget:A B, check:7\n",
      "1993-12-31 * Caf\xc3\xa9 | Int\xc3\xa9r\xc3\xaat  ;",
      "1993-04-01 (INV-1) Client | Fees (paid)  ; business:ACME, record:1, project:0\n",
  };
  for (const char* line : lines) EXPECT_NE(journal.find(line), std::string::npos) << line;
  EXPECT_EQ(journal.find("No date"), std::string::npos);
}

TEST_F(ExportTest, CsvFilesHoldOneKindOfRecordEach) {
  std::vector<BankRecord> records = {
      bankRecord("W", 12, -2500, "O", "Jones, Smith", "Say \"hi\"", "CAR", packDate(3, 7, 93)),
      bankRecord("D", 0, 100, "C", "Caf\x82", "", "", PackedDate{})};
  records[0].taxCode = 29;
  writeBankFile(m.dataPath() + "BANK393.DAT", records);
  writeTaxes({{29, PackedDate{}, -2500, "Jones, Smith", "Checkup"}});
  // A folder that is not there yet is made, as --out FILE makes the file.
  const std::filesystem::path folder = m.dataDir / "exports" / "csv";
  ASSERT_EQ(run({"--year", "93", "--format", "csv", "--out", folder.string()}), 0) << err.str();
  // Standard output names the files written, one to a line, and carries no records.
  EXPECT_EQ(out.str(), (folder / "bank93.csv").string() + "\n" + (folder / "taxes93.csv").string() +
                           "\n" + (folder / "journal93.csv").string() + "\n");
  // Unlike in the journal, an undated record keeps an empty date and its place in record order.
  // The balance runs on: -25.00 and 1.00 make -24.00.
  EXPECT_EQ(fileContents(folder / "bank93.csv"),
            "account,record,date,type,check,budget_code,amount,tax_code,tax_code_name,payee,"
            "purpose,status,balance\r\n"
            "3,1,1993-03-07,W,12,CAR,-25.00,29,\"Medicine,Drugs,Drs,Hosp\",\"Jones, Smith\","
            "\"Say \"\"hi\"\"\",O,-25.00\r\n"
            "3,2,,D,0,,1.00,0,,Caf\xc3\xa9,,C,-24.00\r\n");
  EXPECT_EQ(fileContents(folder / "taxes93.csv"),
            "record,date,tax_code,tax_code_name,amount,payee,purpose\r\n"
            "1,,29,\"Medicine,Drugs,Drs,Hosp\",-25.00,\"Jones, Smith\",Checkup\r\n");
  // Without a business the journal file is still written, with its heading only, so the folder has
  // the same three files.
  EXPECT_EQ(fileContents(folder / "journal93.csv"),
            "business,record,date,amount,debit_code,debit_account,credit_code,credit_account,"
            "project,reference,payee,remarks\r\n");
  // A file of that name is no folder.
  err.str("");
  EXPECT_EQ(run({"--year", "93", "--format", "csv", "--out", (folder / "bank93.csv").string()}), 1);
  EXPECT_EQ(err.str(),
            "tallyup export: " + (folder / "bank93.csv").string() + " is not a folder.\n");
}

// On a full disk the folders the export made go again; one that was there stays.
TEST_F(ExportTest, AFullDiskTakesAwayTheCsvFolderItMade) {
  writeBankFile(m.dataPath() + "BANK193.DAT",
                {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(1, 2, 93))});
  // No byte of the first CSV file can be written. The name ends in .new because new contents are
  // gathered in a file beside the target first.
  testing::FailingCalls full{.name = "bank93.csv.new", .bytesLeft = 0};
  const FileCalls calls = full.calls();
  const std::filesystem::path made = m.dataDir / "exports" / "csv", there = m.dataDir / "there";
  std::filesystem::create_directories(there);
  // The first folder needs two levels made, exports and csv within it; the second exists before
  // the run.
  for (const std::filesystem::path& folder : {made, there}) {
    SCOPED_TRACE(folder);
    err.str("");
    // Called directly rather than through run, which has no way to hand over the failing file
    // calls.
    EXPECT_EQ(runExportCommand({"--data", m.dataDir.string(), "--year", "93", "--format", "csv",
                                "--out", folder.string()},
                               out, err, calls),
              1);
    EXPECT_EQ(err.str(),
              "tallyup export: " + (folder / "bank93.csv").string() + ": the disk is full.\n");
  }
  // Asking for the parent covers both levels at once.
  EXPECT_FALSE(std::filesystem::exists(m.dataDir / "exports"));
  // The folder itself stays, but no unfinished .new file may be left in it.
  EXPECT_TRUE(std::filesystem::is_empty(there));
}

TEST_F(ExportTest, TwoYearsWithAnUndatedJournalRecordReadTogether) {
  {
    DataFile<JournalRecord> journal{RecordFile(m.dataPath() + "ACME.ACC", kJournalRecordLength)};
    journal.append({packDate(6, 1, 92), 50000, 1, 11, 0, "", "Client", "June"});
    journal.append({packDate(2, 1, 93), 30000, 1, 11, 0, "", "Client", "February"});
    journal.append({PackedDate{}, 2500, 18, 1, 0, "", "Bank", "No date"});
  }
  writeBankFile(m.dataPath() + "BANK192.DAT",
                {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(1, 2, 92))});
  writeBankFile(m.dataPath() + "BANK193.DAT",
                {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(1, 2, 93))});
  std::string both;
  for (const char* year : {"92", "93"}) {
    SCOPED_TRACE(year);
    const std::filesystem::path exported = m.dataDir / (std::string(year) + ".journal");
    err.str("");
    ASSERT_EQ(run({"--year", year, "--out", exported.string()}), 0) << err.str();
    EXPECT_EQ(err.str(),
              "tallyup export: ACME.ACC: record 3 has no date and is left out: a journal spans "
              "years, and a record belongs to the year of its date\n");
    const Ran check = hledger("-f '" + exported.string() + "' check --strict ordereddates");
    EXPECT_EQ(check.status, 0) << check.output;
    // hledger takes several -f options and reads the files as one set of books.
    both += " -f '" + exported.string() + "'";
  }
  // Each posting once: the undated record is in neither year.
  const Ran together = hledger(both + " bal --flat -N -O csv business:ACME");
  ASSERT_EQ(together.status, 0) << together.output;
  // 500.00 of 1992 and 300.00 of 1993 make 800.00. Had each year taken in the undated 25.00, Cash
  // would show 750.00.
  EXPECT_EQ(together.output,
            "\"account\",\"balance\"\n"
            "\"assets:business:ACME:Cash\",\"800.00\"\n"
            "\"income:business:ACME:Service Fees\",\"-800.00\"\n");
  EXPECT_EQ(hledger(both + " check --strict ordereddates").status, 0);
}

TEST_F(ExportTest, ABusinessNamedWithALetterOutsideAsciiIsExportedInUtf8) {
  // One made in UTF-8 from the typed name, one an earlier version named in
  // the code page (B\x81ro: the code page's u umlaut).
  for (const char* name : {"Caf\xc3\xa9.ACC", "B\x81ro.ACC"}) {
    DataFile<JournalRecord> journal{RecordFile(m.dataPath() + name, kJournalRecordLength)};
    // The payee is in the code page in both files, so the encoding of a file's name says nothing
    // about the text in its records.
    journal.append({packDate(3, 1, 93), 12000, 1, 11, 0, "", "Caf\x82 client", ""});
  }
  const std::filesystem::path exported = m.dataDir / "books.journal";
  ASSERT_EQ(run({"--year", "93", "--out", exported.string()}), 0) << err.str();
  const Ran check = hledger("-f '" + exported.string() + "' check --strict ordereddates");
  ASSERT_EQ(check.status, 0) << check.output << fileContents(exported);
  const auto balances = hledgerBalances(exported, "^assets");
  EXPECT_EQ(balances,
            (std::map<std::string, std::string>{{"assets:business:B\xc3\xbcro:Cash", "120.00"},
                                                {"assets:business:Caf\xc3\xa9:Cash", "120.00"}}));
  EXPECT_NE(fileContents(exported).find("Caf\xc3\xa9 client  ; business:Caf\xc3\xa9"),
            std::string::npos);
  const std::filesystem::path csv = m.dataDir / "csv";
  ASSERT_EQ(run({"--year", "93", "--format", "csv", "--out", csv.string()}), 0) << err.str();
  const std::string journal = fileContents(csv / "journal93.csv");
  // The line break in front ties the match to the start of a row, where the business name stands.
  EXPECT_NE(journal.find("\r\nB\xc3\xbcro,1,1993-03-01,120.00,"), std::string::npos) << journal;
  EXPECT_NE(journal.find("\r\nCaf\xc3\xa9,1,1993-03-01,120.00,"), std::string::npos) << journal;
}

TEST_F(ExportTest, EntriesStandInDateOrderAndTheOpeningDepositComesFromEquity) {
  // The opening deposit, a check, one entered late with an earlier date, one
  // without a date; a tax record between them.
  writeBankFile(m.dataPath() + "BANK193.DAT",
                {bankRecord("D", 0, 100000, "C", "Opening", "", "", packDate(1, 1, 93)),
                 bankRecord("W", 101, -5000, "O", "Grocer", "", "", packDate(3, 5, 93)),
                 bankRecord("W", 102, -2500, "O", "Garage", "", "", packDate(2, 1, 93)),
                 bankRecord("W", 103, -1000, "O", "Club", "", "", PackedDate{})});
  writeTaxes({{29, packDate(2, 15, 93), -2500, "Dr. Winston", "Checkup"}});
  const std::filesystem::path exported = m.dataDir / "books.journal";
  ASSERT_EQ(run({"--year", "93", "--out", exported.string()}), 0) << err.str();
  const Ran check = hledger("-f '" + exported.string() + "' check --strict ordereddates");
  ASSERT_EQ(check.status, 0) << check.output << fileContents(exported);
  // The account opens with this deposit, so its 1000.00 counts as opening balance; no second
  // equity account for a correction may appear.
  EXPECT_EQ(hledgerBalances(exported, "^equity"),
            (std::map<std::string, std::string>{{"equity:opening balances", "-1000.00"}}));
  const std::string journal = fileContents(exported);
  // The records come out as 1, 4, 3, the tax record, 2. Sorted by date they no longer follow the
  // file's running balances, so the closing entry moves 0.00 and asserts the end: 1000 - 50 - 25 -
  // 10 = 915.
  const char* const sequence[] = {
      "1993-01-01 * Opening  ; account:1, record:1",
      "    assets:bank:1                                   1000.00 = 1000.00\n"
      "    equity:opening balances                         -1000.00\n",
      "; no date in the record: dated the first day of the year\n1993-01-01 Club  ; account:1, "
      "record:4",
      "1993-02-01 Garage  ; account:1, record:3",
      "1993-02-15 Dr. Winston | Checkup  ; record:1, taxcode:29",
      "1993-03-05 Grocer  ; account:1, record:2",
      "1993-12-31 Balance of BANK193.DAT  ; account:1\n"
      "    assets:bank:1                                   0.00 = 915.00\n",
      "account equity:opening balances\n",
  };
  std::size_t at = 0;
  for (const char* text : sequence) {
    // Each search starts where the last text was found, so a text that stands too early counts as
    // missing. After a miss the position stays, and the remaining texts are still checked.
    const std::size_t found = journal.find(text, at);
    EXPECT_NE(found, std::string::npos) << text << "\n" << journal;
    if (found != std::string::npos) at = found;
  }
}

TEST_F(ExportTest, BadUsageAndBadFilesEndWithOneLine) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const std::string hint = " (try 'tallyup export --help')";
  // Status 2 is for arguments that cannot be used and comes with the hint; status 1 is for a sound
  // request that could not be carried out, without it.
  const Case usage[] = {
      {{}, 2, "--year is needed" + hint},
      {{"--year", "1993"}, 2, "--year takes the year's last two digits, as 93" + hint},
      {{"--year", "9a"}, 2, "--year takes the year's last two digits, as 93" + hint},
      {{"--year", "93", "--format", "xml"}, 2, "--format is journal or csv, not 'xml'" + hint},
      {{"--year", "93", "--out="}, 2, "--out needs a name" + hint},
      {{"--year", "93"},
       1,
       m.dataDir.string() +
           " holds no books of 93 (no bank or tax record, no business record dated in 1993): "
           "nothing to export."},
  };
  for (const Case& c : usage) {
    SCOPED_TRACE(c.message);
    err.str("");
    EXPECT_EQ(run(c.arguments), c.status);
    EXPECT_EQ(err.str(), "tallyup export: " + c.message + "\n");
  }
  // Never over a data file.
  writeTaxes({{1, packDate(1, 15, 93), 100, "A", "B"}});
  const std::string taxes = fileContents(m.dataDir / "TAXES93.DAT");
  err.str("");
  EXPECT_EQ(run({"--year", "93", "--out", m.dataPath() + "TAXES93.DAT"}), 2);
  EXPECT_EQ(err.str(), "tallyup export: --out names a data file: " + m.dataPath() + "TAXES93.DAT" +
                           hint + "\n");
  EXPECT_EQ(fileContents(m.dataDir / "TAXES93.DAT"), taxes);
  // A damaged file is not exported in part.
  std::ofstream(m.dataDir / "BANK193.DAT", std::ios::binary) << std::string(64 + 20, 'x');
  err.str("");
  EXPECT_EQ(run({"--year", "93"}), 1);
  EXPECT_EQ(err.str(),
            "tallyup export: " + m.dataPath() + "BANK193.DAT is damaged: only 1 whole record.\n");
  // The stream was not cleared in this test, so this holds for all the runs above.
  EXPECT_TRUE(out.str().empty());
}

TEST_F(ExportTest, AYearWithoutBooksIsSaidAndNothingIsWritten) {
  // A journal spans years: one of other years, and an empty bank file, are no books of 93.
  {
    DataFile<JournalRecord> journal{RecordFile(m.dataPath() + "ACME.ACC", kJournalRecordLength)};
    journal.append({packDate(6, 1, 92), 50000, 1, 11, 0, "", "Client", "June"});
    journal.append({PackedDate{}, 2500, 18, 1, 0, "", "Bank", "No date"});
  }
  writeBankFile(m.dataPath() + "BANK193.DAT", {});
  const std::filesystem::path journal = m.dataDir / "93.journal", folder = m.dataDir / "csv";
  // Standard output, a file and a folder are tried, as each has its own way of leaving something
  // behind.
  const std::vector<std::string> ways[] = {
      {}, {"--out", journal.string()}, {"--format", "csv", "--out", folder.string()}};
  for (const std::vector<std::string>& way : ways) {
    std::vector<std::string> arguments = {"--year", "93"};
    arguments.insert(arguments.end(), way.begin(), way.end());
    SCOPED_TRACE(arguments.size());
    out.str("");
    err.str("");
    EXPECT_EQ(run(arguments), 1);
    EXPECT_EQ(err.str(), "tallyup export: " + m.dataDir.string() +
                             " holds no books of 93 (no bank or tax record, no business record "
                             "dated in 1993): nothing to export.\n");
    EXPECT_EQ(out.str(), "");
  }
  // Not even an empty journal or folder may remain from the refused runs.
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_FALSE(std::filesystem::exists(folder));
  // The record of 92 is the books of 92.
  out.str("");
  // Without --out the journal goes to standard output.
  EXPECT_EQ(run({"--year", "92"}), 0) << err.str();
  EXPECT_NE(out.str().find("1992-06-01"), std::string::npos) << out.str();
}

TEST_F(ExportTest, AYearOfAHundredThousandBankRecordsExportsAndChecks) {
  // Written in one piece: record by record, each put on the disk, takes long.
  std::string bytes;
  std::int32_t balance = 0;
  for (int k = 0; k < 100000; ++k) {
    // The check number is cut at 30000 to fit its 16 bits. Deposits add up to 2000023333 cents,
    // still below the 32-bit limit of 2147483647, so the balance cannot overflow. Days stop at 28
    // to be valid in any month, and since the month changes with each record, the export has a lot
    // to sort.
    BankRecord r = bankRecord(k % 3 == 0 ? "D" : "W", static_cast<std::int16_t>(k % 30000),
                              k % 3 == 0 ? 10000 + k : -(k % 5000), k % 2 ? "C" : "O",
                              "Payee " + std::to_string(k % 97), "Purpose", "HOM",
                              packDate(1 + k % 12, 1 + k % 28, 93));
    // The balance includes the record's own amount, as in a real bank file.
    balance += r.amount;
    r.balance = balance;
    const RecordBytes encoded = r.encode();
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream(m.dataDir / "BANK193.DAT", std::ios::binary) << bytes;
  const std::filesystem::path exported = m.dataDir / "books.journal";
  ASSERT_EQ(run({"--year", "93", "--out", exported.string()}), 0) << err.str();
  const auto banks = hledgerBalances(exported, "^assets:bank");
  EXPECT_EQ(banks.at("assets:bank:1"), amountText(balance));
}

}  // namespace
}  // namespace tallyup
