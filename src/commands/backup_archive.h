#pragma once
// A backup's archive: the data files in one folder of a gzip-compressed tar
// file, written and read through libarchive.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/backup_files.h"

namespace tallyup {

struct ArchivedFile {
  NamedBytes file;
  std::int64_t modified = 0;  // seconds since 1970, as the folder has it
  unsigned mode = 0644;       // its permissions
};

// The archive's bytes, the files under folder/; nothing when libarchive failed.
std::optional<std::string> backupArchive(const std::string& folder,
                                         const std::vector<ArchivedFile>& files);

// An archive holds no more than this of any one file: a data folder's files
// are far smaller, and a damaged or foreign archive is not read into memory.
inline constexpr std::int64_t kMostArchivedBytes = std::int64_t{1} << 30;

// The files of the archive on the disk by their names in its folder, or what
// is wrong with it ("is not a backup: ...", to follow its name). Only gzip
// and plain tar files are read.
std::variant<std::vector<NamedBytes>, std::string> readBackupArchive(const std::string& path);

}  // namespace tallyup
