#pragma once
// The texts of a bank's statement file as the program shows them: UTF-8.
#include <string>
#include <string_view>

namespace tallyup {

// The text in UTF-8: kept when it is UTF-8 already, otherwise read as the
// Windows code page 1252 that banks' files are written in; control
// characters as blanks, blanks at both ends gone.
std::string statementText(std::string_view bytes);

// The text without white space at its ends.
std::string_view trimmed(std::string_view text);

}  // namespace tallyup
