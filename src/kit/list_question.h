#pragma once
// A question on the prompt line whose answer F8 can pick from a list (project
// numbers, account codes, tax codes).
#include <string>

#include "kit/app.h"
#include "kit/field_editor.h"
#include "kit/key_labels.h"

namespace tallyup {

// The centred prompt, the F8 label at its place and an empty answer edited at
// row 24, column answerColumn in textColour+8. The caller acts on the key.
FieldEdit askWithList(App& app, const std::string& prompt, const KeyLabel& listLabel,
                      int answerColumn, std::string mask, int helpNumber);

}  // namespace tallyup
