// Consistency of the two room maps and the exit lookup of a step.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "world/maps.h"

namespace {

using mg::ExitKind;
using mg::MoveTable;
using mg::RoomExit;

// Inclusive at both ends: Range(1000, 1004) has five rooms.
std::vector<int> Range(int low, int high) {
    std::vector<int> v;
    for (int r = low; r <= high; ++r) v.push_back(r);
    return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds keys like "4 E", the form the unusual set uses.
std::string Name(const RoomExit& e) { return std::to_string(e.Room) + " " + e.Facing; }

TEST(RoomMaps, HoldExactlyTheirRoomsEachWithAnExit) {
    // rooms() is built from the exits, so a room listed here has at least one.
    EXPECT_EQ(mg::UpperMap().rooms(), Join(Range(1, 185), Range(1000, 1004)));
    // Room 185 is in both maps, so the two maps hold 190 + 89 rooms with one shared. rooms() must
    // give them in ascending order to equal these vectors.
    EXPECT_EQ(mg::LowerMap().rooms(), Range(185, 273));
    EXPECT_EQ(mg::UpperMap().id(), mg::MapId::Upper);
    EXPECT_EQ(mg::LowerMap().id(), mg::MapId::Lower);
}

TEST(RoomMaps, CountExitsByKind) {
    struct Case {
        const MoveTable& map;
        size_t total;
        std::map<ExitKind, int> kinds;
    };
    // The kinds add up to the totals: 357+16+23+12+8+4 = 420 and 155+5+14+11+6+0 = 191.
    const Case cases[] = {
        {mg::UpperMap(),
         420,
         {{ExitKind::Plain, 357},
          {ExitKind::Door, 16},
          {ExitKind::DoorSlam, 23},
          {ExitKind::LockedDoor, 12},
          {ExitKind::SecretWall, 8},
          {ExitKind::MouseHole, 4}}},
        {mg::LowerMap(),
         191,
         {{ExitKind::Plain, 155},
          {ExitKind::Door, 5},
          {ExitKind::DoorSlam, 14},
          {ExitKind::LockedDoor, 11},
          {ExitKind::SecretWall, 6},
          {ExitKind::MouseHole, 0}}},
    };
    for (const Case& c : cases) {
        std::map<ExitKind, int> got;
        for (const RoomExit& e : c.map.exits()) ++got[e.Kind];
        // got[kind] reads 0 for a kind never seen, which is how the lower map's zero mouse holes
        // pass.
        for (auto [kind, n] : c.kinds) EXPECT_EQ(got[kind], n) << mg::ExitKindName(kind);
        // The total also catches any exit whose kind is missing from the list.
        EXPECT_EQ(c.map.exits().size(), c.total);
    }
}

TEST(RoomMaps, ATableRefusesTwoExitsOnOneSide) {
    // A second exit on the same room and side makes the constructor throw.
    EXPECT_THROW(MoveTable(mg::MapId::Upper, {{1, 'N', 2, ExitKind::Plain}, {1, 'N', 3, ExitKind::Door}}),
                 std::logic_error);
    MoveTable ok(mg::MapId::Upper, {{1, 'N', 2, ExitKind::Plain}, {1, 'S', 3, ExitKind::Door}});
    // find accepts the side as a string here and as a char elsewhere.
    ASSERT_NE(ok.find(1, "S"), nullptr);
    EXPECT_EQ(ok.find(1, "S")->Target, 3);
    // Only the exact letters name a side.
    for (const char* bad : {"", "s", "SS", "X", " S"}) EXPECT_EQ(ok.find(1, bad), nullptr) << bad;
    // A room with no exits finds nothing on any side.
    EXPECT_EQ(ok.find(2, "S"), nullptr);
}

// The kinds a link may pair, and the few links that pair them unusually.
TEST(RoomMaps, EveryExitHasItsWayBackWithAFittingKind) {
    // Ordered pairs of (this exit's kind, its way back's kind).
    const std::set<std::pair<ExitKind, ExitKind>> usual = {
        {ExitKind::Plain, ExitKind::Plain},          {ExitKind::Door, ExitKind::DoorSlam},
        {ExitKind::DoorSlam, ExitKind::Door},        {ExitKind::LockedDoor, ExitKind::DoorSlam},
        {ExitKind::DoorSlam, ExitKind::LockedDoor},  {ExitKind::SecretWall, ExitKind::SecretWall},
        {ExitKind::MouseHole, ExitKind::MouseHole},
    };
    // Exits whose link pairs other kinds: a door both ways, a lock with a plain way
    // back, and the two locks that are locked from both sides.
    const std::set<std::string> unusual = {"4 E", "5 W", "35 S", "36 N", "103 N", "110 S", "198 E", "199 W"};

    struct Case {
        const MoveTable& map;
        size_t links;
    };
    // links is the number of two-way links, so the exits counted must be twice that. The lower map
    // has 191 exits, but the skipped 185 S leaves 190 = 2 × 95.
    for (const Case& c : {Case{mg::UpperMap(), 210}, Case{mg::LowerMap(), 95}}) {
        size_t links = 0;
        for (const RoomExit& e : c.map.exits()) {
            // Lower 185 S leads to upper 181, so its way back must be looked up in the other map.
            if (c.map.id() == mg::MapId::Lower && e.Room == 185 && e.Facing == 'S') {
                // The way up: its return lies in the upper map.
                const RoomExit* back = mg::UpperMap().find(181, 'N');
                ASSERT_NE(back, nullptr);
                EXPECT_EQ(back->Target, 185);
                EXPECT_EQ(e.Target, 181);
                EXPECT_EQ(e.Kind, ExitKind::Plain);
                EXPECT_EQ(back->Kind, ExitKind::Plain);
                continue;
            }
            // The way back is the target room's exit on the opposite side, and it must lead back
            // to this room.
            const RoomExit* back = c.map.find(e.Target, mg::OppositeFacing(e.Facing));
            ASSERT_NE(back, nullptr) << Name(e) << " has no way back";
            EXPECT_EQ(back->Target, e.Room) << Name(e);
            // An unusual exit must not fit any usual pair, so the set cannot quietly hold an exit
            // that is ordinary.
            if (unusual.count(Name(e)))
                EXPECT_FALSE(usual.count({e.Kind, back->Kind})) << Name(e);
            else
                EXPECT_TRUE(usual.count({e.Kind, back->Kind}))
                    << Name(e) << " " << mg::ExitKindName(e.Kind) << " back " << mg::ExitKindName(back->Kind);
            // Each link is counted once from each end.
            ++links;
        }
        EXPECT_EQ(links, 2 * c.links);
    }
    // The unusual links themselves.
    EXPECT_EQ(mg::UpperMap().find(4, 'E')->Kind, ExitKind::Door);
    EXPECT_EQ(mg::UpperMap().find(5, 'W')->Kind, ExitKind::Door);
    EXPECT_EQ(mg::UpperMap().find(35, 'S')->Kind, ExitKind::LockedDoor);
    EXPECT_EQ(mg::UpperMap().find(36, 'N')->Kind, ExitKind::Plain);
    for (auto [room, f] : {std::pair{103, 'N'}, {110, 'S'}})
        EXPECT_EQ(mg::UpperMap().find(room, f)->Kind, ExitKind::LockedDoor);
    for (auto [room, f] : {std::pair{198, 'E'}, {199, 'W'}})
        EXPECT_EQ(mg::LowerMap().find(room, f)->Kind, ExitKind::LockedDoor);
}

// Everything walkable from the start room, over both maps, leaving out one exit.
std::set<int> Reachable(const RoomExit* without) {
    // Breadth-first from room 1000, trying all four sides in both maps, since room 185 has exits
    // in each.
    std::set<int> seen{1000};
    std::queue<int> todo;
    todo.push(1000);
    while (!todo.empty()) {
        int room = todo.front();
        todo.pop();
        for (const MoveTable* map : {&mg::UpperMap(), &mg::LowerMap()})
            for (char f : {'N', 'S', 'E', 'W'}) {
                const RoomExit* e = map->find(room, f);
                // without is compared by address, so only that one direction is cut;
                // insert().second keeps each room queued once.
                if (e && e != without && seen.insert(e->Target).second) todo.push(e->Target);
            }
    }
    return seen;
}

TEST(RoomMaps, EveryRoomCanBeReachedFromTheStart) {
    // The union of both maps' rooms, 278 with 185 counted once.
    std::set<int> all(mg::UpperMap().rooms().begin(), mg::UpperMap().rooms().end());
    all.insert(mg::LowerMap().rooms().begin(), mg::LowerMap().rooms().end());
    EXPECT_EQ(Reachable(nullptr), all);
}

// The places behind the special exits: the rooms that only that exit leads to.
TEST(RoomMaps, SpecialExitsGuardTheirPlaces) {
    struct Case {
        bool lower;
        int room;
        char facing;
        std::vector<int> behind;
    };
    const Case cases[] = {
        {false, 1, 'E', {2}},                   // General Store
        {false, 12, 'S', Range(13, 16)},        // the inn
        {false, 17, 'N', Range(18, 23)},        // the training hall
        {false, 24, 'S', Range(25, 28)},        // the wizard's shop
        {false, 33, 'W', Range(34, 36)},        // secret wall to the black market
        {false, 35, 'S', {36}},                 // Black Market Store
        {false, 29, 'S', {30, 31}},
        {false, 7, 'E', {11}},
        {false, 37, 'N', {38}},                 // mouse hole
        {false, 75, 'N', Range(88, 91)},        // mouse hole
        {false, 45, 'E', Range(46, 273)},       // the caves
        {false, 133, 'N', Range(134, 140)},     // secret wall to the Dragon Room
        {false, 136, 'E', Range(137, 140)},     // the Dragon Room
        {false, 174, 'N', Join({127}, Range(142, 154))},
        {false, 103, 'W', Range(104, 109)},
        {false, 120, 'E', {122}},
        {false, 171, 'S', {182}},
        {false, 172, 'S', {183}},
        {false, 173, 'S', {184}},
        {true, 187, 'W', Join(Range(188, 217), Range(271, 273))},
        {true, 187, 'E', Range(218, 270)},
        {true, 228, 'E', Range(229, 235)},
        {true, 230, 'E', Range(233, 235)},      // the Squasher Bunker
        {true, 196, 'N', Range(271, 273)},      // Corporal Brickbone
        {true, 198, 'E', Range(199, 217)},
        {true, 206, 'S', Range(207, 210)},
        {true, 207, 'E', {209}},
        {true, 208, 'E', {210}},
        {true, 237, 'E', Join({239}, Range(250, 260))},
        {true, 254, 'E', Range(255, 260)},
        {true, 257, 'E', {259, 260}},
        {true, 246, 'S', Range(261, 264)},
        {true, 249, 'S', Range(265, 270)},
        {true, 221, 'N', {222, 223}},
    };
    const std::set<int> all = Reachable(nullptr);
    for (const Case& c : cases) {
        const MoveTable& map = c.lower ? mg::LowerMap() : mg::UpperMap();
        const RoomExit* e = map.find(c.room, c.facing);
        ASSERT_NE(e, nullptr) << c.room << c.facing;
        // Cut is every room that is reachable normally but not once this exit is gone; the set
        // keeps it in ascending order to match behind.
        std::set<int> reach = Reachable(e);
        std::vector<int> cut;
        for (int r : all)
            if (!reach.count(r)) cut.push_back(r);
        EXPECT_EQ(cut, c.behind) << "behind " << c.room << " " << c.facing;
    }
}

// One step's exit lookup, from a room and facing, with the mouse-form word.
struct StepCase {
    const char* what;
    bool lower;
    int room;
    const char* facing;
    const char* rp;
    // Expected StepState after the step. In the table a door step gives DoorSound 1, the slamming
    // way back 2 and a secret wall 4; a locked exit leaves the room as it is, sets LockFlag 1 and
    // gives the blocked target in LockTarget.
    int toRoom, moved, doorSound, lockFlag, lockTarget, shopCode;
    const char* message;   // nullptr: the message line is left alone
};

// rp is the mouse-form word; only an exact "Y" lets a step go through a mouse hole, and any other
// word, even "y", leaves the room unchanged.
const StepCase kStepCases[] = {
    {"door into the general store", false, 1, "E", "N", 2, 1, 1, 0, 0, 1, nullptr},
    {"out of the general store", false, 2, "W", "N", 1, 1, 2, 0, 0, 0, nullptr},
    {"store counter wall keeps its buttons", false, 2, "E", "N", 2, 0, 0, 0, 0, 1, nullptr},
    {"store side wall shows none", false, 2, "N", "N", 2, 0, 0, 0, 0, 0, nullptr},
    {"wall in the inn", false, 13, "W", "N", 13, 0, 0, 0, 0, 2, nullptr},
    {"door into the inn", false, 12, "S", "N", 13, 1, 1, 0, 0, 2, nullptr},
    {"door both ways (in)", false, 4, "E", "N", 5, 1, 1, 0, 0, 0, nullptr},
    {"door both ways (out)", false, 5, "W", "N", 4, 1, 1, 0, 0, 0, nullptr},
    {"locked door to the dragon", false, 136, "E", "N", 136, 0, 0, 1, 137, 0, nullptr},
    {"its way back slams", false, 137, "W", "N", 136, 1, 2, 0, 0, 0, nullptr},
    {"black market lock", false, 35, "S", "N", 35, 0, 0, 1, 36, 0, nullptr},
    {"black market way out is plain", false, 36, "N", "N", 35, 1, 0, 0, 0, 0, nullptr},
    {"locked both ways (103)", false, 103, "N", "N", 103, 0, 0, 1, 110, 0, nullptr},
    {"locked both ways (110)", false, 110, "S", "N", 110, 0, 0, 1, 103, 0, nullptr},
    {"locked both ways (198)", true, 198, "E", "N", 198, 0, 0, 1, 199, 0, nullptr},
    {"locked both ways (199)", true, 199, "W", "N", 199, 0, 0, 1, 198, 0, nullptr},
    {"mouse hole refuses the player", false, 37, "N", "N", 37, 0, 0, 0, 0, 0, mg::kHoleInText},
    {"mouse hole lets the mouse in", false, 37, "N", "Y", 38, 1, 0, 0, 0, 0, mg::kThroughHoleText},
    {"mouse hole with an empty word", false, 37, "N", "", 37, 0, 0, 0, 0, 0, nullptr},
    {"mouse hole with a stance word", false, 37, "N", "FOCUS", 37, 0, 0, 0, 0, 0, nullptr},
    {"mouse hole compares with case", false, 37, "N", "y", 37, 0, 0, 0, 0, 0, nullptr},
    {"mouse hole out refuses", false, 38, "S", "N", 38, 0, 0, 0, 0, 0, mg::kHoleOutText},
    {"mouse hole out lets the mouse out", false, 38, "S", "Y", 37, 1, 0, 0, 0, 0, mg::kThroughHoleText},
    {"second hole in", false, 75, "N", "N", 75, 0, 0, 0, 0, 0, mg::kHoleInText},
    {"second hole out", false, 88, "S", "N", 88, 0, 0, 0, 0, 0, mg::kHoleOutText},
    {"the hole room has no other side", false, 38, "N", "Y", 38, 0, 0, 0, 0, 0, nullptr},
    {"town gate greets", false, 1004, "S", "N", 1, 1, 0, 0, 0, 0, mg::kGreetingText},
    {"town gate back without a word", false, 1, "N", "N", 1004, 1, 0, 0, 0, 0, nullptr},
    {"only the gate's south side greets", false, 1004, "N", "N", 1003, 1, 0, 0, 0, 0, nullptr},
    {"down from 185 (upper)", false, 185, "S", "N", 181, 1, 0, 0, 0, 0, nullptr},
    {"down from 185 (lower)", true, 185, "S", "N", 181, 1, 0, 0, 0, 0, nullptr},
    {"185 north is a wall above", false, 185, "N", "N", 185, 0, 0, 0, 0, 0, nullptr},
    {"185 north leads on below", true, 185, "N", "N", 186, 1, 0, 0, 0, 0, nullptr},
    {"up into 185", false, 181, "N", "N", 185, 1, 0, 0, 0, 0, nullptr},
    {"secret wall in", false, 33, "W", "N", 34, 1, 4, 0, 0, 0, nullptr},
    {"secret wall out", false, 34, "E", "N", 33, 1, 4, 0, 0, 0, nullptr},
    {"secret wall below", true, 196, "N", "N", 271, 1, 4, 0, 0, 0, nullptr},
    {"forest dead end", false, 1001, "S", "N", 1000, 1, 0, 0, 0, 0, nullptr},
    {"forest dead end wall", false, 1001, "N", "N", 1001, 0, 0, 0, 0, 0, nullptr},
    {"castle town to the caves", false, 46, "E", "N", 47, 1, 0, 0, 0, 0, nullptr},
    {"lower map has no shop codes", true, 213, "N", "N", 212, 1, 2, 0, 0, 0, nullptr},
    {"a room the map does not hold", true, 13, "N", "N", 13, 0, 0, 0, 0, 0, nullptr},
    {"no room at all", false, 0, "N", "N", 0, 0, 0, 0, 0, 0, nullptr},
    {"a facing that is no letter", false, 1, "east", "N", 1, 0, 0, 0, 0, 0, nullptr},
};

class ExitLookup : public ::testing::TestWithParam<StepCase> {};

// Lets gtest name each parameterized case by its description.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

TEST_P(ExitLookup, LeavesTheStepState) {
    const StepCase& c = GetParam();
    mg::StepState s;
    s.Room = c.room;
    s.Facing = c.facing;
    // The message comes back as an optional, empty when the step leaves the message line alone.
    auto message = mg::ApplyMoveTable(c.lower ? mg::LowerMap() : mg::UpperMap(), s, c.rp);
    EXPECT_EQ(s.Room, c.toRoom);
    // A step changes the room, never the facing.
    EXPECT_EQ(s.Facing, c.facing);
    EXPECT_EQ(s.Moved, c.moved);
    EXPECT_EQ(s.DoorSound, c.doorSound);
    EXPECT_EQ(s.LockFlag, c.lockFlag);
    EXPECT_EQ(s.LockTarget, c.lockTarget);
    EXPECT_EQ(s.ShopCode, c.shopCode);
    if (c.message) {
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.message);
    } else {
        // gtest only streams the message when the check fails, and then the optional holds a
        // value.
        EXPECT_FALSE(message.has_value()) << *message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExitLookup, ::testing::ValuesIn(kStepCases));

// Builds a StepState with only the room and facing set.
mg::StepState Step(int room, const char* facing) {
    mg::StepState s;
    s.Room = room;
    s.Facing = facing;
    return s;
}

// The Game overload reads the mouse word from lblRP and writes any message into lblWORDS.
TEST(ExitLookupOnTheWindow, ReadsTheMouseWordAndWritesTheMessageLine) {
    hl::HeadlessPlatform platform("/nonexistent-mossgrave-dir");
    mg::Game g(platform);

    g.lblWORDS.setCaption("before");
    g.lblRP.setCaption("Y");
    mg::StepState s = Step(75, "N");
    mg::ApplyMoveTable(g, mg::UpperMap(), s);
    EXPECT_EQ(s.Room, 88);
    EXPECT_EQ(g.lblWORDS.caption(), "You fit through the hole now!");

    g.lblRP.setCaption("N");
    s = Step(88, "S");
    mg::ApplyMoveTable(g, mg::UpperMap(), s);
    EXPECT_EQ(s.Moved, 0);
    EXPECT_EQ(g.lblWORDS.caption(),
              "Only a mouse could fit through that hole! You better have a way to turn yourself into a mouse, or "
              "you're stuck!");

    // A step without a message leaves the line as it was.
    g.lblWORDS.setCaption("before");
    // From 1003 facing south the step reaches 1004 and gives no message, so the line keeps
    // "before".
    s = Step(1003, "S");
    mg::ApplyMoveTable(g, mg::UpperMap(), s);
    EXPECT_EQ(s.Room, 1004);
    EXPECT_EQ(g.lblWORDS.caption(), "before");

    // Only the step from 1004 to the south produces the greeting.
    s = Step(1004, "S");
    mg::ApplyMoveTable(g, mg::UpperMap(), s);
    EXPECT_EQ(g.lblWORDS.caption(), "Welcome to Mossgrave Castle, Town Area.");
}

}  // namespace
