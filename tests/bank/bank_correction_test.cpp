/*
 * Runs correctBankRecord against a small bank file with a scripted console. A test first queues
 * the keys and the screen checks, then makes the call, which works through the queue, and
 * afterwards compares the stored records or the raw bytes of the file. The fixture supplies the
 * machine, a file of four records and the answers that open the form for one of them. Two
 * parameterized suites cover amounts that move the last balance and values that are refused.
 */
#include "bank/bank_correction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "bank/bank_test_file.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::TestMachine;
using testing::writeBankFile;

using Keys = std::vector<Key>;

// From field 1 to field k of the form, where the text replaces the value.
Keys retype(int k, const std::string& text) {
  // k must be at least 1, since k - 1 becomes an unsigned count. retype(5, "30.00") gives four
  // ENTERs, CTRL+END and five single-character keys. The variable does not hide the namespace of
  // the same name, because a name before :: is looked up among namespaces and types.
  Keys keys(static_cast<std::size_t>(k - 1), keys::Enter);
  keys.push_back(keys::CtrlEnd);
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

void press(ScriptedConsole& console, const Keys& keys) {
  for (const Key& key : keys) console.key(key);
}

// Record numbers start at 1, so stored(4) is the last of the four. Their running balances are
// 1000.00, 975.00, 1000.00 and 990.00.
class BankCorrectionTest : public ::testing::Test {
 protected:
  BankCorrectionTest() { m.app.shared.dataPath = m.dataPath(); }

  std::string path() const { return m.dataPath() + "BANK191.DAT"; }
  BankRecord stored(int n) const { return file.read(n); }
  std::string bytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // "Any Corrections?" Y and the record number.
  void choose(int n) { m.console.key("Y").type(std::to_string(n) + "\r"); }

  // Must stay declared before the file: members are initialized in this order, and the file's
  // initializer calls path(), which asks the machine for its folder.
  TestMachine m;
  // The last balance is 990.00.
  BankFile file = writeBankFile(
      path(),
      {bankRecord("D", 0, 100000, "O", "Opening"), bankRecord("W", 101, -2500, "O", "Jones"),
       bankRecord("D", 0, 2500, "O", "Refund"), bankRecord("W", 102, -1000, "O", "Smith")});
};

// Amounts and balances are signed cents. The expected last balances are written as 99000 plus the
// change, to keep the arithmetic visible.
struct AmountCase {
  std::string name;
  int record;
  Keys keys;  // on the form before F5
  std::int32_t amount;
  std::int32_t lastBalance;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const AmountCase& c, std::ostream* out) {
  *out << c.name;
}

class AmountCorrection : public BankCorrectionTest,
                         public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountCorrection, MovesTheLastBalanceByTheChange) {
  const AmountCase c = GetParam();
  choose(c.record);
  press(m.console, c.keys);
  m.console.key(keys::F5);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(stored(c.record).amount, c.amount);
  // The change goes to the last record's balance, whichever record was corrected. From -2500 to
  // -3000 the change is -500, so 99000 becomes 98500; a deposit of 2500 turned into a withdrawal
  // counts twice, -5000, giving 94000.
  EXPECT_EQ(stored(4).balance, c.lastBalance);
  EXPECT_EQ(stored(2).balance, 97500);  // balances in between are left alone
  EXPECT_EQ(file.count(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountCorrection,
    ::testing::Values(AmountCase{"WithdrawalOf25To30", 2, retype(5, "30.00"), -3000, 99000 - 500},
                      AmountCase{"DepositOf1000To900", 1, retype(5, "900"), 90000, 99000 - 10000},
                      AmountCase{"DepositBecomesWithdrawal", 3, {"W"}, -2500, 99000 - 5000},
                      AmountCase{"WithdrawalTypedWithItsSign", 2, retype(5, "-30"), -3000,
                                 99000 - 500},
                      AmountCase{"TheLastRecordItself", 4, retype(5, "20.00"), -2000, 99000 - 1000},
                      AmountCase{"OnlyThePayee", 2, retype(7, "New Payee"), -2500, 99000}));

TEST_F(BankCorrectionTest, AFourDigitYearIsStoredAsTypedAndOneThatWouldBeCutIsRefused) {
  choose(2);
  press(m.console, retype(4, "12/31/1999"));
  m.console.key(keys::F5);
  correctBankRecord(m.app, file);
  // The packed year counts from 1900, so 1999 is passed as 99.
  EXPECT_EQ(stored(2).date, packDate(12, 31, 99));

  // Taken after the first correction, which did change the file; the refused one must leave these
  // bytes alone.
  const std::string before = bytes();
  choose(2);
  press(m.console, retype(4, "6/5/2080"));
  m.console.key(keys::F5)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("The year must have two digits or be 1901 to 2079"),
                  std::string::npos);
      })
      .key(" ")
      .check([](const VideoBuffer& v) {
        // Row 9, column 10 is the start of the date, so the cursor is back in the field that was
        // refused.
        EXPECT_EQ(v.cursor.row, 9);
        EXPECT_EQ(v.cursor.column, 10);
      })
      .key(keys::Esc);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(bytes(), before);
}

TEST_F(BankCorrectionTest, TheFormShowsTheRecordAsTexts) {
  choose(2);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("BANK RECORD CORRECTION"), std::string::npos);
    // substr counts from 0 and screen columns from 1: offset 30 is column 31.
    EXPECT_EQ(v.rowText(7).substr(30, 1), "W");        // type
    EXPECT_EQ(v.rowText(7).substr(44, 3), "HOM");      // budget code
    EXPECT_EQ(v.rowText(7).substr(67, 3), "101");      // check number
    EXPECT_EQ(v.rowText(9).substr(9, 8), "03/07/91");  // date
    EXPECT_EQ(v.rowText(9).substr(39, 5), "25.00");    // the amount without its sign
    EXPECT_EQ(v.rowText(11).substr(16, 5), "Jones");
    EXPECT_EQ(v.rowText(13).substr(20, 1), "O");
  });
  m.console.key(keys::Esc);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
}

// Both keys are pressed after a new amount has been typed, so an edit is there to be thrown away.
TEST_F(BankCorrectionTest, EscOrF4LeaveTheFileAsItWas) {
  const std::string before = bytes();
  choose(2);
  press(m.console, retype(5, "99"));
  m.console.key(keys::Esc);
  correctBankRecord(m.app, file);
  choose(2);
  press(m.console, retype(5, "99"));
  m.console.key(keys::F4);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(bytes(), before);
}

TEST_F(BankCorrectionTest, NoOrRecordNumberZeroEndWithoutAChange) {
  const std::string before = bytes();
  m.console.key("N");
  correctBankRecord(m.app, file);
  m.console.key("Y").type("0\r");
  correctBankRecord(m.app, file);
  // ENTER without a number ends the correction just as 0 does.
  m.console.key("Y").key("\r");
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(bytes(), before);
}

TEST_F(BankCorrectionTest, ARecordNumberAboveTheCountIsAskedAgain) {
  // The file has four records, so 5 is the first number out of range. The space dismisses the
  // message, and the next answer, 4, is still accepted.
  m.console.key("Y").type("5\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Invalid Record Number!"), std::string::npos);
  });
  m.console.key(" ").type("4\r");
  m.console.check([](const VideoBuffer& v) { EXPECT_EQ(v.rowText(11).substr(16, 5), "Smith"); });
  m.console.key(keys::Esc);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
}

struct RefusalCase {
  std::string name;
  Keys keys;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class Refusal : public BankCorrectionTest, public ::testing::WithParamInterface<RefusalCase> {};

// The space dismisses the message and ESC then leaves the form. The script would not come out even
// if the refusal had closed the form by itself.
TEST_P(Refusal, ShowsTheMessageAndKeepsEditing) {
  const RefusalCase c = GetParam();
  const std::string before = bytes();
  choose(2);
  press(m.console, c.keys);
  m.console.key(keys::F5);
  m.console.check(
      [c](const VideoBuffer& v) { EXPECT_NE(v.rowText(22).find(c.message), std::string::npos); });
  m.console.key(" ").key(keys::Esc);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(bytes(), before);
}

// The type is field 1, so its case needs no ENTER before the key. 99999999 comes to 9,999,999,900
// cents, above the 32-bit maximum of 2,147,483,647.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(RefusalCase{"Type", {"X"}, "Transaction Type must be W or D"},
                      RefusalCase{"Status", retype(9, "X"), "Status must be O or C"},
                      RefusalCase{"AmountPast32Bits", retype(5, "99999999"),
                                  "Amount is too large"}));

// "Which Record Number?" takes a number and ENTER, and the correction form
// has no F8 or F9: each has its own topic, not those of the yes-or-no
// questions and of the entry form.
TEST_F(BankCorrectionTest, TheRecordNumberAndTheFormHaveTopicsOfTheirOwn) {
  m.app.help = testing::numberedTopics(40);
  m.console.key("Y").key(keys::F1);
  m.console.check([](const VideoBuffer& v) { EXPECT_TRUE(testing::screenShows(v, "TOPIC 28")); });
  m.console.key(" ").type("2\r").key(keys::F1);
  m.console.check([](const VideoBuffer& v) { EXPECT_TRUE(testing::screenShows(v, "TOPIC 37")); });
  // ENTER moves to the second field before F1 is pressed again, which shows that the topic does
  // not depend on the field.
  m.console.key(" ").key(keys::Enter).key(keys::F1);  // every field
  m.console.check([](const VideoBuffer& v) { EXPECT_TRUE(testing::screenShows(v, "TOPIC 37")); });
  m.console.key(" ").key(keys::F4);
  correctBankRecord(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
