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
  // they change: when that fails (a full disk), the master is what failed.
  RecordFile* master = journaled_.empty() ? nullptr : journaled_.front();
  if (master != nullptr && !master->nameInJournal(file.path())) return failAt(master);
  if (!file.startJournal(master == nullptr ? "" : master->path())) return failAt(&file);
  journaled_.push_back(&file);
  return true;
}

bool DataTransaction::write(RecordFile& file, int n, const RecordBytes& data) {
  if (!hold(file) || !journal(file)) return false;
  RecordFile::Undo undo;
  if (!file.writeUnsynced(n, data, undo)) {
    file.syncRestored();  // the failed write was put back, not yet synced
    return failAt(&file);
  }
  steps_.push_back(Step{&file, std::move(undo)});
  return true;
}

bool DataTransaction::commit() {
  if (failed_ != nullptr) return false;
  // The old bytes of every change in place on the disk before any is made.
  for (RecordFile* file : journaled_)
    if (!file->journalDurable()) return failAt(file);
  for (RecordFile* file : journaled_)
    if (!file->writeDeferred()) return failAt(file);
  std::vector<RecordFile*> synced;
  for (const Step& step : steps_) {
    if (std::find(synced.begin(), synced.end(), step.file) != synced.end()) continue;
    if (!step.file->sync()) return failAt(step.file);
    synced.push_back(step.file);
  }
  steps_.clear();
  // Done once the master's journal is gone; the others go after it.
  letGo(true);
  return true;
}

bool DataTransaction::failAt(RecordFile* file) {
  failed_ = file;
  rollBack();
  return false;
}

void DataTransaction::rollBack() {
  bool putBack = true;
  std::vector<RecordFile*> restored;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    putBack = step->file->restore(step->undo) && putBack;
    if (std::find(restored.begin(), restored.end(), step->file) == restored.end())
      restored.push_back(step->file);
  }
  for (RecordFile* file : restored) putBack = file->syncRestored() && putBack;
  steps_.clear();
  letGo(false, putBack);
}

void DataTransaction::letGo(bool committed, bool putBack) {
  // A file that could not be put back keeps every journal of the
  // transaction, for the next program to open one of its files.
  for (RecordFile* file : journaled_) {
    if (!putBack)
      file->leaveJournal();
    else
      file->finishJournal(committed && file == journaled_.front());
  }
  journaled_.clear();
  for (RecordFile* file : held_) file->unlock();
  held_.clear();
}

}  // namespace tallyup
