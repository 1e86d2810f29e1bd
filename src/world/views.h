// What the player sees: the view picture of every room and facing, and darkness.
//
// A view code names a picture file (the code followed by ".bmp"); the four codes of
// the current room live in lblN, lblS, lblE and lblW. Code 99 is darkness and comes
// only from the darkness rule, never from the table.
#pragma once

#include <map>
#include <span>
#include <string>

namespace mg {

class Game;

inline constexpr int kDarkView = 99;

struct ViewCodes {
    int N = 0, S = 0, E = 0, W = 0;
    // The code seen facing "N", "S", "E" or "W"; 0 for any other word.
    int ahead(const std::string& facing) const;
    bool operator==(const ViewCodes&) const = default;
};

// Every room of both maps (1 to 273 and 1000 to 1004) with its four codes.
const std::map<int, ViewCodes>& ViewTable();

// The four codes of a room; all 0 for a number that is no room.
ViewCodes LookUpViewCodes(int room);

// The code a room shows on one side ("N", "S", "E", "W"); 0 for no room or side.
int ViewCodeAt(int room, const std::string& facing);

// A room range that is dark unless the character carries a light (bounds included).
struct DarkZone {
    int low, high;
    bool contains(int room) const { return low <= room && room <= high; }
};

std::span<const DarkZone> UpperDarkZones();   // 58-69, 82-86, 88-91, 104-109
std::span<const DarkZone> LowerDarkZones();   // 188-198
std::span<const DarkZone> AllDarkZones();     // all five, upper first

// Light: a "Torch" in the left hand or a "Fire Helmet" on the head, names compared
// whole and with case.
bool IsLit(const std::string& leftHand, const std::string& head);
// The same from the equipment slot captions lblEQ(11) and lblEQ(10).
bool IsLit(Game& g);

struct Darkness {
    ViewCodes codes;   // all 99 when darkened
    bool dark = false;
};

// Turns the four codes into darkness when the room lies in one of the zones and
// there is no light.
Darkness ApplyDarkness(int room, std::span<const DarkZone> zones, bool lit, ViewCodes codes);
// The same, and a darkened room also hides the floor picture picGETITEM.
Darkness ApplyDarkness(Game& g, int room, std::span<const DarkZone> zones, bool lit, ViewCodes codes);

}  // namespace mg
