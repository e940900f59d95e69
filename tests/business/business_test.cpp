/*
 * Tests which names may serve as a business file and how the question for that name runs its
 * course. The answers are scripted before chooseBusinessFile is called; it then either returns the
 * business or leaves by a jump to the main menu. A name without a journal leads to a message and
 * an offer to create it, and a refusal leads back to the question.
 */
#include "business/business.h"

#include <gtest/gtest.h>

#include "business/business_files.h"
#include "business/business_test_fixture.h"
#include "kit/plain_file_name.h"

namespace tallyup {
namespace {

using testing::BusinessTest;

TEST(PlainFileName, OnlyANameThatStaysInTheDataDirectory) {
  for (const char* name : {"ACME", "NN", "a.b", ".ACME", "my biz"})
    EXPECT_TRUE(isPlainFileName(name)) << name;
  // The last name needs its explicit length: taken as a C string it would end at the zero byte and
  // pass as "A". Names made of dots alone are refused, although .ACME above is accepted.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "...", "../ACME", "/etc",
                                                          "A/B", std::string("A\0B", 3)})
    EXPECT_FALSE(isPlainFileName(name)) << name;
}

class BusinessFileQuestion : public BusinessTest {
 protected:
  Business choose() { return chooseBusinessFile(m.app); }
};

TEST_F(BusinessFileQuestion, NOrEscGoesToTheMainMenu) {
  m.console.type("n\r");
  EXPECT_EQ(jumpOf([&] { choose(); }), Jump::Place::MainMenu);
  // Esc leaves even with part of a name typed.
  m.console.type("AC").key(keys::Esc);
  EXPECT_EQ(jumpOf([&] { choose(); }), Jump::Place::MainMenu);
}

TEST_F(BusinessFileQuestion, AnExistingJournalIsTakenAtOnce) {
  writeJournal({});
  // The temporary creates an empty journal and closes it at once. NN also shows that a single N
  // leaves, not a name that begins with one.
  RecordFile(path("NN.ACC"), kJournalRecordLength);
  m.console.type("NN\r");
  EXPECT_EQ(choose().name, "NN");
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BusinessFileQuestion, AMissingJournalIsOfferedAndNAsksForTheNameAgain) {
  // Just the last 30 characters are looked for, because the data directory can make the path too
  // long for the row. The fixed part has 23, so the directory must supply at least 7.
  const std::string missing = m.dataPath() + "ACME.ACC file not found";
  m.console.type("ACME\r");
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find(missing.substr(missing.size() - 30)), std::string::npos);
  });
  m.console.key(" ").type("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("What is the name of your Business File? "), std::string::npos);
  });
  m.console.type("ACME\r").key(" ").type("Y");
  EXPECT_EQ(choose().name, "ACME");
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("ACME.ACC"));  // created when first opened
}

TEST_F(BusinessFileQuestion, ANameThatIsNoPlainFileNameIsRefused) {
  // The last entry is an empty answer. After each message the question comes back, so the loop can
  // go on to a valid name.
  for (const char* name : {"../X\r", "..\r", "\r"}) {
    m.console.type(name);
    m.console.check([](const VideoBuffer& v) {
      EXPECT_NE(v.rowText(22).find("plain file name"), std::string::npos);
    });
    m.console.key(" ");
  }
  m.console.type("ACME\r").key(" ").type("Y");
  EXPECT_EQ(choose().name, "ACME");
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BusinessFileQuestion, ANameWithALetterOutsideAsciiNamesItsFilesInUtf8) {
  m.console.type("Caf\x82\r");  // the code page's e acute
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Caf\x82.ACC file not found"), std::string::npos);
  });
  m.console.key(" ").type("Y");
  const Business business = choose();
  // The business keeps the code page byte in its name; the conversion to UTF-8 concerns the names
  // on disk. The two open calls below create the files that are then looked for.
  EXPECT_EQ(business.name, "Caf\x82");
  EXPECT_TRUE(openJournalFile(m.app, business));
  EXPECT_TRUE(openProjectFile(m.app, business));
  EXPECT_TRUE(exists("Caf\xc3\xa9.ACC"));
  EXPECT_TRUE(exists("Caf\xc3\xa9.PRJ"));
  EXPECT_FALSE(exists("Caf\x82.ACC"));
}

TEST_F(BusinessFileQuestion, AJournalNamedInTheCodePageByAnEarlierVersionIsStillFound) {
  RecordFile(path("Caf\x82.ACC"), kJournalRecordLength);
  m.console.type("Caf\x82\r");
  const Business business = choose();
  EXPECT_TRUE(m.console.scriptDone());  // no creation question
  // An existing file under the code page name wins over the UTF-8 name, so the journal is not
  // split in two.
  EXPECT_EQ(journalFileName(m.app, business), path("Caf\x82.ACC"));
  EXPECT_FALSE(exists("Caf\xc3\xa9.ACC"));
}

}  // namespace
}  // namespace tallyup
