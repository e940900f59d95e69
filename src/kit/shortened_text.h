#pragma once
// Long texts and paths cut at their start to fit a line of the screen: the
// end is kept, where a message's complaint and a path's file name stand.
#include <cstddef>
#include <string>

namespace tallyup {

// The text when it has at most room characters; otherwise "..." and the
// last room - 3 characters (only the last room characters when room < 3).
std::string shortenedAtStart(const std::string& text, std::size_t room);

// The path in the code page, shortened at its start to room characters; the
// file's own name (after the last '/') is kept whole, alone when even it
// leaves no room for "...".
std::string shortenedPath(const std::string& path, std::size_t room);

}  // namespace tallyup
