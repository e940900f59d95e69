#pragma once
// The price history files on the disk, around the rules that find and save a
// date's block: the retrieval question and the rewrite that keeps the file
// whole.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kit/app.h"

namespace tallyup {

// "Retrieve recorded prices/dividends? ": on Y the history's text; nothing
// on any other answer, or after "Previous Data Not Available" when there is
// no history to read. A history whose last line was cut off is said to be
// damaged (the block of that line is no part of what is shown). ESC goes to
// the main menu.
std::optional<std::string> askToRetrieveHistory(App& app, const std::string& path,
                                                const std::string& shown);

// The history replaced by what `save` makes of its text (empty when there is
// none yet), under the file's lock from the read to the rename: another
// program's save of the same history is never written over. False, after a
// message naming the file by `shown`, when it could not be written; the file
// is then as it was. A cut last line is said, as the retrieval says it: the
// save leaves its block out.
bool rewriteHistory(App& app, const std::string& path, const std::string& shown,
                    const std::function<std::string(std::string_view)>& save);

}  // namespace tallyup
