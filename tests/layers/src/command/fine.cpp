// A command that takes only records and rules from below.
#include "kit/record.h"
#include "runtime/low.h"
