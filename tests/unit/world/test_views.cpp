// The view table against the maps, and the darkness rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "world/maps.h"
#include "world/views.h"

namespace {

using mg::ViewCodes;

// The four sides as the strings ahead() and ViewCodeAt take.
const char* const kFacings[] = {"N", "S", "E", "W"};

TEST(ViewTable, HasARowForEveryRoomOfBothMapsAndNoOther) {
    std::set<int> rooms(mg::UpperMap().rooms().begin(), mg::UpperMap().rooms().end());
    rooms.insert(mg::LowerMap().rooms().begin(), mg::LowerMap().rooms().end());
    std::set<int> rows;
    std::set<std::vector<int>> distinct;
    for (const auto& [room, v] : mg::ViewTable()) {
        rows.insert(room);
        distinct.insert({v.N, v.S, v.E, v.W});
    }
    EXPECT_EQ(rows, rooms);
    // 278 rows, one for each room of the two maps, with the shared room 185 counted once; they
    // hold 70 different four-side combinations.
    EXPECT_EQ(rows.size(), 278u);
    EXPECT_EQ(distinct.size(), 70u);
}

TEST(ViewTable, UsesOnlyTheCodesThatHavePictures) {
    // Codes 1 to 40 except 17, plus sixteen others: 55 codes in all.
    std::set<int> allowed = {100, 101, 102, 103, 104, 105, 201, 202, 205, 206, 207, 208, 214, 215, 218, 219};
    for (int c = 1; c <= 40; ++c)
        if (c != 17) allowed.insert(c);
    std::set<int> used;
    for (const auto& [room, v] : mg::ViewTable())
        for (const char* f : kFacings) {
            EXPECT_TRUE(allowed.count(v.ahead(f))) << room << " " << f << " shows " << v.ahead(f);
            used.insert(v.ahead(f));
        }
    EXPECT_EQ(used, allowed);   // and every picture is seen somewhere
}

// Code 2 may appear only in rooms below 1000, never in 137 to 140, which test_maps places behind
// the Dragon Room's lock.
TEST(ViewTable, CodeTwoArmsEncountersOnlyInTownAndCaves) {
    int twos = 0, facings = 0;
    for (const auto& [room, v] : mg::ViewTable())
        for (const char* f : kFacings) {
            ++facings;
            if (v.ahead(f) != 2) continue;
            ++twos;
            EXPECT_LT(room, 1000);
            EXPECT_FALSE(room >= 137 && room <= 140) << room;
        }
    // 278 rooms × 4 sides = 1112.
    EXPECT_EQ(facings, 1112);
    EXPECT_EQ(twos, 192);
}

// Corridor pictures (2, 3, 4) have a plain way on; wall pictures (5, 6, 7) have none
// or a secret wall. Room 185 is looked at through both maps that hold it.
TEST(ViewTable, AgreesWithTheExits) {
    for (const auto& [room, v] : mg::ViewTable())
        for (const char* f : kFacings) {
            std::vector<const mg::RoomExit*> exits;
            // Both maps are searched, so room 185 is checked against its exits above and below.
            for (const mg::MoveTable* map : {&mg::UpperMap(), &mg::LowerMap()})
                if (const mg::RoomExit* e = map->find(room, f)) exits.push_back(e);
            const int code = v.ahead(f);
            // A corridor picture needs at least one exit on that side, and every such exit must be
            // plain.
            if (code >= 2 && code <= 4) {
                ASSERT_FALSE(exits.empty()) << room << " " << f << " shows " << code << " but has no exit";
                for (const mg::RoomExit* e : exits)
                    EXPECT_EQ(e->Kind, mg::ExitKind::Plain) << room << " " << f << " shows " << code;
            }
            // A wall picture may have no exit, or only a secret wall.
            if (code >= 5 && code <= 7) {
                for (const mg::RoomExit* e : exits)
                    EXPECT_EQ(e->Kind, mg::ExitKind::SecretWall) << room << " " << f << " shows " << code;
            }
        }
}

TEST(ViewTable, LooksUpRoomsAndSides) {
    struct Case {
        int room;
        ViewCodes codes;
    };
    // A room with no row, such as 0, 274 or 999, gives all zeros.
    const Case cases[] = {
        {1000, {100, 100, 101, 101}}, {1001, {101, 100, 101, 101}}, {1002, {100, 100, 101, 101}},
        {1003, {100, 105, 101, 101}}, {1004, {100, 104, 102, 103}}, {138, {205, 205, 202, 202}},
        {139, {205, 205, 202, 202}},  {209, {214, 215, 201, 208}},  {210, {214, 215, 201, 208}},
        {86, {1, 1, 1, 1}},           {62, {24, 24, 24, 24}},       {65, {37, 37, 37, 37}},
        {185, {2, 31, 7, 6}},         {1, {34, 20, 36, 18}},        {0, {0, 0, 0, 0}},
        {274, {0, 0, 0, 0}},          {999, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(mg::LookUpViewCodes(c.room), c.codes) << c.room;
    EXPECT_EQ(mg::ViewCodeAt(1004, "S"), 104);
    EXPECT_EQ(mg::ViewCodeAt(1004, "W"), 103);
    // The side is matched exactly: lowercase and empty sides give 0.
    EXPECT_EQ(mg::ViewCodeAt(1004, "w"), 0);
    EXPECT_EQ(mg::ViewCodeAt(1004, ""), 0);
}

TEST(DarkZones, AreTheFiveRangesSplitByMap) {
    auto list = [](std::span<const mg::DarkZone> zs) {
        std::vector<std::pair<int, int>> v;
        for (const auto& z : zs) v.push_back({z.low, z.high});
        return v;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(list(mg::UpperDarkZones()), (V{{58, 69}, {82, 86}, {88, 91}, {104, 109}}));
    EXPECT_EQ(list(mg::LowerDarkZones()), (V{{188, 198}}));
    EXPECT_EQ(list(mg::AllDarkZones()), (V{{58, 69}, {82, 86}, {88, 91}, {104, 109}, {188, 198}}));
    int rooms = 0;
    // 12 + 5 + 4 + 6 + 11 = 38 rooms, both ends of each range included.
    for (const auto& z : mg::AllDarkZones()) rooms += z.high - z.low + 1;
    EXPECT_EQ(rooms, 38);
}

enum class Zones { Upper, Lower, All };

struct DarkCase {
    const char* what;
    int room;
    Zones zones;
    const char* left;   // lblEQ(11)
    const char* head;   // lblEQ(10)
    bool dark;
};

// left and head must read exactly "Torch" or "Fire Helmet" in the right slot. Lowercase, a
// trailing blank, or the light in the wrong slot leaves the room dark.
const DarkCase kDarkCases[] = {
    {"first room of a zone", 58, Zones::Upper, "", "", true},
    {"last room of a zone", 69, Zones::Upper, "", "", true},
    {"just before a zone", 57, Zones::Upper, "", "", false},
    {"just after a zone", 70, Zones::Upper, "", "", false},
    {"between two zones", 87, Zones::Upper, "", "", false},
    {"small zones", 86, Zones::Upper, "", "", true},
    {"behind the mouse hole", 88, Zones::Upper, "", "", true},
    {"behind 103's lock", 109, Zones::Upper, "", "", true},
    {"past the last upper zone", 110, Zones::Upper, "", "", false},
    {"torch in the left hand", 62, Zones::Upper, "Torch", "", false},
    {"fire helmet on the head", 62, Zones::Upper, "", "Fire Helmet", false},
    {"both lights", 62, Zones::Upper, "Torch", "Fire Helmet", false},
    {"torch in lower case", 62, Zones::Upper, "torch", "", true},
    {"torch with a blank", 62, Zones::Upper, "Torch ", "", true},
    {"torch on the head", 62, Zones::Upper, "", "Torch", true},
    {"fire helmet in the hand", 62, Zones::Upper, "Fire Helmet", "", true},
    {"another helmet", 62, Zones::Upper, "", "Iron Helmet", true},
    {"lower zone first room", 188, Zones::Lower, "", "", true},
    {"lower zone last room", 198, Zones::Lower, "", "", true},
    {"lower zone, after it", 199, Zones::Lower, "", "", false},
    {"lower zone lit", 195, Zones::Lower, "Torch", "", false},
    {"the upper map ignores the lower zone", 190, Zones::Upper, "", "", false},
    {"the lower map ignores the upper zones", 60, Zones::Lower, "", "", false},
    {"the refresh tests both (upper)", 60, Zones::All, "", "", true},
    {"the refresh tests both (lower)", 190, Zones::All, "", "", true},
    {"the refresh lit", 190, Zones::All, "", "Fire Helmet", false},
    {"forest is never dark", 1000, Zones::All, "", "", false},
};

class Darkness : public ::testing::TestWithParam<DarkCase> {};

void PrintTo(const DarkCase& c, std::ostream* os) { *os << c.what; }

TEST_P(Darkness, DarkensUnlitZoneRooms) {
    const DarkCase& c = GetParam();
    hl::HeadlessPlatform platform("/nonexistent-mossgrave-dir");
    mg::Game g(platform);
    g.lblEQ(11).setCaption(c.left);
    g.lblEQ(10).setCaption(c.head);
    g.lblEQ(8).setCaption("Torch");   // a light in any other slot gives none
    g.lblEQ(9).setCaption("Fire Helmet");
    // Shown beforehand, so the test sees whether darkness hides it.
    g.picGETITEM.setVisible(true);

    // The zone list decides darkness; a room outside the given list stays lit whatever its number.
    auto zones = c.zones == Zones::Upper   ? mg::UpperDarkZones()
                 : c.zones == Zones::Lower ? mg::LowerDarkZones()
                                           : mg::AllDarkZones();
    const bool lit = mg::IsLit(g);
    // The overload that reads the window must agree with the one that takes the two captions.
    EXPECT_EQ(lit, mg::IsLit(c.left, c.head));
    const ViewCodes row = mg::LookUpViewCodes(c.room);
    mg::Darkness d = mg::ApplyDarkness(g, c.room, zones, lit, row);
    EXPECT_EQ(d.dark, c.dark);
    // A dark room shows 99 on every side; otherwise it shows its own row unchanged.
    EXPECT_EQ(d.codes, (c.dark ? ViewCodes{99, 99, 99, 99} : row));
    EXPECT_EQ(g.picGETITEM.visible(), !c.dark);
}

INSTANTIATE_TEST_SUITE_P(Table, Darkness, ::testing::ValuesIn(kDarkCases));

// A lit dark room looks like any other room: its own row, never 99.
TEST(DarknessLit, EveryZoneRoomShowsItsOwnRow) {
    for (const auto& z : mg::AllDarkZones())
        for (int room = z.low; room <= z.high; ++room) {
            const ViewCodes row = mg::LookUpViewCodes(room);
            // This overload takes no Game; lit zone rooms keep their row, and unlit ones are dark.
            EXPECT_EQ(mg::ApplyDarkness(room, mg::AllDarkZones(), true, row).codes, row) << room;
            // No zone room's north code equals the dark code, so a lit room can never look dark.
            EXPECT_NE(row.N, mg::kDarkView);
            EXPECT_TRUE(mg::ApplyDarkness(room, mg::AllDarkZones(), false, row).dark) << room;
        }
}

}  // namespace
