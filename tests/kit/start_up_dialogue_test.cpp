/*
 * Plays scripted keys against the start-up question for the data folder and checks the screen, the
 * answer and the files left on the disk. A test first queues keys and screen checks on m.console,
 * then calls the dialogue, which works through them in order; ask() and runDialogue() also check
 * that the whole script was used. askDataPath yields just the folder, while startUpDialogue goes
 * on to the settings file and either returns or throws a Jump. The later tests follow the folder
 * from one start to the next through the file that remembers it.
 */
#include "kit/start_up_dialogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "kit/colour.h"
#include "kit/jump.h"
#include "kit/remembered_data_folder.h"
#include "support/data_files.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;
namespace fs = std::filesystem;

// 47 characters with the trailing blank, which fill columns 8 to 54, so the input field starts at
// column 55.
const std::string kQuestion = "What Disk drive are the Data Files on? <ENTER> ";

// HOME and the current directory both point at the fresh data directory for
// the length of a test.
class StartUp : public ::testing::Test {
 protected:
  StartUp() : oldDirectory_(fs::current_path()) {
    // The value is copied because the setenv below may make the pointer from getenv invalid.
    // Without a HOME the optional stays empty, which tells the destructor to unset it again.
    if (const char* home = std::getenv("HOME")) oldHome_ = home;
    ::setenv("HOME", home().c_str(), 1);
    // Makes an empty or relative answer land in the test's own directory.
    fs::current_path(m.dataDir);
  }
  ~StartUp() override {
    // This runs before m is destroyed, so the process no longer stands in the data directory when
    // the test machine goes.
    fs::current_path(oldDirectory_);
    if (oldHome_)
      ::setenv("HOME", oldHome_->c_str(), 1);
    else
      ::unsetenv("HOME");
  }

  std::string home() const { return m.dataDir.string(); }

  // Only queues the check: it runs when the dialogue reaches this point of the script, so it
  // belongs between the keys before and after it.
  void expectQuestionShown() {
    m.console.check(
        [this](const VideoBuffer&) { EXPECT_EQ(m.text(24, 8, 54), kQuestion) << m.text(24); });
  }
  void expectOnRow(int row, const std::string& text) {
    // The row and text are captured by value, because the check runs after this helper has
    // returned.
    m.console.check([this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << "row " << row << ": " << m.text(row);
    });
  }

  // Anything to be typed must be queued before this call. Keys left over mean that the dialogue
  // ended earlier than the test expects.
  std::string ask() {
    std::string result = askDataPath(m.app).dataPath;
    EXPECT_TRUE(m.console.scriptDone());
    return result;
  }
  // The place the dialogue jumped to, if it did.
  std::optional<Jump::Place> runDialogue() {
    // A Jump is how the dialogue leaves for another place in the program, so it counts as a result
    // here and not as a failure. A normal return gives an empty optional.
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
  // Queued ahead of Esc, so it sees the question while it is still open.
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
  // Must exist, or the answers that name it would bring up the offer to create it, for which no
  // key is queued.
  fs::create_directory(m.dataDir / "x");
  struct Case {
    std::string typed;
    std::string expected;
  };
  // An empty answer stays empty and means the current directory. Other folders get exactly one
  // slash at the end, ~ becomes HOME and leading blanks are dropped. NONE gets no slash, as it
  // stands for no data location.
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
  // The folder ~/x does not exist, yet no offer to create it follows: Esc drops what was typed.
  m.console.type("~/x").key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, HelpBeforeTheSettingsAreReadHasTheColourAnswerYsColours) {
  m.app.help = testing::numberedTopics(9);
  m.console.key(keys::F1)
      .check([this](const VideoBuffer&) {
        EXPECT_EQ(m.text(13, 26, 32), "TOPIC 9");
        // An attribute is background * 16 + foreground: 1 * 16 + 15 = 31 for the frame and 1 * 16
        // + 14 = 30 for the text.
        EXPECT_EQ(m.attr(12, 24), 31);  // frame: bright white on blue
        EXPECT_EQ(m.attr(13, 26), 30);  // text: yellow on blue
      })
      .key(" ")
      .key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, AMissingDirectoryDeclinedIsNotCreatedAndTheQuestionComesAgain) {
  m.console.type("~/new").key(keys::Enter);
  // The folder is shown as it was typed, with the ~ not replaced by HOME.
  expectOnRow(24, "Directory ~/new not found. Create it? ");
  m.console.type("N");
  expectQuestionShown();
  m.console.key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
  EXPECT_FALSE(fs::exists(m.dataDir / "new"));
}

TEST_F(StartUp, AMissingDirectoryAcceptedIsCreated) {
  // Neither new nor books exists, so accepting must create both levels. A small y counts as well.
  m.console.type("~/new/books").key(keys::Enter).type("y");
  EXPECT_EQ(ask(), home() + "/new/books/");
  EXPECT_TRUE(fs::is_directory(m.dataDir / "new" / "books"));
}

TEST_F(StartUp, AFileIsNotADataDirectory) {
  std::ofstream(m.dataDir / "notes").put('x');
  m.console.type("~/notes").key(keys::Enter);
  expectOnRow(22, "~/notes is not a directory.");
  // The message on row 22 waits for a key of its own before the question returns.
  m.console.key(keys::Enter);
  expectQuestionShown();
  m.console.key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, TildeWithoutAHomeDirectoryIsExplained) {
  ::unsetenv("HOME");
  // The fixture's destructor puts HOME back, so removing it here does not reach other tests.
  m.console.type("~").key(keys::Enter);
  expectOnRow(22, "The home directory (HOME) is not set.");
  m.console.key(keys::Enter).key(keys::Esc);
  EXPECT_EQ(ask(), "NONE");
}

TEST_F(StartUp, NoDataLocationEndsTheProgram) {
  m.console.key(keys::Esc);
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
  // NONE typed as an answer must end like Esc. The same machine is used again, since the first run
  // has used up its script.
  m.console.type("NONE").key(keys::Enter);
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
}

TEST_F(StartUp, AnExistingSettingsFileIsUsedWithoutAQuestion) {
  std::ofstream(m.dataDir / "tallyup.ini").close();  // copied from a DOS disk in lower case
  // Only the folder is answered: the empty file is enough to pass as settings, so neither the
  // message nor the offer of a new file may appear.
  m.console.type("~").key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, home() + "/");
}

TEST_F(StartUp, ASettingsFileThatIsADirectoryIsSaidAndTheQuestionComesAgain) {
  fs::create_directory(m.dataDir / "TALLYUP.INI");
  m.console.type("~").key(keys::Enter);
  expectOnRow(22, home() + "/TALLYUP.INI is not a file.");
  m.console.key(keys::Enter);
  expectQuestionShown();
  m.console.key(keys::Esc);
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
}

// A first run whose settings cannot be written leaves no empty file behind
// that the next start would take for the settings.
TEST_F(StartUp, AFailedFirstSettingsFileLeavesNoFile) {
  // The failure is aimed at the .new name, while the message below speaks of TALLYUP.INI itself.
  testing::FailingCalls failing{"TALLYUP.INI.new", 100};
  m.app.fileCalls = failing.calls();
  // Takes the current directory, dismisses the message about the missing file, accepts a new one
  // and saves the form with F5.
  m.console.key(keys::Enter).key(keys::Enter).type("Y").key(keys::F5);
  expectOnRow(22, "TALLYUP.INI could not be written. The disk is full.");
  // Dismisses the error and leaves the form with F4. The dialogue then returns normally, so a
  // failed save does not end the program.
  m.console.key(keys::Enter).key(keys::F4);
  EXPECT_EQ(runDialogue(), std::nullopt);
  // An empty directory also rules out a leftover .new file.
  EXPECT_TRUE(fs::is_empty(m.dataDir));
}

TEST_F(StartUp, AMissingSettingsFileDeclinedEndsTheProgram) {
  m.console.type("~").key(keys::Enter);
  // The data path stands directly before the message text and brings its own slash.
  expectOnRow(22, home() + "/Initialization file not found.");
  m.console.key(keys::Enter);
  expectOnRow(24, "Do you want to start a new file? ");
  m.console.type("n");
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
  EXPECT_FALSE(fs::exists(m.dataDir / "TALLYUP.INI"));
}

TEST_F(StartUp, AMessageForADeepDataDirectoryIsCutAtTheFrontToFitTheMessageLine) {
  // The message line runs from column 2 to 78. The text takes the last 30 columns, which leaves 47
  // for the path, so 60 letters are too many however short the rest of the path is.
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
  // The current directory stays an empty path; it is not turned into an absolute one.
  EXPECT_EQ(m.app.shared.dataPath, "");
  ASSERT_TRUE(fs::exists(m.dataDir / "TALLYUP.INI"));
  // The form writes record 1 only; the name records are not created with it.
  EXPECT_EQ(fs::file_size(m.dataDir / "TALLYUP.INI"), 256u);
}

// "Donn\x82" "es" as typed (the code page's e acute), "Données" on the disk.
const std::string kTypedAccent =
    "Donn\x82"
    "es";
// The literal is split because the e that follows is a hex digit and would be read as part of the
// escape.
const std::string kAccentFolder =
    "Donn\xC3\xA9"
    "es";

TEST_F(StartUp, AnAccentedFolderTypedIsTheFolderOnTheDisk) {
  fs::create_directory(m.dataDir / kAccentFolder);
  m.console.type("~/" + kTypedAccent).key(keys::Enter);
  EXPECT_EQ(ask(), home() + "/" + kAccentFolder + "/");
  // A folder named with the raw code page byte would mean that the typed text reached the file
  // system unconverted.
  EXPECT_FALSE(fs::exists(m.dataDir / kTypedAccent));
}

TEST_F(StartUp, AMissingAccentedFolderIsOfferedAsTypedAndCreatedWithItsName) {
  m.console.type("~/" + kTypedAccent).key(keys::Enter);
  // The question shows the code page character, while the folder created below has the UTF-8 name.
  expectOnRow(24, "Directory ~/" + kTypedAccent + " not found. Create it? ");
  m.console.type("Y");
  EXPECT_EQ(ask(), home() + "/" + kAccentFolder + "/");
  EXPECT_TRUE(fs::is_directory(m.dataDir / kAccentFolder));
  EXPECT_FALSE(fs::exists(m.dataDir / kTypedAccent));
}

TEST_F(StartUp, TheMessageShowsAnAccentedDataPathInTheCodePage) {
  fs::create_directory(m.dataDir / kAccentFolder);
  m.console.type("~/" + kTypedAccent).key(keys::Enter);
  // The path is held in UTF-8, where the accented letter takes two bytes, and must be converted
  // back for the screen.
  expectOnRow(22, kTypedAccent + "/Initialization file not found.");
  m.console.key(keys::Enter).type("N");
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
}

// A data location from the command line: the file system's own characters,
// taken as they are ("NONE" and blanks included).
TEST_F(StartUp, AGivenDataLocationAnswersTheQuestion) {
  struct Case {
    std::string given;
    std::string expected;
  };
  fs::create_directory(m.dataDir / kAccentFolder);
  fs::create_directory(m.dataDir / "NONE");
  fs::create_directory(m.dataDir / " x ");
  // Here NONE is a folder like others and gets its slash, and the blanks around x are part of the
  // name. Typed at the question, NONE would mean no data location and the leading blank would be
  // dropped.
  const Case cases[] = {
      {"", ""},
      {home() + "/" + kAccentFolder, home() + "/" + kAccentFolder + "/"},
      {"~/" + kAccentFolder + "/", home() + "/" + kAccentFolder + "/"},
      {"NONE", "NONE/"},
      {" x ", " x /"},
  };
  // No keys are queued, so a given folder that exists has to be accepted without a question.
  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\"");
    const DataLocation answer = askDataPath(m.app, c.given);
    EXPECT_EQ(answer.dataPath, c.expected);
    // Tells the caller that the answer did not come from the question.
    EXPECT_FALSE(answer.typed);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST_F(StartUp, AGivenDataLocationRefusedLeadsToTheQuestion) {
  std::ofstream(m.dataDir / "notes").put('x');
  // The given name is in UTF-8 but must appear in the code page, hence the comparison with the
  // typed form.
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(24).find("Directory ~/" + kTypedAccent + " not found. Create it? "),
              std::string::npos)
        << m.text(24);
  });
  m.console.type("N");
  // Declining leads to the ordinary question, where a typed answer is checked in the same way as
  // in a start without a given folder.
  expectQuestionShown();
  m.console.type("~/notes").key(keys::Enter);
  expectOnRow(22, "~/notes is not a directory.");
  m.console.key(keys::Enter).key(keys::Esc);
  EXPECT_EQ(askDataPath(m.app, "~/" + kAccentFolder).dataPath, "NONE");
  EXPECT_FALSE(fs::exists(m.dataDir / kAccentFolder));
}

TEST_F(StartUp, ALongGivenDataLocationIsCutAtTheFrontInTheQuestion) {
  // Columns 12 to 78 hold 67 characters. The fixed words and the choice take 43, which leaves 24
  // for the path: three dots, 17 letters d and /end.
  const std::string deep = home() + "/" + std::string(70, 'd') + "/end";
  m.console.check([this](const VideoBuffer&) {
    // The question and its choice end before the frame's side line.
    EXPECT_EQ(m.text(24, 12, 78),
              "Directory ...ddddddddddddddddd/end not found. Create it?  Y  or  N ");
  });
  m.console.type("N").key(keys::Esc);
  EXPECT_EQ(askDataPath(m.app, deep).dataPath, "NONE");
}

// The folder a start used is remembered in the configuration folder the test
// machine gives (XDG_CONFIG_HOME) and offered by the next start's question.
class RememberedFolder : public StartUp {
 protected:
  fs::path file() const { return m.configDir / "tallyup" / "data-folder"; }
  // Writes the same form as the program does: the absolute folder without a final slash, then a
  // line end.
  void remember(const std::string& folder) {
    fs::create_directories(file().parent_path());
    std::ofstream(file()) << folder << "\n";
  }
  // Returns the line end too, so a remembered current folder, "\n", can be told from a file that
  // is missing or empty.
  std::string remembered() const {
    std::ifstream in(file());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // An empty settings file is enough for the dialogue to finish without further questions.
  void withSettings(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "TALLYUP.INI").close();
  }
};

TEST_F(RememberedFolder, TheFolderLastUsedIsOfferedAndEnterTakesIt) {
  withSettings(m.dataDir / "books");
  remember(home() + "/books");
  m.console.check([this](const VideoBuffer& video) {
    // The field has 24 columns: 7 for the text and 17 filler characters. The file holds the full
    // path, but the offer shortens HOME to ~.
    EXPECT_EQ(m.text(24, 55, 78), "~/books" + std::string(17, static_cast<char>(177)));
    EXPECT_EQ(video.cursor.column, 62);  // just after the offered text
  });
  m.console.key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, home() + "/books/");
  EXPECT_EQ(remembered(), home() + "/books\n");
}

TEST_F(RememberedFolder, APathTypedReplacesTheOfferedOneAndIsRememberedInFull) {
  withSettings(m.dataDir / "accounts");
  remember(home() + "/books");
  // The typed path is relative to this folder. The fixture's destructor returns to the old one.
  fs::current_path(m.dataDir / "accounts");
  // No key clears the offered text first: the first character typed replaces all of it.
  m.console.type("../accounts").key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, "../accounts/");
  EXPECT_EQ(remembered(), home() + "/accounts\n");  // absolute: the next start may be elsewhere

  // Offered next time; cleared, the answer is the current folder, remembered
  // as such, so that nothing is offered after it.
  m.console.check([this](const VideoBuffer&) {
    EXPECT_EQ(m.text(24, 55, 66), "~/accounts" + std::string(2, static_cast<char>(177)));
  });
  m.console.key(keys::Home).key(keys::CtrlEnd).key(keys::Enter);  // the offered text cleared
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, "");
  // The empty line stands for the current folder, whichever one the next start runs in.
  EXPECT_EQ(remembered(), "\n");
  EXPECT_EQ(rememberedDataFolder(), "");
}

TEST_F(RememberedFolder, ALongPathScrollsThroughTheRestOfTheRowAndIsTakenWhole) {
  const std::string folder = "~/Documents/household-finance/books";  // 35 characters
  withSettings(m.dataDir / "Documents" / "household-finance" / "books");
  m.console.type(folder).check([this](const VideoBuffer& video) {
    // Columns 55 to 78: column 79 is the frame's side line.
    EXPECT_EQ(m.text(24, 55, 78),
              "household-finance/books" + std::string(1, static_cast<char>(177)));
    // The field shows the last 23 of the 35 characters and keeps its 24th column free for the
    // cursor.
    EXPECT_EQ(video.cursor.column, 78);
  });
  m.console.key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, home() + "/Documents/household-finance/books/");
  EXPECT_EQ(remembered(), home() + "/Documents/household-finance/books\n");
}

TEST_F(RememberedFolder, AGivenFolderOrOneDeclinedIsNotRemembered) {
  withSettings(m.dataDir / "books");
  remember(home() + "/books");
  startUpDialogue(m.app, home() + "/books");  // --data or TALLYUP_DATA
  // The new folder is created, but with the settings file declined below the program ends, so the
  // earlier folder must stay the remembered one.
  m.console.type("~/other").key(keys::Enter).type("Y");
  expectOnRow(22, home() + "/other/Initialization file not found.");
  m.console.key(keys::Enter).type("N");
  EXPECT_EQ(runDialogue(), Jump::Place::EndProgram);
  EXPECT_EQ(remembered(), home() + "/books\n");
}

TEST_F(RememberedFolder, ARefusedAnswerIsOfferedAgainToBeMended) {
  withSettings(m.dataDir / "books");
  std::ofstream(m.dataDir / "boks").put('x');
  m.console.type("~/boks").key(keys::Enter);
  expectOnRow(22, "~/boks is not a directory.");
  // "~/boks" offered with the cursor after it: three to the left, an "o" inserted.
  m.console.key(keys::Enter).key(keys::Left).key(keys::Left).key(keys::Left).key(keys::Ins);
  // Moving the cursor first keeps the offered text, where a character typed at once would replace
  // it. Ins makes the o push the rest to the right, which turns boks into books.
  m.console.type("o").key(keys::Enter);
  EXPECT_EQ(ask(), home() + "/books/");
}

TEST_F(RememberedFolder, AConfigurationFolderThatCannotBeWrittenIsSaid) {
  withSettings(m.dataDir / "books");
  // With a file of that name in the way, the folder for data-folder cannot be created.
  std::ofstream(m.configDir / "tallyup").put('x');  // a file where the folder would go
  m.console.type("~/books").key(keys::Enter);
  expectOnRow(22, "/tallyup/data-folder could not be written: the folder is not remembered.");
  m.console.key(keys::Enter);
  // The failure costs only the memory of the folder: after the message the dialogue goes on and
  // the chosen folder is used.
  EXPECT_EQ(runDialogue(), std::nullopt);
  EXPECT_EQ(m.app.shared.dataPath, home() + "/books/");
}

TEST_F(RememberedFolder, WithoutAnAbsoluteConfigHomeTheFolderGoesToTheHomesConfig) {
  withSettings(m.dataDir / "books");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // to be ignored
  m.console.type("~/books").key(keys::Enter);
  EXPECT_EQ(runDialogue(), std::nullopt);
  // HOME is the data directory here, so the fallback .config folder is found below it.
  std::ifstream in(m.dataDir / ".config" / "tallyup" / "data-folder");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), home() + "/books\n");
  EXPECT_FALSE(fs::exists(m.dataDir / "relative"));
}

}  // namespace
}  // namespace tallyup
