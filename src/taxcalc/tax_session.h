#pragma once
// What the tax program keeps while it runs: the answers of the initial income
// tax form, whether it estimates, the files the data came from, and the
// gathered totals and payers, which outlive a return to the start of the
// dialogue.
#include <array>
#include <string>

#include "taxcalc/tax_estimate.h"
#include "taxcalc/tax_totals.h"

namespace tallyup {

inline const std::array<std::string, 5> kReturnTypeNames = {
    "Single", "Married, Joint Return", "Married, Separate Returns", "Unmarried Head of Household",
    "Qualifying Widow(er)"};

// The name of return type 1 to 5; empty for any other number.
inline std::string returnTypeName(int type) {
  return type >= 1 && type <= 5 ? kReturnTypeNames[static_cast<std::size_t>(type - 1)] : "";
}

struct TaxpayerInfo {
  std::string name;            // trailing blanks removed
  std::string taxYear;         // two digits
  std::string estimationDate;  // as typed
  int returnType = 1;          // 1 to 5
  int overAgeCount = 0;        // over-65 and blind deductions, 0 to 9
  int exemptions = 0;          // 0 to 99
  std::string source;          // "K", "P" or "S"
};

inline constexpr char kNoBusinessFile[] = "N";

struct TaxSession {
  TaxpayerInfo taxpayer;
  bool estimating = false;
  std::string taxFilePath;                         // source P only
  std::string businessFilePath = kNoBusinessFile;  // or "N"
  TaxTotals totals;
  PayerList payers;
  std::string savedName;  // the last answer to the save question

  EstimateAnswers answers() const {
    return {estimating, taxpayer.returnType, taxpayer.overAgeCount, taxpayer.exemptions};
  }
  bool hasBusinessFile() const {
    return !businessFilePath.empty() && businessFilePath != kNoBusinessFile;
  }
};

}  // namespace tallyup
