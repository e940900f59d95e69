#pragma once
// Replacing a whole file so that it is always either the old file or the new
// one, never a part: the new bytes go to a file beside it, onto the disk, and
// are renamed over the old name. The old file is never deleted first, and a
// failed rewrite leaves no file of the new name behind.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/file_calls.h"
#include "runtime/record_file.h"

namespace tallyup {

// A new file's check before it may replace the old one: it gets the new file
// by the name it has beside the old one, once it is on the disk.
using AcceptWritten = std::function<bool(const std::string& written)>;

// A rewrite written piece by piece, for contents too large to hold: the file
// (or the one whose name differs only in letter case, or the file a symbolic
// link names) gets every piece written, or, when one fails or the rewrite
// ends without commit(), stays as it was.
class FileRewrite {
 public:
  explicit FileRewrite(const std::string& path, const FileCalls& calls = systemFileCalls());
  ~FileRewrite();
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;

  // False once a write has failed (problem() says why); later writes do nothing.
  bool write(std::string_view bytes);
  // The new file on the disk under the name. FileProblem::None when done;
  // ReadOnly when the file or its folder may not be written; NotAFile when
  // the name is a directory; Failed when accept says no (the old file stays).
  FileProblem commit(const AcceptWritten& accept = {});
  FileProblem problem() const { return problem_; }

 private:
  void discard();

  const FileCalls& calls_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  off_t written_ = 0;
  unsigned mode_ = 0644;
  FileProblem problem_ = FileProblem::None;
};

// The whole file rewritten with the bytes, as FileRewrite does.
FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const FileCalls& calls = systemFileCalls());

// The same, the new file handed to accept before it takes the name: for a
// file that is read back and checked before it may replace anything.
FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const AcceptWritten& accept, const FileCalls& calls = systemFileCalls());

// What a change makes of a file's bytes (nothing for a file not there yet):
// the new bytes, or a problem that leaves the file as it was
// (FileProblem::Changed when the change rests on what the file held before).
using FileChange =
    std::function<std::variant<std::string, FileProblem>(const std::optional<std::string>& old)>;

// A file that is replaced whole (the settings file, a price history) changed
// under its write lock, held from the read of its bytes to the rename of the
// new ones: two programs changing one file take turns, and each change starts
// from what the other wrote. FileProblem::None when the new bytes are in
// place; InUse when another program held the file past the wait; the
// rewrite's problems otherwise, the file as it was (and none made where there
// was none).
FileProblem changeFile(const std::string& path, const FileChange& change,
                       const FileCalls& calls = systemFileCalls());

}  // namespace tallyup
