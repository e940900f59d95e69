#pragma once
// The typed record file every data file goes through: a record type with its
// length, decode and encode over a RecordFile.
//
//   struct JournalRecord {
//     static constexpr int kLength = 90;
//     static JournalRecord decode(const RecordBytes&);
//     RecordBytes encode() const;
//   };
//   auto journal = DataFile<JournalRecord>::open(path, FileAccess::Update);
//   journal.read(n); journal.write(n, r); journal.append(r);
//   journal.forEach([](int n, const JournalRecord& r) { ... });
//
// A report that looks at a few fields of each record goes through views
// instead (Record::View: the fields read from the stored bytes when asked):
//
//   journal.forEachView([](int n, JournalRecordView r) { ... r.amount() ... });
//
// Screens open their files through openDataFile (kit), which asks the
// creation question and says when a file is missing, damaged or read-only.
// Writes that belong together go through one DataTransaction:
//
//   DataTransaction t;
//   if (!t.append(bank, record) || !t.append(tax, taxRecord) || !t.commit())
//     ... t.failedFile() says which file could not be written; none was changed
#include <string>
#include <utility>
#include <vector>

#include "runtime/record_block.h"
#include "runtime/record_file.h"

namespace tallyup {

template <typename Record>
class DataFile {
 public:
  static constexpr int kLength = Record::kLength;

  explicit DataFile(RecordFile file) : file_(std::move(file)) {}
  static DataFile open(const std::string& path, FileAccess access,
                       const FileCalls& calls = systemFileCalls()) {
    return DataFile(RecordFile(path, kLength, access, calls));
  }

  bool isOpen() const { return file_.isOpen(); }
  const std::string& path() const { return file_.path(); }
  FileProblem problem() const { return file_.problem(); }
  int count() const { return file_.count(); }
  int wholeRecords() const { return file_.wholeRecords(); }
  bool damaged() const { return file_.damaged(); }

  Record read(int n) const { return Record::decode(file_.read(n)); }
  // On the disk before it returns, or the file as it was and false.
  bool write(int n, const Record& record) { return file_.write(n, record.encode()); }
  // After the last record as the file holds it now, under the write lock.
  bool append(const Record& record) {
    if (!file_.lock()) return false;
    const bool written = write(count() + 1, record);
    file_.unlock();
    return written;
  }

  // visit(n, record) for every record in file order, read in large blocks.
  template <typename Visit>
  void forEach(Visit visit) const {
    forEachRecord<Record>(file_, count(), visit);
  }
  // visit(n, view) for every record in file order, each read where it lies in
  // a block of the file; a view holds until its visit returns.
  template <typename Visit>
  void forEachView(Visit visit) const {
    forEachStoredRecord(file_, count(), [&visit](int n, const std::uint8_t* bytes) {
      visit(n, typename Record::View(bytes));
    });
  }
  std::vector<Record> readAll() const { return readRecordBlock<Record>(file_, 1, count()); }

  RecordFile& file() { return file_; }
  const RecordFile& file() const { return file_; }
  void close() { file_.close(); }

 private:
  RecordFile file_;
};

// Writes to one or more files that stand or fall together: the first write
// that fails puts back every write before it, and so does a transaction that
// ends without commit() (a jump out of the middle included), and, through the
// undo journals (UndoJournal), the next program to open a file a killed
// program was writing. It holds the write lock of every file it writes, from
// the first write (or hold()) to its end, so that what it read under the lock
// stays so. The files must outlive it.
//
//   DataTransaction t;
//   if (!t.hold(bank)) ... in use: bank.problem() is FileProblem::InUse
//   const BankRecord last = bank.read(bank.count());  // as the file is now
//   t.append(bank, next) && t.commit();
class DataTransaction {
 public:
  DataTransaction() = default;
  DataTransaction(const DataTransaction&) = delete;
  DataTransaction& operator=(const DataTransaction&) = delete;
  ~DataTransaction() { rollBack(); }

  // The file's write lock until the transaction ends, its size read afresh.
  // False when it cannot be had (failedFile() is the file).
  bool hold(RecordFile& file);
  template <typename Record>
  bool hold(DataFile<Record>& file) {
    return hold(file.file());
  }
  // hold() for a write that rests on records first, first + 1 ... as they were
  // read (`seen`): false, with the file's problem() Changed, when another
  // program has changed them since. A file already held is not looked at again.
  bool hold(RecordFile& file, int first, const RecordBytes& seen);

  bool write(RecordFile& file, int n, const RecordBytes& data);
  template <typename Record>
  bool write(DataFile<Record>& file, int n, const Record& record) {
    return write(file.file(), n, record.encode());
  }
  // After the last record as the file holds it under the lock.
  template <typename Record>
  bool append(DataFile<Record>& file, const Record& record) {
    return hold(file) && write(file, file.count() + 1, record);
  }

  // Puts every file written on the disk; false (with every write put back)
  // when one could not be. The locks are let go either way.
  bool commit();
  // Puts back every write not yet committed and lets go of the locks.
  void rollBack();

  // The file whose write or sync failed, or nothing.
  const RecordFile* failedFile() const { return failed_; }

 private:
  struct Step {
    RecordFile* file;
    RecordFile::Undo undo;
  };
  // The file's undo journal started before its first write; false, with
  // the transaction put back, when it could not be.
  bool journal(RecordFile& file);
  // Puts back every write with the file as the one that failed.
  bool failAt(RecordFile* file);
  void letGo(bool committed, bool putBack = true);

  std::vector<Step> steps_;
  std::vector<RecordFile*> held_;
  std::vector<RecordFile*> journaled_;  // the master first
  const RecordFile* failed_ = nullptr;
};

}  // namespace tallyup
