#include "kit/start_up_dialogue.h"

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
#include "kit/settings.h"
#include "kit/shortened_text.h"
#include "runtime/cp437.h"

namespace tallyup {

namespace {

constexpr int kDataDriveHelp = 9;
constexpr int kNewFileHelp = 8;
constexpr int kDataDriveLength = 24;
// As long as a typed answer: the creation question and its choice fit on row 24.
constexpr std::size_t kShownPathLength = kDataDriveLength;
const std::string kNone = "NONE";

// A path as the screen shows it, cut at the front to fit a prompt.
std::string shownPath(const std::string& path) {
  return shortenedAtStart(pathToCodePage(path), kShownPathLength);
}

// ~ and ~/... taken from HOME; nothing when the home directory is not known.
std::optional<std::string> expandedPath(const std::string& path) {
  if (path != "~" && path.rfind("~/", 0) != 0) return path;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return std::string(home) + path.substr(1);
}

std::string withoutSurroundingBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The answer as typed, or the data drive question's field left with ESC.
std::string askDataDrive(App& app) {
  clearPromptLine(app);
  setColour(app, app.shared.textColour + 8, app.shared.backColour);
  app.screen.locate(24, 8);
  app.screen.print("What Disk drive are the Data Files on? <ENTER> ");
  std::string mask(kDataDriveLength, '?');
  const FieldEdit edit = editField(app, "", mask, 1, kDataDriveHelp);
  return edit.key == keys::Esc ? kNone : edit.value;
}

// Creates the directory when the user agrees; false when declined or failed.
bool offerToCreate(App& app, const std::string& shown, const std::filesystem::path& directory) {
  showPrompt(app, "Directory " + shown + " not found. Create it? ");
  if (askChoice(app, "YN", kDataDriveHelp) != "Y") return false;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || !std::filesystem::is_directory(directory, error)) {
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

}  // namespace

std::string askDataPath(App& app, std::optional<std::string> given) {
  for (;;) {
    std::string path;   // in the file system's characters
    std::string shown;  // in the code page, for the messages
    if (given) {
      path = std::move(*given);
      shown = shownPath(path);
      given.reset();  // once refused, the question is asked
    } else {
      shown = askDataDrive(app);
      path = withoutSurroundingBlanks(codePageToPath(shown));
      if (path == kNone) return kNone;
    }
    const auto expanded = expandedPath(path);
    if (!expanded) {
      showMessage(app, "The home directory (HOME) is not set.");
      continue;
    }
    path = *expanded;
    if (path.empty()) return path;  // the current directory

    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      showMessage(app, shown + " is not a directory.");
      continue;
    }
    if (!std::filesystem::exists(status) && !offerToCreate(app, shown, path)) continue;
    if (path.back() != '/') path += '/';
    return path;
  }
}

void startUpDialogue(App& app, const std::optional<std::string>& dataLocation) {
  std::optional<std::string> given = dataLocation;
  for (;;) {
    app.shared.dataPath = askDataPath(app, given);
    given.reset();  // a settings file that cannot be read asks for another place
    if (app.shared.dataPath == kNone) endProgram();
    if (!fileExists(app.shared.dataPath + kSettingsFileName)) break;
    if (settingsReadable(app)) return;
  }

  // The message line keeps the end of a long text, where the complaint stands.
  showMessage(app, pathToCodePage(app.shared.dataPath) + "Initialization file not found.");
  showPrompt(app, "Do you want to start a new file? ");
  if (askChoice(app, "YN", kNewFileHelp) == "N") endProgram();
  runInitializationForm(app);
}

}  // namespace tallyup
