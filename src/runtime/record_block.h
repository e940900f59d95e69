#pragma once
// Going through a record file in large blocks instead of one read a record:
// the listings and the reconciliation visit every record of files that may
// hold many thousands.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/record_file.h"

namespace tallyup {

inline constexpr int kRecordBlock = 4096;

// The whole records of a block of bytes, decoded.
template <typename Record>
std::vector<Record> decodeRecords(const RecordBytes& block, int recordLength) {
  const auto length = static_cast<std::size_t>(std::max(recordLength, 1));
  std::vector<Record> records;
  records.reserve(block.size() / length);
  RecordBytes one(length);
  for (std::size_t at = 0; at + length <= block.size(); at += length) {
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(at), length, one.begin());
    records.push_back(Record::decode(one));
  }
  return records;
}

// Records first .. first + count - 1, decoded; bytes past the end read as zeros.
template <typename Record>
std::vector<Record> readRecordBlock(const RecordFile& file, int first, int count) {
  return decodeRecords<Record>(file.readRecords(first, count), file.recordLength());
}

// Decoding one record after another into the same object. A record type
// whose texts would be allocated afresh each time has its own decodeInto(),
// found by argument-dependent lookup, that keeps their storage.
template <typename Record>
void decodeInto(Record& record, const RecordBytes& bytes) {
  record = Record::decode(bytes);
}

// The bytes forEachRecordBlock reads at a time: few enough that the block
// stays in the processor's cache while its records are visited.
inline constexpr std::size_t kVisitedBlockBytes = 256 * 1024;

// Calls visit(first, bytes, n) for blocks of records 1 to count in file
// order: records first .. first + n - 1, their stored bytes one after another,
// read into one buffer that the next block is read over.
template <typename Visit>
void forEachRecordBlock(const RecordFile& file, int count, Visit visit) {
  const int perBlock = static_cast<int>(
      std::max<std::size_t>(kVisitedBlockBytes / std::max(file.recordLength(), 1), 1));
  RecordBytes block;
  for (int first = 1; first <= count; first += perBlock) {
    const int n = std::min(perBlock, count - first + 1);
    file.readRecordsInto(first, n, block);
    visit(first, std::as_const(block).data(), n);
  }
}

// Calls visit(n, bytes) for records 1 to count in file order with each
// record's stored bytes where they lie: they hold until the visit returns.
template <typename Visit>
void forEachStoredRecord(const RecordFile& file, int count, Visit visit) {
  const auto length = static_cast<std::size_t>(file.recordLength());
  forEachRecordBlock(file, count, [&](int first, const std::uint8_t* bytes, int n) {
    for (int i = 0; i < n; ++i, bytes += length) visit(first + i, bytes);
  });
}

// Calls visit(n, record) for records 1 to count in file order, reading the
// file a block at a time and decoding each record just before its visit.
template <typename Record, typename Visit>
void forEachRecord(const RecordFile& file, int count, Visit visit) {
  const auto length = static_cast<std::size_t>(file.recordLength());
  RecordBytes one(length);
  Record record{};
  forEachStoredRecord(file, count, [&](int n, const std::uint8_t* bytes) {
    std::copy_n(bytes, length, one.begin());
    decodeInto(record, one);
    visit(n, std::as_const(record));
  });
}

}  // namespace tallyup
