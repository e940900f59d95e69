// The business screens on a read-only folder or a full disk: a message that
// names the file and says what was not saved, the form again with what was
// typed, and the files as they were.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "business/business_lists.h"
#include "business/business_test_fixture.h"
#include "business/journal_display.h"
#include "business/project_management.h"
#include "kit/settings.h"

namespace tallyup {
namespace {

using testing::BusinessTest;
using testing::journalRecord;
using testing::projectRecord;

class BusinessWriteFailures : public BusinessTest {
 protected:
  // After F5: the message, then the form still there with the typed text,
  // then F4.
  void expectRefusedForm(const std::string& message, const std::string& heading,
                         const std::string& typed) {
    m.console.check([=, this](const VideoBuffer&) {
      EXPECT_NE(m.text(22).find(message), std::string::npos) << m.text(22);
    });
    m.console.key(" ");
    m.console.check([=, this](const VideoBuffer&) {
      EXPECT_NE(m.text(4).find(heading), std::string::npos) << m.text(4);
      bool shown = false;
      for (int row = 5; row <= 21; ++row)
        shown = shown || m.text(row).find(typed) != std::string::npos;
      EXPECT_TRUE(shown) << typed;
    });
    m.console.key(keys::F4);
  }
  // The field emptied and the text typed in its place.
  void retype(const std::string& text) {
    m.console.key(keys::Home).key(keys::CtrlEnd);
    m.console.type(text);
  }
};

TEST_F(BusinessWriteFailures, AFormThatCannotBeWrittenComesBackAndTheFileStaysAsItWas) {
  struct Case {
    const char* name;
    const char* file;
    bool diskFull;  // else read-only
    std::function<void()> run;
  };
  const Case cases[] = {
      {"journal correction", "ACME.ACC", false,
       [this] {
         m.console.type("1\r").type("N").type("Y").type("1\r");
         for (int k = 0; k < 5; ++k) m.console.key(keys::Enter);  // to the reference
         retype("Gamma");
         m.console.key(keys::F5);
         expectRefusedForm("ACME.ACC is read-only. Nothing was changed.",
                           "JOURNAL RECORD CORRECTION", "Gamma");
         runJournalDisplaySelection(m.app, business, 2);
       }},
      {"new project", "ACME.PRJ", true,
       [this] {
         m.console.type("Gamma").key(keys::F5);
         expectRefusedForm("ACME.PRJ: the disk is full. Nothing was saved.",
                           "PROJECT ENTRY/MODIFY FORM", "Gamma");
         EXPECT_EQ(newProject(m.app, business), ManageExit::BusinessMenu);
       }},
      {"modified project", "ACME.PRJ", false,
       [this] {
         m.console.type("1\r");
         retype("Gamma");
         m.console.key(keys::F5);
         expectRefusedForm("ACME.PRJ is read-only. Nothing was changed.",
                           "PROJECT ENTRY/MODIFY FORM", "Gamma");
         EXPECT_EQ(modifyProject(m.app, business), ManageExit::BusinessMenu);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeJournal({journalRecord(1, 11, 2500)});
    writeProjects({projectRecord("ACME"), projectRecord("One")});
    const RecordBytes before = fileBytes(c.file);
    testing::FailingCalls failing{
        .name = c.file, .bytesLeft = c.diskFull ? 0 : -1, .readOnly = !c.diskFull};
    m.app.fileCalls = failing.calls();
    c.run();
    EXPECT_TRUE(m.console.scriptDone());
    EXPECT_EQ(fileBytes(c.file), before);
    m.app.fileCalls = FileCalls();
  }
}

// Listing the journal and loading the project names only read: a folder
// where nothing may be written still shows them.
TEST_F(BusinessWriteFailures, TheJournalAndTheProjectsAreReadInAReadOnlyFolder) {
  writeJournal({journalRecord(1, 11, 2500)});
  writeProjects({projectRecord("ACME"), projectRecord("One")});
  testing::FailingCalls failing{.name = "", .readOnly = true};  // every file
  m.app.fileCalls = failing.calls();
  m.console.type("1\r").type("N");
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(3).find("25.00"), std::string::npos) << m.text(3);
  });
  m.console.type("N");
  runJournalDisplaySelection(m.app, business, 2);
  EXPECT_TRUE(m.console.scriptDone());
  loadProjectNames(m.app, business);
  ASSERT_EQ(business.projectNames.size(), 3u);  // "Overhead" first
  EXPECT_EQ(business.projectNames[2], "One                 ");
}

// The expense code names span settings records 3 and 4: they are replaced in
// one rewrite, so that a folder that lets one more file be renamed into
// place and then no more gets all of them, never half.
TEST_F(BusinessWriteFailures, TheExpenseNamesOfTwoSettingsRecordsAreWrittenTogether) {
  writeSettings(Settings{});
  int renamesLeft = 1;
  FileCalls calls;
  calls.rename = [&renamesLeft](const char* from, const char* to) {
    if (renamesLeft-- <= 0) {
      errno = EACCES;
      return -1;
    }
    return std::rename(from, to);
  };
  m.app.fileCalls = calls;
  m.console.type("E");
  retype("First");  // code 16, record 3
  for (int k = 0; k < 10; ++k) m.console.key(keys::Enter);
  retype("Last");  // code 26, record 4
  m.console.key(keys::F5).type("N");
  modifyAccountNames(m.app);
  EXPECT_TRUE(m.console.scriptDone());
  loadAccountNames(m.app);
  EXPECT_EQ(m.app.accountNames[16], "First");
  EXPECT_EQ(m.app.accountNames[26], "Last");
}

}  // namespace
}  // namespace tallyup
