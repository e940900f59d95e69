#pragma once
// The two files of a business: the journal dataPath + name + ".ACC" and the
// project file dataPath + name + ".PRJ", each created empty when it is first
// opened, and the form texts written into their records.
#include <optional>

#include "business/business.h"
#include "business/journal_form.h"
#include "business/journal_record.h"
#include "business/project_form.h"
#include "business/project_record.h"
#include "kit/app.h"
#include "runtime/record_block.h"
#include "runtime/record_file.h"

namespace tallyup {

// An open record file of one record type and its record count; closed when
// it goes out of scope.
template <typename Record>
class BusinessFile {
 public:
  explicit BusinessFile(RecordFile file) : file_(std::move(file)), count_(file_.count()) {}

  int count() const { return count_; }
  Record read(int n) const { return Record::decode(file_.read(n)); }
  // On the disk before it returns; a record past the end is counted.
  bool write(int n, const Record& record) {
    if (!file_.write(n, record.encode())) return false;
    count_ = std::max(count_, n);
    return true;
  }
  // visit(n, record) for records 1 to count, in file order.
  template <typename Visit>
  void forEach(Visit visit) const {
    forEachRecord<Record>(file_, count_, visit);
  }

 private:
  RecordFile file_;
  int count_;
};
using JournalFile = BusinessFile<JournalRecord>;
using ProjectFile = BusinessFile<ProjectRecord>;

// Nothing (after a message) when the file cannot be opened.
std::optional<JournalFile> openJournalFile(App& app, const Business& business);
std::optional<ProjectFile> openProjectFile(App& app, const Business& business);

// Record n from the eight texts of the journal form; false when a number
// does not fit its field (nothing is written) or the write failed.
bool writeJournalRecord(JournalFile& file, const JournalFormTexts& values, int recordNumber);

// Record n from the nine texts of the project form; false when the write failed.
bool writeProjectRecord(ProjectFile& file, const ProjectFormTexts& values, int recordNumber);

}  // namespace tallyup
