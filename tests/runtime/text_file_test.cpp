#include "runtime/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Calls whose sync of the named file fails, and whose writes to any other
// file (the copy kept to give the bytes back) stop after the given number.
struct SyncFailsCopyStops {
  std::string name;
  int copyWrites;
  FileCalls calls() {
    FileCalls c;
    c.fdatasync = [this](int fd) {
      if (testing::nameOf(fd) != name) return ::fdatasync(fd);
      errno = EIO;
      return -1;
    };
    c.pwrite = [this](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
      if (testing::nameOf(fd) == name || copyWrites-- > 0) return ::pwrite(fd, data, size, offset);
      errno = ENOSPC;
      return -1;
    };
    return c;
  }
};

// A file of many blocks whose emptying cannot be put on the disk gets every
// byte back, whether its copy was kept in a scratch file, in memory, or in a
// scratch file that filled up part-way.
TEST(EmptyTextFile, AnEmptyingThatCannotBeSyncedGivesBackEveryBlock) {
  const fs::path dir = fs::temp_directory_path() / ("tallyup-text-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path path = dir / "PRINTER.TXT";
  std::string bytes;
  for (int k = 0; bytes.size() < 300000; ++k) bytes += "line " + std::to_string(k) + "\r\n";
  for (const int copyWrites : {1 << 30, 0, 2}) {
    SCOPED_TRACE(copyWrites);
    std::ofstream(path, std::ios::binary) << bytes;
    SyncFailsCopyStops failing{"PRINTER.TXT", copyWrites};
    const FileCalls calls = failing.calls();
    EXPECT_EQ(emptyTextFile(path.string(), static_cast<std::int64_t>(bytes.size()), calls),
              FileProblem::Failed);
    EXPECT_TRUE(contentsOf(path) == bytes);
  }
  // A sync that works empties it.
  EXPECT_EQ(emptyTextFile(path.string(), static_cast<std::int64_t>(bytes.size())),
            FileProblem::None);
  EXPECT_EQ(fs::file_size(path), 0u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tallyup
