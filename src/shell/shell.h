// The shell's procedures: the application and new game, save and load, the skill
// button rules, the command bar and the menus.
#pragma once

#include "shell/game.h"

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

// Which skill buttons can be clicked; shows or hides RUN; starts the monster's turn
// while waiting.
void RefreshSkillButtons(Game& g);

// The Options menu.
void mnuMusic_Click(Game& g);
void mnurestart_Click(Game& g);

// The command bar.
void lblWALK_Click(Game& g, int index);

// The words of the skill levels 0 to 4 ("WUSS" ... "ASSKICKER!").
const char* SkillRankWord(int level);
// The fore colour of a weapon mastery label.
tk::Color MasteryColor(int mastery);

}  // namespace mg
