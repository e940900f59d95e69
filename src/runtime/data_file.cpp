#include "runtime/data_file.h"

#include <algorithm>

namespace tallyup {

bool DataTransaction::hold(RecordFile& file) {
  return hold(file, 1, {});
}

bool DataTransaction::hold(RecordFile& file, int first, const RecordBytes& seen) {
  if (failed_ != nullptr) return false;
  if (std::find(held_.begin(), held_.end(), &file) != held_.end()) return true;
  if (!file.lockIfUnchanged(first, seen)) {
    failed_ = &file;
    rollBack();
    return false;
  }
  held_.push_back(&file);
  return true;
}

bool DataTransaction::journal(RecordFile& file) {
  if (file.journaling()) return true;
  // The first file's journal is the master, which names the others before
  // they change.
  RecordFile* master = journaled_.empty() ? nullptr : journaled_.front();
  const bool started = (master == nullptr || master->nameInJournal(file.path())) &&
                       file.startJournal(master == nullptr ? "" : master->path());
  if (started) journaled_.push_back(&file);
  return started;
}

bool DataTransaction::write(RecordFile& file, int n, const RecordBytes& data) {
  if (!hold(file)) return false;
  RecordFile::Undo undo;
  if (!journal(file) || !file.writeUnsynced(n, data, undo)) {
    failed_ = &file;
    rollBack();
    return false;
  }
  steps_.push_back(Step{&file, std::move(undo)});
  return true;
}

bool DataTransaction::commit() {
  if (failed_ != nullptr) return false;
  std::vector<RecordFile*> synced;
  for (const Step& step : steps_) {
    if (std::find(synced.begin(), synced.end(), step.file) != synced.end()) continue;
    if (!step.file->sync()) {
      failed_ = step.file;
      rollBack();
      return false;
    }
    synced.push_back(step.file);
  }
  steps_.clear();
  // Done once the master's journal is gone; the others go after it.
  letGo();
  return true;
}

void DataTransaction::rollBack() {
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->file->restore(step->undo);
  steps_.clear();
  letGo();
}

void DataTransaction::letGo() {
  for (RecordFile* file : journaled_) file->finishJournal();
  journaled_.clear();
  for (RecordFile* file : held_) file->unlock();
  held_.clear();
}

}  // namespace tallyup
