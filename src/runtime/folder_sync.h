#pragma once
// Putting a folder's entries on the disk: a file made, renamed or removed
// there stays so after a power cut only once its folder is synced. Best
// effort: not every file system syncs a directory.
#include <string>

#include "runtime/file_calls.h"

namespace tallyup {

// Syncs the folder that holds the file at path.
void syncFolderOf(const std::string& path, const FileCalls& calls = systemFileCalls());

}  // namespace tallyup
