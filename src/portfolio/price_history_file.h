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
// no history to read. ESC goes to the main menu.
std::optional<std::string> askToRetrieveHistory(App& app, const std::string& path);

// The history replaced by what `save` makes of its text (empty when there is
// none yet). False, after a message naming the file by `shown`, when it could
// not be written; the file is then as it was.
bool rewriteHistory(App& app, const std::string& path, const std::string& shown,
                    const std::function<std::string(std::string_view)>& save);

}  // namespace tallyup
