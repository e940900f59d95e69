#pragma once
// The commands of tallyup's command line, in the order its usage lists them.
#include <span>

#include "shell/subcommand.h"

namespace tallyup {

std::span<const Subcommand> tallyupSubcommands();

}  // namespace tallyup
