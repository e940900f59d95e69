#pragma once
// Random-access files of fixed-length records, numbered from 1, without a
// header: the count is the file size divided by the record length (rounded),
// record n lies at (n - 1) x length, and bytes past the end read as zeros.
// A file is opened and closed inside one operation; the object closes it.
#include <cstdint>
#include <string>
#include <vector>

namespace tallyup {

using RecordBytes = std::vector<std::uint8_t>;

class RecordFile {
 public:
  // Opens the file for reading and writing, creating it empty when it is
  // missing. An existing file whose name differs only in letter case is used.
  // Check isOpen(): a file that cannot be opened is reported, not thrown.
  RecordFile(const std::string& path, int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  bool isOpen() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  int recordLength() const { return length_; }

  // The number of records: file size / record length, rounded to the nearest.
  int count() const;

  // Record n (1-based); bytes past the end of the file read as zeros.
  RecordBytes read(int n) const;
  // Records first .. first + count - 1 in one read, for the reports that go
  // through a whole file; bytes past the end read as zeros.
  RecordBytes readRecords(int first, int count) const;
  // Writes record n (shorter data is padded with zero bytes) and puts it on
  // the disk before returning. False when the write failed.
  bool write(int n, const RecordBytes& data);

  void close();

 private:
  std::string path_;
  int length_ = 0;
  int fd_ = -1;
};

}  // namespace tallyup
