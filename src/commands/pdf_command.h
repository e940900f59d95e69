#pragma once
// tallyup pdf: the printer file as PDF pages.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tallyup
