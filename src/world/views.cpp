/*
 * Turns the room lists of kViewRows into one lookup from room to its four view codes, built on
 * first use, and lays darkness over those codes. LookUpViewCodes and ViewCodeAt read that table,
 * and ApplyDarkness then replaces every code with kDarkView when the room lies in one of the given
 * zones and there is no light. Both maps share one array of dark zones, split by position: the
 * first four entries are the upper map's and the last is the lower map's.
 */
#include "world/views.h"

#include <sstream>
#include <stdexcept>

#include "game/game.h"

namespace mg {

namespace {

// The view rows, grouped by their four codes: N, S, E, W, and the rooms that show them.
struct ViewRow {
    ViewCodes codes;
    // A comma-separated list of single rooms and low-high ranges, expanded by AddRooms.
    const char* rooms;
};

// Each room may appear in only one row; a room listed twice makes the first ViewTable call throw.
constexpr ViewRow kViewRows[] = {
    {{5, 5, 2, 2},
     "39-43, 48-51, 53-56, 74, 96-98, 100-102, 115, 121, 146, 161, 162, 168-170, 175, 189-191, 195-197, 201, 211, "
     "219-221, 224, 234, 241, 245, 248"},
    {{2, 2, 5, 5},
     "3, 32, 33, 60, 71, 72, 87, 92-94, 111-113, 117-119, 123, 125, 135, 155, 166, 177-180, 186, 193, 203, 204, 214, "
     "226, 236, 238, 243, 272"},
    {{3, 7, 4, 6}, "10, 16, 19, 28, 67, 73, 78, 85, 91, 142, 148, 153, 163, 165, 192, 200, 231, 240, 250, 263, 268"},
    {{4, 6, 7, 3}, "9, 15, 23, 27, 69, 84, 95, 129, 131, 150, 158, 160, 176, 232, 242, 258, 264, 267"},
    {{6, 4, 3, 7}, "6, 20, 61, 81, 90, 107, 114, 128, 130, 159, 167, 194, 244, 247, 255, 262, 270"},
    {{7, 3, 6, 4}, "14, 22, 26, 44, 59, 63, 80, 83, 89, 106, 144, 149, 152, 164, 253, 257"},
    {{5, 9, 21, 20}, "12, 24, 52, 76, 132, 171-173"},
    {{18, 19, 8, 2}, "104, 126, 188, 198, 216, 228"},
    {{13, 19, 11, 3}, "4, 120, 143, 254"},
    {{18, 12, 10, 4}, "7, 57, 116, 230"},
    {{5, 24, 3, 4}, "21, 99, 147, 251"},
    {{7, 6, 1, 2}, "34, 202, 222, 235"},
    {{3, 4, 24, 5}, "64, 108, 227, 269"},
    {{24, 5, 4, 3}, "68, 105, 156, 252"},
    {{2, 1, 7, 6}, "109, 134, 260, 271"},
    {{4, 3, 5, 24}, "8, 66, 266"},
    {{9, 5, 20, 21}, "17, 141, 174"},
    {{19, 18, 2, 8}, "58, 218, 233"},
    {{4, 10, 18, 12}, "79, 154, 246"},
    {{15, 20, 10, 7}, "136, 205, 237"},
    {{19, 13, 3, 11}, "151, 229, 239"},
    {{1, 2, 6, 7}, "157, 259, 273"},
    {{8, 1, 14, 15}, "182-184"},
    {{34, 20, 36, 18}, "1, 207"},
    {{14, 15, 1, 8}, "11, 122"},
    {{3, 11, 13, 19}, "29, 110"},
    {{8, 2, 19, 18}, "30, 213"},
    {{21, 14, 11, 6}, "45, 208"},
    {{10, 4, 12, 18}, "82, 127"},
    {{20, 21, 5, 9}, "124, 199"},
    {{6, 7, 2, 1}, "133, 223"},
    {{205, 205, 202, 202}, "138, 139"},
    {{214, 215, 201, 208}, "209, 210"},
    {{7, 10, 15, 20}, "212, 249"},
    {{11, 3, 19, 13}, "261, 265"},
    {{100, 100, 101, 101}, "1000, 1002"},
    {{14, 15, 23, 8}, "2"},
    {{12, 13, 24, 9}, "5"},
    {{10, 25, 12, 18}, "13"},
    {{26, 9, 13, 12}, "18"},
    {{10, 27, 12, 18}, "25"},
    {{2, 39, 7, 6}, "31"},
    {{6, 11, 2, 14}, "35"},
    {{8, 28, 14, 15}, "36"},
    {{29, 4, 3, 7}, "37"},
    {{1, 30, 1, 1}, "38"},
    {{14, 15, 31, 8}, "46"},
    {{6, 7, 2, 32}, "47"},
    {{24, 24, 24, 24}, "62"},
    {{37, 37, 37, 37}, "65"},
    {{33, 21, 19, 35}, "70"},
    {{38, 5, 2, 2}, "75"},
    {{11, 6, 14, 21}, "77"},
    {{1, 1, 1, 1}, "86"},
    {{4, 29, 7, 3}, "88"},
    {{36, 18, 20, 34}, "103"},
    {{219, 218, 202, 208}, "137"},
    {{207, 206, 201, 202}, "140"},
    {{6, 11, 21, 14}, "145"},
    {{31, 2, 6, 7}, "181"},
    {{2, 31, 7, 6}, "185"},
    {{16, 22, 10, 11}, "187"},
    {{19, 35, 21, 33}, "206"},
    {{20, 15, 7, 10}, "215"},
    {{6, 7, 2, 31}, "217"},
    {{4, 3, 40, 24}, "225"},
    {{12, 18, 4, 10}, "256"},
    {{101, 100, 101, 101}, "1001"},
    {{100, 105, 101, 101}, "1003"},
    {{100, 104, 102, 103}, "1004"},
};

// UpperDarkZones and LowerDarkZones split this array by position, first four then the rest, so
// adding or reordering a zone means changing those spans too.
constexpr DarkZone kDarkZones[] = {{58, 69}, {82, 86}, {88, 91}, {104, 109}, {188, 198}};

// Expands "39-43, 48-51, 74" into its rooms. A malformed list or a room given two
// rows is a fault of this file.
void AddRooms(std::map<int, ViewCodes>& table, const ViewRow& row) {
    std::istringstream in(row.rooms);
    std::string item;
    // Each item is parsed on its own stream: " 74" reads low 74, finds no dash and keeps high at
    // 74, while "39-43" reads 39, the dash, then 43.
    while (std::getline(in, item, ',')) {
        std::istringstream part(item);
        int low = 0, high = 0;
        char dash = 0;
        if (!(part >> low)) throw std::logic_error(std::string("bad room list: ") + row.rooms);
        high = low;
        // A character after the first number that is not '-', or a dash with no number after it,
        // rejects the whole list.
        if (part >> dash && (dash != '-' || !(part >> high)))
            throw std::logic_error(std::string("bad room list: ") + row.rooms);
        // emplace leaves an existing entry untouched and reports false, which is how a room given
        // two rows is caught.
        for (int r = low; r <= high; ++r)
            if (!table.emplace(r, row.codes).second)
                throw std::logic_error("room " + std::to_string(r) + " has two view rows");
    }
}

}  // namespace

int ViewCodes::ahead(const std::string& facing) const {
    // Only the exact upper-case letters match, so "n" or "North" give 0.
    if (facing == "N") return N;
    if (facing == "S") return S;
    if (facing == "E") return E;
    if (facing == "W") return W;
    return 0;
}

const std::map<int, ViewCodes>& ViewTable() {
    // The function-local static is built once, on the first call, and C++ makes that first build
    // safe when threads reach it together.
    static const std::map<int, ViewCodes> table = [] {
        std::map<int, ViewCodes> t;
        for (const ViewRow& row : kViewRows) AddRooms(t, row);
        return t;
    }();
    return table;
}

ViewCodes LookUpViewCodes(int room) {
    const auto& table = ViewTable();
    auto it = table.find(room);
    // An unlisted room, such as 0 or 274, yields all-zero codes rather than an error.
    return it == table.end() ? ViewCodes{} : it->second;
}

int ViewCodeAt(int room, const std::string& facing) { return LookUpViewCodes(room).ahead(facing); }

// first(4) and subspan(4) both need kDarkZones to hold at least four entries.
std::span<const DarkZone> UpperDarkZones() { return std::span(kDarkZones).first(4); }
std::span<const DarkZone> LowerDarkZones() { return std::span(kDarkZones).subspan(4); }
std::span<const DarkZone> AllDarkZones() { return kDarkZones; }

bool IsLit(const std::string& leftHand, const std::string& head) {
    return leftHand == "Torch" || head == "Fire Helmet";
}

// lblEQ(11) is passed as the left hand and lblEQ(10) as the head.
bool IsLit(Game& g) { return IsLit(g.lblEQ(11).caption(), g.lblEQ(10).caption()); }

Darkness ApplyDarkness(int room, std::span<const DarkZone> zones, bool lit, ViewCodes codes) {
    Darkness out{codes, false};
    // A light wins even inside a zone: lit, room 60 keeps its codes {2, 2, 5, 5}; unlit, it
    // becomes four 99s with dark set.
    if (lit) return out;
    // Only the zones passed in count, so room 188 stays light when it is checked against
    // UpperDarkZones alone.
    for (const DarkZone& z : zones) {
        if (z.contains(room)) {
            out.codes = {kDarkView, kDarkView, kDarkView, kDarkView};
            out.dark = true;
        }
    }
    return out;
}

Darkness ApplyDarkness(Game& g, int room, std::span<const DarkZone> zones, bool lit, ViewCodes codes) {
    Darkness out = ApplyDarkness(room, zones, lit, codes);
    // This only hides the picture; a lit room never turns picGETITEM back on here, which
    // RefreshDarkZoneView and ShowItemSpot do themselves.
    if (out.dark) g.picGETITEM.setVisible(false);
    return out;
}

}  // namespace mg
