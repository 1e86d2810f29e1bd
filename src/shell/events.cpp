// Binds the window's events to the game's handlers.
#include "shell/game.h"

namespace mg {

void BindEvents(Game& g) {
    (void)g;
}

}  // namespace mg
