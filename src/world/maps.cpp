/*
 * Builds the two room maps from compact data and answers the first stage of every step. Special
 * links list the exits that are not plain, each with the kind of its way back, and chain strings
 * list runs of plain links. Both are expanded into pairs of RoomExit, one forward and one back.
 * MoveTable sorts the exits by room and facing, throws on any side given two exits, and keeps the
 * distinct rooms for binary search. UpperMap and LowerMap each build their table once, on first
 * call, and ApplyMoveTable turns the exit ahead into changes in StepState and an optional message.
 */
#include "world/maps.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "game/game.h"

namespace mg {

namespace {

using K = ExitKind;

// A link whose exits are not both plain: the exit, and the kind of its way back.
struct SpecialLink {
    int room;
    char facing;
    int target;
    ExitKind kind;
    // The way back runs from target, on the opposite side, into room. For example, {1, 'E', 2,
    // Door, DoorSlam} gives 1 E to 2 as a Door and 2 W to 1 as a DoorSlam.
    ExitKind backKind;
};

// An exit listed here must not also come out of a chain, or the MoveTable constructor throws. Room
// 103 appears twice, but with different facings, so the keys differ.
constexpr SpecialLink kUpperSpecial[] = {
    {1, 'E', 2, K::Door, K::DoorSlam},
    {4, 'E', 5, K::Door, K::Door},
    {7, 'E', 11, K::LockedDoor, K::DoorSlam},
    {12, 'S', 13, K::Door, K::DoorSlam},
    {17, 'N', 18, K::Door, K::DoorSlam},
    {24, 'S', 25, K::Door, K::DoorSlam},
    {29, 'S', 30, K::LockedDoor, K::DoorSlam},
    {33, 'W', 34, K::SecretWall, K::SecretWall},
    {35, 'S', 36, K::LockedDoor, K::Plain},
    {37, 'N', 38, K::MouseHole, K::MouseHole},
    {45, 'E', 46, K::Door, K::DoorSlam},
    {52, 'S', 70, K::Door, K::DoorSlam},
    {57, 'E', 58, K::Door, K::DoorSlam},
    {70, 'W', 116, K::Door, K::DoorSlam},
    {75, 'N', 88, K::MouseHole, K::MouseHole},
    {76, 'S', 82, K::Door, K::DoorSlam},
    {77, 'N', 79, K::Door, K::DoorSlam},
    {85, 'W', 86, K::SecretWall, K::SecretWall},
    {103, 'W', 104, K::LockedDoor, K::DoorSlam},
    {103, 'N', 110, K::LockedDoor, K::LockedDoor},
    {120, 'E', 122, K::LockedDoor, K::DoorSlam},
    {124, 'W', 126, K::Door, K::DoorSlam},
    {127, 'N', 145, K::Door, K::DoorSlam},
    {133, 'N', 134, K::SecretWall, K::SecretWall},
    {136, 'E', 137, K::LockedDoor, K::DoorSlam},
    {141, 'N', 132, K::Door, K::DoorSlam},
    {151, 'W', 143, K::Door, K::DoorSlam},
    {156, 'S', 157, K::SecretWall, K::SecretWall},
    {171, 'S', 182, K::LockedDoor, K::DoorSlam},
    {172, 'S', 183, K::LockedDoor, K::DoorSlam},
    {173, 'S', 184, K::LockedDoor, K::DoorSlam},
    {174, 'N', 154, K::LockedDoor, K::DoorSlam},
    {1004, 'S', 1, K::Plain, K::Plain},   // the town gate, with the greeting
};

// The lower map's non-plain links follow the same rule: no exit here may repeat one made by a
// lower chain.
constexpr SpecialLink kLowerSpecial[] = {
    {187, 'W', 188, K::Door, K::DoorSlam},
    {187, 'E', 218, K::Door, K::DoorSlam},
    {196, 'N', 271, K::SecretWall, K::SecretWall},
    {198, 'E', 199, K::LockedDoor, K::LockedDoor},
    {205, 'E', 206, K::Door, K::DoorSlam},
    {206, 'S', 207, K::LockedDoor, K::DoorSlam},
    {207, 'E', 209, K::LockedDoor, K::DoorSlam},
    {208, 'E', 210, K::LockedDoor, K::DoorSlam},
    {212, 'S', 213, K::Door, K::DoorSlam},
    {215, 'W', 216, K::Door, K::DoorSlam},
    {221, 'N', 222, K::SecretWall, K::SecretWall},
    {228, 'E', 229, K::LockedDoor, K::DoorSlam},
    {230, 'E', 233, K::LockedDoor, K::DoorSlam},
    {237, 'E', 239, K::LockedDoor, K::DoorSlam},
    {246, 'S', 261, K::LockedDoor, K::DoorSlam},
    {249, 'S', 265, K::LockedDoor, K::DoorSlam},
    {254, 'E', 256, K::LockedDoor, K::DoorSlam},
    {257, 'E', 259, K::SecretWall, K::SecretWall},
};

// Chains of plain links: "1 S 3 S 4" is 1 S 3 and 3 S 4, each with its way back.
constexpr const char* kUpperChains[] = {
    "1001 S 1000 S 1002 S 1003 S 1004",
    "1 S 3 S 4 W 12 W 17 W 24 W 29 N 32 N 33 N 37 E 39 E 40 E 41 E 42 E 43 E 44 S 45",
    "5 N 6 E 7 S 8 S 9 W 10 N 5 E 8",
    "13 E 14 S 15 W 16 N 13",
    "18 W 19 N 20 E 21 E 22 S 23 W 18 N 21",
    "25 E 26 S 27 W 28 N 25",
    "30 S 31",
    "34 W 35",
    "46 E 47 E 48 E 49 E 50 E 51 E 52 E 53 E 54 E 55 E 56 E 57 S 71 S 87 S 92 S 93 S 94 S 95 W 96 W 97 W 98 W 99 W 100 W 101 "
    "W 102 W 103",
    "58 E 59 S 60 S 62 E 63 S 66 S 69 W 68 W 67 N 64 E 65 E 66",
    "64 N 61 E 62 S 65 S 68",
    "70 S 72 S 73 E 74 E 75 E 76 E 77",
    "78 E 79 N 80 W 81 S 78",
    "82 E 83 S 84 W 85 N 82",
    "88 N 89 W 90 S 91 E 88",
    "99 S 123 S 124 S 125 S 155 S 156 W 170 W 169 W 168 W 141 W 167 S 166 S 165 E 164 S 163 E 162 E 161 E 160 N 159 E 158 "
    "N 157",
    "104 W 105 N 106 W 107 S 108 S 109",
    "105 W 108",
    "110 N 111 N 112 N 113 N 114 E 115 E 116 S 117 S 118 S 119 S 120 W 121 W 110",
    "126 W 128 S 129 W 130 S 131 W 132 W 133",
    "127 S 142 E 143 N 144 W 127",
    "134 N 135 N 136",
    "137 E 138 E 139 E 140",
    "145 E 146 E 147 S 148 E 150 N 149 W 147",
    "151 E 152 S 154 W 153 N 151",
    "156 E 171 E 172 E 173 E 174 E 175 E 176 N 177 N 178 N 179 N 180 N 181 N 185",
};

// Chains may revisit rooms to close loops. In "229 E 230 S 232 W 231 N 229", the last step adds
// 231 N 229 and 229 S 231.
constexpr const char* kLowerChains[] = {
    "185 N 186 N 187",
    "188 W 189 W 190 W 191 W 192 N 193 N 194 E 195 E 196 E 197 E 198",
    "202 W 201 W 200 N 199 N 203 N 204 N 205",
    "206 E 211 E 212",
    "207 S 208",
    "213 S 214 S 215",
    "216 W 217",
    "218 E 219 E 220 E 221 E 224 E 225 N 226 N 227 E 228",
    "222 W 223",
    "225 S 238 S 240 E 241 E 242 N 243 N 244 E 245 E 246 N 247 E 248 E 249",
    "227 N 236 N 237",
    "229 E 230 S 232 W 231 N 229",
    "233 E 234 E 235",
    "251 S 252 E 254 N 253 W 251 W 239 S 250 E 252",
    "255 S 256 E 258 N 257 W 255",
    "259 S 260",
    "261 W 262 S 263 E 264 N 261",
    "266 S 267 W 268 N 269 N 270 E 265 S 266 W 269",
    "271 N 272 N 273",
};

// What a refused mouse hole says, by the side it is tried from.
struct HoleText {
    // Room and facing are the side the hole is tried from, and they match the MouseHole exits'
    // keys.
    int room;
    char facing;
    const char* text;
};
// 37 N and 75 N are the ways in (the special links 37 N 38 and 75 N 88); 38 S and 88 S are their
// ways back.
constexpr HoleText kHoleTexts[] = {
    {37, 'N', kHoleInText},
    {75, 'N', kHoleInText},
    {38, 'S', kHoleOutText},
    {88, 'S', kHoleOutText},
};

// Only the four uppercase letters count; 'n' or any other character is rejected.
bool IsFacing(char c) { return c == 'N' || c == 'S' || c == 'E' || c == 'W'; }

// Every link yields two exits. For example, (30, 'S', 31) adds 30 S to 31 and 31 N to 30.
void AddLink(std::vector<RoomExit>& out, int a, char f, int b, ExitKind kind, ExitKind backKind) {
    out.push_back({a, f, b, kind});
    out.push_back({b, OppositeFacing(f), a, backKind});
}

// Expands a chain of plain links. A malformed chain is a fault of this file.
void AddChain(std::vector<RoomExit>& out, const char* chain) {
    // Worked example for "30 S 31": from is 30, letter is "S", to is 31, the link is added, and
    // from becomes 31; the next read fails and the loop ends. A chain that does not start with a
    // number (an empty one included), a token that is not a single facing letter, or a letter with
    // no room after it throws logic_error.
    std::istringstream in(chain);
    int from = 0;
    if (!(in >> from)) throw std::logic_error(std::string("bad room chain: ") + chain);
    std::string letter;
    while (in >> letter) {
        int to = 0;
        if (letter.size() != 1 || !IsFacing(letter[0]) || !(in >> to))
            throw std::logic_error(std::string("bad room chain: ") + chain);
        AddLink(out, from, letter[0], to, K::Plain, K::Plain);
        from = to;
    }
}

// Order does not matter here, since the MoveTable constructor sorts everything anyway.
template <size_t NS, size_t NC>
std::vector<RoomExit> Expand(const SpecialLink (&special)[NS], const char* const (&chains)[NC]) {
    std::vector<RoomExit> out;
    for (const SpecialLink& l : special) AddLink(out, l.room, l.facing, l.target, l.kind, l.backKind);
    for (const char* c : chains) AddChain(out, c);
    return out;
}

}  // namespace

// The final return covers values outside the enumerators, which the switch does not handle.
const char* ExitKindName(ExitKind k) {
    switch (k) {
        case K::Plain: return "Plain";
        case K::Door: return "Door";
        case K::DoorSlam: return "DoorSlam";
        case K::SecretWall: return "SecretWall";
        case K::LockedDoor: return "LockedDoor";
        case K::MouseHole: return "MouseHole";
    }
    return "?";
}

// Any character other than the four facings comes back unchanged.
char OppositeFacing(char f) {
    switch (f) {
        case 'N': return 'S';
        case 'S': return 'N';
        case 'E': return 'W';
        case 'W': return 'E';
    }
    return f;
}

MoveTable::MoveTable(MapId id, std::vector<RoomExit> exits) : id_(id), exits_(std::move(exits)) {
    auto key = [](const RoomExit& e) { return std::pair(e.Room, e.Facing); };
    // The pair compares room first and then the facing character. This is the order that find's
    // lower_bound relies on.
    std::sort(exits_.begin(), exits_.end(), [&](const RoomExit& a, const RoomExit& b) { return key(a) < key(b); });
    // After the sort, a duplicated room and facing can only sit in adjacent entries, so one pass
    // finds it.
    auto twice = std::adjacent_find(exits_.begin(), exits_.end(),
                                    [&](const RoomExit& a, const RoomExit& b) { return key(a) == key(b); });
    if (twice != exits_.end())
        throw std::logic_error("room " + std::to_string(twice->Room) + " has two exits facing " + twice->Facing);
    // Built from the sorted exits, rooms_ comes out ascending and without repeats. A room appears
    // here only if it has at least one exit of its own; a room reached only as a target does not.
    for (const RoomExit& e : exits_)
        if (rooms_.empty() || rooms_.back() != e.Room) rooms_.push_back(e.Room);
}

// This is valid only because rooms_ is sorted, which the constructor guarantees.
bool MoveTable::hasRoom(int room) const { return std::binary_search(rooms_.begin(), rooms_.end(), room); }

// Binary search on the same key order as the constructor's sort. The pointer returned points into
// exits_, and it lives as long as the table.
const RoomExit* MoveTable::find(int room, char facing) const {
    auto it = std::lower_bound(exits_.begin(), exits_.end(), std::pair(room, facing),
                               [](const RoomExit& e, const std::pair<int, char>& k) {
                                   return std::pair(e.Room, e.Facing) < k;
                               });
    if (it == exits_.end() || it->Room != room || it->Facing != facing) return nullptr;
    return &*it;
}

// "N" is accepted, but "n", "NE" or an empty string give null without any search.
const RoomExit* MoveTable::find(int room, const std::string& facing) const {
    if (facing.size() != 1 || !IsFacing(facing[0])) return nullptr;
    return find(room, facing[0]);
}

// The function-local static is built once on first call. If a malformed chain or a duplicate exit
// throws, the exception reaches that caller, and the next call tries the construction again.
const MoveTable& UpperMap() {
    static const MoveTable map(MapId::Upper, Expand(kUpperSpecial, kUpperChains));
    return map;
}

const MoveTable& LowerMap() {
    // The exit 185 S 181 is added one way only, after expansion, so the lower map gets no link
    // back from 181. As a result, hasRoom(181) is false here.
    static const MoveTable map(MapId::Lower, [] {
        std::vector<RoomExit> exits = Expand(kLowerSpecial, kLowerChains);
        // The way down leads back up: its return, 181 N, belongs to the upper map.
        exits.push_back({185, 'S', 181, K::Plain});
        return exits;
    }());
    return map;
}

std::optional<std::string> ApplyMoveTable(const MoveTable& map, StepState& s, const std::string& rpWord) {
    std::optional<std::string> message;
    // With no exit on that side (a wall or an unknown room), s is left unchanged here. Only the
    // ShopCode check below can still set a field.
    if (const RoomExit* e = map.find(s.Room, s.Facing)) {
        switch (e->Kind) {
            case K::Plain:
            case K::Door:
            case K::DoorSlam:
            case K::SecretWall:
                s.Room = e->Target;
                s.Moved = 1;
                // These codes follow StepState's key. A Plain exit leaves DoorSound as it was, 0
                // for a fresh StepState.
                if (e->Kind == K::Door) s.DoorSound = 1;
                if (e->Kind == K::DoorSlam) s.DoorSound = 2;
                if (e->Kind == K::SecretWall) s.DoorSound = 4;
                // The greeting belongs only to the town-gate exit, 1004 S.
                if (e->Room == 1004 && e->Facing == 'S') message = kGreetingText;
                break;
            // A locked door does not move the player. It only records the room behind the door, so
            // that the later lock-roll stage can decide.
            case K::LockedDoor:
                s.LockFlag = 1;
                s.LockTarget = e->Target;
                break;
            case K::MouseHole:
                // An rpWord other than "Y" or "N" leaves both the room and the message unchanged.
                if (rpWord == "N") {
                    // Only the four sides in kHoleTexts have a refusal text; any other mouse hole
                    // refuses silently.
                    for (const HoleText& h : kHoleTexts)
                        if (h.room == e->Room && h.facing == e->Facing) message = h.text;
                } else if (rpWord == "Y") {
                    s.Room = e->Target;
                    s.Moved = 1;
                    message = kThroughHoleText;
                }
                break;
        }
    }
    // This uses the room after the move, and the facing never changes. For example, stepping from
    // 1 facing E through the door into 2 leaves Facing "E", so ShopCode becomes 1. Standing in 2
    // facing E, where no exit lies east, also gives 1.
    if (map.id() == MapId::Upper) {
        if (s.Room == 2 && s.Facing == "E") s.ShopCode = 1;
        if (s.Room == 13) s.ShopCode = 2;
    }
    return message;
}

// Reads lblRP only to pass it along; lblWORDS is written only when a message comes back.
void ApplyMoveTable(Game& g, const MoveTable& map, StepState& s) {
    if (auto message = ApplyMoveTable(map, s, g.lblRP.caption())) g.lblWORDS.setCaption(*message);
}

}  // namespace mg
