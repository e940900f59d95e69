/*
 * Plays the bank entry form from opening the file to the question for more entries, and checks the
 * screens and the bytes that reach the bank and tax files. The fixture's fill() queues keys for
 * the fields in order and run() starts runBankEntry, so a test writes its files, queues its script
 * and then runs. An accepted transaction is validated first, then the tax file is opened or
 * offered for creation, and then the records are written. Later tests make those writes fail and
 * expect both files unchanged. F4 returns to the caller, while ESC and N to creating a file leave
 * by a Jump to the main menu.
 */
#include "bank/bank_entry.h"

#include <gtest/gtest.h>

#include "bank/bank_test_fixture.h"
#include "kit/colour.h"
#include "support/form_layout.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::BankTest;
using testing::kDec21st91;
using testing::kMar7th91;

const std::string kBank = "BANK191.DAT";
const std::string kTaxes = "TAXES91.DAT";

// The screen rows of the form's input areas.
std::string field(const VideoBuffer& v, int row, int column, int width) {
  // Columns count from 1 and rowText takes both ends inclusive, hence the - 1: column 68 with
  // width 4 reads 68 to 71.
  return BankTest::rowText(v, row, column, column + width - 1);
}

class BankEntry : public BankTest {
 protected:
  // The tax code names are filled in and marked as loaded, so that the tests need no settings file
  // for them. The test of the loading itself undoes this.
  BankEntry() {
    m.app.shared.itemColour = 6;
    m.app.taxCodeNames.assign(45, "Name");
    m.app.taxCodeNamesLoaded = true;
  }

  void run() { runBankEntry(m.app, visit); }

  // From field 1 to field 9 with ENTER; the texts replace what the fields hold.
  void fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      // HOME comes before CTRL+END so that the whole field is cleared, wherever the cursor stands
      // in it. An empty text presses just ENTER and keeps the value the form offers.
      if (!text.empty()) m.console.key(keys::Home).key(keys::CtrlEnd).type(text);
      m.console.key(keys::Enter);
    }
  }

  BankVisit visit{"91", "1", true};
};

TEST_F(BankEntry, FormOfANewFile) {
  m.console
      .type("y")  // create BANK191.DAT
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 4, 26, 53), "BANK WITHDRAWAL/DEPOSIT FORM");
        EXPECT_EQ(BankTest::rowText(v, 7, 5, 31), "Transaction Type (W or D) W");
        // The attribute is read at column 31, where the offered W stands, so this is the colour of
        // the input area and not of its label.
        EXPECT_EQ(v.cell(0, 7, 31).attr, textAttribute(15, 0));
        EXPECT_EQ(BankTest::rowText(v, 7, 33, 44), "Budget Code ");
        EXPECT_EQ(BankTest::rowText(v, 7, 55, 67), "Check Number ");
        EXPECT_EQ(BankTest::rowText(v, 9, 5, 17), "Date 12/21/91");
        EXPECT_EQ(BankTest::rowText(v, 9, 33, 39), "Amount ");
        EXPECT_EQ(BankTest::rowText(v, 9, 55, 63), "Tax Code ");
        EXPECT_EQ(BankTest::rowText(v, 11, 5, 16), "Payee/Payer ");
        EXPECT_EQ(BankTest::rowText(v, 11, 40, 47), "Purpose ");
        EXPECT_EQ(BankTest::rowText(v, 13, 5, 21), "Status (O or C) O");
        EXPECT_EQ(v.cell(0, 13, 21).attr, textAttribute(15, 0));
        // The first transaction of a file: no last entry to show.
        for (int row : {16, 18, 20})
          EXPECT_EQ(BankTest::rowText(v, row, 2, 78), std::string(77, ' '));
        EXPECT_EQ(BankTest::rowText(v, 24, 2, 10), "F4=Cancel");
        EXPECT_EQ(BankTest::rowText(v, 24, 13, 22), "F8 = Codes");
        EXPECT_EQ(BankTest::rowText(v, 24, 46, 65), "F9 = Correct Balance");
        EXPECT_EQ(v.cell(0, 24, 46).attr, textAttribute(14, 0));
        EXPECT_EQ(BankTest::rowText(v, 24, 68, 78), "F5 = Accept");
      })
      .key(keys::F4);
  run();
  EXPECT_TRUE(exists(kBank));
  // Creating the file writes no header: until the first transaction is accepted it has no bytes at
  // all.
  EXPECT_TRUE(fileBytes(kBank).empty());
}

TEST_F(BankEntry, FieldsStayApartInsideTheFrame) {
  testing::expectFieldsApart(bankEntryFormTable());
}

TEST_F(BankEntry, AFourDigitYearIsStoredAsTyped) {
  writeBankFile(kBank, {});
  // Leaves an empty tax file behind, so that F5 does not lead to the question about creating one.
  std::ofstream(path(kTaxes));
  // The packed year counts from 1900: 2000 is 100, and 2079, the last year the form accepts, is
  // 179.
  const std::pair<std::string, PackedDate> cases[] = {{"12/31/1999", packDate(12, 31, 99)},
                                                      {"1/1/2000", packDate(1, 1, 100)},
                                                      {"12/31/2079", packDate(12, 31, 179)}};
  for (const auto& [typed, stored] : cases) {
    fill({"", "", "", typed});
    m.console.key(keys::F5).type("n");
    run();
    ASSERT_FALSE(bankRecords(kBank).empty());
    // The runs share one file, and each adds a record, so the newest is the last one.
    EXPECT_EQ(bankRecords(kBank).back().date, stored) << typed;
  }
}

TEST_F(BankEntry, AYearThatWouldBeCutIsRefusedAndTheDateEditedAgain) {
  writeBankFile(kBank, {});
  // One year just past the accepted range and one with five digits.
  for (const std::string typed : {"6/5/2080", "1/1/19999"}) {
    fill({"", "", "", typed});
    m.console.key(keys::F5)
        .check([](const VideoBuffer& v) {
          EXPECT_NE(v.rowText(22).find("The year must have two digits or be 1901 to 2079"),
                    std::string::npos);
        })
        .key(" ")
        .check([](const VideoBuffer& v) {
          EXPECT_EQ(v.cursor.row, 9);
          EXPECT_EQ(v.cursor.column, 10);
        })
        .key(keys::F4);
    run();
  }
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_TRUE(fileBytes(kBank).empty());
  // The date is refused before the tax file comes up, so the script holds no answer for that
  // question.
  EXPECT_FALSE(exists(kTaxes));
}

// jumpOf gives the place that the thrown Jump names; an ordinary return would not do here.
TEST_F(BankEntry, NToANewBankFileGoesToTheMainMenuAndCreatesNothing) {
  m.console.type("n");
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_FALSE(exists(kBank));
}

TEST_F(BankEntry, AWithdrawalIsStoredNegativeWithItsTaxRecordAndTheNextFormFollowsOnFromIt) {
  m.console.type("y");
  // The empty texts keep the offered type W, leave the budget code blank and keep the date.
  fill({"", "", "101", "", "25.00", "12", "Corner Grocer", "Food"});
  m.console.key(keys::F5)
      .type("y")  // create TAXES91.DAT
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("Enter more Withdrawals or Deposits?  Y  or  N "),
                  std::string::npos);
      })
      .type("y")
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 16, 15, 62),
                  "The last entry was a Withdrawal made on 12/21/91");
        EXPECT_EQ(BankTest::rowText(v, 18, 20, 61), "Check No. 101 in the amount of $     25.00");
        EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $    -25.00");
        // The next form carries on from the stored entry: check 101 is followed by 102 and the
        // date is kept, but the amount starts empty.
        EXPECT_EQ(field(v, 7, 68, 4), "102 ");
        EXPECT_EQ(field(v, 9, 10, 8), "12/21/91");
        EXPECT_EQ(field(v, 9, 40, 9), std::string(9, ' '));
      })
      .key(keys::F4);
  run();

  // Numbers are stored with the low byte first. In order: type, three characters of budget code,
  // check number 101, the date, the amount and tax code 12. The amount of -2500 cents is FFFFF63C
  // in hexadecimal, hence 3C F6 FF FF.
  RecordBytes bank = {'W',  ' ',  ' ',  ' ',  0x65, 0x00, 0x81,
                      0xCB, 0x3C, 0xF6, 0xFF, 0xFF, 0x0C, 0x00};
  // Payee and purpose are padded with blanks to 20 characters each, and the status letter follows.
  for (char ch : std::string("Corner Grocer       Food                O")) bank.push_back(ch);
  // The balance equals the amount, as this is the first record. Five zero bytes fill the record up
  // to 64 bytes.
  for (int b : {0x3C, 0xF6, 0xFF, 0xFF, 0, 0, 0, 0, 0})
    bank.push_back(static_cast<std::uint8_t>(b));
  EXPECT_EQ(fileBytes(kBank), bank);

  // The tax record is 48 bytes: code, date, the same signed amount, payee and purpose. It has no
  // balance or status.
  RecordBytes tax = {0x0C, 0x00, 0x81, 0xCB, 0x3C, 0xF6, 0xFF, 0xFF};
  for (char ch : std::string("Corner Grocer       Food                ")) tax.push_back(ch);
  EXPECT_EQ(fileBytes(kTaxes), tax);
}

// The stored type is always the capital letter, while the sign of the stored amount depends on
// both the type and what was typed.
struct Transaction {
  std::string type;  // as typed
  std::string storedType;
  std::string amount;
  std::int32_t stored;   // cents
  std::int32_t balance;  // after it, from 100.00
};

void PrintTo(const Transaction& c, std::ostream* out) {
  *out << c.type << " " << c.amount;
}

class BankEntryAmounts : public BankEntry, public ::testing::WithParamInterface<Transaction> {};

TEST_P(BankEntryAmounts, TheRunningBalanceFollowsTheSignedAmount) {
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000)});
  fill({GetParam().type, "", "", "", GetParam().amount});
  // No tax code is entered, yet y is needed to create the tax file, since the question comes with
  // any accepted transaction. The n then declines another entry.
  m.console.key(keys::F5).type("y").type("n");
  run();
  const auto records = bankRecords(kBank);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].type, GetParam().storedType);
  EXPECT_EQ(records[1].amount, GetParam().stored);
  EXPECT_EQ(records[1].balance, GetParam().balance);
  EXPECT_EQ(records[1].date, kMar7th91);  // the last record's date was offered
}

// A withdrawal is negative with or without a typed sign, but a deposit keeps its minus: D with -25
// lowers the balance from 100.00 to 75.00. 12.345 is stored as 1234 cents, not 1235.
INSTANTIATE_TEST_SUITE_P(Signs, BankEntryAmounts,
                         ::testing::Values(Transaction{"W", "W", "25", -2500, 7500},
                                           Transaction{"D", "D", "25", 2500, 12500},
                                           Transaction{"w", "W", "25.00", -2500, 7500},
                                           // typed with its sign it is still a withdrawal
                                           Transaction{"W", "W", "-25", -2500, 7500},
                                           Transaction{"D", "D", "-25", -2500, 7500},
                                           Transaction{"D", "D", "12.345", 1234, 11234}));

TEST_F(BankEntry, TheLastEntryLinesOfADeposit) {
  // The two records differ in type, date and balance, so the lines on the form show which one they
  // were taken from: it must be the last in the file, not the one with the latest date.
  writeBankFile(kBank, {bankRecord("W", 1001, kDec21st91, -2500, 100000),
                        bankRecord("D", 0, kMar7th91, 119000, 219000)});
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 16, 15, 59),
                  "The last entry was a Deposit made on 03/07/91");
        EXPECT_EQ(BankTest::rowText(v, 18, 20, 47), "in the amount of $  1,190.00");
        EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $  2,190.00");
        EXPECT_EQ(field(v, 7, 68, 4), std::string(4, ' '));  // no check number after a deposit
        EXPECT_EQ(field(v, 9, 10, 8), "03/07/91");
      })
      .key(keys::F4);
  run();
}

TEST_F(BankEntry, AfterCheck1001TheFormOffers1002) {
  writeBankFile(kBank, {bankRecord("W", 1001, kDec21st91, -123456, -123456)});
  m.console
      .check([](const VideoBuffer& v) {
        // The amount is shown without its sign, because the text already speaks of a check, but
        // the balance keeps its minus. A four-digit check number pushes the text one column
        // further than 101 does, to column 62.
        EXPECT_EQ(BankTest::rowText(v, 18, 20, 62), "Check No. 1001 in the amount of $  1,234.56");
        EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $ -1,234.56");
        EXPECT_EQ(field(v, 7, 68, 4), "1002");
      })
      .key(keys::F4);
  run();
}

TEST_F(BankEntry, CommandCodeWritesItsFixedTaxRecordsInsteadOfTheTypedAmount) {
  Settings settings;
  settings.commandCode = 1;
  settings.commandAmount = 150000;
  // A sub-code has its own code, amount, payee and purpose. The one with code 0 counts as unused
  // and must write nothing, although its other fields are filled.
  settings.sub[0] = SubCode{40, 21000, "Union Local", "Dues"};
  settings.sub[2] = SubCode{0, 5000, "Unused", "Unused"};
  writeSettings(settings);
  m.console.type("y");
  fill({"D", "", "", "", "1190.00", "1", "Acme Corp", "Pay"});
  m.console.key(keys::F5).type("y").type("n");
  run();

  const auto bank = bankRecords(kBank);
  ASSERT_EQ(bank.size(), 1u);
  // The bank side keeps the typed 1190.00; the fixed amounts go to the tax file alone.
  EXPECT_EQ(bank[0].amount, 119000);
  EXPECT_EQ(bank[0].balance, 119000);
  EXPECT_EQ(bank[0].taxCode, 1);

  const auto tax = taxRecords(kTaxes);
  ASSERT_EQ(tax.size(), 2u);
  // The first tax record takes its amount from the settings, 1500.00, but its payee and purpose
  // from the form. The second takes all of these from the sub-code and shares just the date.
  EXPECT_EQ(tax[0].code, 1);
  EXPECT_EQ(tax[0].amount, 150000);
  EXPECT_EQ(tax[0].date, kDec21st91);
  EXPECT_EQ(tax[0].payee, "Acme Corp           ");
  EXPECT_EQ(tax[0].purpose, "Pay                 ");
  EXPECT_EQ(tax[1].code, 40);
  EXPECT_EQ(tax[1].amount, 21000);
  EXPECT_EQ(tax[1].date, kDec21st91);
  EXPECT_EQ(tax[1].payee, "Union Local         ");
  EXPECT_EQ(tax[1].purpose, "Dues                ");
}

TEST_F(BankEntry, ATaxCodeOtherThanTheCommandCodeWritesOneRecordWithTheBankAmount) {
  Settings settings;
  settings.commandCode = 1;
  settings.commandAmount = 150000;
  writeSettings(settings);
  writeBankFile(kBank, {});
  // Code 12 is not the command code, so the fixed amount of 1500.00 is passed over and the tax
  // record repeats the signed bank amount.
  fill({"", "", "", "", "25", "12"});
  m.console.key(keys::F5).type("y").type("n");
  run();
  const auto tax = taxRecords(kTaxes);
  ASSERT_EQ(tax.size(), 1u);
  EXPECT_EQ(tax[0].code, 12);
  EXPECT_EQ(tax[0].amount, -2500);
}

TEST_F(BankEntry, WithoutATaxCodeNoTaxRecordButTheTaxFileIsStillOffered) {
  writeBankFile(kBank, {});
  m.console.key(keys::F5)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("TAXES91.DAT not found.  Do you want to create? "),
                  std::string::npos);
      })
      .type("y")
      .type("n");
  run();
  // The form was accepted with no amount typed: an empty amount is no reason for a refusal.
  EXPECT_EQ(bankRecords(kBank).size(), 1u);
  EXPECT_TRUE(exists(kTaxes));
  EXPECT_TRUE(fileBytes(kTaxes).empty());
}

// The tax file is asked for before the bank record is written. In the other order, answering N
// would leave a bank record without its tax record.
TEST_F(BankEntry, NToTheTaxFileGoesToTheMainMenuWithTheTransactionUnwritten) {
  writeBankFile(kBank, {});
  fill({"", "", "", "", "25", "12"});
  m.console.key(keys::F5).type("n");
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_TRUE(fileBytes(kBank).empty());
  EXPECT_FALSE(exists(kTaxes));
}

struct EntryRefusal {
  std::vector<std::string> texts;  // fields 1..9
  std::string message;
};

void PrintTo(const EntryRefusal& c, std::ostream* out) {
  // Joins the texts with bars, so empty fields remain visible: the first case prints as
  // X||||25||Grocer.
  for (std::size_t k = 0; k < c.texts.size(); ++k) *out << (k ? "|" : "") << c.texts[k];
}

class BankEntryRefusals : public BankEntry, public ::testing::WithParamInterface<EntryRefusal> {};

TEST_P(BankEntryRefusals, AreShownAndTheFormIsEditedAgainWithItsValues) {
  // The balance of 100.00 matters to the last case, where the amount fits by itself but the sum
  // does not.
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000)});
  fill(GetParam().texts);
  m.console.key(keys::F5)
      .check([&](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find(GetParam().message), std::string::npos) << v.rowText(22);
        EXPECT_NE(v.rowText(24).find("PRESS ANY KEY TO CONTINUE"), std::string::npos);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        // The message is wiped from the row once a key is pressed. The payee and the key line are
        // then looked for as signs that the form is back with its values.
        EXPECT_EQ(BankTest::rowText(v, 22, 13, 67), std::string(55, ' '));
        EXPECT_EQ(field(v, 11, 17, 7), "Grocer ");
        EXPECT_EQ(BankTest::rowText(v, 24, 46, 65), "F9 = Correct Balance");
      })
      .key(keys::F4);
  run();
  EXPECT_EQ(bankRecords(kBank).size(), 1u);
  EXPECT_FALSE(exists(kTaxes));  // refused before the tax file was asked for
}

// 999999999 comes to 99,999,999,900 cents, beyond 32 bits in either direction. 21474836 is
// 2,147,483,600 cents and still fits below 2,147,483,647, but adding the 10000 already in the
// account passes it.
INSTANTIATE_TEST_SUITE_P(
    Checks, BankEntryRefusals,
    ::testing::Values(
        EntryRefusal{{"X", "", "", "", "25", "", "Grocer"}, "Transaction Type must be W or D"},
        EntryRefusal{{"", "", "", "", "25", "", "Grocer", "", "X"}, "Status must be O or C"},
        EntryRefusal{{"D", "", "", "", "999999999", "", "Grocer"}, "Amount is too large"},
        EntryRefusal{{"W", "", "", "", "999999999", "", "Grocer"}, "Amount is too large"},
        EntryRefusal{{"D", "", "", "", "21474836", "", "Grocer"},
                     "The balance would be too large"}));

TEST_F(BankEntry, AnEmptyTypeIsRefusedToo) {
  writeBankFile(kBank, {});
  // The cursor starts on the offered W, so DEL leaves the field empty.
  m.console.key(keys::Del)
      .key(keys::F5)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("Transaction Type must be W or D"), std::string::npos);
      })
      .key(" ")
      .key(keys::F4);
  run();
  EXPECT_TRUE(fileBytes(kBank).empty());
}

TEST_F(BankEntry, EscLeavesForTheMainMenuWithNothingWritten) {
  writeBankFile(kBank, {});
  fill({"", "", "", "", "25"});
  m.console.key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  EXPECT_TRUE(fileBytes(kBank).empty());
}

TEST_F(BankEntry, F8PutsTheChosenCodeIntoTheTaxCodeField) {
  writeBankFile(kBank, {});
  m.console.key(keys::F8);
  // The list starts at code 1, so four steps down reach code 5.
  for (int k = 0; k < 4; ++k) m.console.key(keys::Down);
  m.console.key(keys::Enter)
      .check([](const VideoBuffer& v) { EXPECT_EQ(field(v, 9, 64, 2), "5\xB1"); })
      .key(keys::Enter)  // from the tax code field on
      .type("Payee")
      .key(keys::F5)
      .type("y")
      .type("n");
  run();
  const auto bank = bankRecords(kBank);
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_EQ(bank[0].taxCode, 5);
  EXPECT_EQ(bank[0].payee, "Payee               ");
}

TEST_F(BankEntry, F8ThenEscLeavesTheTaxCodeAsItWas) {
  writeBankFile(kBank, {});
  fill({"", "", "", "", "", "12"});
  // END moves the choice away from where it started, so ESC is seen to drop a selection that had
  // changed.
  m.console.key(keys::F8)
      .key(keys::End)
      .key(keys::Esc)
      .check([](const VideoBuffer& v) { EXPECT_EQ(field(v, 9, 64, 2), "12"); })
      .key(keys::F5)
      .type("y")
      .type("n");
  run();
  ASSERT_EQ(bankRecords(kBank).size(), 1u);
  EXPECT_EQ(bankRecords(kBank)[0].taxCode, 12);
}

TEST_F(BankEntry, F8LoadsTheTaxCodeNamesOnce) {
  // Undoes what the fixture prepared, so that F8 has to build the list from the settings.
  m.app.taxCodeNamesLoaded = false;
  m.app.taxCodeNames.clear();
  Settings settings;
  settings.taxCode43 = "Household Help";
  writeSettings(settings);
  writeBankFile(kBank, {});
  m.console.key(keys::F8)
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 2, 3, 27), " 1 -Wages, Salaries, Tips");
      })
      .key(keys::Esc)
      .key(keys::F4);
  run();
  EXPECT_TRUE(m.app.taxCodeNamesLoaded);
  ASSERT_EQ(m.app.taxCodeNames.size(), 45u);
  // The name from the settings lands at index 43, the number of its code, and is compared by its
  // first 14 characters because more may follow.
  EXPECT_EQ(m.app.taxCodeNames[43].substr(0, 14), "Household Help");
}

TEST_F(BankEntry, F9OverwritesTheBalanceOfTheLastRecordAndStartsAgain) {
  // Two records, to show that the correction reaches the last one and leaves the first as it was.
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000),
                        bankRecord("W", 7, kMar7th91, -2500, 7500)});
  m.console.key(keys::F9)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("What is the correct Balance? "), std::string::npos);
      })
      .key(keys::Enter)  // an empty answer is asked again
      .type("1234.5")
      .key(keys::Enter)
      .check([](const VideoBuffer& v) {
        // The form starts over with the new balance, which is in the file already: the F4 that
        // follows does not take it back.
        EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $  1,234.50");
        EXPECT_EQ(BankTest::rowText(v, 24, 46, 65), "F9 = Correct Balance");
      })
      .key(keys::F4);
  run();
  const auto records = bankRecords(kBank);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].balance, 10000);
  EXPECT_EQ(records[1].balance, 123450);
  // The amount stays at -25.00, so from here on the balance no longer follows from the sum of the
  // amounts.
  EXPECT_EQ(records[1].amount, -2500);
}

TEST_F(BankEntry, F9RefusesAnAmountTooLargeForCents) {
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000)});
  m.console.key(keys::F9)
      .type("999999999")
      .key(keys::Enter)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("Amount is too large"), std::string::npos);
      })
      .key(" ")
      .type("-5")
      .key(keys::Enter)
      .key(keys::F4);
  run();
  EXPECT_EQ(bankRecords(kBank)[0].balance, -500);
}

TEST_F(BankEntry, F9OnAFileWithoutRecordsIsRefused) {
  writeBankFile(kBank, {});
  // The balance is kept in the last record, so with no records there is nothing to overwrite and
  // the question is not asked at all.
  m.console.key(keys::F9)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("No entries yet, so there is no balance to correct"),
                  std::string::npos);
      })
      .key(" ")
      .key(keys::F4);
  run();
  EXPECT_TRUE(fileBytes(kBank).empty());
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::BankTest;
using testing::FailingCalls;
using testing::kMar7th91;

// A pay deposit with the command code, whose second tax record finds the disk
// full or the file size limit: neither file keeps any of it.
class BankEntryWriteFailures : public BankEntry, public ::testing::WithParamInterface<int> {};

TEST_P(BankEntryWriteFailures, LeaveBothFilesAsTheyWereAndSaySo) {
  Settings settings;
  settings.commandCode = 1;
  settings.commandAmount = 150000;
  settings.sub[1] = SubCode{40, 21000, "Union Local", "Dues"};  // sub-code A unused
  writeSettings(settings);
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000)});
  {
    // The inner block closes the tax file before its bytes are copied below. The old record in it
    // shows whether restoring the file keeps what was there before.
    RecordFile tax(path(kTaxes), kTaxRecordLength);
    ASSERT_TRUE(tax.write(1, TaxRecord{5, kMar7th91, 700, "Old", "Old"}.encode()));
  }
  const RecordBytes bank = fileBytes(kBank);
  const RecordBytes taxes = fileBytes(kTaxes);
  // The limit is one whole tax record and 20 bytes, so the failure falls inside a record. Undoing
  // the transaction therefore has to remove part of a record as well as whole ones.
  FailingCalls failing{kTaxes, kTaxRecordLength + 20, GetParam()};
  m.app.fileCalls = failing.calls();

  // Tax code 1 is the command code, which makes this one transaction write two tax records, one
  // for the code and one for the sub-code.
  fill({"D", "", "", "", "1190.00", "1", "Acme Corp", "Pay"});
  m.console.key(keys::F5)
      .check([](const VideoBuffer& v) {
        const std::string row = v.rowText(22);
        EXPECT_NE(row.find("TAXES91.DAT"), std::string::npos) << row;
        EXPECT_NE(row.find(" Nothing of the transaction was saved."), std::string::npos) << row;
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        // The form again, with what was typed.
        EXPECT_EQ(BankTest::rowText(v, 9, 40, 46), "1190.00");
      })
      .key(keys::F4);
  run();
  // Compared byte for byte, so a leftover piece of a record at the end of either file is noticed
  // as well.
  EXPECT_EQ(fileBytes(kBank), bank);
  EXPECT_EQ(fileBytes(kTaxes), taxes);
}

// ENOSPC is the error for a full disk and EFBIG the one for a file past its size limit.
INSTANTIATE_TEST_SUITE_P(DiskFullOrSizeLimit, BankEntryWriteFailures,
                         ::testing::Values(ENOSPC, EFBIG));

TEST_F(BankEntry, AReadOnlyBankFileIsSaidAndNothingIsWritten) {
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000)});
  // With no records this gives an empty file, which serves for taxes too. Since it exists, F5 goes
  // on to the bank file without a question.
  writeBankFile(kTaxes, {});
  const RecordBytes before = fileBytes(kBank);
  FailingCalls failing{kBank};
  failing.readOnly = true;
  m.app.fileCalls = failing.calls();
  fill({"", "", "", "", "25"});
  m.console.key(keys::F5)
      .check([&](const VideoBuffer& v) {
        EXPECT_NE(
            v.rowText(22).find("BANK191.DAT is read-only. Nothing of the transaction was saved."),
            std::string::npos)
            << v.rowText(22);
      })
      .key(" ")
      .key(keys::F4);
  run();
  EXPECT_EQ(fileBytes(kBank), before);
}

// 40 stray bytes after two records: the file is said to be damaged, and the
// last entry and the balance come from the last whole record.
TEST_F(BankEntry, ADamagedFileIsSaidAndTheBalanceStartsFromItsLastWholeRecord) {
  writeBankFile(kBank, {bankRecord("D", 0, kMar7th91, 10000, 10000),
                        bankRecord("W", 7, kMar7th91, -2500, 7500)});
  // Two records take 128 bytes, and the 40 added make 168, which is no multiple of 64.
  std::ofstream(path(kBank), std::ios::binary | std::ios::app) << std::string(40, '\xEE');
  writeBankFile(kTaxes, {});
  m.console
      .check([this](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find(path(kBank) + " is damaged: only 2 whole records."),
                  std::string::npos)
            << v.rowText(22);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 16, 15, 62),
                  "The last entry was a Withdrawal made on 03/07/91");
        EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $     75.00");
        // Check 7 in the last whole record leads to 8; the stray bytes after it have no influence
        // on what is offered.
        EXPECT_EQ(field(v, 7, 68, 4), "8   ");
      });
  fill({"D", "", "", "", "10"});
  m.console.key(keys::F5).type("n");
  run();
  const auto bank = bankRecords(kBank);
  ASSERT_EQ(bank.size(), 4u);  // 2.625 records count as 3: the new one is record 4
  // 75.00 from record 2 plus the deposit of 10.00. The incomplete third place is passed over when
  // the balance is carried on.
  EXPECT_EQ(bank[3].balance, 8500);
}

}  // namespace
}  // namespace tallyup
