// One Walk Forward step, and what belongs to it: the lock roll and the door trap,
// the floor picture of a thing lying in the room, the countdown of timed effects,
// and the redrawing of a dark room when a light is put on or taken off.
#pragma once

#include <string>
#include <vector>

#include "world/maps.h"

namespace mg {

class Game;
struct GameRecord;

// One step forward on the upper map (forest path, castle town, cave level 1) and on
// the lower map (cave level 2). Each runs the same frame; what differs per map is
// data (see StepMap in step.cpp).
void WalkForwardUpper(Game& g);
void WalkForwardLower(Game& g);

// The lock roll's penalty for the room in front of a locked door, per map.
int LockPenalty(MapId map, int room);
// The bonus of the tool in the left hand: "Skeleton Key" 10, "Lockpicks" 25, else 0.
int LockToolBonus(const std::string& leftHand);

// The trap of a locked door that failed to open: a roll of 1 or 2 out of 7 springs
// it, hurting by the room in lblROOM; at 0 HP or below the character dies.
void SpringDoorTrap(Game& g);

// The trap's damage for the room of the door: a roll of 1 to DieSize, times Multiplier.
struct TrapDamage {
    int DieSize;
    int Multiplier;
};
TrapDamage TrapDamageTable(int room);

// Brings the current room's view up to date after the equipment screen closed
// outside a fight: a dark room turns light or dark without a step.
void RefreshDarkZoneView(Game& g);

// The phase of a step after the new position is written.
enum class ItemSpotOutcome {
    NothingToDo,    // the record was neither read nor written
    SpotDone,       // a taken spot, or a floor picture now shown; the record was read
    CountDown,      // go on with EffectCountdown on the record as read
    RecordFailed,   // the record could not be read; lblWORDS says so
};
ItemSpotOutcome ShowItemSpot(Game& g, MapId map, GameRecord& rec);

// What one countdown does, worked out on the record alone (the window is changed
// only after the record was written).
enum class OverlayChange { Hide, ShowMouse, ShowInvisible };
struct CountdownResult {
    bool attackEnded = false, defenceEnded = false, invisibleEnded = false, mouseEnded = false;
    std::string message;   // "" when nothing ended
    std::string ipWord, rpWord;   // lblIP and lblRP afterwards
    std::vector<OverlayChange> overlay;   // applied to picINVIS in order
};
// Counts the active effects of rec down by one step and ends those that ran out.
// ipWord and rpWord are the captions of lblIP and lblRP before the countdown.
CountdownResult CountDownEffects(GameRecord& rec, const std::string& ipWord, const std::string& rpWord);

// The last phase of a step: counts the effects down, writes the record whole, then
// shows the result (words, count labels, overlay, damage and armour numbers, the
// wear-off message). When the record cannot be written nothing is changed and
// lblWORDS says so. Returns whether the record was written.
bool EffectCountdown(Game& g, GameRecord& rec);

}  // namespace mg
