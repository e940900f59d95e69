#include "shell/main_menu_loop.h"

#include "kit/colour.h"
#include "kit/jump.h"
#include "kit/menus.h"
#include "kit/mouse.h"

namespace tallyup {

void runMainMenuLoop(App& app, int helpBase, const MainMenuItemRunner& runItem) {
  for (;;) {
    try {
      // The data files of the operations are closed by now: they close when
      // the operation that opened them ends.
      waitMouseRelease(app);
      const int item = runMainMenu(app, helpBase);
      setColour(app, 15, 0);
      app.screen.locate(20, 10);
      hideMouse(app);
      if (item == kQuitItem) return;
      runItem(app, item);
    } catch (const Jump& jump) {
      if (jump.place == Jump::Place::EndProgram) return;
      if (jump.place != Jump::Place::MainMenu) throw;  // a place of the program's own top loop
    }
  }
}

}  // namespace tallyup
