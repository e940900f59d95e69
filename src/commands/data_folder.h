#pragma once
// The data folder as the commands read it: its files found in any letter
// case, its settings, and the messages of the standard error stream (paths
// as the file system spells them, never shortened).
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "kit/settings_record.h"
#include "runtime/data_file.h"
#include "runtime/record_file.h"

namespace tallyup {

// Empty when the folder is there; otherwise "DIR not found." or "DIR is not a folder.".
std::string dataFolderProblem(const std::filesystem::path& folder);

// The data file of the name in the folder: the existing one whose name
// differs only in letter case, or the name as given.
std::string dataFilePath(const std::filesystem::path& folder, const std::string& name);

// Whether the path names an existing file of the programs' own kinds (a
// record file, the settings): a command's output never goes over one.
bool isExistingDataFile(const std::string& path);

// path + " not found.", " is read-only." ... by the problem; a file not there
// yet that may not be made, path + " cannot be written: its folder is read-only.".
std::string fileProblemText(const std::string& path, FileProblem problem);

// Why a file could not be read: path + " is in use by another TALLYUP
// program." when a writer held it past the wait, path + " could not be
// read." otherwise.
std::string unreadFileText(const std::string& path, FileProblem why);

// Empty when the record file is open and whole; otherwise fileProblemText of
// its problem, or path + damagedFileSentence.
std::string recordFileProblem(const RecordFile& file);

// Record 1 of TALLYUP.INI, read only; zeros when the file is missing.
Settings readDataSettings(const std::filesystem::path& folder);

// The records of a data file, read only and as one (FileAccess::ReadLocked);
// nothing (monostate) when the file is missing, the message when it cannot
// be read (a writer held it past the wait) or is damaged (not a whole number
// of records).
template <typename Record>
std::variant<std::vector<Record>, std::string, std::monostate> readDataRecords(
    const std::string& path) {
  const auto file = DataFile<Record>::open(path, FileAccess::ReadLocked);
  if (file.problem() == FileProblem::Missing) return std::monostate{};
  if (std::string problem = recordFileProblem(file.file()); !problem.empty()) return problem;
  return file.readAll();
}

}  // namespace tallyup
