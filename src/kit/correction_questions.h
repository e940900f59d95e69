#pragma once
// The two questions that start the correction of a record after a listing,
// and the write lock its save holds.
#include <string>

#include "kit/app.h"
#include "runtime/data_file.h"

namespace tallyup {

// "Any Corrections? ": false only for the answer N.
bool askAnyCorrections(App& app);

// "Which Record Number? " until the answer is 0 or empty (0 is returned) or a
// record number up to count; a larger one gets "Invalid Record Number!" and
// the question again. With keepAnswer the edit starts from the previous
// answer instead of an empty field.
int askRecordNumber(App& app, int count, bool keepAnswer);

// The save of a corrected record n: its file's write lock taken into the
// transaction, while the record is still what the form was filled from
// (`seen`). Otherwise a message: Changed, when another program changed the
// record since ("... List it again.": the correction ends, nothing written);
// Failed, when the file cannot be written (" Nothing was changed.": the
// form stays, to try again or cancel).
enum class CorrectionHold { Held, Changed, Failed };
CorrectionHold holdForCorrection(App& app, DataTransaction& saving, RecordFile& file, int n,
                                 const RecordBytes& seen);

}  // namespace tallyup
