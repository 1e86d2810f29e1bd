// The shell's procedures: the application and new game, save and load, the command
// bar and the menus.
#pragma once

#include "game/game.h"
#include "game/skillbuttons.h"

namespace mg {

// The adventurer application.
void chkLIKE_Click(Game& g, int index);
void tmrCREATE_Timer(Game& g);
void optsex_Click(Game& g, int index);
void cmbCREATE_Click(Game& g, int index);
void CreateNewGame(Game& g);

// Save and load.
void SaveGame(Game& g);
void LoadSavedGame(Game& g);

// The Options menu.
void mnuMusic_Click(Game& g);
void mnurestart_Click(Game& g);

// The command bar.
void lblWALK_Click(Game& g, int index);

// Binds every event handler of the window.
void BindEvents(Game& g);

}  // namespace mg
