// Picking up what lies at the player's feet: an item lying in a room, the gold on the
// forest path, and the gold bag or the loot item a killed monster leaves behind.
#pragma once

#include <string>

namespace mg {

class Game;

// The area name of a window caption: the caption without the "(N) " facing mark that
// a compass-type item puts in front.
std::string AreaOfCaption(const std::string& caption);

// The click on the floor picture: the forest gold and a bag go to TakeGold, a loot
// tier to TakeMonsterLoot, anything else is the item lying in the room.
void picGETITEM_Click(Game& g);

// Hands over the 30 gold pieces of the forest path, or the bag of a killed monster.
void TakeGold(Game& g);

// Hands over the item a killed monster left, by its name in "MFILE" and the tier in
// lblMODE ("GOLD1" to "GOLD3").
void TakeMonsterLoot(Game& g);

// The item of a monster's loot tier (1 to 3); null when the monster leaves none there.
// The Gruesome Corpse's first tier changes once the forest gold has been taken.
const char* MonsterLootItem(const std::string& monster, int tier, bool forestGoldTaken);

}  // namespace mg
