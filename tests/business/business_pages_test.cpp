#include <fcntl.h>
#include <gtest/gtest.h>

#include <cctype>

#include "business/business_files.h"
#include "business/business_test_fixture.h"
#include "business/general_ledger.h"
#include "business/journal_display.h"
#include "support/numbered_topics.h"

namespace tallyup {
namespace {

using testing::BusinessTest;
using testing::journalRecord;

const std::string kTitles =
    "JOURN  DATE       DEBIT   CREDIT  ACCT   PAYEE OR PAYOR        REMARKS";
const std::string kCash = "                                 Cash - # 1";
const std::string kFeesHeading = "                             Service Fees - # 11";

// A printed line with its trailing blanks removed.
std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The printed lines, page by page: a page ends with the line before a form
// feed, and the form feed's own line is not one of the next page's.
std::vector<std::vector<std::string>> pages(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> result(1);
  for (const std::string& line : lines) {
    if (line == "\f")
      result.emplace_back();
    else
      result.back().push_back(trimmed(line));
  }
  return result;
}

std::string posting(int number, const std::string& amountColumns, int other) {
  std::string line = std::to_string(number);
  line.resize(6, ' ');
  line += "01/15/91 " + amountColumns;
  line.resize(34, ' ');
  line += " " + std::to_string(other);
  line.resize(39, ' ');
  return line + "Payee                Remarks";
}

class LedgerPages : public BusinessTest {
 protected:
  // Cash and Service Fees: two sales, a 100,000.00 payment that is too wide
  // for its column, and 17 more fees posted against a code outside the
  // ledger.
  LedgerPages() {
    std::vector<JournalRecord> journal{journalRecord(1, 11, 25000), journalRecord(1, 11, 30000),
                                       journalRecord(11, 1, 10000000)};
    for (int k = 4; k <= 20; ++k) journal.push_back(journalRecord(11, 50, 1000));
    writeJournal(journal);
  }
};

TEST_F(LedgerPages, ThePrintedLedgerOfAllAccountsCountsItsLinesAcrossTheAccounts) {
  m.app.shared.linesPerPage = 20;  // 14 lines counted to a page
  openOutputChannels(m.app);
  m.console.type("A\r").key("Y").key(" ").key(" ").key(" ");
  runGeneralLedger(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());

  const auto printed = pages(printedLines());
  ASSERT_EQ(printed.size(), 3u);
  // The second account follows the first on its page, and its page ends at
  // 14 lines counted, the wrapped lines among them.
  const std::vector<std::string> first{kCash,
                                       kTitles,
                                       "",
                                       posting(1, "   250.00", 11),
                                       posting(2, "   300.00", 11),
                                       "3     01/15/91          %100,000.00",
                                       std::string(34, ' ') + " 11  Payee                Remarks",
                                       "      TOTALS      550.00%100,000.00",
                                       kFeesHeading,
                                       kTitles,
                                       "",
                                       posting(1, "            250.00", 1),
                                       posting(2, "            300.00", 1),
                                       posting(3, "%100,000.00", 1)};
  EXPECT_EQ(printed[0], first);
  // A new page repeats the heading of the account it goes on with.
  for (std::size_t page = 1; page < printed.size(); ++page) {
    ASSERT_GE(printed[page].size(), 4u);
    EXPECT_EQ(printed[page][0], kFeesHeading);
    EXPECT_EQ(printed[page][1], kTitles);
    EXPECT_EQ(printed[page][2], "");
  }
  ASSERT_EQ(printed[1].size(), 14u);
  EXPECT_EQ(printed[1][3], posting(4, "    10.00", 50));
  EXPECT_EQ(printed[1][13], posting(14, "    10.00", 50));
  // The last page: six postings and the totals, whose debit is too wide too.
  const std::vector<std::string> lastLines(printed[2].begin() + 3, printed[2].end());
  std::vector<std::string> last;
  for (int k = 15; k <= 20; ++k) last.push_back(posting(k, "    10.00", 50));
  last.push_back("      TOTALS   %100,170.00");
  last.push_back(std::string(24, ' ') + "   550.00");
  EXPECT_EQ(lastLines, last);
}

TEST_F(LedgerPages, OnTheScreenTheLastPostingKeepsTheTotalsOnItsScreen) {
  // 20 postings of Service Fees fill rows 4 to 23; the totals need one more.
  m.console.type("11\r").key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, 48), kFeesHeading);
    EXPECT_EQ(v.rowText(4).substr(0, 1), "1");
    EXPECT_EQ(v.rowText(22).substr(0, 2), "19");
    EXPECT_EQ(v.rowText(23), std::string(80, ' '));
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, 48), kFeesHeading);
    EXPECT_EQ(v.rowText(2).substr(0, 70), kTitles);
    EXPECT_EQ(v.rowText(4).substr(0, 2), "20");
    EXPECT_EQ(v.rowText(5).substr(0, 26), "      TOTALS   %100,170.00");
    EXPECT_EQ(v.rowText(6).substr(24, 9), "   550.00");
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  runGeneralLedger(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(LedgerPages, PostingsWhoseTotalsAreBothZeroStayInViewUntilAKey) {
  writeJournal({journalRecord(1, 11, 0), journalRecord(11, 1, 0), journalRecord(2, 16, 700)});
  m.console.type("A\r").key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, 43), kCash);
    EXPECT_EQ(v.rowText(4).substr(0, 22), "1     01/15/91      0.");
    EXPECT_EQ(v.rowText(5).substr(0, 1), "2");
    EXPECT_EQ(v.rowText(6), std::string(80, ' '));  // no totals line
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(1).find("Receivables - # 2"), std::string::npos);
  });
  m.console.key(" ").key(" ").key(" ");  // Receivables, Service Fees, Advertising
  runGeneralLedger(m.app, business);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(LedgerPages, PostingsThatCannotBeReadBackEndTheAccountWithoutTotalsAndSaySo) {
  // A scratch file that takes its writes and gives nothing back; the first
  // block of postings stays in memory, the others go to the file.
  FileCalls calls;
  calls.open = [](const char* path, int flags, mode_t mode) {
    return ::open(path, (flags & ~O_ACCMODE) | O_WRONLY, mode);
  };
  GeneralLedger ledger({1}, calls, 8192);
  for (int n = 1; n <= 3000; ++n) ledger.add(n, journalRecord(1, 11, 25000 + n));
  openOutputChannels(m.app);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Not every posting of this account could be read back."),
              std::string::npos);
  });
  m.console.key(" ").key(" ");
  ListingPager pager(m.app, kPrinterChannel, nullptr);
  EXPECT_TRUE(ledgerForAccount(m.app, ledger, 1, pager));
  EXPECT_TRUE(m.console.scriptDone());

  // The postings of the first block, in order, and nothing after them.
  std::vector<int> printed;
  for (const std::string& line : printedLines()) {
    EXPECT_EQ(line.find("TOTALS"), std::string::npos);
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
      printed.push_back(std::stoi(line));
  }
  ASSERT_GT(printed.size(), 100u);
  EXPECT_LT(printed.size(), 3000u);
  for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_EQ(printed[k], static_cast<int>(k) + 1);
}

const std::string kJournalHeading =
    "REC #   DATE      AMOUNT   Db  Cr  PROJ    REF       PAYEE(R)/REMARKS";

class JournalPages : public BusinessTest {
 protected:
  void list() {
    std::optional<JournalFile> file = openJournalFile(m.app, business);
    ASSERT_TRUE(file);
    listJournal(m.app, *file, JournalSelection{'B', "1"});
  }
};

TEST_F(JournalPages, TenRecordsFillTheScreenAndTheCorrectionQuestionFollowsThem) {
  writeJournal(std::vector<JournalRecord>(10, journalRecord(1, 11, 100)));
  m.console.key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, kJournalHeading.size()), kJournalHeading);
    EXPECT_EQ(v.rowText(3).substr(0, 2), "1 ");
    EXPECT_EQ(v.rowText(21).substr(0, 3), "10 ");
    EXPECT_EQ(v.rowText(22).substr(9, 7), "Remarks");
    EXPECT_NE(v.rowText(24).find("Any Corrections? "), std::string::npos);
  });
  m.console.key("N");
  list();
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(JournalPages, AnAmountTooWideForItsColumnIsCountedAsTheLineItAdds) {
  writeJournal(
      {journalRecord(1, 11, 100), journalRecord(1, 11, 1234567800), journalRecord(1, 11, 300)});
  m.app.shared.linesPerPage = 14;  // 8 lines counted to a page
  openOutputChannels(m.app);
  m.console.key("Y").key(" ").key("N");
  list();
  EXPECT_TRUE(m.console.scriptDone());
  const auto printed = pages(printedLines());
  ASSERT_EQ(printed.size(), 2u);
  // The heading, a record, and the record whose amount pushes its codes to a
  // line of their own: 7 lines, with no room for the next record's 2.
  ASSERT_EQ(printed[0].size(), 7u);
  EXPECT_EQ(printed[0][0], kJournalHeading);
  EXPECT_EQ(printed[0][4], "2     01/15/91  12345678.00");
  EXPECT_EQ(printed[0][5].substr(0, 30), std::string(26, ' ') + " 1  ");
  EXPECT_EQ(printed[0][6], "         Remarks");
  ASSERT_EQ(printed[1].size(), 4u);
  EXPECT_EQ(printed[1][0], kJournalHeading);
  EXPECT_EQ(printed[1][2].substr(0, 2), "3 ");
}

TEST_F(JournalPages, TheCorrectionFormHasATopicOfItsOwn) {
  writeJournal({journalRecord(1, 11, 100)});
  m.app.help = testing::numberedTopics(40);
  m.console.key("N").key("Y").type("1\r").key(keys::F1);
  m.console.check([](const VideoBuffer& v) { EXPECT_TRUE(testing::screenShows(v, "TOPIC 39")); });
  m.console.key(" ").key(keys::F4);
  list();
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
