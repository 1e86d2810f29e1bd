// The door signs: the words lblDOOR shows over the view of a room in one facing, and
// where. The window shows them; the view pictures carry a plaque under each.
#pragma once

#include <span>
#include <string>

namespace mg {

// The sign over the view of a room seen in one facing.
struct DoorSign {
    int Room;
    const char* Facing;
    const char* Text;
    int Left;   // twips inside picSCREEN
};

// Every sign; no two share a room and facing.
std::span<const DoorSign> DoorSigns();

const DoorSign* FindDoorSign(long long room, const std::string& facing);

}  // namespace mg
