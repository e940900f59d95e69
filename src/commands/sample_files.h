#pragma once
// The sample year written into a data folder through the record code and the
// rules the screens save with (the bank balance and its tax records, the
// statement's matching, the form texts turned into records, a line added to
// a bond or portfolio file, a price history saved, the tax program's
// consolidation saved), so that its files are what the programs write.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/file_calls.h"

namespace tallyup {

struct SampleFiles {
  std::vector<std::string> written;  // the names written, in order
  std::string problem;               // empty when every file was written
};

// Writes the files of the sample year into the folder, which is there and
// holds none of them. A file that cannot be written ends it with its problem;
// the files written before it are then taken away again.
SampleFiles writeSampleYear(const std::filesystem::path& folder,
                            const FileCalls& calls = systemFileCalls());

}  // namespace tallyup
