#pragma once
// Finding files the way a DOS directory search did, on a file system whose
// names are case-sensitive: files copied from a DOS disk are often upper or
// lower case, so a name that differs only in letter case is the same file.
#include <string>

namespace tallyup {

// The path of the existing file or directory whose last component matches the
// given one without regard to case (an exact match first), or an empty text.
// Never throws: an unreadable directory reports the file as absent.
std::string findExistingPath(const std::string& path);

// The existing file's path as findExistingPath finds it, or the given path
// when there is none (the name a new file gets).
std::string existingOrGivenPath(const std::string& path);

// The path of a data file named by what the user typed (a business, a
// portfolio, a saved tax file): the data path and the typed code-page name in
// UTF-8, as the file system holds names. An existing file whose name holds the
// code-page bytes themselves, as earlier versions named it, is still found.
std::string typedNamePath(const std::string& dataPath, const std::string& typedName);

}  // namespace tallyup
