// The end of the game when the character's hit points are gone.
#pragma once

namespace mg {

class Game;

// Shows the death and disables every way to go on, leaving only the menus. The
// caller has decided that the character is dead; no file is read or written, so
// the record keeps what the caller last wrote.
void PlayerDies(Game& g);

// Every way to go on disabled, as a death leaves the window: the command and skill
// buttons, the equipment screen, the floor picture, a paper and the lists; only the
// menus remain (with "&Quit Game" enabled).
void LeaveOnlyTheMenus(Game& g);

}  // namespace mg
