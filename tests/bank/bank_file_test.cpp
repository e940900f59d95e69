/*
 * Runs the bank file functions on a scripted console and a temporary data directory, then compares
 * their answers, the screen and the stored bytes. The script of keys, clicks and screen checks is
 * consumed as the program asks, so it has to be set up before the call. The path goes from the
 * year and account questions, through naming and opening the file, to nine form texts turned into
 * a 64-byte record. A refusal shows up either as an empty or false result or as a jump to the main
 * menu, which jumpOf catches.
 */
#include "bank/bank_file.h"

#include <gtest/gtest.h>

#include "bank/bank_test_fixture.h"
#include "kit/colour.h"
#include "kit/frame.h"

namespace tallyup {
namespace {

using testing::BankTest;
using testing::kMar7th91;

// --- askYear

class AskYear : public BankTest {};

TEST_F(AskYear, OffersThisYearRightAfterThePrompt) {
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(BankTest::rowText(v, 24, 29, 52), "What Year?  (<ENTER>  91");
      })
      .key(keys::Enter);
  EXPECT_EQ(askYear(m.app), "91");
}

// Esc and F5 accept the field just as Enter does, unlike Esc in askBankAccount, which jumps.
// Typing "05" replaces the offered 91, while "x" changes nothing and 91 comes back.
TEST_F(AskYear, ReturnsTheEditedYearWhateverKeyEndsTheEdit) {
  const struct {
    std::string typed;
    Key end;
    std::string year;
  } cases[] = {{"05", keys::Enter, "05"},
               {"92", keys::Esc, "92"},
               {"", keys::Esc, "91"},
               {"x", keys::F5, "91"}};
  for (const auto& c : cases) {
    testing::TestMachine machine;
    machine.console.type(c.typed).key(c.end);
    EXPECT_EQ(askYear(machine.app), c.year) << c.typed;
  }
}

// An empty field and a lone "5" are both refused. The message takes one key, the blank, before the
// question is asked again; without that blank the next typed character would go to the message.
TEST_F(AskYear, AYearThatIsNotTwoDigitsIsRefusedAndAskedAgain) {
  m.console
      .key(keys::CtrlEnd)  // empties the field
      .key(keys::Enter)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("The year must have two digits"), std::string::npos);
      })
      .key(" ")
      .type("5")
      .key(keys::Del)  // leaves "5"
      .key(keys::Enter)
      .key(" ")
      .type("93")
      .key(keys::Enter);
  EXPECT_EQ(askYear(m.app), "93");
}

// --- askBankAccount

class AskBankAccount : public BankTest {};

// No accounts and one account give the same answer, "1"; the poll count of 0 proves that no input
// was asked for.
TEST_F(AskBankAccount, NoQuestionForNoneOrOneAccount) {
  // An empty script: a question would run it dry.
  EXPECT_EQ(askBankAccount(m.app, 0), "1");
  EXPECT_EQ(askBankAccount(m.app, 1), "1");
  EXPECT_EQ(m.console.polls(), 0);
}

// A digit answers by itself, with no Enter. 4 and 0 lie outside 1 to 3, so the question stands
// until the 2.
TEST_F(AskBankAccount, ThreeAccountsAllowTheDigitsOneToThree) {
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("Which Bank Account do you want?  1  or  2  or  3 "),
                  std::string::npos);
      })
      .type("4")
      .type("0")
      .type("2");
  EXPECT_EQ(askBankAccount(m.app, 3), "2");
}

TEST_F(AskBankAccount, ManyAccountsKeepTheBoxesOnTheRowInsideTheFrame) {
  // Four to seven accounts centred with the question (the fourth box would
  // have covered the frame's side line); eight and nine with one blank
  // between the boxes. A click on the last box takes it.
  const struct {
    // The question takes 32 characters, a box 3 and " or " 4, so seven accounts need 32 + 21 + 24
    // = 77 columns, 2 to 78, just short of the side line in 79. Eight in that style would need 84,
    // more than a row has; with single blanks they take 32 + 24 + 7 = 63.
    int accounts;
    int questionColumn;
    std::string boxes;
    int lastBoxColumn;
  } cases[] = {
      {4, 12, " 1  or  2  or  3  or  4 ", 65},
      {5, 8, " 1  or  2  or  3  or  4  or  5 ", 68},
      {7, 2, " 1  or  2  or  3  or  4  or  5  or  6  or  7 ", 76},
      {8, 8, " 1   2   3   4   5   6   7   8 ", 68},
      {9, 6, " 1   2   3   4   5   6   7   8   9 ", 70},
  };
  const std::string question = "Which Bank Account do you want? ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accounts);
    testing::TestMachine machine;
    machine.console.setMouse(true);
    machine.app.shared.mousePresent = true;
    // The frame is drawn before the question so that any damage to it shows when its bottom row is
    // compared.
    drawScreenFrame(machine.app, "BANK ACCOUNT MANAGEMENT", kEscLabelMain);
    const std::string frameBottom = machine.video.rowText(25);
    const std::string last(1, static_cast<char>('0' + c.accounts));
    machine.console
        .check([&](const VideoBuffer& v) {
          // Columns 2 to 79: the question and the boxes, then the frame's
          // side line.
          std::string row(78, ' ');
          // Index 0 stands for column 2, hence the - 2: with four accounts the question starts at
          // index 10.
          row.replace(static_cast<std::size_t>(c.questionColumn - 2),
                      question.size() + c.boxes.size(), question + c.boxes);
          row.back() = '\xB3';
          EXPECT_EQ(BankTest::rowText(v, 24, 2, 79), row);
          EXPECT_EQ(v.rowText(25), frameBottom);
          for (int column = c.lastBoxColumn; column < c.lastBoxColumn + 3; ++column)
            EXPECT_EQ(v.cell(0, 24, column).attr, textAttribute(0, 7)) << column;
        })
        .click(24, c.lastBoxColumn + 3)  // beside the last box
        .click(24, c.lastBoxColumn + 1);
    // The first click lands one column past the box and must be ignored; the second hits its
    // middle cell and answers.
    EXPECT_EQ(askBankAccount(machine.app, c.accounts), last);
  }
}

TEST_F(AskBankAccount, EscGoesToTheMainMenu) {
  m.console.key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { askBankAccount(m.app, 2); }), Jump::Place::MainMenu);
}

TEST_F(AskBankAccount, F6IsAnInvalidAccountNumber) {
  m.console.key(keys::F6)
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find("Invalid Account Number"), std::string::npos);
      })
      .key(" ")
      .type("1");
  EXPECT_EQ(askBankAccount(m.app, 2), "1");
}

// --- file names and opening

TEST_F(BankTest, FileNameIsDataPathBankAccountYear) {
  // The visit gives the year first, but the name puts the account first: year 92 and account 2
  // make BANK292.DAT. The data path goes in front as it stands, so it must bring its own trailing
  // slash.
  EXPECT_EQ(bankFileName(m.app, BankVisit{"92", "2", true}), m.dataPath() + "BANK292.DAT");
  m.app.shared.dataPath.clear();
  EXPECT_EQ(bankFileName(m.app, BankVisit{"91", "1", true}), "BANK191.DAT");
}

const BankVisit kVisit{"91", "1", true};

TEST_F(BankTest, AMissingFileWithoutCreationIsReportedAndNotCreated) {
  m.console
      .check([&](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(22).find(path("BANK191.DAT") + " not found."), std::string::npos);
      })
      .key(" ");
  EXPECT_FALSE(openBankFile(m.app, kVisit, false));
  EXPECT_FALSE(exists("BANK191.DAT"));
}

TEST_F(BankTest, AMissingFileIsCreatedOnlyOnY) {
  const struct {
    Key answer;
    bool created;
  } cases[] = {{"y", true}, {"n", false}, {keys::Esc, false}, {keys::F6, false}};
  for (const auto& c : cases) {
    // The "y" round leaves a file behind. Unless it is removed, the next round would open it
    // without a question and leave its script unused.
    std::filesystem::remove(path("BANK191.DAT"));
    m.console
        .check([](const VideoBuffer& v) {
          EXPECT_NE(v.rowText(24).find("BANK191.DAT not found.  Do you want to create?  Y  or  N "),
                    std::string::npos);
        })
        .key(c.answer);
    // Declared outside the lambda because a refusal jumps out before the assignment and leaves it
    // empty.
    std::optional<BankFile> file;
    const auto jump = jumpOf([&] { file = openBankFile(m.app, kVisit, true); });
    EXPECT_EQ(exists("BANK191.DAT"), c.created) << scanCode(c.answer);
    if (c.created) {
      ASSERT_TRUE(file);
      EXPECT_EQ(file->count(), 0);
      EXPECT_EQ(jump, std::nullopt);
    } else {
      EXPECT_EQ(jump, Jump::Place::MainMenu);
    }
  }
}

// The data folder removed while the program runs: a file cannot be made or
// found there, and the message says why instead of "not found".
TEST_F(BankTest, AGoneDataFolderIsSaidWhenTheFileIsCreatedOrLookedFor) {
  const std::filesystem::path folder = m.dataDir / "books";
  std::filesystem::create_directory(folder);
  m.app.shared.dataPath = folder.string() + "/";
  std::filesystem::remove(folder);
  const std::string gone = "The data folder " + folder.string() + " is gone.";
  // Used twice: after Y, when the creation fails, and for the second call, which may not create.
  // Both times openBankFile comes back empty instead of jumping.
  const auto saysGone = [&](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find(gone), std::string::npos) << v.rowText(22);
    EXPECT_EQ(v.rowText(22).find("not found"), std::string::npos) << v.rowText(22);
  };
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find("BANK191.DAT not found.  Do you want to create?"),
                  std::string::npos)
            << v.rowText(24);
      })
      .key("Y")
      .check(saysGone)
      .key(" ")
      .check(saysGone)
      .key(" ");
  EXPECT_FALSE(openBankFile(m.app, kVisit, true));
  EXPECT_FALSE(openBankFile(m.app, kVisit, false));
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(BankTest, TheCreationQuestionKeepsItsAnswerBoxesOnTheRow) {
  // Forty more characters make the path too long to show whole. The question drops its front and
  // keeps its end and the file name, so the Y and N boxes stay on the row. The folder is really
  // created, since Y must produce a file in it.
  m.app.shared.dataPath = m.dataPath() + std::string(40, 'd') + "/";
  std::filesystem::create_directories(m.app.shared.dataPath);
  m.console
      .check([](const VideoBuffer& v) {
        const std::string row = v.rowText(24);
        EXPECT_NE(row.find("...ddddd/BANK191.DAT not found.  Do you want to create?  Y  or  N "),
                  std::string::npos)
            << row;
        EXPECT_EQ(v.rowText(23), std::string(80, ' '));  // nothing wrapped or scrolled
      })
      .key("Y");
  ASSERT_TRUE(openBankFile(m.app, kVisit, true));
}

TEST_F(BankTest, AnAccentedDataPathShowsInTheCodePage) {
  // A path short enough for the creation question to show whole.
  struct InDataDirectory {
    // Initialised before the constructor body runs, so it holds the directory in force before the
    // change. The destructor goes back to it even when an ASSERT leaves the test early.
    std::filesystem::path old = std::filesystem::current_path();
    explicit InDataDirectory(const std::filesystem::path& dir) {
      std::filesystem::current_path(dir);
    }
    ~InDataDirectory() { std::filesystem::current_path(old); }
  } inDataDirectory(m.dataDir);
  // UTF-8 stores the accented e as C3 A9. The literal is split because a hex escape takes in all
  // hex digits that follow, and the e of "es" is one.
  m.app.shared.dataPath =
      "Donn\xC3\xA9"
      "es/";  // as the file system has it
  std::filesystem::create_directory(m.app.shared.dataPath);
  const std::string shown =
      "Donn\x82"
      "es/BANK191.DAT not found.";
  m.console
      .check([&](const VideoBuffer& v) { EXPECT_NE(v.rowText(22).find(shown), std::string::npos); })
      .key(" ")
      .check([&](const VideoBuffer& v) {
        EXPECT_NE(v.rowText(24).find(shown + "  Do you want to create?"), std::string::npos)
            << v.rowText(24);
      })
      .key("Y");
  EXPECT_FALSE(openBankFile(m.app, kVisit, false));
  ASSERT_TRUE(openBankFile(m.app, kVisit, true));
}

TEST_F(BankTest, AnExistingFileOpensWithoutQuestionAndCountsItsRecords) {
  writeBankFile("BANK191.DAT", {BankRecord{}, BankRecord{}, BankRecord{}});
  for (bool creation : {false, true}) {
    const std::optional<BankFile> file = openBankFile(m.app, kVisit, creation);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->count(), 3);
  }
  EXPECT_EQ(m.console.polls(), 0);
}

// --- writing the form's texts

BankFormTexts withdrawalTexts() {
  // The order is type, budget code, check number, date, amount, tax code, payee, purpose, status.
  // TextsCase counts these from 1, so the amount is field 5 at index 4.
  return {"W", "FD", "101", "12/21/91", "-25.00", "12", "Corner Grocer", "Food", "O"};
}

TEST_F(BankTest, WriteBankRecordConvertsEveryTextAndKeepsTheStoredBalance) {
  // The form has no text for the balance, so the value already stored must survive the overwrite.
  BankRecord old;
  old.balance = 123456;
  writeBankFile("BANK191.DAT", {old});
  std::optional<BankFile> file = openBankFile(m.app, kVisit, false);
  ASSERT_TRUE(file);
  ASSERT_TRUE(writeBankRecord(*file, withdrawalTexts(), 1));

  // Fourteen bytes up to the tax code, 41 of text and 9 at the end make 64. The date has its high
  // byte first, the numbers their low byte first: -2500 is FFFFF63C and is stored as 3C F6 FF FF.
  RecordBytes expected = {'W',  'F',  'D',  ' ',  0x65, 0x00, 0x81,
                          0xCB, 0x3C, 0xF6, 0xFF, 0xFF, 0x0C, 0x00};
  for (char ch : std::string("Corner Grocer       Food                O")) expected.push_back(ch);
  for (int b : {0x40, 0xE2, 0x01, 0x00, 0, 0, 0, 0, 0})
    expected.push_back(static_cast<std::uint8_t>(b));
  EXPECT_EQ(fileBytes("BANK191.DAT"), expected);
}

// Records count from 1, so with one record present number 2 is the first free place. There is no
// old record to take a balance from, and it stays 0.
TEST_F(BankTest, WriteBankRecordAtCountPlusOneAppends) {
  writeBankFile("BANK191.DAT", {BankRecord{}});
  std::optional<BankFile> file = openBankFile(m.app, kVisit, false);
  ASSERT_TRUE(file);
  ASSERT_TRUE(writeBankRecord(*file, withdrawalTexts(), 2));
  EXPECT_EQ(file->count(), 2);
  const auto list = bankRecords("BANK191.DAT");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].amount, -2500);
  EXPECT_EQ(list[1].balance, 0);
}

struct TextsCase {
  int field;  // 1..9
  std::string text;
  std::string problem;  // empty: fits
};

void PrintTo(const TextsCase& c, std::ostream* out) {
  *out << "field " << c.field << " " << c.text;
}

class BankTexts : public BankTest, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(BankTexts, NumbersThatDoNotFitAreRefusedAndNothingIsWritten) {
  BankFormTexts texts = withdrawalTexts();
  texts[GetParam().field - 1] = GetParam().text;
  EXPECT_EQ(bankTextsProblem(texts), GetParam().problem);
  writeBankFile("BANK191.DAT", {BankRecord{}});
  const RecordBytes before = fileBytes("BANK191.DAT");
  std::optional<BankFile> file = openBankFile(m.app, kVisit, false);
  ASSERT_TRUE(file);
  // The write succeeds exactly when bankTextsProblem has nothing to report.
  EXPECT_EQ(writeBankRecord(*file, texts, 1), GetParam().problem.empty());
  if (!GetParam().problem.empty()) {
    EXPECT_EQ(fileBytes("BANK191.DAT"), before);
  }
}

// Amounts are held as cents in 32 bits: 21474836.47 is 2147483647, the largest value, and one cent
// more is refused. Check number and tax code have 16 bits, so 32767 fits and 32768 does not.
INSTANTIATE_TEST_SUITE_P(Limits, BankTexts,
                         ::testing::Values(TextsCase{5, "21474836.47", ""},
                                           TextsCase{5, "-21474836.48", ""},
                                           TextsCase{5, "21474836.48", "Amount is too large"},
                                           TextsCase{5, "-999999999", "Amount is too large"},
                                           TextsCase{5, "999999999", "Amount is too large"},
                                           TextsCase{3, "32767", ""},
                                           TextsCase{3, "32768", "Check Number is too large"},
                                           TextsCase{3, "-32769", "Check Number is too large"},
                                           TextsCase{6, "40000", "Tax Code is too large"}));

TEST_F(BankTest, NumbersAreReadAsTypedAndRoundedHalfToEven) {
  struct Case {
    BankFormTexts texts;
    std::int16_t check;
    std::int32_t amount;
    std::int16_t taxCode;
    PackedDate date;
  };
  // Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102. The blank in "1
  // 234.5" is skipped, giving 123450 cents. Empty number texts count as 0, and an empty date or
  // the impossible 13/1/91 is stored as two zero bytes.
  const Case cases[] = {
      {{"D", "", "", "", "25", "", "", "", "O"}, 0, 2500, 0, {0, 0}},
      {{"D", "", "100.5", "3/7/91", "1 234.5", "2.5", "", "", "O"}, 100, 123450, 2, kMar7th91},
      {{"W", "", "101.5", "13/1/91", "-.05", "3.5", "", "", "O"}, 102, -5, 4, {0, 0}},
  };
  for (const Case& c : cases) {
    BankRecord record;
    ASSERT_TRUE(fillBankRecord(record, c.texts));
    EXPECT_EQ(record.checkNumber, c.check);
    EXPECT_EQ(record.amount, c.amount);
    EXPECT_EQ(record.taxCode, c.taxCode);
    EXPECT_EQ(record.date, c.date);
    EXPECT_EQ(record.budgetCode, "");  // cut and padded when encoded
  }
}

}  // namespace
}  // namespace tallyup
