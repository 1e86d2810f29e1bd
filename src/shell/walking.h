// The walking and turning commands of the command bar: the turn sound, the
// encounter roll and the boss fights, Walk Forward and the two turns, and the
// redrawing of the place (window caption, view picture, door sign, greeting).
#pragma once

#include <optional>
#include <string>

#include "game/game.h"

namespace mg {

struct GameRecord;

// The facing after a quarter turn: clickIndex 1 turns left, 2 turns right; any other
// index, or a facing that is no letter of the table, keeps the facing.
std::string TurnTable(const std::string& facing, int clickIndex);

// The area name of a room by the last matching rule; "" when no rule matches.
std::string AreaName(long long room);

// The greeting of a room seen in one facing, with the character's name put in;
// itemShown tells whether the floor picture picGETITEM is up (room 22's sword).
std::optional<std::string> RoomGreeting(long long room, const std::string& facing, const std::string& name,
                                        bool itemShown);

// The boss fight a click starts: the room (as the caption of lblROOM), the view code
// that must be ahead, and the GameCounters index of its beaten flag.
struct BossTrigger {
    const char* Room;
    int ViewAhead;
    int KilledCounter;
};
// The first trigger that applies, or null.
const BossTrigger* FindBossTrigger(const std::string& roomCaption, int viewAhead, const GameRecord& record);

// The walking section of a command click, for every click the command branches let
// through: index is the clicked button, facing and viewAhead as taken at the start of
// the click, record as read by it.
void WalkingSection(Game& g, int index, const std::string& facing, int viewAhead, const GameRecord& record);

}  // namespace mg
