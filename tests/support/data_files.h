#pragma once
// What the tests of the data files share: the bytes and records a file holds,
// records and settings written, the printed lines, where an operation jumped
// to, a row's columns, and system calls that fail when a chosen file is
// written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "kit/jump.h"
#include "kit/printer_file.h"
#include "kit/settings_record.h"
#include "runtime/file_calls.h"
#include "runtime/record_file.h"
#include "runtime/video_buffer.h"
#include "support/test_machine.h"

namespace tallyup::testing {

inline RecordBytes fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return RecordBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole records of the file, decoded.
template <typename Record>
std::vector<Record> records(const std::filesystem::path& path) {
  const RecordBytes bytes = fileBytes(path);
  const auto length = static_cast<std::size_t>(Record::kLength);
  std::vector<Record> result;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    result.push_back(
        Record::decode(RecordBytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length))));
  return result;
}

// Where a jump out of the operation went, or nothing when it returned.
inline std::optional<Jump::Place> jumpOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const Jump& jump) {
    return jump.place;
  }
  return std::nullopt;
}

// Columns from..to of a row, for the checks inside a script.
inline std::string rowText(const VideoBuffer& video, int row, int from, int to) {
  return video.rowText(row).substr(static_cast<std::size_t>(from - 1),
                                   static_cast<std::size_t>(to - from + 1));
}

// A fresh data directory as a test's dataPath, to be used with a TestMachine.
class DataDirTest : public ::testing::Test {
 protected:
  DataDirTest() { m.app.shared.dataPath = m.dataPath(); }

  std::string path(const std::string& name) const { return m.dataPath() + name; }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  RecordBytes fileBytes(const std::string& name) const { return testing::fileBytes(path(name)); }
  template <typename Record>
  std::vector<Record> records(const std::string& name) const {
    return testing::records<Record>(path(name));
  }
  static std::optional<Jump::Place> jumpOf(const std::function<void()>& operation) {
    return testing::jumpOf(operation);
  }

  // Writes the records as records 1..n of the file.
  template <typename Record>
  void writeRecords(const std::string& name, const std::vector<Record>& list) {
    RecordFile file(path(name), Record::kLength);
    for (std::size_t k = 0; k < list.size(); ++k)
      ASSERT_TRUE(file.write(static_cast<int>(k) + 1, list[k].encode()));
  }
  void writeSettings(const Settings& settings) {
    RecordFile file(path(kSettingsFileName), kSettingsRecordLength);
    ASSERT_TRUE(file.write(1, settings.encode()));
  }

  // The printer file's lines, without their CR LF.
  std::vector<std::string> printedLines() const {
    std::ifstream in(path(kPrinterFileName), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) {
        lines.push_back(bytes.substr(at));
        break;
      }
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  TestMachine m;
};

// The same on 12/21/91, the day the bank and business tests take as today.
class DatedDataDirTest : public DataDirTest {
 protected:
  DatedDataDirTest() { m.app.todayText = "12/21/91"; }
};

// The name of the file an open descriptor stands for.
inline std::string nameOf(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error)
      .filename()
      .string();
}

// System calls whose writes, to any file, stop after the given number, as on
// a full disk.
struct WritesThatStop {
  int left;
  FileCalls calls() {
    FileCalls c;
    c.pwrite = [this](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
      if (left-- > 0) return ::pwrite(fd, data, size, offset);
      errno = ENOSPC;
      return -1;
    };
    return c;
  }
};

// System calls like the real ones, except for the file of the given name:
// once `bytesLeft` bytes have gone into it, its writes stop with `error`
// (ENOSPC: the disk is full; EFBIG: the file size limit), or its sync fails,
// or it cannot be opened for writing.
struct FailingCalls {
  std::string name;
  std::int64_t bytesLeft = -1;  // below 0: writes never stop
  int error = ENOSPC;
  bool syncFails = false;
  bool readOnly = false;

  FileCalls calls() {
    FileCalls c;
    c.open = [this](const char* path, int flags, mode_t mode) {
      const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
      if (readOnly && writing &&
          (name.empty() || std::filesystem::path(path).filename().string().rfind(name, 0) == 0)) {
        errno = EACCES;
        return -1;
      }
      return ::open(path, flags, mode);
    };
    c.pwrite = [this](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
      // A full disk or the size limit stops only what makes the file longer.
      struct stat info {};
      const bool grows =
          ::fstat(fd, &info) == 0 && offset + static_cast<off_t>(size) > info.st_size;
      if (bytesLeft < 0 || !grows || nameOf(fd) != name) return ::pwrite(fd, data, size, offset);
      if (bytesLeft == 0) {
        errno = error;
        return -1;
      }
      const auto part = static_cast<std::size_t>(
          std::min<std::int64_t>(bytesLeft, static_cast<std::int64_t>(size)));
      const ssize_t put = ::pwrite(fd, data, part, offset);
      if (put > 0) bytesLeft -= put;
      return put;
    };
    c.fdatasync = [this](int fd) {
      if (syncFails && nameOf(fd) == name) {
        errno = EIO;
        return -1;
      }
      return ::fdatasync(fd);
    };
    return c;
  }
};

}  // namespace tallyup::testing
