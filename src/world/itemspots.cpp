/*
 * Holds the fixed table of floor items and the two lookups over it. Each entry gives the room, the
 * map whose step shows it, its taken counter, its floor picture, its display name, a dark-zone
 * flag and the experience of the pick-up. The lookups scan the table in order and return a pointer
 * into it, so the result stays valid for the whole run.
 */
#include "world/itemspots.h"

namespace mg {

namespace {

// Short aliases that keep the map column of each table row narrow.
constexpr MapId U = MapId::Upper;
constexpr MapId L = MapId::Lower;

// Ordered with the 20 upper-map spots first and the 7 lower-map spots after them. No two rows
// share a room, so each lookup finds at most one row.
constexpr ItemSpot kSpots[] = {
    {11, U, 5, "getpotion.bmp", "Red Potion", false, 5},
    {22, U, 6, "getsword.bmp", "Short Sword", false, 12},
    {38, U, 11, "getring.bmp", "Magic Ring", false, 750},
    {65, U, 14, "getwater.bmp", "Copper Pieces", true, 50},
    {66, U, 12, "getpotion1.bmp", "Green Potion", true, 30},
    {67, U, 13, "getpotion.bmp", "Red Potion", true, 14},
    {81, U, 18, "getstaff.bmp", "Slash Staff", false, 21},
    {83, U, 17, "getpotion2.bmp", "Blue Potion", true, 18},
    {86, U, 16, "getaxe.bmp", "Battle Axe", true, 35},
    {88, U, 22, "getpotion3.bmp", "Black Potion", true, 800},
    {89, U, 19, "getshield.bmp", "Magnet Shield", true, 210},
    {90, U, 20, "getsword1.bmp", "Atomizer", true, 2200},
    {91, U, 21, "getarmor.bmp", "Lion Armor", true, 1440},
    {109, U, 23, "getshirt.bmp", "Torn Leather Armor", true, 37},
    {122, U, 24, "gethelmet.bmp", "Helmet", false, 20},
    {140, U, 25, "getdloot.bmp", "Azure Death", false, 1800},
    {150, U, 28, "gethammer.bmp", "Bug Hammer", false, 120},
    {157, U, 29, "getshirt.bmp", "Mithril Vest", false, 45},
    {184, U, 27, "getpotion.bmp", "Red Potion", false, 5},
    {kForestGoldRoom, U, 31, "getgold.bmp", "", false, 0},
    {189, L, 35, "getarmor.bmp", "Broken Rusty Armor", true, 60},
    {195, L, 36, "getpotion.bmp", "Red Potion", true, 15},
    {202, L, 37, "getgpotion.bmp", "Gold Potion", false, 35},
    {209, L, 33, "getindigo.bmp", "Indigo Pieces", false, 200},
    {210, L, 34, "getbsword.bmp", "Blood Sword", false, 666},
    {223, L, 40, "getbow.bmp", "Greenwood Bow", false, 400},
    {260, L, 41, "getarmor2.bmp", "Silver Armor", false, 330},
};

}  // namespace

// The span views the static array directly, so nothing is copied and it stays valid for the whole
// run.
std::span<const ItemSpot> ItemSpots() { return kSpots; }

// Both the map and the room must match. A room whose spot lies on the other map gives null here.
const ItemSpot* FindItemSpot(MapId map, int room) {
    for (const ItemSpot& s : kSpots)
        if (s.Map == map && s.Room == room) return &s;
    return nullptr;
}

// Ignores the map. Because rooms are unique in the table, this returns the same row as the
// map-aware lookup whenever that one finds anything.
const ItemSpot* FindItemSpot(int room) {
    for (const ItemSpot& s : kSpots)
        if (s.Room == room) return &s;
    return nullptr;
}

}  // namespace mg
