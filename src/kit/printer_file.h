#pragma once
// The printer: the file every program appends its printed reports to, in the
// data directory.
namespace tallyup {

inline constexpr const char* kPrinterFileName = "PRINTER.TXT";

}  // namespace tallyup
