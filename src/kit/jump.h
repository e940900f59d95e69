#pragma once
// Non-local exits to a place in a program's top loop ("ESC: go to the main
// menu", the end of the program, the tax program's start of the dialogue).
// Thrown only through these helpers and caught only in the top loop; open
// files are RAII objects, so a jump closes them.

namespace tallyup {

struct Jump {
  enum class Place { MainMenu, EndProgram, StartOfDialogue };
  Place place;
};

[[noreturn]] inline void goToMainMenu() {
  throw Jump{Jump::Place::MainMenu};
}
[[noreturn]] inline void endProgram() {
  throw Jump{Jump::Place::EndProgram};
}
[[noreturn]] inline void goToStartOfDialogue() {
  throw Jump{Jump::Place::StartOfDialogue};
}

}  // namespace tallyup
