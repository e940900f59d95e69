/*
 * Finds a data folder's files and settings, and puts what can go wrong with them into one line of
 * text. The functions named for a problem return an empty string when there is none, so a caller
 * tests for emptiness. recordFileProblem and unreadFileText both build on fileProblemText, and
 * readDataSettings finds its file through dataFilePath.
 */
#include "commands/data_folder.h"

#include <algorithm>
#include <iterator>

#include "runtime/file_lookup.h"
#include "runtime/letter_case.h"

namespace tallyup {

std::string dataFolderProblem(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return "";
  if (std::filesystem::exists(folder, error)) return folder.string() + " is not a folder.";
  return folder.string() + " not found.";
}

std::string dataFilePath(const std::filesystem::path& folder, const std::string& name) {
  return existingOrGivenPath((folder / name).string());
}

// The extension is compared in upper case, so bank125.dat and GROWPRIC.Dat both count; a name with
// a listed extension that is not on the disk yet does not.
bool isExistingDataFile(const std::string& path) {
  const std::string extension = upperCased(std::filesystem::path(path).extension().string());
  const char* const kinds[] = {".DAT", ".ACC", ".PRJ", ".INI", ".DTA", ".TAX", ".TXT", ".HLP"};
  std::error_code error;
  return std::find(std::begin(kinds), std::end(kinds), extension) != std::end(kinds) &&
         std::filesystem::exists(path, error);
}

std::string fileProblemText(const std::string& path, FileProblem problem) {
  // A file not there yet that may not be made: its folder refused it.
  std::error_code error;
  // symlink_status does not follow a link, so a link whose target is gone still counts as there
  // and gets the ordinary sentence.
  if (problem == FileProblem::ReadOnly &&
      !std::filesystem::exists(std::filesystem::symlink_status(existingOrGivenPath(path), error)))
    return path + " cannot be written: its folder is read-only.";
  return path + fileProblemSentence(problem);
}

std::string unreadFileText(const std::string& path, FileProblem why) {
  return why == FileProblem::InUse ? fileProblemText(path, why) : path + " could not be read.";
}

std::string recordFileProblem(const RecordFile& file) {
  if (!file.isOpen()) return fileProblemText(file.path(), file.problem());
  if (!file.damaged()) return "";
  return file.path() + damagedFileSentence(file.wholeRecords());
}

Settings readDataSettings(const std::filesystem::path& folder) {
  const RecordFile file(dataFilePath(folder, kSettingsFileName), kSettingsRecordLength,
                        FileAccess::Read);
  return Settings::decode(settingsRecord(file, 1));
}

}  // namespace tallyup
