#pragma once
// Replacing a whole file so that it is always either the old file or the new
// one, never a part: the new bytes go to a file beside it, onto the disk, and
// are renamed over the old name. The old file is never deleted first, and a
// failed rewrite leaves no file of the new name behind.
#include <functional>
#include <string>
#include <string_view>

#include "runtime/file_calls.h"
#include "runtime/record_file.h"

namespace tallyup {

// The file (or the one whose name differs only in letter case, or the file a
// symbolic link names) gets the bytes. FileProblem::None when done; ReadOnly
// when it or its folder may not be written; NotAFile when the name is a
// directory.
FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const FileCalls& calls = systemFileCalls());

// The same, the new file (by the name it has beside the old one) handed to
// accept once it is on the disk and before it takes the name: when accept
// says no, the old file stays and the answer is FileProblem::Failed. For a
// file that is read back and checked before it may replace anything.
using AcceptWritten = std::function<bool(const std::string& written)>;
FileProblem rewriteFile(const std::string& path, std::string_view bytes,
                        const AcceptWritten& accept, const FileCalls& calls = systemFileCalls());

}  // namespace tallyup
