/*
 * Checks how the 256-byte records of TALLYUP.INI are decoded, encoded, validated, loaded into the
 * program's state and written back. Expected bytes are built by hand, so a wrong offset cannot
 * cancel itself out in a round trip. The file tests share a fixture that points the program's data
 * path at the test machine's data directory: they write records there first, then call a load
 * function and look at what it left in m.app. Record 1 holds the settings and records 2 to 4 the
 * account names. The last tests cover a torn file, control bytes in texts and changes made through
 * a callback.
 */
#include "kit/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;
using namespace std::string_literals;

// Copies the bytes without a terminator and without a bounds check, so the text must fit between
// the offset and the end of the record. Literals with zero bytes inside need the s suffix, because
// a plain literal would end at its first zero.
void putBytes(RecordBytes& r, std::size_t at, const std::string& bytes) {
  std::copy(bytes.begin(), bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(at));
}

// The text must not be longer than the width: the subtraction is unsigned, so a longer text would
// wrap round to a huge count of blanks instead of giving none.
std::string blankPadded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// Record 1 written out byte by byte from the file's layout.
RecordBytes handWrittenRecord() {
  // Bytes that no line below sets stay zero, such as 1, 3 and 68. The encode check compares the
  // whole record, so these gaps are part of what is expected.
  RecordBytes r(256, 0);
  r[0] = 3;                              // bank accounts
  r[2] = 12;                             // command code
  // Numbers are stored low byte first: E2 04 is 0x04E2, which is 1250.
  putBytes(r, 4, "\xE2\x04\0\0"s);       // 1250 cents
  r[8] = 5;                              // sub-code A
  // Amounts are signed 32-bit numbers in two's complement: 0C FE FF FF is 0xFFFFFE0C, which is
  // -500.
  putBytes(r, 10, "\x0C\xFE\xFF\xFF"s);  // -500 cents
  putBytes(r, 14, blankPadded("RENT", 12));
  putBytes(r, 26, blankPadded("HOUSE", 12));
  // The three sub-code groups are 30 bytes apart: code, amount, payee and purpose start at 8, 10,
  // 14 and 26 for A, so B's code is at 38 and C's at 68.
  putBytes(r, 38, "\x2C\x01"s);          // sub-code B 300
  putBytes(r, 40, "\xA0\x86\x01\x00"s);  // 100000 cents
  putBytes(r, 44, blankPadded("GARAGE", 12));
  putBytes(r, 56, "LEASE OF CAR");
  putBytes(r, 70, "\xFF\xFF\xFF\x7F"s);  // sub-code C 0, the largest amount
  putBytes(r, 74, blankPadded("", 12));
  putBytes(r, 86, blankPadded("", 12));
  putBytes(r, 98, blankPadded("Household Help", 32));
  putBytes(r, 130, std::string(32, 'X'));
  r[162] = 'N';
  r[163] = 66;
  putBytes(r, 165, "\x84\0"s);  // 132
  return r;
}

TEST(SettingsRecord, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const RecordBytes bytes = handWrittenRecord();
  const Settings s = Settings::decode(bytes);
  EXPECT_EQ(s.bankAccounts, 3);
  EXPECT_EQ(s.commandCode, 12);
  EXPECT_EQ(s.commandAmount, 1250);
  EXPECT_EQ(s.sub[0].code, 5);
  EXPECT_EQ(s.sub[0].amount, -500);
  // Decoding keeps the trailing blanks, so a text comes back in the full width of its field.
  EXPECT_EQ(s.sub[0].payee, "RENT        ");
  EXPECT_EQ(s.sub[0].purpose, "HOUSE       ");
  EXPECT_EQ(s.sub[1].code, 300);
  EXPECT_EQ(s.sub[1].amount, 100000);
  EXPECT_EQ(s.sub[1].payee, "GARAGE      ");
  EXPECT_EQ(s.sub[1].purpose, "LEASE OF CAR");
  EXPECT_EQ(s.sub[2].code, 0);
  EXPECT_EQ(s.sub[2].amount, 2147483647);
  EXPECT_EQ(s.taxCode43, blankPadded("Household Help", 32));
  EXPECT_EQ(s.taxCode44, std::string(32, 'X'));
  EXPECT_EQ(s.colourMonitor, "N");
  EXPECT_EQ(s.linesPerPage, 66);
  EXPECT_EQ(s.pageWidth, 132);

  // Comparing the whole record also covers the gaps between the fields and the zero bytes after
  // the page width, which the field checks above cannot see.
  EXPECT_EQ(s.encode(), bytes);
}

TEST(SettingsRecord, EncodePadsTextsWithBlanksAndZeroesTheUnusedBytes) {
  // Only three texts are set; the rest of the record shows what encode makes of default values.
  Settings s;
  s.sub[0].payee = "AB";
  s.taxCode43 = std::string(40, 'L');  // longer than the field: cut
  s.colourMonitor = "Y";
  const RecordBytes r = s.encode();
  ASSERT_EQ(r.size(), 256u);
  EXPECT_EQ(std::string(r.begin() + 14, r.begin() + 26), blankPadded("AB", 12));
  // Bytes 74 to 97 are the payee and purpose of the third sub-code, two empty texts of 12 bytes
  // that must come out as blanks and not as zeros.
  EXPECT_EQ(std::string(r.begin() + 74, r.begin() + 98), std::string(24, ' '));
  EXPECT_EQ(std::string(r.begin() + 98, r.begin() + 130), std::string(32, 'L'));
  // First byte of tax code 44, right behind the cut text: an L here would mean that the 40
  // characters ran over their 32-byte field.
  EXPECT_EQ(r[130], ' ');
  EXPECT_EQ(r[162], 'Y');
  // The page width ends at byte 166, which leaves 256 - 167 = 89 bytes.
  EXPECT_EQ(RecordBytes(r.begin() + 167, r.end()), RecordBytes(89, 0));
}

class SettingsFile : public ::testing::Test {
 protected:
  // Set before a test body runs, because the load functions find the file through this path.
  SettingsFile() { m.app.shared.dataPath = m.dataPath(); }

  std::filesystem::path settingsPath() const { return m.dataDir / "TALLYUP.INI"; }
  // Record numbers start at 1. A failed ASSERT returns from this helper only, so the calling test
  // is marked as failed but goes on.
  void writeRecord(int n, const RecordBytes& bytes) {
    RecordFile file(settingsPath().string(), 256);
    ASSERT_TRUE(file.write(n, bytes));
  }

  TestMachine m;
};

TEST(SettingsProblem, ValuesThatWouldMisleadTheScreensOrReports) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    // Number of the form field that the problem belongs to, which is compared with problem->field.
    int field;  // 0: no problem
    const char* message;
  };
  // The cases keep pointers into these three strings, so the strings must live as long as the
  // table.
  const std::string accounts = "Number of Bank accounts must be 0 to 9";
  const std::string lines = "Printer Lines/Page must not be negative";
  const std::string width = "Printer Page Width must be 80 or 132";
  const Case cases[] = {
      {"never written", [](Settings&) {}, 0, ""},
      {"9 accounts", [](Settings& s) { s.bankAccounts = 9; }, 0, ""},
      {"10 accounts", [](Settings& s) { s.bankAccounts = 10; }, 1, accounts.c_str()},
      {"-1 accounts", [](Settings& s) { s.bankAccounts = -1; }, 1, accounts.c_str()},
      {"66 lines", [](Settings& s) { s.linesPerPage = 66; }, 0, ""},
      {"-1 lines", [](Settings& s) { s.linesPerPage = -1; }, 19, lines.c_str()},
      {"width 80", [](Settings& s) { s.pageWidth = 80; }, 0, ""},
      {"width 132", [](Settings& s) { s.pageWidth = 132; }, 0, ""},
      {"width -80", [](Settings& s) { s.pageWidth = -80; }, 20, width.c_str()},
      {"width 100", [](Settings& s) { s.pageWidth = 100; }, 20, width.c_str()},
      {"the first problem", [](Settings& s) { s.bankAccounts = 12, s.pageWidth = 7; }, 1,
       accounts.c_str()},
  };
  // Every case starts from fresh settings, so a value set by one cannot cause the problem of
  // another. The untouched settings must pass, and with two wrong values, 12 accounts and width 7,
  // only the accounts are reported.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings s;
    c.set(s);
    const auto problem = settingsProblem(s);
    // This has to be an ASSERT: the lines below read the problem, which must exist whenever a
    // field is expected.
    ASSERT_EQ(problem.has_value(), c.field != 0);
    if (!problem) continue;
    EXPECT_EQ(problem->field, c.field);
    EXPECT_EQ(problem->message, c.message);
  }
}

// A first run that ends early must not leave an empty file that later
// starts take for the settings.
TEST_F(SettingsFile, OpeningAMissingFileReadsZerosAndCreatesNothing) {
  const RecordFile file = openSettingsFile(m.app);
  EXPECT_EQ(file.count(), 0);
  // Reading a record past the end gives 256 zeros instead of failing, so callers can decode a
  // missing record like any other.
  EXPECT_EQ(file.read(1), RecordBytes(256, 0));
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
}

TEST_F(SettingsFile, AnEmptyFileLoadsAsNoAccountsColourSchemeAndZeroPrinterSettings) {
  std::ofstream(settingsPath()).close();
  // A value other than the expected 0, so that the check proves the load overwrote it.
  m.app.bankAccounts = 5;
  loadSettings(m.app);
  EXPECT_EQ(m.app.bankAccounts, 0);
  // A zero byte reads as an empty answer. That is not N, so the colour scheme below applies.
  EXPECT_EQ(m.app.shared.colourMonitor, "");
  EXPECT_EQ(m.app.shared.linesPerPage, 0);
  EXPECT_EQ(m.app.shared.pageWidth, 0);
  EXPECT_EQ(m.app.shared.itemColour, 6);
  EXPECT_EQ(m.app.shared.titleColour, 3);
  EXPECT_EQ(m.app.shared.frameColour, 4);
  EXPECT_EQ(m.app.shared.alertColour, 4);
}

TEST_F(SettingsFile, LoadPutsTheRecordInForce) {
  writeRecord(1, handWrittenRecord());
  loadSettings(m.app);
  EXPECT_EQ(m.app.bankAccounts, 3);
  EXPECT_EQ(m.app.shared.colourMonitor, "N");
  EXPECT_EQ(m.app.shared.linesPerPage, 66);
  EXPECT_EQ(m.app.shared.pageWidth, 132);
}

TEST_F(SettingsFile, ColourSchemeOnlyOnAColourAdapterWithoutTheAnswerN) {
  struct Case {
    int segment;
    char answer;
    bool colour;
  };
  const Case cases[] = {
      {kColourSegment, 'Y', true},
      {kColourSegment, '\0', true},
      {kColourSegment, 'N', false},
      {kMonochromeSegment, 'Y', false},
  };
  // The cases share one file and one program state: each pass rewrites record 1 and sets the video
  // segment again before it loads.
  for (const Case& c : cases) {
    RecordBytes r(256, 0);
    r[162] = static_cast<std::uint8_t>(c.answer);
    writeRecord(1, r);
    m.app.shared.videoSegment = c.segment;
    // Neither scheme's own value: the colour scheme must replace it with 4, while the monochrome
    // one must leave the 2 standing.
    m.app.shared.alertColour = 2;
    loadSettings(m.app);
    const SharedState& s = m.app.shared;
    // The answer is shown as its character code, so the zero byte stays readable in a failure
    // message.
    SCOPED_TRACE(std::to_string(c.segment) + " " + std::to_string(c.answer));
    if (c.colour) {
      EXPECT_EQ(s.itemColour, 6);
      EXPECT_EQ(s.titleColour, 3);
      EXPECT_EQ(s.frameColour, 4);
      EXPECT_EQ(s.alertColour, 4);
    } else {
      EXPECT_EQ(s.itemColour, 7);
      EXPECT_EQ(s.titleColour, 7);
      EXPECT_EQ(s.frameColour, 7);
      EXPECT_EQ(s.alertColour, 2);  // the monochrome scheme leaves it
    }
  }
}

// A slot is 25 bytes wide, but the records are not filled alike: record 2 holds codes 11 to 15,
// record 3 codes 16 to 25 and record 4 codes 26 to 33. Code 25 is thus at (25 - 16) * 25 = 225 in
// record 3. Codes outside 11 to 33 have no slot.
TEST(AccountNameSlot, CodesElevenToThirtyThreeInRecordsTwoToFour) {
  struct Case {
    int code;
    int record;  // 0: no slot
    std::size_t offset;
  };
  const Case cases[] = {{10, 0, 0},   {11, 2, 0}, {15, 2, 100}, {16, 3, 0},
                        {25, 3, 225}, {26, 4, 0}, {33, 4, 175}, {34, 0, 0}};
  for (const Case& c : cases) {
    const auto slot = accountNameSlot(c.code);
    if (c.record == 0) {
      EXPECT_FALSE(slot) << c.code;
    } else {
      // Stops the test before the lines below would read an empty optional.
      ASSERT_TRUE(slot) << c.code;
      EXPECT_EQ(slot->record, c.record) << c.code;
      EXPECT_EQ(slot->offset, c.offset) << c.code;
    }
  }
}

// What the account code form puts in the slots reads back as the names, in
// the program and in the commands alike.
TEST(AccountNameRecords, ANamePutInItsSlotReadsBack) {
  AccountNameRecords records;  // a settings file without name records
  const struct {
    int code;
    const char* typed;
    // The record that the name went into, which the caller has to save; empty when the code has no
    // slot and nothing was stored.
    std::optional<int> record;
    const char* name;
  } cases[] = {
      {11, "Consulting Fees  ", 2, "Consulting Fees"},
      {25, "Hardware", 3, "Hardware"},
      {27, "Interest on Business Debts", 4, "Interest on Business Debts"},  // stays blank
      {33, "A name longer than its twenty-five bytes", 4, "A name longer than its tw"},
      {10, "Owner", std::nullopt, "Proprietor"},  // no slot
  };
  // All names go into the same records before any is read back, so a name that spilt into another
  // case's slot would show up below.
  for (const auto& c : cases)
    EXPECT_EQ(putAccountName(records, c.code, c.typed), c.record) << c.code;
  EXPECT_EQ(records.record(4).size(), 256u);
  // Offset (27 - 26) * 25 = 25. The name typed is the built-in one, so the slot stays blank
  // although record 4 is still reported.
  EXPECT_EQ(records.record(4)[25], ' ');  // code 27's slot
  const std::vector<std::string> names = accountNamesOf(records);
  // The list is indexed by account code, so codes 1 to 40 need 41 entries.
  ASSERT_EQ(names.size(), 41u);
  for (const auto& c : cases) EXPECT_EQ(names[static_cast<std::size_t>(c.code)], c.name) << c.code;
  // Code 12 was never put, and its slot in record 2 yields the built-in name.
  EXPECT_EQ(names[12], "Royalties");
}

TEST_F(SettingsFile, AccountNamesFromFilledSlotsReplaceTheBuiltInOnes) {
  writeRecord(1, RecordBytes(256, 0));
  RecordBytes record2(256, 0), record3(256, 0), record4(256, 0);
  putBytes(record2, 0, blankPadded("Consulting Fees", 25));  // code 11
  putBytes(record2, 25, std::string(25, ' '));               // code 12: blank
  // The zero byte ends the text at once, so the letters behind it are ignored and code 13 keeps
  // its built-in name.
  putBytes(record2, 50, "\0Stale"s);                         // code 13: starts with a zero byte
  putBytes(record3, 225, blankPadded("Hardware", 25));       // code 25
  putBytes(record4, 175, blankPadded("Books", 25));          // code 33
  // Bytes 200 to 224 of record 4 follow the last slot; code 34 must still read Supplies.
  putBytes(record4, 200, blankPadded("No Slot", 25));        // would be code 34: not a slot
  writeRecord(2, record2);
  writeRecord(3, record3);
  writeRecord(4, record4);

  loadAccountNames(m.app);
  ASSERT_TRUE(m.app.accountNamesLoaded);
  const auto& names = m.app.accountNames;
  ASSERT_EQ(names.size(), 41u);
  EXPECT_EQ(names[1], "Cash");
  EXPECT_EQ(names[10], "Proprietor");
  EXPECT_EQ(names[11], "Consulting Fees");
  EXPECT_EQ(names[12], "Royalties");
  EXPECT_EQ(names[13], "Dividend/Interest Income");
  EXPECT_EQ(names[14], "Net Sales");
  EXPECT_EQ(names[25], "Hardware");
  EXPECT_EQ(names[31], "Penson/Profit Sharing");
  EXPECT_EQ(names[33], "Books");
  EXPECT_EQ(names[34], "Supplies");
  EXPECT_EQ(names[40], "Other Expenses");
}

// The slot keeps blanks for a name left as its built-in one, so that a
// built-in name longer than the slot is never cut.
TEST(StoredAccountName, TheBuiltInNameStaysBlank) {
  // Trailing blanks are dropped before the comparison, which is by exact letters and against the
  // code's own built-in name only. So royalties in lower case is stored, and so is Advertising
  // under code 17.
  const struct {
    int code;
    const char* typed;
    const char* stored;
  } cases[] = {
      {27, "Interest on Business Debts", ""},  // 26 characters
      {27, "Interest on Business Debt", ""},   // as a 25-byte slot cut it
      {27, "Interest on Loans", "Interest on Loans"},
      {12, "Royalties    ", ""},
      {12, "Licences  ", "Licences"},
      {12, "royalties", "royalties"},
      {16, "", ""},
      {17, "Advertising", "Advertising"},  // code 16's name, not 17's
  };
  for (const auto& c : cases)
    EXPECT_EQ(storedAccountName(c.code, c.typed), c.stored) << c.code << " " << c.typed;
}

// A settings file written before holds code 27's name cut to its slot: the
// whole name is shown again.
TEST_F(SettingsFile, ASlotHoldingTheCutBuiltInNameLoadsTheWholeName) {
  writeRecord(1, RecordBytes(256, 0));
  // The other slots are blank, so code 27 is the only one in this record with a stored text.
  RecordBytes record4(256, ' ');
  putBytes(record4, 25, "Interest on Business Debt");  // code 27, 25 characters
  writeRecord(4, record4);
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[27], "Interest on Business Debts");
}

TEST_F(SettingsFile, WithoutNameRecordsEveryAccountKeepsItsBuiltInName) {
  loadAccountNames(m.app);
  ASSERT_EQ(m.app.accountNames.size(), 41u);
  // The loaded names are indexed by code, while the built-in list starts at 0 with code 1, hence
  // the code - 1.
  for (int code = 1; code <= 40; ++code)
    EXPECT_EQ(m.app.accountNames[static_cast<std::size_t>(code)],
              builtInAccountNames()[static_cast<std::size_t>(code - 1)]);
}

TEST_F(SettingsFile, TaxCodes43And44AreTheFull32StoredCharacters) {
  writeRecord(1, handWrittenRecord());
  loadTaxCodeNames(m.app);
  ASSERT_TRUE(m.app.taxCodeNamesLoaded);
  const auto& names = m.app.taxCodeNames;
  ASSERT_EQ(names.size(), 45u);
  EXPECT_EQ(names[1], "Wages, Salaries, Tips");
  EXPECT_EQ(names[29], "Medicine,Drugs,Drs,Hosp");
  EXPECT_EQ(names[42], "Other Misc. Deductions");
  // Unlike account names, these keep their trailing blanks: 14 letters and 18 blanks.
  EXPECT_EQ(names[43], blankPadded("Household Help", 32));
  EXPECT_EQ(names[44], std::string(32, 'X'));
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

// A settings file torn in its second record, as a write cut off leaves it.
class DamagedSettingsFile : public SettingsFile {
 protected:
  // The base class has set up the directory by now. Record 1 must be written first, since the 16
  // extra bytes are appended straight behind it, where code 11's slot in record 2 would start.
  DamagedSettingsFile() {
    writeRecord(1, handWrittenRecord());
    std::ofstream(settingsPath(), std::ios::binary | std::ios::app) << "\x01GARBAGE  TORN\xB1\xB1"s;
  }
  std::string bytes() const {
    // Stream buffer iterators copy each byte as it is; reading with >> would skip blanks.
    std::ifstream in(settingsPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(DamagedSettingsFile, OnlyItsWholeRecordsAreRead) {
  // 256 bytes of record 1 and 16 torn ones.
  ASSERT_EQ(bytes().size(), 272u);
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[11], "Service Fees");  // not the torn bytes
  EXPECT_EQ(readSettings(m.app).bankAccounts, 3);
}

TEST_F(DamagedSettingsFile, IsRepairedByTheNextSaveWithoutTheTornBytes) {
  RecordBytes names(256, ' ');
  // Code 12 is the second slot of record 2, at (12 - 11) * 25. Code 11's slot is left blank, so
  // its built-in name must return.
  putBytes(names, 25, blankPadded("Licences", 25));  // code 12
  ASSERT_EQ(writeSettingsRecords(m.app, {{2, names}}), FileProblem::None);
  const std::string saved = bytes();
  // Two whole records: the new record 2 replaces the torn bytes instead of following them.
  ASSERT_EQ(saved.size(), 512u);
  EXPECT_EQ(saved.find("GARBAGE"), std::string::npos);
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[11], "Service Fees");
  EXPECT_EQ(m.app.accountNames[12], "Licences");
}

TEST_F(SettingsFile, ATextHoldingControlBytesReadsAsEmpty) {
  RecordBytes first = handWrittenRecord();
  // The literal is split because c and a are hex digits and would be read as part of the \x07
  // escape.
  putBytes(first, 98,
           blankPadded("Child\x07"
                       "care",
                       32));  // tax code 43
  writeRecord(1, first);
  RecordBytes record2(256, ' ');
  putBytes(record2, 0, blankPadded("\x01GARBAGE", 25));  // code 11
  putBytes(record2, 25, "Royalty Income\0\0\0\0"s);      // code 12: the zeros are padding
  writeRecord(2, record2);
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[11], "Service Fees");
  EXPECT_EQ(m.app.accountNames[12], "Royalty Income");
  const Settings s = readSettings(m.app);
  EXPECT_EQ(s.taxCode43, "");
  // Only the text with the control byte is emptied; its neighbours in the same record are still
  // read.
  EXPECT_EQ(s.taxCode44, std::string(32, 'X'));
  EXPECT_EQ(s.sub[0].payee, blankPadded("RENT", 12));
}

// What another program saved between this one's read and its write stays.
TEST_F(SettingsFile, AChangeStartsFromTheFileAsItIsUnderTheLock) {
  writeRecord(1, handWrittenRecord());
  // The callback gets as many records as asked for, although the file has only one so far. The
  // vector starts at 0, so r[3] is record 4.
  const FileProblem problem = changeSettingsRecords(m.app, 4, [&](std::vector<RecordBytes>& r) {
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], handWrittenRecord());
    r[3][0] = 'x';
    return FileProblem::None;
  });
  ASSERT_EQ(problem, FileProblem::None);
  EXPECT_EQ(readSettings(m.app).bankAccounts, 3);
  const RecordFile file = openSettingsFile(m.app);
  EXPECT_EQ(file.count(), 4);
  EXPECT_EQ(file.read(4)[0], 'x');
  // A result other than None comes back to the caller unchanged. Record 4 is still there
  // afterwards, although only one record was asked for.
  EXPECT_EQ(changeSettingsRecords(m.app, 1,
                                  [](std::vector<RecordBytes>&) { return FileProblem::Changed; }),
            FileProblem::Changed);
  EXPECT_EQ(openSettingsFile(m.app).read(4)[0], 'x');
}

}  // namespace
}  // namespace tallyup
