#include "commands/made_folder.h"

#include <unistd.h>

#include <system_error>

namespace tallyup {

namespace fs = std::filesystem;

MadeFolder::MadeFolder(const fs::path& folder) {
  fs::path missing = folder.lexically_normal();
  if (!missing.has_filename()) missing = missing.parent_path();  // "out/"
  std::error_code error;
  while (!missing.empty() && !fs::exists(fs::symlink_status(missing, error))) {
    made_.push_back(missing);
    missing = missing.parent_path();
  }
  if (made_.empty()) return;
  fs::create_directories(folder, error);
  if (error) problem_ = folder.string() + " could not be made: " + error.message() + ".";
}

MadeFolder::~MadeFolder() {
  // rmdir takes an empty folder only: whatever was put into one meanwhile stays.
  for (const fs::path& folder : made_)
    if (::rmdir(folder.c_str()) != 0) break;
}

}  // namespace tallyup
