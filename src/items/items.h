// The equipment screen: the character sheet, wearing and taking off, and papers.
#pragma once

#include <string>

#include "game/record.h"

namespace mg {

class Game;

// Fills the character sheet on picEQScreen from the game record, refreshes HP, SP and
// gold in the status panel, disables the skill buttons and plays the page sound.
void ShowCharacterSheet(Game& g);

// After an item goes on or comes off: the level, the percentages, the four slots, the
// maximum HP and SP, the two numbers beside the portrait, HP, SP and the Locks register.
void RefreshEquipmentSheet(Game& g, const GameRecord& rec);

// The equipment screen covers the message line: while it is shown, every sentence the
// message line is given shows on the sheet's own line (lblEQWORDS) as well, until the
// next click on the sheet or the next opening of the screen. Bound to every assignment
// of the message line.
void ShowWordsOnSheet(Game& g);

// The carried items in lblEQ(25) to lblEQ(38), one under another without gaps.
void ShowCarriedItems(Game& g, const GameRecord& rec);

// Shows a paper or map from the backpack over the view (never in a fight); false
// when the item is no paper or a fight is on.
bool ShowPaper(Game& g, const std::string& item);

// The handlers of the equipment screen's labels and the paper.
void lblEQ_Click(Game& g, int index);
void picSCREEN2_Click(Game& g);

}  // namespace mg
