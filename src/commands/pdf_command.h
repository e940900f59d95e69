#pragma once
// tallyup pdf: the printer file as PDF pages.
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/file_calls.h"

namespace tallyup {

int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The same with the PDF and the emptying of the printer file written through the calls.
int runPdfCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                  const FileCalls& calls);

}  // namespace tallyup
