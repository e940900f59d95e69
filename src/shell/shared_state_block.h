#pragma once
// SharedState as the text a hand-over passes to the next program: a version
// tag, then the fields in hand-over order and the printer channel, each
// after a ";". Texts keep the printable ASCII bytes but "%" and ";" as they
// are and carry every other byte as "%" and two hex digits.
#include <optional>
#include <string>
#include <string_view>

#include "kit/shared_state.h"

namespace tallyup {

inline constexpr const char* kSharedStateVariable = "TALLYUP_SHARED";
inline constexpr const char* kSharedStateVersion = "TALLYUP-SHARED-1";

// What crosses to the next program: the shared state and channel 5, the
// printer file with its line width.
struct HandOverBlock {
  SharedState shared;
  std::string printerPath;
  int printerWidth = 80;
};

std::string encodeHandOverBlock(const HandOverBlock& block);

// Nothing unless every field is there, well formed and in its range: the
// version tag, no field missing or extra, texts within their lengths and
// without a zero byte, colours 0..15, a known video segment, the printer file
// PRINTER.TXT (any letter case) in the data directory or none.
std::optional<HandOverBlock> decodeHandOverBlock(std::string_view text);

}  // namespace tallyup
