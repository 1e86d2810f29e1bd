// The end of a won fight: the rewards of the kill and what the monster leaves lying.
#pragma once

#include "combat/combat.h"

namespace mg {

// The kill, at the end of the monster's turn when the monster is dead: the message,
// the kill count, the experience and the boss flag are written to "gamefile" (with the
// files given alongside); the loot roll leaves lblMODE "GOLD" (the bag) or "GOLD1" to
// "GOLD3" (an item of that tier) with its picture in picGETITEM. When the record cannot
// be written the window goes back to `before` with the refusal's sentence, nothing of
// the kill is kept (unless the result stopsPlay(): see WriteRecordOrTakeBack), and the
// result is false.
RecordResult RewardKill(Game& g, GameRecord& rec, const MonsterRecord& m, const tk::Form::Snapshot& before,
                        const std::vector<tk::FileWrite>& alongside = {});

}  // namespace mg
