// The door sign table.
#include "world/signs.h"

namespace mg {
namespace {

// Room 1 has two signs, one facing N and one facing E. Left sets the sign's horizontal place
// inside picSCREEN.
constexpr DoorSign kDoorSigns[] = {
    {1, "N", "Castle Exit", 1240},
    {171, "S", "Door #1", 1240},
    {172, "S", "Door #2", 1240},
    {173, "S", "Door #3", 1240},
    {1, "E", "General Store", 1240},
    {12, "S", "Inn", 1240},
    {17, "N", "Training", 1240},
    {24, "S", "Wizard's Shop", 1240},
    {35, "S", "Keep Out", 1200},
    {34, "E", "Keep the Secret", 1240},
    {38, "N", "Home Squeak Home", 1150},
    {86, "E", "Exit", 1240},
    {29, "S", "Anvil Room", 1200},
    {187, "N", "<- To lower levels        Squasher Fort ->", 1250},
    {136, "E", "Danger!", 1400},
    {206, "S", "Storage Vaults", 1200},
    {207, "E", "Rare Metals", 1200},
    {208, "E", "DO NOT OPEN", 1200},
    {230, "E", "Commander", 1400},
    {222, "N", "For flying bugs..", 1200},
};

}  // namespace

// A view of the static array: nothing is copied, and it stays valid for the whole run.
std::span<const DoorSign> DoorSigns() { return kDoorSigns; }

// The room is compared as a long long, and the facing is compared exactly, so "s" does not match
// "S". The scan returns the first match in table order.
const DoorSign* FindDoorSign(long long room, const std::string& facing) {
    for (const DoorSign& s : kDoorSigns)
        if (s.Room == room && facing == s.Facing) return &s;
    // Null when no sign is listed for that room and facing.
    return nullptr;
}

}  // namespace mg
