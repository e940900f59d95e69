#pragma once
// The masked single-line input of the whole system.
#include <string>

#include "kit/app.h"
#include "runtime/keys.h"

namespace tallyup {

inline constexpr unsigned char kFillChar = 177;
inline constexpr int kRequired = 128;  // added to a mask character: the position must be filled

struct FieldEdit {
  std::string value;
  Key key;           // the exit key
  int position = 1;  // cursor position at the exit
};

// Edits at the cursor. The mask may be lengthened with "?" when the value is
// longer than it; the caller's mask is changed too.
FieldEdit editField(App& app, const std::string& value, std::string& mask, int position, int helpNumber);

}  // namespace tallyup
