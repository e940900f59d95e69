#pragma once
// What the terminal sends for each key the programs know, for the decoder:
// the sequences of the terminal's own entry first, then the usual ones of
// the xterm family, so that a terminal whose entry does not match still has
// its arrows and function keys. Also how its bytes make characters.
#include <vector>

#include "runtime/key_decoder.h"

namespace tallyup {

// Needs the terminal's entry loaded (after newterm).
std::vector<KeySequence> terminalKeySequences();

// From the locale of the character type.
ByteCharacters localeCharacters();

}  // namespace tallyup
