// A program held to its own rule.
#include "kit/high.h"
