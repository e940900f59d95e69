#include "kit/open_data_file.h"

#include <filesystem>
#include <system_error>

#include "kit/file_exists.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/prompts.h"
#include "kit/shortened_text.h"

namespace tallyup {

namespace {
const std::string kCreateQuestion = " not found.  Do you want to create? ";
// The centred question and its two answer boxes (" Y  or  N ") stay inside row 24.
constexpr std::size_t kCreatePromptRoom = 56;

std::string message(const std::string& name, const std::string& text) {
  return shortenedPath(name, kMessageRoom > text.size() ? kMessageRoom - text.size() : 0) + text;
}

// A file is not found; when its folder is gone, that is what the user learns.
std::string missingFileMessage(const std::string& name) {
  const std::string gone =
      goneDataFolderMessage(std::filesystem::path(name).parent_path().string());
  return gone.empty() ? message(name, " not found.") : gone;
}

std::string openProblemMessage(const std::string& name, FileProblem problem, FileAccess access) {
  if (problem == FileProblem::Missing) return missingFileMessage(name);
  if (problem == FileProblem::NotAFile) return message(name, " is not a file.");
  return message(name, access == FileAccess::Create ? " cannot be created." : " cannot be opened.");
}
}  // namespace

std::string goneDataFolderMessage(const std::string& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return "";
  const std::string before = "The data folder ";
  const std::string after = " is gone.";
  // Named without its closing "/", so that a long path keeps the folder's own name.
  const std::string named =
      folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
  return before + shortenedPath(named, kMessageRoom - before.size() - after.size()) + after;
}

std::string damagedFileMessage(const RecordFile& file) {
  return message(file.path(), damagedFileSentence(file.wholeRecords()));
}

Key askToCreate(App& app, const std::string& name) {
  showPrompt(app,
             shortenedPath(name, kCreatePromptRoom - kCreateQuestion.size()) + kCreateQuestion);
  return askChoice(app, "YN", kCreateFileHelp);
}

std::string fileMessage(const std::string& name, const std::string& text) {
  return message(name, text);
}

std::string fileProblemMessage(const std::string& name, FileProblem problem) {
  return fileProblemMessage(name, problem, "");
}

std::string fileProblemMessage(const std::string& name, FileProblem problem,
                               const std::string& after) {
  // A file in use was not touched: what to do is to try again in a moment.
  return message(
      name, fileProblemSentence(problem) + (problem == FileProblem::InUse ? " Try again." : after));
}

std::string fileProblemReason(FileProblem problem) {
  switch (problem) {
    case FileProblem::DiskFull:
      return " The disk is full.";
    case FileProblem::None:
    case FileProblem::Missing:
    case FileProblem::Failed:
      return "";
    default:
      return " It" + fileProblemSentence(problem);  // " It is read-only." ...
  }
}

std::optional<RecordFile> openRecordFile(App& app, const std::string& name, int recordLength,
                                         WhenMissing missing, FileAccess access) {
  if (fileExists(name)) {
    // An existing file is opened for writing only when it is written, so
    // that reading it works in a read-only folder.
    if (access == FileAccess::Create) access = FileAccess::Update;
  } else if (missing == WhenMissing::Create) {
    access = FileAccess::Create;
  } else {
    if (missing == WhenMissing::Report) {
      showMessage(app, missingFileMessage(name));
      return std::nullopt;
    }
    const Key answer = askToCreate(app, name);
    if (missing == WhenMissing::CreateOnYes ? answer != "Y" : answer == "N") goToMainMenu();
    access = FileAccess::Create;
  }
  RecordFile file(name, recordLength, access, app.fileCalls);
  if (!file.isOpen()) {
    showMessage(app, openProblemMessage(name, file.problem(), access));
    return std::nullopt;
  }
  // Another program's save that goes on past the wait: what it has written
  // so far may still be put back, and is not shown.
  if (file.problem() == FileProblem::InUse) {
    showMessage(app, fileProblemMessage(name, FileProblem::InUse));
    return std::nullopt;
  }
  if (file.damaged()) showMessage(app, damagedFileMessage(file));
  return file;
}

}  // namespace tallyup
