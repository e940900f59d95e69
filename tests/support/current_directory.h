#pragma once
// Some files are looked for in the current directory too (the bond files an
// earlier setup kept there, the help files): a test works in a directory of
// its own and goes back afterwards.
#include <filesystem>

namespace tallyup::testing {

class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() {
    std::error_code error;
    std::filesystem::current_path(before_, error);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace tallyup::testing
