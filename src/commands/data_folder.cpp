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

bool isExistingDataFile(const std::string& path) {
  const std::string extension = upperCased(std::filesystem::path(path).extension().string());
  const char* const kinds[] = {".DAT", ".ACC", ".PRJ", ".INI", ".DTA", ".TAX", ".TXT", ".HLP"};
  std::error_code error;
  return std::find(std::begin(kinds), std::end(kinds), extension) != std::end(kinds) &&
         std::filesystem::exists(path, error);
}

std::vector<std::string> dataFilesIn(const std::filesystem::path& folder) {
  const char* const kinds[] = {".DAT", ".ACC", ".PRJ", ".INI", ".DTA", ".TAX"};
  std::vector<std::string> found;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    const std::string name = entry->path().filename().string();
    const std::string upper = upperCased(name);
    const std::string extension = upperCased(entry->path().extension().string());
    if (upper.starts_with("TAXTABLE.") ||
        std::find(std::begin(kinds), std::end(kinds), extension) != std::end(kinds))
      found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string fileProblemText(const std::string& path, FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
      return path + " not found.";
    case FileProblem::NotAFile:
      return path + " is not a file.";
    case FileProblem::ReadOnly:
      return path + " is read-only.";
    case FileProblem::DiskFull:
      return path + ": the disk is full.";
    case FileProblem::TooLarge:
      return path + " reached the size limit.";
    default:
      return path + " could not be written.";
  }
}

std::string recordFileProblem(const RecordFile& file) {
  if (!file.isOpen()) return fileProblemText(file.path(), file.problem());
  if (!file.damaged()) return "";
  return file.path() + " is damaged: only " + std::to_string(file.wholeRecords()) +
         " whole records.";
}

Settings readDataSettings(const std::filesystem::path& folder) {
  const RecordFile file(dataFilePath(folder, kSettingsFileName), kSettingsRecordLength,
                        FileAccess::Read);
  return file.isOpen() ? Settings::decode(file.read(1)) : Settings{};
}

}  // namespace tallyup
