#pragma once
// Writing several records of a bond or portfolio file as one change: all of
// them reach the disk, or the file stays as it was and the message line says
// why.
#include <string>
#include <utility>
#include <vector>

#include "kit/app.h"
#include "kit/open_data_file.h"
#include "kit/prompts.h"
#include "runtime/data_file.h"

namespace tallyup {

// Record number and the record to write there, in the order to write them.
template <typename Record>
using RecordWrites = std::vector<std::pair<int, Record>>;

// `shown` names the file in the message.
template <typename Record>
bool writeRecordsTogether(App& app, DataFile<Record>& file, const std::string& shown,
                          const RecordWrites<Record>& writes) {
  DataTransaction transaction;
  bool written = true;
  for (const auto& [n, record] : writes)
    if (!(written = transaction.write(file, n, record))) break;
  if (written && transaction.commit()) return true;
  showMessage(app, fileProblemMessage(shown, file.problem(), " Nothing was changed."));
  return false;
}

}  // namespace tallyup
