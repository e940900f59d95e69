#pragma once
// Includes only what it may see: its own layer, the one below, the system.
#include <vector>

#include "kit/other.h"
#include "runtime/low.h"
