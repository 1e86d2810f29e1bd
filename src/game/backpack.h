// The backpack's fourteen entries as the equipment screen and the town's lists see
// them: the carried items, packed to the front or with gaps in a hand-made record.
#pragma once

#include "game/record.h"

namespace mg {

// How many entries hold an item.
int BackpackCount(const GameRecord& rec);

// The first empty entry, or -1 when all fourteen hold an item.
int FirstEmptyBackpackEntry(const GameRecord& rec);

// Moves the items up to the front, keeping their order.
void PackBackpack(GameRecord& rec);

// The entry of the n-th carried item (n from 0), skipping empty entries, as a list or
// the character sheet shows them one under another; -1 when there are fewer items.
int NthCarriedEntry(const GameRecord& rec, int n);

}  // namespace mg
