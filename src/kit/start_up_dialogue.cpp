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

namespace tallyup {

namespace {

constexpr int kDataDriveHelp = 9;
constexpr int kNewFileHelp = 8;
constexpr int kDataDriveLength = 24;
constexpr int kMessageWidth = 77;
const std::string kNone = "NONE";

// The typed answer without surrounding blanks, ~ and ~/... taken from HOME;
// nothing when the home directory is not known.
std::optional<std::string> expandedPath(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::string path = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  if (path != "~" && path.rfind("~/", 0) != 0) return path;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return std::string(home) + path.substr(1);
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
bool offerToCreate(App& app, const std::string& typed, const std::filesystem::path& directory) {
  showPrompt(app, "Directory " + typed + " not found. Create it? ");
  if (askChoice(app, "YN", kDataDriveHelp) != "Y") return false;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || !std::filesystem::is_directory(directory, error)) {
    showMessage(app, "Directory " + typed + " could not be created.");
    return false;
  }
  return true;
}

// A message naming a file under the data path, cut at the front to fit the
// message line.
std::string dataFileMessage(const std::string& dataPath, const std::string& text) {
  const std::string message = dataPath + text;
  if (static_cast<int>(message.size()) <= kMessageWidth) return message;
  return "..." + message.substr(message.size() - static_cast<std::size_t>(kMessageWidth - 3));
}

// False, after a message, when the settings file is there but cannot be read
// (a directory of that name, a file without read permission).
bool settingsReadable(App& app) {
  const RecordFile file = openSettingsFile(app);
  if (file.isOpen()) return true;
  const std::string why =
      file.problem() == FileProblem::NotAFile ? " is not a file." : " cannot be read.";
  showMessage(app, dataFileMessage(app.shared.dataPath, kSettingsFileName + why));
  return false;
}

}  // namespace

std::string askDataPath(App& app) {
  for (;;) {
    const std::string typed = askDataDrive(app);
    const auto expanded = expandedPath(typed);
    if (!expanded) {
      showMessage(app, "The home directory (HOME) is not set.");
      continue;
    }
    std::string path = *expanded;
    if (path.empty()) return path;  // the current directory
    if (path == kNone) return kNone;

    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      showMessage(app, typed + " is not a directory.");
      continue;
    }
    if (!std::filesystem::exists(status) && !offerToCreate(app, typed, path)) continue;
    if (path.back() != '/') path += '/';
    return path;
  }
}

void startUpDialogue(App& app) {
  for (;;) {
    app.shared.dataPath = askDataPath(app);
    if (app.shared.dataPath == kNone) endProgram();
    if (!fileExists(app.shared.dataPath + kSettingsFileName)) break;
    if (settingsReadable(app)) return;
  }

  showMessage(app, dataFileMessage(app.shared.dataPath, "Initialization file not found."));
  showPrompt(app, "Do you want to start a new file? ");
  if (askChoice(app, "YN", kNewFileHelp) == "N") endProgram();
  runInitializationForm(app);
}

}  // namespace tallyup
