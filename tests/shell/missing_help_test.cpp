#include <gtest/gtest.h>
#include <unistd.h>

#include "kit/help.h"
#include "runtime/keys.h"
#include "shell/start_values.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// Names no copy of the help files is found under, no longer than the real ones.
const std::string kOwnFile = "X" + std::to_string(::getpid()) + ".HLP";
const std::string kSiblingsFile = "Y" + std::to_string(::getpid()) + ".HLP";

struct MissingHelpTest : ::testing::Test {
  TestMachine m;
  void expectMessage(const std::string& text) {
    m.console.check([this, text](const VideoBuffer&) {
      EXPECT_NE(m.text(22).find(text), std::string::npos) << m.text(22);
    });
    m.console.key(keys::Enter);
  }
};

TEST_F(MissingHelpTest, EachMissingFileIsSaidOnceWithWhatF1ThenDoes) {
  buildStartValues(m.app, kOwnFile);
  EXPECT_FALSE(m.app.shared.helpAvailable);
  expectMessage("Help file " + kOwnFile + " not found: F1 shows nothing");
  expectMessage("Help file " + kSiblingsFile +
                " not found: F1 shows nothing in tallyup2 and tallyup3");
  tellMissingHelp(m.app, kSiblingsFile);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(22).find("Help file"), std::string::npos);  // taken away after its key
}

TEST_F(MissingHelpTest, FilesThatAreThereAreNotMentioned) {
  // The build puts the help files beside the programs, the tests' too.
  buildStartValues(m.app, "TALLYUP1.HLP");
  ASSERT_TRUE(m.app.shared.helpAvailable);
  tellMissingHelp(m.app, "TALLYUP2.HLP");
  EXPECT_EQ(m.console.polls(), 0);

  // The siblings' file is only looked at when named.
  buildStartValues(m.app, kOwnFile);
  expectMessage("Help file " + kOwnFile + " not found");
  tellMissingHelp(m.app);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
