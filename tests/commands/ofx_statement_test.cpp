/*
 * Feeds OFX text to the statement reader and checks the items, the closing balance and the kind of
 * account it gives back, or the problem it reports. The reader returns either a statement or a
 * string, and a helper turns an unexpected string into a test failure. Most inputs are one
 * well-formed sample with a single piece replaced, so a failing case points at that piece. Items
 * are compared as text, one line each, with amounts in cents.
 */
#include "commands/ofx_statement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/statement_test_files.h"

namespace tallyup {
namespace {

using testing::ofxText;
using testing::replaced;

// A check and a deposit, so that the cases cover an item with a check number and one without.
const std::vector<testing::Transaction> kChecks = {
    {"19910307", "-50.00", "101", "CHECK 101"},
    {"19910308", "200.00", "", "DEPOSIT"},
};

// Puts every item on its own line, with the check number in brackets so that an empty one still
// shows: 200.00 without a check becomes 20000 [].
std::string itemsOf(const Statement& statement) {
  std::string text;
  for (const StatementItem& item : statement.items)
    text += dateText(item.date) + " " + std::to_string(item.cents) + " [" + item.checkNumber +
            "] " + item.description + "\n";
  return text;
}

const std::string kItems = "03/07/91 -5000 [101] CHECK 101\n03/08/91 20000 [] DEPOSIT\n";

// ADD_FAILURE marks the test as failed but does not leave the function, which has to return a
// value. The test then goes on with an empty statement, and its own comparisons fail as well.
Statement read(const std::string& text) {
  auto statement = readOfxStatement(text);
  if (const auto* problem = std::get_if<std::string>(&statement)) ADD_FAILURE() << *problem;
  return std::get_if<Statement>(&statement) ? std::get<Statement>(statement) : Statement{};
}

TEST(OfxStatement, ReadsTheTransactionsAndTheClosingBalance) {
  const Statement s = read(ofxText(kChecks, "1150.00"));
  EXPECT_EQ(itemsOf(s), kItems);
  EXPECT_EQ(s.closingBalance, 115000);
  EXPECT_EQ(s.account, StatementAccount::Bank);
}

// In this form the elements are closed and the text is UTF-8. The date carries a time and a zone
// and still gives 03/07/91; -50,00 with a comma is -5000 cents and +200.000 is 20000. The second
// item has its name inside a PAYEE element.
TEST(OfxStatement, ReadsVersionTwoInUtf8) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\"?>\n"
      "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
      "</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE>"
      "<SEVERITY>INFO</SEVERITY></STATUS><STMTRS><CURDEF>USD</CURDEF><BANKACCTFROM><BANKID>1"
      "</BANKID><ACCTID>4</ACCTID><ACCTTYPE>SAVINGS</ACCTTYPE></BANKACCTFROM><BANKTRANLIST>"
      "<STMTTRN><TRNTYPE>CHECK</TRNTYPE><DTPOSTED>19910307120000.000[-5:EST]</DTPOSTED>"
      "<TRNAMT>-50,00</TRNAMT><FITID>1</FITID><CHECKNUM>101</CHECKNUM>"
      "<NAME>Caf\xc3\xa9 &amp; Bar &#233;</NAME></STMTTRN>"
      "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>19910308</DTPOSTED><TRNAMT>+200.000</TRNAMT>"
      "<FITID>2</FITID><PAYEE><NAME>Employer</NAME></PAYEE></STMTTRN></BANKTRANLIST>"
      "<LEDGERBAL><BALAMT>1150.00</BALAMT><DTASOF>19910331</DTASOF></LEDGERBAL></STMTRS>"
      "</STMTTRNRS></BANKMSGSRSV1></OFX>\n";
  const Statement s = read(xml);
  // Both spellings of é, the raw bytes C3 A9 and the reference &#233;, come out as the same two
  // bytes, and &amp; becomes a plain ampersand.
  EXPECT_EQ(itemsOf(s),
            "03/07/91 -5000 [101] Caf\xc3\xa9 & Bar \xc3\xa9\n03/08/91 20000 [] Employer\n");
  EXPECT_EQ(s.closingBalance, 115000);
}

// Each case changes the sample in one way and says which items must come out. The closing balance
// has to stay 115000 throughout, so a quirk inside a transaction may not disturb what follows it.
TEST(OfxStatement, QuirksOfRealStatementsAreReadAsTheBankMeantThem) {
  const std::string plain = ofxText(kChecks, "1150.00");
  struct Case {
    const char* quirk;
    std::string text;
    std::string items;
  };
  // Several cases put a second value where a careless reader would take it: the split has its own
  // amount and name, the account balance another amount, the value date another date. The
  // reference 101 counts as the check's number, but 77 on a credit must not become one. The
  // commented-out element would open a transaction if it were read.
  const Case cases[] = {
      {"blank lines before the header", "\r\n\n  \n" + plain, kItems},
      {"CR LF line ends and small letters",
       [&] {
         // Every line feed becomes CR LF first; then two of the element names are put in small
         // letters, so both quirks are tried in one text.
         std::string text;
         for (const char c : plain) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return replaced(replaced(text, "<STMTTRN>", "<stmttrn>"), "<TRNAMT>", "<trnamt>");
       }(),
       kItems},
      {"an empty name", replaced(plain, "<NAME>CHECK 101", "<NAME></NAME>"),
       "03/07/91 -5000 [101] \n03/08/91 20000 [] DEPOSIT\n"},
      {"an empty check number left open", replaced(plain, "<CHECKNUM>101", "<CHECKNUM>"),
       "03/07/91 -5000 [] CHECK 101\n03/08/91 20000 [] DEPOSIT\n"},
      {"an empty check number closed", replaced(plain, "<CHECKNUM>101", "<CHECKNUM></CHECKNUM>"),
       "03/07/91 -5000 [] CHECK 101\n03/08/91 20000 [] DEPOSIT\n"},
      {"a value date", replaced(plain, "<FITID>1", "<VALUEDATE>19910309<FITID>1"), kItems},
      {"an account balance", replaced(plain, "<NAME>CHECK 101", "<NAME>CHECK 101<ACCTBAL>99.00"),
       kItems},
      {"a split before the amount",
       replaced(plain, "<DTPOSTED>19910307",
                "<TRANSACTIONSPLIT><TRNAMT>-20.00<NAME>part</TRANSACTIONSPLIT><DTPOSTED>19910307"),
       kItems},
      {"a bank's own empty element left open", replaced(plain, "<FITID>1", "<XBANKCODE><FITID>1"),
       kItems},
      {"the check number only as the reference", replaced(plain, "<CHECKNUM>101", "<REFNUM>101"),
       kItems},
      {"a reference that is no check's",
       replaced(plain, "<TRNTYPE>CREDIT", "<TRNTYPE>CREDIT<REFNUM>77"), kItems},
      {"a comment", replaced(plain, "<BANKTRANLIST>", "<!-- <STMTTRN> --><BANKTRANLIST>"), kItems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quirk);
    const Statement s = read(c.text);
    EXPECT_EQ(itemsOf(s), c.items);
    EXPECT_EQ(s.closingBalance, 115000);
  }
}

// An empty amount has to come out as no balance, since 0 would be a real closing balance. Both the
// open and the closed form are tried, and the items must still be read.
TEST(OfxStatement, AnEmptyClosingBalanceIsNoBalance) {
  const std::string plain = ofxText(kChecks, "1150.00");
  for (const char* empty : {"<BALAMT><DTASOF>", "<BALAMT></BALAMT><DTASOF>"}) {
    const Statement s = read(replaced(plain, "<BALAMT>1150.00<DTASOF>", empty));
    EXPECT_EQ(itemsOf(s), kItems) << empty;
    EXPECT_EQ(s.closingBalance, std::nullopt) << empty;
  }
}

// The reader accepts a card statement, items and all, and only says what kind it is. Refusing it
// is left to the import command, whose message has the same words.
TEST(OfxStatement, OtherAccountsKindsAreSaid) {
  std::string card = replaced(ofxText(kChecks, "-50.00"), "<BANKMSGSRSV1><STMTTRNRS>",
                              "<CREDITCARDMSGSRSV1><CCSTMTTRNRS>");
  card = replaced(card, "<STMTRS>", "<CCSTMTRS>");
  // The bank number and the account type go together with the bank's account element, and only
  // what stood between them stays inside the card's.
  card = replaced(card, "<BANKACCTFROM><BANKID>123", "<CCACCTFROM>");
  card = replaced(card, "<ACCTTYPE>CHECKING</BANKACCTFROM>", "</CCACCTFROM>");
  card = replaced(card, "</STMTRS></STMTTRNRS></BANKMSGSRSV1>",
                  "</CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>");
  const Statement s = read(card);
  EXPECT_EQ(s.account, StatementAccount::CreditCard);
  EXPECT_EQ(itemsOf(s), kItems);
  EXPECT_EQ(statementAccountText(s.account), "a credit-card statement");
}

// The reader gets only text, so each problem begins with a verb and names no file. Where a value
// is at fault, the message quotes it as it stands in the statement.
TEST(OfxStatement, WhatCannotBeReadIsSaid) {
  const std::string plain = ofxText(kChecks, "1150.00");
  const std::string other = ofxText({{"19910312", "-1.00", "", "FEE"}}, "5.00", "789");
  const auto from = other.find("<STMTTRNRS>");
  // Cuts one whole statement out of the other text, from its opening up to the end of the bank
  // section but without that closing. Put before the same closing in the sample, it makes two
  // statements in one section.
  const std::string second = other.substr(from, other.find("</BANKMSGSRSV1>") - from);
  struct Case {
    const char* what;
    std::string text;
    std::string problem;
  };
  // The error reply also has its statement element renamed, so that only the status is left to
  // report. An amount of -50.005 is refused because it is no whole number of cents, unlike the
  // +200.000 above. 19910231 has the right form but is no day of the calendar. The last two cases
  // leave out a closing element, and the message names the element where that shows.
  const Case cases[] = {
      {"cut short", plain.substr(0, plain.size() / 2), "ends before </OFX>: the file is cut short"},
      {"no body", "OFXHEADER:100\n\x01\x02 not an ofx body", "holds no <OFX> element"},
      {"an error reply",
       replaced(replaced(plain, "<CODE>0<SEVERITY>INFO</STATUS>\n",
                         "<CODE>2003<SEVERITY>ERROR<MESSAGE>Account is closed</STATUS>\n"),
                "<STMTRS>", "<XSTMTRS>"),
       "is the bank's error reply 2003: \"Account is closed\"; it holds no statement"},
      {"a sign-on refused",
       replaced(plain, "<CODE>0<SEVERITY>INFO</STATUS><DTSERVER>",
                "<CODE>15500<SEVERITY>ERROR</STATUS><DTSERVER>"),
       "is the bank's error reply 15500; it holds no statement"},
      {"no statement", replaced(plain, "<BANKMSGSRSV1>", "<XBANKMSGSRSV1>"), "holds no statement"},
      {"two accounts", replaced(plain, "</BANKMSGSRSV1>", second + "</BANKMSGSRSV1>"),
       "holds the statements of 2 accounts; give one account's statement"},
      {"an amount", replaced(plain, "<TRNAMT>-50.00", "<TRNAMT>-50.005"),
       "holds a transaction whose amount \"-50.005\" cannot be read"},
      {"no amount", replaced(plain, "<TRNAMT>-50.00", ""), "holds a transaction without an amount"},
      {"a date", replaced(plain, "<DTPOSTED>19910307", "<DTPOSTED>19910231"),
       "holds a transaction whose date \"19910231\" cannot be read"},
      {"a balance", replaced(plain, "<BALAMT>1150.00", "<BALAMT>n/a"),
       "holds a closing balance \"n/a\" that cannot be read"},
      {"a transaction in a transaction",
       replaced(plain, "<NAME>CHECK 101</STMTTRN>", "<NAME>CHECK 101"),
       "is damaged: <STMTTRN> inside <STMTTRN>"},
      {"an aggregate left open", replaced(plain, "</STATUS>\n<STMTRS>", "\n<STMTRS>"),
       "is damaged: </STMTTRNRS> comes before </STATUS>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto statement = readOfxStatement(c.text);
    // The streamed text is worked out only when the assertion fails, and then the result does hold
    // a statement. Otherwise std::get<0> would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(statement)) << itemsOf(std::get<0>(statement));
    EXPECT_EQ(std::get<std::string>(statement), c.problem);
  }
}

// Opens 200000 elements inside <OFX> and closes none. The text is cut short as well, but the depth
// is what must be reported, so the reader has to stop on the way down and not at the end. A reader
// that called itself for each level without a limit could run out of stack here.
TEST(OfxStatement, DeepNestingIsRefusedNotFollowed) {
  std::string deep = "<OFX>";
  for (int k = 0; k < 100000; ++k) deep += "<A><B>";
  const auto statement = readOfxStatement(deep);
  ASSERT_TRUE(std::holds_alternative<std::string>(statement));
  EXPECT_EQ(std::get<std::string>(statement), "is damaged: its elements nest too deep");
}

}  // namespace
}  // namespace tallyup
