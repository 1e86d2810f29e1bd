// Picking up what lies at the player's feet: an item lying in a room, the gold on the
// forest path, and the gold bag or the loot item a killed monster leaves behind.
#pragma once

namespace mg {

class Game;

// The click on the floor picture: the forest gold and a bag go to TakeGold, a loot
// tier to TakeMonsterLoot, anything else is the item lying in the room.
void picGETITEM_Click(Game& g);

}  // namespace mg
