#include "kit/start_up_dialogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "kit/colour.h"
#include "kit/jump.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;
namespace fs = std::filesystem;

const std::string kQuestion = "What Disk drive are the Data Files on? <ENTER> ";

// HOME and the current directory both point at the fresh data directory for
// the length of a test.
class StartUp : public ::testing::Test {
 protected:
  StartUp() : oldDirectory_(fs::current_path()) {
    if (const char* home = std::getenv("HOME")) oldHome_ = home;
    ::setenv("HOME", home().c_str(), 1);
    fs::current_path(m.dataDir);
  }
  ~StartUp() override {
    fs::current_path(oldDirectory_);
    if (oldHome_)
      ::setenv("HOME", oldHome_->c_str(), 1);
    else
      ::unsetenv("HOME");
  }

  std::string home() const { return m.dataDir.string(); }

  void expectQuestionShown() {
    m.console.check(
        [this](const VideoBuffer&) { EXPECT_EQ(m.text(24, 8, 54), kQuestion) << m.text(24); });
  }
  void expectOnRow(int row, const std::string& text) {
    m.console.check([this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << "row " << row << ": " << m.text(row);
    });
  }

  std::string ask() {
    std::string result = askDataPath(m.app);
    EXPECT_TRUE(m.console.scriptDone());
    return result;
  }
  // The place the dialogue jumped to, if it did.
  std::optional<Jump::Place> runDialogue() {
    try {
      startUpDialogue(m.app);
    } catch (const Jump& jump) {
      EXPECT_TRUE(m.console.scriptDone());
      return jump.place;
    }
    EXPECT_TRUE(m.console.scriptDone());
    return std::nullopt;
  }

  TestMachine m;

 private:
  fs::path oldDirectory_;
  std::optional<std::string> oldHome_;
};

TEST_F(StartUp, TheQuestionStandsAtRow24Column8WithTheFieldAfterIt) {
  m.console.check([this](const VideoBuffer& video) {
    EXPECT_EQ(m.text(24, 8, 54), kQuestion);
    EXPECT_EQ(m.attr(24, 8), textAttribute(15, 0));
    EXPECT_EQ(video.cursor.row, 24);
    EXPECT_EQ(video.cursor.column, 55);
  });
  m.console.key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, DataDirectoryAnswers) {
  fs::create_directory(m.dataDir / "x");
  struct Case {
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},         {"~", home() + "/"}, {"~/x", home() + "/x/"},    {"~/x/", home() + "/x/"},
      {"x", "x/"},      {"  x", "x/"},       {home().substr(0, 1), "/"},  // the root
      {"NONE", "NONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    m.console.type(c.typed).key(keys::Enter);
    EXPECT_EQ(ask(), c.expected);
  }
}

TEST_F(StartUp, EscEndsTheQuestionWithNone) {
  m.console.type("~/x").key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, HelpBeforeTheSettingsAreReadHasTheColourAnswerYsColours) {
  m.app.help = testing::numberedTopics(9);
  m.console.key(keys::F1)
      .check([this](const VideoBuffer&) {
        EXPECT_EQ(m.text(13, 26, 32), "TOPIC 9");
        EXPECT_EQ(m.attr(12, 24), 31);  // frame: bright white on blue
        EXPECT_EQ(m.attr(13, 26), 30);  // text: yellow on blue
      })
      .key(" ")
      .key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, AMissingDirectoryDeclinedIsNotCreatedAndTheQuestionComesAgain) {
  m.console.type("~/new").key(keys::Enter);
  expectOnRow(24, "Directory ~/new not found. Create it? ");
  m.console.type("N");
  expectQuestionShown();
  m.console.key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
  EXPECT_FALSE(fs::exists(m.dataDir / "new"));
}

TEST_F(StartUp, AMissingDirectoryAcceptedIsCreated) {
  m.console.type("~/new/books").key(keys::Enter).type("y");
  EXPECT_EQ(ask(), home() + "/new/books/");
  EXPECT_TRUE(fs::is_directory(m.dataDir / "new" / "books"));
}

TEST_F(StartUp, AFileIsNotADataDirectory) {
  std::ofstream(m.dataDir / "notes").put('x');
  m.console.type("~/notes").key(keys::Enter);
  expectOnRow(22, "~/notes is not a directory.");
  m.console.key(keys::Enter);
  expectQuestionShown();
  m.console.key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, TildeWithoutAHomeDirectoryIsExplained) {
  ::unsetenv("HOME");
  m.console.type("~").key(keys::Enter);
  expectOnRow(22, "The home directory (HOME) is not set.");
  m.console.key(keys::Enter).key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, NoDataLocationEndsTheProgram) {
  m.console.key(keys::Esc);
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
  m.console.type("NONE").key(keys::Enter);
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
}

TEST_F(StartUp, AnExistingSettingsFileIsUsedWithoutAQuestion) {
  std::ofstream(m.dataDir / "tallyup.ini").close();  // copied from a DOS disk in lower case
  m.console.type("~").key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, home() + "/");
}

TEST_F(StartUp, AMissingSettingsFileDeclinedEndsTheProgram) {
  m.console.type("~").key(keys::Enter);
  expectOnRow(22, home() + "/Initialization file not found.");
  m.console.key(keys::Enter);
  expectOnRow(24, "Do you want to start a new file? ");
  m.console.type("n");
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
  EXPECT_FALSE(fs::exists(m.dataDir / "TALLYUP.INI"));
}

TEST_F(StartUp, AMessageForADeepDataDirectoryIsCutAtTheFrontToFitTheMessageLine) {
  const fs::path deep = m.dataDir / std::string(60, 'd');
  fs::create_directory(deep);
  ::setenv("HOME", deep.c_str(), 1);
  m.console.type("~").key(keys::Enter);
  m.console.check([this](const VideoBuffer&) {
    EXPECT_EQ(m.text(22, 2, 4), "...");
    EXPECT_EQ(m.text(22, 49, 78), "Initialization file not found.");
    EXPECT_EQ(m.text(23), std::string(80, ' '));  // nothing spilt onto the next row
  });
  m.console.key(keys::Enter).type("N");
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
}

TEST_F(StartUp, AMissingSettingsFileAcceptedIsCreatedThroughTheForm) {
  m.console.key(keys::Enter);  // the current directory
  expectOnRow(22, "Initialization file not found.");
  m.console.key(keys::Enter).type("Y");
  expectOnRow(4, "INITIALIZATION DATA");
  m.console.key(keys::F5);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, "");
  ASSERT_TRUE(fs::exists(m.dataDir / "TALLYUP.INI"));
  EXPECT_EQ(fs::file_size(m.dataDir / "TALLYUP.INI"), 256u);
}

}  // namespace
}  // namespace tallyup
