#pragma once
// The hand-over: one program of the package ends and starts another beside
// it, which receives the shared state and the printer channel.
#include <string>

#include "kit/app.h"

namespace tallyup {

enum class Program { Tallyup, Tallyup2, Tallyup3 };

// The executable's file name: "tallyup", "tallyup2", "tallyup3".
std::string programFileName(Program program);

// Starts the target in place of the running program with app.shared and the
// printer file. Returns only after a message: the data folder is gone, the
// target's file is not beside the running program, or it is there but cannot
// be started.
void handOver(App& app, Program target);

// Takes what the program that handed over passed, and removes it from the
// environment. A missing or malformed block, or one whose data directory is
// gone, leaves the program not started.
void receiveHandOver(App& app);

}  // namespace tallyup
