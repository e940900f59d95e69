/*
 * Drives the settings form through a scripted console and judges it by the screen it draws and the
 * bytes it leaves in TALLYUP.INI. A test may first write a settings record, then queues keys and
 * screen checks, and finally calls run, which plays the queue and demands that it was used up. F5
 * saves and F4 leaves without saving, so a script has to end in one of them for the form to
 * return. A refused save shows a message on row 22 that takes a key of its own before editing goes
 * on. Some tests call loadCheckedSettings instead, which can open the form by itself.
 */
#include "kit/initialization_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "kit/colour.h"
#include "kit/settings.h"
#include "kit/settings_record.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// The text must not be longer than the width: the unsigned subtraction would wrap and ask for a
// huge string.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

class InitializationForm : public ::testing::Test {
 protected:
  InitializationForm() { m.app.shared.dataPath = m.dataPath(); }

  std::filesystem::path settingsPath() const { return m.dataDir / "TALLYUP.INI"; }

  void writeSettings(const Settings& s) {
    RecordFile file(settingsPath().string(), 256);
    ASSERT_TRUE(file.write(1, s.encode()));
  }
  // A file that does not exist reads as an empty string, so a save that did not happen fails the
  // byte comparisons.
  std::string fileBytes() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Settings saved() const {
    const std::string bytes = fileBytes();
    return Settings::decode(RecordBytes(bytes.begin(), bytes.end()));
  }

  void pressEnter(int times) {
    for (int i = 0; i < times; ++i) m.console.key(keys::Enter);
  }
  // From field 1 to field k.
  void goToField(int k) { pressEnter(k - 1); }
  // This queues a check that runs later, inside run, so the text is captured by value; a reference
  // would be to an argument that is gone by then.
  void expectOnRow22(const std::string& text) {
    m.console.check([this, text](const VideoBuffer&) {
      EXPECT_NE(m.text(22).find(text), std::string::npos) << "row 22: " << m.text(22);
    });
  }
  // The closing expectation catches a form that returned early and left queued keys or checks
  // unused, which would otherwise pass unnoticed.
  void run() {
    runInitializationForm(m.app);
    EXPECT_TRUE(m.console.scriptDone());
  }

  TestMachine m;
};

TEST_F(InitializationForm, ANewFileShowsTheLabelsZerosEmptyTextsAndTheUsualPrinter) {
  const std::uint8_t bright = textAttribute(15, 0);
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(4, 30, 48), "INITIALIZATION DATA");
    EXPECT_EQ(m.text(23, 69, 78), "ESC = MAIN");
    EXPECT_EQ(m.text(7, 5, 27), "Number of Bank accounts");
    EXPECT_EQ(m.attr(7, 5), textAttribute(7, 0));
    EXPECT_EQ(m.text(7, 33, 44), "Command Code");
    EXPECT_EQ(m.text(15, 5, 29), "ADDITIONAL TAX CODES: #43");
    EXPECT_EQ(m.text(21, 40, 69), "Printer Page Width (80 or 132)");
    EXPECT_EQ(m.text(7, 29, 29), "0");
    EXPECT_EQ(m.text(7, 46, 46), "0");
    EXPECT_EQ(m.text(7, 70, 78), padded("0", 9));
    EXPECT_EQ(m.attr(7, 70), bright);
    EXPECT_EQ(m.text(9, 42, 53), std::string(12, ' '));
    EXPECT_EQ(m.text(15, 31, 62), std::string(32, ' '));
    EXPECT_EQ(m.text(19, 20, 20), " ");
    EXPECT_EQ(m.text(21, 34, 35), "66");
    EXPECT_EQ(m.attr(21, 34), bright);
    EXPECT_EQ(m.text(21, 71, 73), padded("80", 3));
  });
  m.console.key(keys::F5);
  run();
}

// The 66 lines of a new file are a default for a missing file and not a replacement for zero: a
// record that holds 0 shows 0 and is saved back as 0.
TEST_F(InitializationForm, AnExistingFileKeepsTheLinesPerPageItHolds) {
  Settings held;
  held.pageWidth = 132;
  writeSettings(held);
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(21, 34, 35), padded("0", 2));
    EXPECT_EQ(m.text(21, 71, 73), "132");
  });
  m.console.key(keys::F5);
  run();
  EXPECT_EQ(saved().linesPerPage, 0);
  EXPECT_EQ(saved().pageWidth, 132);
}

TEST_F(InitializationForm, F5AtOnceOnANewFileStoresTheDefaults) {
  m.console.key(keys::F5);
  run();

  std::string expected(256, '\0');
  // The texts come in three pairs of 12 bytes, 30 bytes apart: 14 and 26, 44 and 56, 74 and 86.
  // Two texts of 32 bytes follow from 98 to 161. The numbers at 163 and 165 take two bytes with
  // the low one first, so setting one byte is enough for 66 and 80. All else stays zero.
  for (std::size_t at : {14, 26, 44, 56, 74, 86}) expected.replace(at, 12, std::string(12, ' '));
  expected.replace(98, 64, std::string(64, ' '));
  expected[162] = 'Y';
  expected[163] = 66;
  expected[165] = 80;
  EXPECT_EQ(fileBytes(), expected);
}

TEST_F(InitializationForm, TypedValuesAreStoredAsTheirRecordFields) {
  struct Case {
    int field;
    std::string typed;
    std::function<long(const Settings&)> stored;
    long expected;
  };
  // Amounts are stored in hundredths, rounded to the nearest with halves to even: 1.239 is 123.9
  // and becomes 124, while 0.125 is 12.5 and becomes 12. A page width other than 132 is stored as
  // 80, which is why 100 and 13 both give 80. Fields 5, 9 and 13 are the same amount field in
  // three groups of four.
  const Case cases[] = {
      {1, "7", [](const Settings& s) { return s.bankAccounts; }, 7},
      {2, "42", [](const Settings& s) { return s.commandCode; }, 42},
      {3, "12.5", [](const Settings& s) { return s.commandAmount; }, 1250},
      {3, "-5", [](const Settings& s) { return s.commandAmount; }, -500},
      {5, "1.239", [](const Settings& s) { return s.sub[0].amount; }, 124},
      {9, "0.125", [](const Settings& s) { return s.sub[1].amount; }, 12},  // half to even
      {13, "7.001", [](const Settings& s) { return s.sub[2].amount; }, 700},
      {12, "99", [](const Settings& s) { return s.sub[2].code; }, 99},
      {19, "60", [](const Settings& s) { return s.linesPerPage; }, 60},
      {20, "100", [](const Settings& s) { return s.pageWidth; }, 80},
      {20, "132", [](const Settings& s) { return s.pageWidth; }, 132},
      {20, "80", [](const Settings& s) { return s.pageWidth; }, 80},
      {20, "13", [](const Settings& s) { return s.pageWidth; }, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " typed " + c.typed);
    // The fixture is shared by the cases, so the file is removed to make each start from a new
    // file's defaults and not from the previous save.
    std::filesystem::remove(settingsPath());
    goToField(c.field);
    m.console.type(c.typed).key(keys::F5);
    run();
    EXPECT_EQ(c.stored(saved()), c.expected);
  }
}

// The answer is stored in upper case, and a field left blank also counts as Y.
TEST_F(InitializationForm, ColourAnswerIsYUnlessN) {
  const std::pair<std::string, std::string> cases[] = {
      {"c", "Y"}, {"n", "N"}, {"N", "N"}, {"", "Y"}};
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    std::filesystem::remove(settingsPath());
    goToField(18);
    m.console.type(typed).key(keys::F5);
    run();
    EXPECT_EQ(fileBytes().substr(162, 1), stored);
  }
}

TEST_F(InitializationForm, TextsAreStoredBlankPadded) {
  goToField(6);
  m.console.type("ACME").key(keys::Enter).type("RENT");
  // Typing RENT leaves the cursor in field 7, so nine ENTER keys reach field 16.
  pressEnter(9);  // on to field 16
  m.console.type("Household Help").key(keys::F5);
  run();
  const std::string bytes = fileBytes();
  EXPECT_EQ(bytes.substr(14, 12), padded("ACME", 12));
  EXPECT_EQ(bytes.substr(26, 12), padded("RENT", 12));
  EXPECT_EQ(bytes.substr(98, 32), padded("Household Help", 32));
}

TEST_F(InitializationForm, StoredValuesAreShownAndSavedBackUnchanged) {
  Settings s;
  s.bankAccounts = 2;
  s.commandAmount = 1250;
  s.sub[0].amount = -50;
  s.sub[0].payee = "ACME";
  // As a single this would round to 100000000 and show as 1000000, so the test fails if the amount
  // passes through one on its way to the screen or back.
  s.sub[1].amount = 99999999;  // more digits than a single holds
  s.taxCode43 = "Household Help";
  s.taxCode44 = "";
  s.colourMonitor = "N";
  s.linesPerPage = 66;
  s.pageWidth = 132;
  writeSettings(s);
  const std::string before = fileBytes();

  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(7, 29, 29), "2");
    EXPECT_EQ(m.text(7, 70, 78), padded("12.5", 9));
    EXPECT_EQ(m.text(9, 25, 34), padded("-.5", 10));
    EXPECT_EQ(m.text(9, 42, 53), padded("ACME", 12));
    EXPECT_EQ(m.text(11, 25, 33), "999999.99");
    EXPECT_EQ(m.text(15, 31, 62), padded("Household Help", 32));
    EXPECT_EQ(m.text(19, 20, 20), "N");
    EXPECT_EQ(m.text(21, 34, 35), "66");
    EXPECT_EQ(m.text(21, 71, 73), "132");
  });
  m.console.key(keys::F5);
  run();
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(InitializationForm, F4LeavesTheFileUnchangedAfterEdits) {
  Settings s;
  s.bankAccounts = 4;
  s.commandAmount = 777;
  s.colourMonitor = "Y";
  s.pageWidth = 80;
  writeSettings(s);
  const std::string before = fileBytes();

  m.console.type("9").key(keys::Enter).type("11").key(keys::Enter).type("5000").key(keys::F4);
  run();
  EXPECT_EQ(fileBytes(), before);
}

// These keys end the field editing without being a save or an exit. The form has to appear again
// and still take input, which the 3 typed into field 1 and its save prove.
TEST_F(InitializationForm, OtherKeysThatLeaveTheFieldsGoBackToEditing) {
  for (const Key& key : {keys::Esc, keys::F2, keys::F3, keys::F6, keys::F7, keys::F8, keys::F9}) {
    SCOPED_TRACE(scanCode(key));
    std::filesystem::remove(settingsPath());
    m.console.key(key);
    m.console.check(
        [this](const VideoBuffer&) { EXPECT_EQ(m.text(4, 30, 48), "INITIALIZATION DATA"); });
    m.console.type("3").key(keys::F5);
    run();
    EXPECT_EQ(saved().bankAccounts, 3);
  }
}

// In hundredths the amount is 99,999,999,900, far above the 32-bit limit of 2,147,483,647. The
// first ENTER answers the message, and F4 then leaves without a file having been created.
TEST_F(InitializationForm, AnAmountBeyond32BitsIsRefusedAndNothingWritten) {
  goToField(3);
  m.console.type("999999999").key(keys::F5);
  expectOnRow22("The amount 999999999 is out of range.");
  m.console.key(keys::Enter).key(keys::F4);
  run();
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
}

// ENTER moves on to field 4 before F5 is pressed, so the saved 200 shows that the refusal brought
// the cursor back to field 3. Ctrl-End clears the old digits; otherwise the 2 would replace just
// the first of them.
TEST_F(InitializationForm, AfterARefusalEditingGoesOnInTheRefusedField) {
  goToField(3);
  m.console.type("999999999").key(keys::Enter).key(keys::F5);
  expectOnRow22("out of range");
  m.console.key(keys::Enter).key(keys::CtrlEnd).type("2").key(keys::F5);
  run();
  EXPECT_EQ(saved().commandAmount, 200);
}

TEST_F(InitializationForm, ANumberBeyond16BitsIsRefused) {
  Settings s;
  s.linesPerPage = 12345;  // longer than the field's mask: the field widens
  s.pageWidth = 80;
  writeSettings(s);
  const std::string before = fileBytes();

  // The stored 12345 makes the field five wide, which is what lets the five digits of 99999 be
  // typed at all.
  goToField(19);
  m.console.type("99999").key(keys::F5);
  expectOnRow22("The number 99999 is out of range.");
  m.console.key(keys::Enter).key(keys::F4);
  run();
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(InitializationForm, TooManyBankAccountsAreRefusedInTheirField) {
  Settings s;
  s.bankAccounts = 12;  // longer than the field's mask: the field widens
  s.pageWidth = 80;
  writeSettings(s);
  const std::string before = fileBytes();
  // Nothing is typed: the stored 12 is itself refused at the save. Row 7, column 29 is where field
  // 1 starts, so the cursor check shows which field is reopened.
  m.console.key(keys::F5);
  expectOnRow22("Number of Bank accounts must be 0 to 9");
  m.console.key(keys::Enter)
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(v.cursor.row, 7);
        EXPECT_EQ(v.cursor.column, 29);
      })
      .key(keys::F4);
  run();
  EXPECT_EQ(fileBytes(), before);
}

// loadCheckedSettings opens the form when the stored settings fail the check, and checks again
// after it closes. Leaving with F4 therefore brings the same message back, and the load goes
// through once 4 has been saved. The whole script is queued first because a single call consumes
// it.
TEST_F(InitializationForm, SettingsThatWouldMisleadAreCorrectedBeforeTheyAreLoaded) {
  Settings s;
  s.bankAccounts = 12;
  s.linesPerPage = 66;
  s.pageWidth = 80;
  writeSettings(s);
  expectOnRow22("Number of Bank accounts must be 0 to 9");
  m.console.key(keys::Enter).key(keys::F4);  // the file unchanged: asked again
  expectOnRow22("Number of Bank accounts must be 0 to 9");
  m.console.key(keys::Enter).key(keys::CtrlEnd).type("4").key(keys::F5);
  loadCheckedSettings(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.app.bankAccounts, 4);
  EXPECT_EQ(m.app.shared.linesPerPage, 66);
}

TEST_F(InitializationForm, AFailedWriteIsReportedAndTheFormStays) {
  std::filesystem::create_directory(settingsPath());  // cannot be opened as a file
  m.console.key(keys::F5);
  expectOnRow22("TALLYUP.INI could not be written.");
  m.console.key(keys::Enter);
  m.console.check(
      [this](const VideoBuffer&) { EXPECT_EQ(m.text(4, 30, 48), "INITIALIZATION DATA"); });
  m.console.key(keys::F4);
  run();
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

// Reading needs no write permission; a save that may not write says so and
// changes nothing.
TEST_F(InitializationForm, AReadOnlyFolderShowsTheSettingsAndRefusesTheSave) {
  Settings s;
  s.bankAccounts = 4;
  s.pageWidth = 132;
  writeSettings(s);
  const std::string before = fileBytes();
  testing::FailingCalls failing;
  // Writing is refused but reading still works, so the form can show the stored 4 before the save
  // fails.
  failing.readOnly = true;
  m.app.fileCalls = failing.calls();
  m.console.check([this](const VideoBuffer&) { EXPECT_EQ(m.text(7, 29, 29), "4"); });
  m.console.key(keys::F5);
  expectOnRow22("TALLYUP.INI could not be written. It is read-only.");
  m.console.key(keys::Enter).key(keys::F4);
  run();
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(InitializationForm, SavingKeepsTheOtherRecordsOfTheFile) {
  RecordFile file(settingsPath().string(), 256);
  // Writing record 3 first makes the file 768 bytes long. The save must touch the first 256 bytes
  // alone, leaving the zero bytes of record 2 and the filled record 3 as they were.
  ASSERT_TRUE(file.write(3, RecordBytes(256, 'n')));
  m.console.type("2").key(keys::F5);
  run();
  const std::string bytes = fileBytes();
  ASSERT_EQ(bytes.size(), 3 * 256u);
  EXPECT_EQ(saved().bankAccounts, 2);
  EXPECT_EQ(bytes.substr(256, 256), std::string(256, '\0'));
  EXPECT_EQ(bytes.substr(512), std::string(256, 'n'));
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

TEST_F(InitializationForm, ADamagedFileIsSaidBeforeTheSettingsAreLoaded) {
  Settings s;
  s.bankAccounts = 2;
  writeSettings(s);
  // The temporary stream is closed at the end of this statement, so the bytes are on file before
  // the load. The file is then 256 + 16 = 272 bytes: one whole record and a part, and the whole
  // one is still loaded after the message.
  std::ofstream(settingsPath(), std::ios::binary | std::ios::app) << std::string(16, '\x01');
  expectOnRow22("TALLYUP.INI is damaged: only 1 whole record.");
  m.console.key(keys::Enter);
  loadCheckedSettings(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.app.bankAccounts, 2);
}

// Another program saved the form while this one showed it: this save would
// undo that one's, so it is refused and the form shows the file anew.
TEST_F(InitializationForm, ASaveOverSettingsAnotherProgramSavedSinceIsRefused) {
  Settings s;
  s.bankAccounts = 2;
  writeSettings(s);
  // This check runs while the form is open, after it has read the file, so the write inside it
  // plays the part of the other program. The form still holds 2 when F5 is pressed. After the
  // refusal it shows the 5, and the same edit can then be saved because it now starts from the
  // current record.
  m.console.check([&](const VideoBuffer&) {
    Settings other = s;
    other.bankAccounts = 5;
    ASSERT_EQ(writeSettingsRecords(m.app, {{1, other.encode()}}), FileProblem::None);
  });
  m.console.key(keys::CtrlEnd).type("3").key(keys::F5);
  expectOnRow22("TALLYUP.INI could not be written. It was changed by another TALLYUP program.");
  m.console.key(keys::Enter)
      .check([this](const VideoBuffer&) { EXPECT_EQ(m.text(7, 29, 29), "5"); })
      .key(keys::CtrlEnd)
      .type("3")
      .key(keys::F5);
  run();
  EXPECT_EQ(saved().bankAccounts, 3);
}

}  // namespace
}  // namespace tallyup
