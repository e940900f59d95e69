#pragma once
// A folder a command makes for what it writes, taken away again when the
// command fails: only the folders it made itself, and only while they are
// empty, never one that was there before.
#include <filesystem>
#include <string>
#include <vector>

namespace tallyup {

class MadeFolder {
 public:
  // Makes the folder and the folders above it that are missing.
  explicit MadeFolder(const std::filesystem::path& folder);
  ~MadeFolder();
  MadeFolder(const MadeFolder&) = delete;
  MadeFolder& operator=(const MadeFolder&) = delete;

  // Empty when the folder is there; otherwise folder + " could not be made: ...".
  const std::string& problem() const { return problem_; }
  // The command has written its files: the folders stay.
  void keep() { made_.clear(); }

 private:
  std::vector<std::filesystem::path> made_;  // the innermost first
  std::string problem_;
};

}  // namespace tallyup
