// The things lying on the floor of 27 rooms: 26 items, and 30 gold pieces on the
// forest path (room 1001). Each has a taken counter in the GameCounters that the
// pick-up sets to 1 and nothing clears; any other value means it still lies there.
// The walking step shows the floor pictures; the pick-up hands the things over.
#pragma once

#include <span>

#include "world/maps.h"

namespace mg {

struct ItemSpot {
    int Room;
    MapId Map;             // the map whose step shows it
    int TakenCounter;      // index into the GameCounters
    const char* FloorPicture;
    const char* Item;      // the item's display name; "" for the gold of room 1001
    bool InDarkZone;
    int Exp;               // the experience the pick-up gives for the item
};

inline constexpr int kForestGoldRoom = 1001;
inline constexpr int kForestGold = 30;

// Every spot: the 20 of the upper map, then the 7 of the lower map.
std::span<const ItemSpot> ItemSpots();

// The spot of a room on one map (room 185, in both maps, is a spot on neither);
// null when the room has none there.
const ItemSpot* FindItemSpot(MapId map, int room);
// The spot of a room on either map; null when it has none.
const ItemSpot* FindItemSpot(int room);

}  // namespace mg
