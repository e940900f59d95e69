#pragma once
// Writing several records of a bond or portfolio file as one change: all of
// them reach the disk, or the file stays as it was and the message line says
// why.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kit/app.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "portfolio/end_record.h"
#include "runtime/data_file.h"
#include "runtime/record_block.h"

namespace tallyup {

// Record number and the record to write there, in the order to write them.
template <typename Record>
using RecordWrites = std::vector<std::pair<int, Record>>;

// The file's records from record 1 as a maintenance read them, to find out
// at its write whether another program has changed them since; the write
// brings them up to date with what it wrote.
using SeenRecords = RecordBytes;

// The file as another program may have left it since it was opened: its size
// read afresh, `lines` set to the count of the lines before its end record,
// and records 1..lines + 1 as the file holds them,
// which a change of the lines rests on. One read, so that both are of one
// moment.
template <typename Record>
SeenRecords rereadLines(DataFile<Record>& file, int& lines) {
  file.file().refresh();
  SeenRecords seen = file.file().readRecords(1, file.count());
  lines = linesBeforeEndRecord(decodeRecords<Record>(seen, Record::kLength));
  seen.resize(static_cast<std::size_t>(lines + 1) * Record::kLength, 0);
  return seen;
}

// The seen records as they are once the writes are made.
template <typename Record>
void applyWrites(SeenRecords& seen, const RecordWrites<Record>& writes) {
  for (const auto& [n, record] : writes) {
    const auto at = static_cast<std::size_t>(n - 1) * Record::kLength;
    if (seen.size() < at + Record::kLength) seen.resize(at + Record::kLength, 0);
    const RecordBytes bytes = record.encode();
    std::copy(bytes.begin(), bytes.end(), seen.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// `shown` names the file in the message. With `seen`, the records are written
// only while the file still holds what was seen: when another program changed
// it, nothing is written, the message asks to list the lines again and the
// file's problem() is FileProblem::Changed.
template <typename Record>
bool writeRecordsTogether(App& app, DataFile<Record>& file, const std::string& shown,
                          const RecordWrites<Record>& writes, SeenRecords* seen = nullptr) {
  DataTransaction transaction;
  bool written = seen == nullptr || transaction.hold(file.file(), 1, *seen);
  for (const auto& [n, record] : writes)
    if (!(written = written && transaction.write(file, n, record))) break;
  if (written && transaction.commit()) {
    if (seen != nullptr) applyWrites(*seen, writes);
    return true;
  }
  const bool changed = file.problem() == FileProblem::Changed;
  showMessage(app, fileProblemMessage(shown, file.problem(),
                                      changed ? " List it again." : " Nothing was changed."));
  return false;
}

}  // namespace tallyup
