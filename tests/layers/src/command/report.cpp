// A command that reaches for a screen beside the records it may read.
#include "command/own_screen.h"
#include "kit/record.h"
#include "kit/screen.h"
