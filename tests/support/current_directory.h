#pragma once
// The bond files and the bond price history live in the current directory:
// a test works in its own directory and goes back afterwards.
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
