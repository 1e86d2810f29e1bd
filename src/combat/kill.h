// The end of a won fight: the rewards of the kill and what the monster leaves lying.
#pragma once

#include "combat/combat.h"

namespace mg {

// The kill, at the end of the monster's turn when the monster is dead: the message,
// the kill count, the experience and the boss flag are written to "gamefile"; the
// loot roll leaves lblMODE "GOLD" (the bag) or "GOLD1" to "GOLD3" (an item of that
// tier) with its picture in picGETITEM. When the record cannot be written the kill is
// refused with its sentence and nothing of it is shown.
void RewardKill(Game& g, GameRecord& rec, const MonsterRecord& m);

}  // namespace mg
