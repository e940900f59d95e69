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
// cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// The file's bytes in pieces of a block or less, each handed to take in
// order, for a file too large to hold: as many as it held when its read lock
// could be had (so that a report being written is waited for; a later one
// only adds to the end), or the file whose name differs only in letter case.
// Its size, or nothing when there is no such file or it could not be read
// whole.
std::optional<std::int64_t> readTextFileInPieces(
    const std::string& path, const std::function<void(std::string_view piece)>& take);

// Empties the file, and puts that on the disk, under its write lock, when it
// still holds as many bytes as were read of it; Changed when it holds more or
// fewer (another program wrote to it since), InUse when another program held
// it past the wait. A file whose emptying cannot be put on the disk gets its
// bytes back.
FileProblem emptyTextFile(const std::string& path, std::int64_t readSize,
                          const FileCalls& calls = systemFileCalls());

// The bytes of the file at exactly this path under the read lock that the
// writers of a record file hold theirs against (waiting for one as a record
// read does), so that a write in progress is never copied half done; nothing
// when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace tallyup
