// Two programs on one bank file: what the other one writes between this
// one's reading and its save is never written over, a save waits for the
// other's lock and says when it could not have it, and a write resting on a
// record the other changed is refused.
#include <gtest/gtest.h>

#include <chrono>

#include "bank/bank_correction.h"
#include "bank/bank_entry.h"
#include "bank/bank_test_fixture.h"
#include "bank/reconciliation.h"

namespace tallyup {
namespace {

using namespace std::chrono_literals;
using testing::bankRecord;
using testing::BankTest;
using testing::kMar7th91;

const std::string kBankFile = "BANK191.DAT";

class SharedBankFile : public BankTest {
 protected:
  SharedBankFile() {
    m.app.fileCalls.lockWait = 20ms;
    m.app.taxCodeNames.assign(45, "Name");
    m.app.taxCodeNamesLoaded = true;
    writeBankFile(kBankFile, {bankRecord("D", 0, kMar7th91, 100000, 100000),
                              bankRecord("W", 101, kMar7th91, -2500, 97500)});
  }

  // The bank file as the other program has it open.
  BankFile other() { return BankFile::open(path(kBankFile), FileAccess::Update); }

  // A step of the script where the other program does something.
  void meanwhile(std::function<void()> act) {
    m.console.check([act](const VideoBuffer&) { act(); });
  }
  void expectMessage(const std::string& text) {
    m.console.check([text](const VideoBuffer& v) {
      EXPECT_NE(v.rowText(22).find(text), std::string::npos) << v.rowText(22);
    });
  }
  void appendDeposit(std::int32_t cents) {
    BankFile file = other();
    const std::int32_t balance = file.read(file.count()).balance;
    ASSERT_TRUE(file.append(bankRecord("D", 0, kMar7th91, cents, balance + cents)));
  }
  // Field 5 of the form retyped, then F5.
  void amountAndAccept(const std::string& amount) {
    m.console.type("\r\r\r\r").key(keys::CtrlEnd).type(amount).key(keys::F5);
  }
};

TEST_F(SharedBankFile, AnEntryFollowsTheRecordsAnotherProgramAddedWhileItsFormWasShown) {
  amountAndAccept("25");  // a withdrawal
  // While the tax file question waits.
  meanwhile([&] { appendDeposit(5000); });
  m.console.type("Y").type("N");
  runBankEntry(m.app, BankVisit{"91", "1", true});
  const auto records = bankRecords(kBankFile);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2].amount, 5000);
  EXPECT_EQ(records[3].amount, -2500);
  EXPECT_EQ(records[3].balance, 97500 + 5000 - 2500);
}

TEST_F(SharedBankFile, ASaveWhileAnotherProgramHoldsTheFileIsInUseAndAskedAgain) {
  BankFile holder = other();
  amountAndAccept("25");
  meanwhile([&] { ASSERT_TRUE(holder.file().lock()); });
  m.console.type("Y");
  expectMessage("BANK191.DAT is in use by another TALLYUP program. Try again.");
  meanwhile([&] { holder.file().unlock(); });
  m.console.key(" ").key(keys::F5).type("N");
  runBankEntry(m.app, BankVisit{"91", "1", true});
  EXPECT_TRUE(m.console.scriptDone());
  const auto records = bankRecords(kBankFile);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].balance, 95000);
  EXPECT_EQ(taxRecords("TAXES91.DAT").size(), 0u);
}

// What another program writes past the wait may still be put back: it is not shown.
TEST_F(SharedBankFile, AFileAnotherProgramWritesPastTheWaitIsNotOpened) {
  BankFile holder = other();
  ASSERT_TRUE(holder.file().lock());
  expectMessage("BANK191.DAT is in use by another TALLYUP program. Try again.");
  m.console.key(" ");
  EXPECT_FALSE(openBankFile(m.app, BankVisit{"91", "1", true}, false));
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(SharedBankFile, F9IsRefusedWhenAnotherProgramAddedARecordSinceTheFormShowedTheLast) {
  meanwhile([&] { appendDeposit(5000); });
  m.console.key(keys::F9).type("1.00\r");
  expectMessage("BANK191.DAT was changed by another TALLYUP program. Nothing was changed.");
  m.console.key(" ");
  // The form shows the file anew: F9 now sets the balance of the new last record.
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(BankTest::rowText(v, 20, 20, 61), "The Balance in this account is $  1,025.00");
  });
  m.console.key(keys::F9).type("1.00\r").key(keys::F4);
  runBankEntry(m.app, BankVisit{"91", "1", true});
  const auto records = bankRecords(kBankFile);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].balance, 97500);
  EXPECT_EQ(records[2].balance, 100);
}

TEST_F(SharedBankFile, ACorrectionAfterAnotherProgramsEntriesMovesTheRealLastBalance) {
  BankFile listed = other();  // the file as the listing left it open
  m.console.type("Y").type("2\r");
  meanwhile([&] {
    appendDeposit(1000);
    appendDeposit(2000);
  });
  amountAndAccept("30.00");  // the check of 25.00 was 30.00
  correctBankRecord(m.app, listed);
  EXPECT_TRUE(m.console.scriptDone());
  const auto records = bankRecords(kBankFile);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].amount, -3000);
  EXPECT_EQ(records[1].balance, 97500);  // the balances in between stay
  EXPECT_EQ(records[3].balance, 97500 + 3000 - 500);
}

TEST_F(SharedBankFile, ACorrectionOfARecordAnotherProgramChangedSinceIsRefused) {
  BankFile listed = other();
  m.console.type("Y").type("2\r");
  meanwhile([&] {
    BankFile file = other();
    BankRecord cleared = file.read(2);
    cleared.status = "C";
    ASSERT_TRUE(file.write(2, cleared));
  });
  amountAndAccept("30.00");
  expectMessage("BANK191.DAT was changed by another TALLYUP program. List it again.");
  m.console.key(" ");
  correctBankRecord(m.app, listed);
  EXPECT_TRUE(m.console.scriptDone());
  const auto records = bankRecords(kBankFile);
  EXPECT_EQ(records[1].amount, -2500);
  EXPECT_EQ(records[1].status, "C");  // the other program's change stays
  EXPECT_EQ(records[1].balance, 97500);
}

TEST_F(SharedBankFile, AReconciliationMatchesTheRecordsAsTheFileHoldsThemWhenItMarks) {
  BankFile file = other();
  m.console.type("0\r").type("0\r");
  meanwhile([&] { appendDeposit(7000); });
  m.console.type("70\r").type("0\r").key(" ");
  runReconciliation(m.app, file);
  const auto records = bankRecords(kBankFile);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].status, "C");
}

}  // namespace
}  // namespace tallyup
