#pragma once
// tallyup reconcile: the reconciliation of a bank account with the statement
// file the bank gives, in place of typing its checks and deposits.
#include <iosfwd>
#include <string>
#include <vector>

namespace tallyup {

int runReconcileCommand(const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err);

}  // namespace tallyup
