#pragma once
// Where the year's bond file "BONDS" + year + ".DTA" and the bond price
// history are kept, and the bond file's type.
#include <string>

#include "portfolio/bond_record.h"
#include "runtime/data_file.h"

namespace tallyup {

using BondFile = DataFile<BondRecord>;

std::string bondFileName(const std::string& year);

// Where a bond file or the bond price history of that name is kept: in the
// data folder like every data file; one found only in the current directory,
// where an earlier setup kept it, is used there.
std::string bondDataPath(const std::string& dataPath, const std::string& name);

}  // namespace tallyup
