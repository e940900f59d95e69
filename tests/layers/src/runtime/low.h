#pragma once
// Reaches up a layer.
#include "kit/high.h"
