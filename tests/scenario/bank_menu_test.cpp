// The bank and tax menu driven from its start: the year, the account asked
// when first needed, the files of the chosen account and year.
#include <gtest/gtest.h>

#include "bank/bank_test_fixture.h"
#include "mainprogram/bank_tax_menu.h"

namespace tallyup {
namespace {

using testing::BankTest;

// Position within the row doesn't matter here; the tests that need exact columns call
// BankTest::rowText instead.
bool showsOnRow(const VideoBuffer& v, int row, const std::string& text) {
  return v.rowText(row).find(text) != std::string::npos;
}

// Row and text are captured by value because the returned check runs later, inside run(), when the
// argument strings built in the test body no longer exist.
auto expectOnRow(int row, std::string text) {
  return [row, text](const VideoBuffer& v) {
    EXPECT_TRUE(showsOnRow(v, row, text)) << v.rowText(row);
  };
}

// Only the fixed start of the question. With three accounts the first test appends "  1  or  2  or
// 3 " to it, while the others match the start alone.
const std::string kAccountQuestion = "Which Bank Account do you want?";

class BankMenu : public BankTest {
 protected:
  // The menu reads its keys from the script, so a test must queue keys and checks on m.console
  // before calling this.
  void run() { runBankTaxMenu(m.app); }
};

// The file name is built from the account and the two-digit year: account 2 and year 92 give
// BANK292.DAT. The year typed differs from the offered 91, so a menu that ignored the entry would
// look for another file.
TEST_F(BankMenu, ThreeAccountsAndYear92GiveBank292) {
  m.app.bankAccounts = 3;
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 4, 28, 50), "BANK ACCOUNT MANAGEMENT");
        EXPECT_EQ(BankTest::rowText(v, 24, 29, 52), "What Year?  (<ENTER>  91");
      })
      .type("92")
      .key(keys::Enter)
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 4, 25, 53), "BANK ACCOUNT & TAX MANAGEMENT");
        EXPECT_EQ(BankTest::rowText(v, 6, 24, 53), "1 - Enter Deposits/Withdrawals");
        EXPECT_EQ(BankTest::rowText(v, 8, 24, 50), "2 - Display/Print Bank Data");
        EXPECT_EQ(BankTest::rowText(v, 10, 24, 49), "3 - Balance Bank Statement");
        EXPECT_EQ(BankTest::rowText(v, 12, 24, 48), "4 - Enter Tax Information");
        EXPECT_EQ(BankTest::rowText(v, 14, 24, 49), "5 - Display/Print Tax Data");
        EXPECT_EQ(BankTest::rowText(v, 16, 24, 46), "6 - Return to Main Menu");
        EXPECT_EQ(BankTest::rowText(v, 23, 69, 78), "ESC = MAIN");
      })
      .type("1")
      .check(expectOnRow(24, kAccountQuestion + "  1  or  2  or  3 "))
      .type("2")
      .check(expectOnRow(24, "BANK292.DAT not found.  Do you want to create?"))
      .type("y")
      .check(expectOnRow(4, "BANK WITHDRAWAL/DEPOSIT FORM"))
      .key(keys::F4)
      .type("6");
  run();
  EXPECT_TRUE(exists("BANK292.DAT"));
  // Without this, checks still waiting in the script when the menu returned would go unnoticed.
  EXPECT_TRUE(m.console.scriptDone());
}

class BankMenuOneAccount : public BankMenu, public ::testing::WithParamInterface<int> {};

TEST_P(BankMenuOneAccount, UsesAccountOneWithoutAQuestion) {
  // A count of 0 must behave like 1: Enter takes year 91, and item 1 goes straight to BANK191.DAT.
  m.app.bankAccounts = GetParam();
  m.console.key(keys::Enter)
      .type("1")
      .check(expectOnRow(24, "BANK191.DAT not found.  Do you want to create?"))
      .type("y")
      .key(keys::F4)
      .type("6");
  run();
  EXPECT_TRUE(exists("BANK191.DAT"));
}

INSTANTIATE_TEST_SUITE_P(NoneOrOne, BankMenuOneAccount, ::testing::Values(0, 1));

TEST_F(BankMenu, TheAccountIsAskedOnceAVisit) {
  // The first "2" below is the menu item and the second the account. Items 3 and 1 then reach
  // BANK291.DAT with no further question.
  m.app.bankAccounts = 2;
  m.console.key(keys::Enter)
      .type("2")
      .check(expectOnRow(24, kAccountQuestion))
      .type("2")
      .check(expectOnRow(22, path("BANK291.DAT") + " not found."))
      .key(" ")
      .type("3")
      .check(expectOnRow(22, path("BANK291.DAT") + " not found."))
      .key(" ")
      .type("1")
      .check(expectOnRow(24, "BANK291.DAT not found.  Do you want to create?"))
      .type("y")
      .key(keys::F4)
      .type("6");
  run();
  EXPECT_TRUE(exists("BANK291.DAT"));
  // Account 1 must not be used as a fallback once account 2 has been answered.
  EXPECT_FALSE(exists("BANK191.DAT"));
}

TEST_F(BankMenu, TheNextVisitAsksTheYearAndTheAccountAgain) {
  m.app.bankAccounts = 2;
  // First visit: Enter takes year 91, "3" is the item, "1" the account, the space clears the
  // message that the file is not found, and "6" leaves.
  m.console.key(keys::Enter).type("3").type("1").key(" ").type("6");
  run();
  // The second visit uses the same app object, so a year or account kept from the first would show
  // here: the answers 90 and 2 must lead to BANK290.DAT.
  m.console.check(expectOnRow(24, "What Year?"))
      .type("90")
      .key(keys::Enter)
      .type("3")
      .check(expectOnRow(24, kAccountQuestion))
      .type("2")
      .check(expectOnRow(22, path("BANK290.DAT") + " not found."))
      .key(" ")
      .type("6");
  run();
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BankMenu, TaxRecordEntryNeverAsksForAnAccount) {
  // Several accounts are set so that a question would appear if item 4 needed one.
  m.app.bankAccounts = 3;
  m.console.key(keys::Enter)
      .type("4")
      .check(expectOnRow(4, "TAX RECORD ENTRY FORM"))
      .key(keys::F4)
      .type("6");
  run();
}

TEST_F(BankMenu, EscInTheMenuReturnsToTheMainMenuLoop) {
  m.console.key(keys::Enter).key(keys::Esc);
  // No jump means that runBankTaxMenu returned normally and its caller carries on.
  EXPECT_EQ(jumpOf([&] { run(); }), std::nullopt);
}

TEST_F(BankMenu, EscInAnOperationGoesToTheMainMenu) {
  // With the file already there, no question about creating it comes up, so ESC is pressed inside
  // the operation itself.
  writeBankFile("BANK191.DAT", {});
  m.console.key(keys::Enter).type("1").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
}

TEST_F(BankMenu, EscAtTheAccountQuestionGoesToTheMainMenu) {
  m.app.bankAccounts = 2;
  m.console.key(keys::Enter).type("1").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { run(); }), Jump::Place::MainMenu);
  // Leaving at the question must not create a file for a default account.
  EXPECT_FALSE(exists("BANK191.DAT"));
}

TEST_F(BankMenu, ExpertItemOneAsksTheAccountThenEntersTransactions) {
  m.app.bankAccounts = 2;
  // The expert item runs right after the year, before the menu is shown, so the account question
  // is the first thing checked.
  m.app.shared.expertItem = 1;
  m.console.key(keys::Enter)
      .check(expectOnRow(24, kAccountQuestion))
      .type("2")
      .type("y")
      .check(expectOnRow(4, "BANK WITHDRAWAL/DEPOSIT FORM"))
      .key(keys::F4)
      .check(expectOnRow(4, "BANK ACCOUNT & TAX MANAGEMENT"))
      .type("1")  // the account stays chosen
      .check(expectOnRow(4, "BANK WITHDRAWAL/DEPOSIT FORM"))
      .key(keys::F4)
      .type("6");
  run();
  EXPECT_TRUE(exists("BANK291.DAT"));
  // The item is used up by the visit; left at 1, it would still be set for the next one.
  EXPECT_EQ(m.app.shared.expertItem, 0);
}

TEST_F(BankMenu, ExpertBankItemsOpenTheFileWithoutCreation) {
  // Each pass is a complete visit with its own year question. Unlike item 1, these items only
  // report the missing file, and the file must still be missing afterwards.
  for (int item = 2; item <= 9; ++item) {
    m.app.shared.expertItem = item;
    m.console.key(keys::Enter)
        .check(expectOnRow(22, path("BANK191.DAT") + " not found."))
        .key(" ")
        .check(expectOnRow(4, "BANK ACCOUNT & TAX MANAGEMENT"))
        .type("6");
    run();
    EXPECT_FALSE(exists("BANK191.DAT")) << item;
  }
}

TEST_F(BankMenu, ExpertItemTenEntersTaxRecordsWithoutAnAccount) {
  // Three accounts are set, yet the tax form must be the first screen after the year.
  m.app.bankAccounts = 3;
  m.app.shared.expertItem = 10;
  m.console.key(keys::Enter).check(expectOnRow(4, "TAX RECORD ENTRY FORM")).key(keys::F4).type("6");
  run();
}

TEST_F(BankMenu, AWithdrawalEnteredThroughTheMenuReachesBothFiles) {
  m.console.key(keys::Enter).type("1").type("y");
  // An empty text followed by Enter leaves a field as it was offered. Among the filled ones, 101
  // is stored as the check number, 25.00 as the amount and 12 as the tax code.
  for (const char* text : {"", "", "101", "", "25.00", "12", "Corner Grocer", "Food"}) {
    m.console.type(text).key(keys::Enter);
  }
  m.console.key(keys::F5).type("y").type("n").type("6");
  run();
  const auto bank = bankRecords("BANK191.DAT");
  ASSERT_EQ(bank.size(), 1u);
  // Amounts are whole hundredths and a withdrawal is negative: 25.00 becomes -2500. As the only
  // record, its balance equals its amount.
  EXPECT_EQ(bank[0].amount, -2500);
  EXPECT_EQ(bank[0].balance, -2500);
  EXPECT_EQ(bank[0].checkNumber, 101);
  // The entry with code 12 is also written to the tax file of the same year, with the same sign.
  const auto tax = taxRecords("TAXES91.DAT");
  ASSERT_EQ(tax.size(), 1u);
  EXPECT_EQ(tax[0].code, 12);
  EXPECT_EQ(tax[0].amount, -2500);
}

}  // namespace
}  // namespace tallyup
