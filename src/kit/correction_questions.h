#pragma once
// The two questions that start the correction of a record after a listing.
#include <string>

#include "kit/app.h"

namespace tallyup {

// "Any Corrections? ": false only for the answer N.
bool askAnyCorrections(App& app);

// "Which Record Number? " until the answer is 0 or empty (0 is returned) or a
// record number up to count; a larger one gets "Invalid Record Number!" and
// the question again. With keepAnswer the edit starts from the previous
// answer instead of an empty field.
int askRecordNumber(App& app, int count, bool keepAnswer);

}  // namespace tallyup
