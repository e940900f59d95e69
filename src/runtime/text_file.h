#pragma once
// Reading a whole file as its bytes: a text file (a price history, the
// printer file), which is written back whole through rewriteFile or emptied
// once what was read of it has been used, or any data file for a copy; or a
// large one (the printer file) a block at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/file_calls.h"
#include "runtime/record_file.h"

namespace tallyup {

// The bytes of the file (or of the one whose name differs only in letter
// case), read as readWholeFile reads them; nothing when there is none or it
// cannot be read (`why` says why, as readWholeFile's).
std::optional<std::string> readTextFile(const std::string& path, FileProblem* why = nullptr);

// The bytes of the file as readTextFile reads them, in pieces handed to take
// in order, for a file too large to hold (the printer file): its read lock
// is held until the last piece has been taken, so that a report another
// program prints waits for the end. The number of bytes, or nothing when it
// could not all be read (`why` says why).
std::optional<std::int64_t> readTextFileInPieces(
    const std::string& path, const std::function<void(std::string_view piece)>& take,
    FileProblem* why = nullptr);

// Empties the file, and puts that on the disk, under its write lock, when it
// still holds as many bytes as were read of it; Changed when it holds more or
// fewer (another program wrote to it since), InUse when another program held
// it past the wait. A file whose emptying cannot be put on the disk gets its
// bytes back.
FileProblem emptyTextFile(const std::string& path, std::int64_t readSize,
                          const FileCalls& calls = systemFileCalls());

// The bytes of the file at path, opened as a record file opens
// (FileAccess::ReadLocked): a writer that holds it is waited for, and a
// transaction a killed program left is put back first, so that a write in
// progress is never copied half done. Nothing when it cannot be read; `why`
// says why: InUse when a writer held it past the wait, Missing, Failed ...
std::optional<std::string> readWholeFile(const std::string& path, FileProblem* why = nullptr);

}  // namespace tallyup
