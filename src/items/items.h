// The equipment screen and its character sheet and papers.
#pragma once

namespace mg {

class Game;

// Fills the character sheet on picEQScreen from the game record, refreshes HP, SP and
// gold in the status panel, disables the skill buttons and plays the page sound.
void ShowCharacterSheet(Game& g);

// The handlers of the equipment screen's labels and the paper.
void lblEQ_Click(Game& g, int index);
void picSCREEN2_Click(Game& g);

}  // namespace mg
