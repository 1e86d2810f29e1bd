// The two room maps of the world and the exit lookup that starts every step.
//
// The upper map holds the forest path (1000 to 1004), the castle town (1 to 46) and
// cave level 1 (47 to 185); the lower map holds cave level 2 (185 to 273). Room 185
// is in both: the upper map knows only its way back south to 181.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mg {

class Game;

// How a step goes through an exit.
enum class ExitKind {
    Plain,        // walk through
    Door,         // "opendoor.wav"
    DoorSlam,     // a door left from its far side: "doorslam.wav"
    SecretWall,   // "Badmove2.wav" and "A secret wall!"
    LockedDoor,   // the lock roll decides
    MouseHole,    // only in mouse form
};

const char* ExitKindName(ExitKind k);

// One exit: from Room, facing Facing ('N', 'S', 'E' or 'W'), into Target (for a
// locked door, the room behind it).
struct RoomExit {
    int Room = 0;
    char Facing = 'N';
    int Target = 0;
    ExitKind Kind = ExitKind::Plain;
};

// The letter of the opposite side ('N' <-> 'S', 'E' <-> 'W'); other letters unchanged.
char OppositeFacing(char f);

enum class MapId { Upper, Lower };

// One map's exits, fixed data built once from the compact link notation.
class MoveTable {
public:
    MoveTable(MapId id, std::vector<RoomExit> exits);

    MapId id() const { return id_; }
    // Every exit, ordered by room and then facing letter.
    const std::vector<RoomExit>& exits() const { return exits_; }
    // Every room of the map, ascending.
    const std::vector<int>& rooms() const { return rooms_; }
    bool hasRoom(int room) const;
    // The exit of a room on the side faced; none for a wall, an unknown room or a
    // facing that is not exactly one of "N", "S", "E", "W".
    const RoomExit* find(int room, char facing) const;
    const RoomExit* find(int room, const std::string& facing) const;

private:
    MapId id_;
    std::vector<RoomExit> exits_;
    std::vector<int> rooms_;
};

const MoveTable& UpperMap();
const MoveTable& LowerMap();

// The working values of one Walk Forward step; made at the start of the step and
// dropped at its end.
struct StepState {
    int Room = 0;             // the room now; the target once moved
    std::string Facing;       // "N", "S", "E" or "W"; no stage of a step changes it
    int Moved = 0;            // 1 once the player has moved
    int DoorSound = 0;        // 0 plain, 1 door, 2 door slam, 3 lock opened, 4 secret wall
    int LockFlag = 0;         // 1 when the exit ahead is a locked door
    int LockTarget = 0;       // the room behind that door
    int ShopCode = 0;         // 0 none, 1 BUY and SELL, 2 BUY, 3 BUY and GIVE
    int Roll = 0;             // the lock roll
    int LocksValue = 0;       // the Locks percentage
    std::string MessageName;  // the character's name for the lock messages
};

inline constexpr const char* kGreetingText = "Welcome to Mossgrave Castle, Town Area.";
inline constexpr const char* kSecretWallText = "A secret wall!";
inline constexpr const char* kThroughHoleText = "You fit through the hole now!";
inline constexpr const char* kHoleInText = "Only a mouse could fit through that hole!";
inline constexpr const char* kHoleOutText =
    "Only a mouse could fit through that hole! You better have a way to turn yourself into a mouse, or you're stuck!";

// The first stage of a step: finds the exit for s.Room and s.Facing in the map and
// records its effect in s. rpWord is the caption of lblRP, read only at a mouse
// hole ("Y" passes, "N" refuses with a message, anything else does nothing).
// Returns the text the message line must show, if any (the greeting, or a mouse
// hole's message). On the upper map it then sets ShopCode for the room the step
// now stands in (2 facing east: 1; 13: 2).
std::optional<std::string> ApplyMoveTable(const MoveTable& map, StepState& s, const std::string& rpWord);

// The same over the window: reads lblRP and writes the message into lblWORDS.
void ApplyMoveTable(Game& g, const MoveTable& map, StepState& s);

}  // namespace mg
