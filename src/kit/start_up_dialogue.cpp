#include "kit/start_up_dialogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "kit/colour.h"
#include "kit/field_editor.h"
#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/initialization_form.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "kit/remembered_data_folder.h"
#include "kit/settings.h"
#include "kit/shortened_text.h"
#include "runtime/cp437.h"

namespace tallyup {

namespace {

namespace fs = std::filesystem;

constexpr int kDataDriveHelp = 9;
constexpr int kNewFileHelp = 8;
constexpr int kQuestionColumn = 8;
const std::string kQuestion = "What Disk drive are the Data Files on? <ENTER> ";
// The answer takes the rest of row 24 up to column 78, beside the frame's side
// line; a longer path scrolls through it.
const int kAnswerColumns = 78 - (kQuestionColumn + static_cast<int>(kQuestion.size())) + 1;
constexpr int kAnswerLength = 255;
// The creation question and its choice fit on row 24 with a path this long.
constexpr std::size_t kShownPathLength = 24;
const std::string kNone = "NONE";

// A path as the screen shows it, cut at the front to fit a prompt.
std::string shownPath(const std::string& path) {
  return shortenedAtStart(pathToCodePage(path), kShownPathLength);
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home == nullptr ? "" : home;
}

// ~ and ~/... taken from HOME; nothing when the home directory is not known.
std::optional<std::string> expandedPath(const std::string& path) {
  if (path != "~" && path.rfind("~/", 0) != 0) return path;
  const std::string home = homeFolder();
  if (home.empty()) return std::nullopt;
  return home + path.substr(1);
}

// A remembered folder as the question offers it: in the code page, the home
// folder written as "~".
std::string offeredText(const std::string& folder) {
  const std::string home = homeFolder();
  if (!home.empty() && folder == home) return "~";
  if (!home.empty() && folder.starts_with(home + "/"))
    return pathToCodePage("~" + folder.substr(home.size()));
  return pathToCodePage(folder);
}

std::string withoutSurroundingBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The answer as typed, or the data drive question's field left with ESC.
std::string askDataDrive(App& app, const std::string& offered) {
  clearPromptLine(app);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  app.screen.locate(24, kQuestionColumn);
  app.screen.print(kQuestion);
  std::string mask(kAnswerLength, '?');
  const int end = std::min(static_cast<int>(offered.size()) + 1, kAnswerLength);
  const FieldEdit edit = editField(app, offered, mask, end, kDataDriveHelp,
                                   FieldView{kAnswerColumns, !offered.empty()});
  return edit.key == keys::Esc ? kNone : edit.value;
}

// Creates the directory when the user agrees; false when declined or failed.
bool offerToCreate(App& app, const std::string& shown, const fs::path& directory) {
  showPrompt(app, "Directory " + shown + " not found. Create it? ");
  if (askChoice(app, "YN", kDataDriveHelp) != "Y") return false;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error || !fs::is_directory(directory, error)) {
    showMessage(app, "Directory " + shown + " could not be created.");
    return false;
  }
  return true;
}

// False, after a message, when the settings file is there but cannot be read
// (a directory of that name, a file without read permission).
bool settingsReadable(App& app) {
  const RecordFile file = openSettingsFile(app);
  if (file.isOpen()) return true;
  const std::string why =
      file.problem() == FileProblem::NotAFile ? " is not a file." : " cannot be read.";
  showMessage(app, pathToCodePage(app.shared.dataPath) + kSettingsFileName + why);
  return false;
}

// The folder of a dataPath as a start remembers it: absolute, without the
// closing "/"; empty for the current folder, which stays the current one.
std::string usedFolder(const std::string& dataPath) {
  if (dataPath.empty()) return "";
  std::error_code error;
  std::string folder = fs::absolute(dataPath, error).lexically_normal().string();
  if (error) return "";
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Keeps the folder answered for the next start. A configuration folder that
// cannot be written is said, so that the next start's question is no surprise.
void rememberAnswer(App& app, const std::string& remembered) {
  const std::string folder = usedFolder(app.shared.dataPath);
  const std::optional<fs::path> file = rememberedFolderFile();
  if (!file || folder == remembered || rememberDataFolder(folder)) return;
  showMessage(
      app, pathToCodePage(file->string()) + " could not be written: the folder is not remembered.");
}

// The data folder named in full for a message, the current one too.
std::string shownFolder(const std::string& dataPath) {
  if (!dataPath.empty()) return pathToCodePage(dataPath);
  std::error_code error;
  const fs::path current = fs::current_path(error);
  return error ? "" : pathToCodePage((current / "").string());
}

}  // namespace

DataLocation askDataPath(App& app, std::optional<std::string> given,
                         const std::string& remembered) {
  std::string offered = offeredText(remembered);
  std::string offeredPath = remembered;  // what the offered answer accepted stands for
  for (;;) {
    std::string path;   // in the file system's characters
    std::string shown;  // in the code page, for the messages
    const bool typed = !given;
    if (given) {
      path = std::move(*given);
      shown = shownPath(path);
      given.reset();  // once refused, the question is asked
    } else {
      const std::string answer = askDataDrive(app, offered);
      path = !offered.empty() && answer == offered
                 ? offeredPath
                 : withoutSurroundingBlanks(codePageToPath(answer));
      if (path == kNone) return {kNone, true};
      // A refused answer is offered again, to be mended.
      offered = answer;
      offeredPath = path;
      shown = shownPath(path);
    }
    const auto expanded = expandedPath(path);
    if (!expanded) {
      showMessage(app, "The home directory (HOME) is not set.");
      continue;
    }
    path = *expanded;
    if (path.empty()) return {path, typed};  // the current directory

    std::error_code error;
    const auto status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
      showMessage(app, shown + " is not a directory.");
      continue;
    }
    if (!fs::exists(status) && !offerToCreate(app, shown, path)) continue;
    if (path.back() != '/') path += '/';
    return {path, typed};
  }
}

void startUpDialogue(App& app, const std::optional<std::string>& dataLocation) {
  const std::string remembered = rememberedDataFolder();
  std::optional<std::string> given = dataLocation;
  bool typed = false;
  for (;;) {
    const DataLocation answer = askDataPath(app, given, remembered);
    given.reset();  // a settings file that cannot be read asks for another place
    app.shared.dataPath = answer.dataPath;
    typed = answer.typed;
    if (app.shared.dataPath == kNone) endProgram();
    if (!fileExists(app.shared.dataPath + kSettingsFileName)) break;
    if (!settingsReadable(app)) continue;
    if (typed) rememberAnswer(app, remembered);
    return;
  }

  // The message line keeps the end of a long text, where the complaint stands.
  showMessage(app, shownFolder(app.shared.dataPath) + "Initialization file not found.");
  showPrompt(app, "Do you want to start a new file? ");
  if (askChoice(app, "YN", kNewFileHelp) == "N") endProgram();
  runInitializationForm(app);
  if (typed) rememberAnswer(app, remembered);
}

}  // namespace tallyup
