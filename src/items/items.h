// The equipment screen: the character sheet, wearing and taking off, and papers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "toolkit/control.h"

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

// A sentence as the sheet's one line shows it: the message's last line, with each run
// of blanks (which pushes a second sentence onto the message line's next line) as one.
std::string OneLineOf(std::string_view words);

// Where the player's name stands in a line: every place it stands as a word of its own
// and not as a word of a monster's or an item's name ("Commander" in "Squasher Commander").
std::vector<tk::TextSpan> PlayerNameSpans(std::string_view line, std::string_view name);

// The carried items in lblEQ(25) to lblEQ(38), one under another without gaps.
void ShowCarriedItems(Game& g, const GameRecord& rec);

// Shows a paper or map from the backpack over the view (never in a fight); false
// when the item is no paper or a fight is on.
bool ShowPaper(Game& g, const std::string& item);

// The handlers of the equipment screen's labels and the paper.
void lblEQ_Click(Game& g, int index);
void picSCREEN2_Click(Game& g);

}  // namespace mg
