// The equipment screen and its character sheet, papers, and picking things up.
#pragma once

#include <string>

namespace mg {

class Game;

// Fills the character sheet on picEQScreen from the game record, refreshes HP, SP and
// gold in the status panel, disables the skill buttons and plays the page sound.
void ShowCharacterSheet(Game& g);

// The area name of a window caption: the caption without the "(N) " facing mark that
// a compass-type item puts in front.
std::string AreaOfCaption(const std::string& caption);

// The handlers of the equipment screen's labels, the floor picture and the paper.
void lblEQ_Click(Game& g, int index);
void picGETITEM_Click(Game& g);
void picSCREEN2_Click(Game& g);

// Hands over the 30 gold pieces of the forest path, or the bag of a killed monster.
void TakeGold(Game& g);

}  // namespace mg
