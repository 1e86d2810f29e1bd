// Things lying in rooms: the floor picture a step shows, and the redrawing of a dark
// room when a light is put on or taken off.
#include <set>

#include "step_fixture.h"
#include "world/itemspots.h"

namespace {

using stepsupport::StepFixture;

// Twenty spots lie on the upper map and seven on the lower; each spot's dark flag agrees with
// ApplyDarkness for its map's zones, and no two spots share a taken counter.
TEST(ItemSpotTable, HoldsTwentySevenSpotsEachInARoomOfItsMap) {
    const auto spots = mg::ItemSpots();
    ASSERT_EQ(spots.size(), 27u);
    std::set<int> counters;
    int upper = 0;
    for (const mg::ItemSpot& s : spots) {
        SCOPED_TRACE(s.Room);
        const bool isUpper = s.Map == mg::MapId::Upper;
        upper += isUpper;
        EXPECT_TRUE((isUpper ? mg::UpperMap() : mg::LowerMap()).hasRoom(s.Room));
        const auto zones = isUpper ? mg::UpperDarkZones() : mg::LowerDarkZones();
        EXPECT_EQ(mg::ApplyDarkness(s.Room, zones, false, {}).dark, s.InDarkZone);
        EXPECT_TRUE(counters.insert(s.TakenCounter).second);
        // The lookup returns the table's own entry, not a copy, so the pointers compare equal.
        EXPECT_EQ(mg::FindItemSpot(s.Map, s.Room), &s);
    }
    EXPECT_EQ(upper, 20);
    EXPECT_EQ(mg::FindItemSpot(mg::MapId::Upper, 185), nullptr);
    EXPECT_EQ(mg::FindItemSpot(mg::MapId::Lower, 185), nullptr);
    EXPECT_EQ(mg::FindItemSpot(mg::MapId::Lower, 11), nullptr);   // each map knows only its own rows
    // The one-argument lookup finds the forest gold by room number alone.
    EXPECT_EQ(mg::FindItemSpot(1001)->TakenCounter, mg::ForestGoldTaken);
}

class ItemSpotStep : public StepFixture {};

struct SpotCase {
    bool lower;
    int from;
    const char* facing;
    const char* light;     // "Torch" in the left hand, "Fire Helmet" on the head, or ""
    int taken;             // the spot's taken counter
    const char* picture;   // the floor picture shown; "" when none
    bool counted;          // the active effect lost a step
};

TEST_F(ItemSpotStep, ShowsWhatLiesThereUnlessTakenOrDark) {
    const SpotCase cases[] = {
        {false, 21, "E", "", 0, "getsword.bmp", false},      // 22: the Short Sword
        {false, 21, "E", "", 1, "", false},                  // taken: nothing counts either
        {false, 21, "E", "", 2, "getsword.bmp", false},      // only 1 means taken
        {false, 1000, "N", "", 0, "getgold.bmp", false},     // the forest gold
        {false, 1000, "N", "", 1, "", false},
        {false, 63, "S", "", 0, "", true},                   // 66, dark: the countdown runs
        {false, 63, "S", "Torch", 0, "getpotion1.bmp", false},
        {false, 63, "S", "Fire Helmet", 0, "getpotion1.bmp", false},
        {false, 63, "S", "Torch", 1, "", false},
        {false, 108, "S", "", 0, "", true},                  // 109, dark
        {true, 194, "E", "", 0, "", true},                   // 195, dark on the lower map
        {true, 194, "E", "Fire Helmet", 0, "getpotion.bmp", false},
        {true, 222, "W", "", 0, "getbow.bmp", false},        // 223
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.facing + " " + c.light + " taken=" + std::to_string(c.taken));
        Place(c.from, c.facing);
        const std::string light = c.light;
        // Both light slots are set on every row, so a light from an earlier row does not carry
        // over.
        g.lblEQ(11).setCaption(light == "Torch" ? "Torch" : "");
        g.lblEQ(10).setCaption(light == "Fire Helmet" ? "Fire Helmet" : "");
        // The room entered is taken from the map's link from the start room in the direction
        // faced, and a spot must lie there.
        const int room = (c.lower ? mg::LowerMap() : mg::UpperMap()).find(c.from, c.facing)->Target;
        const mg::ItemSpot* spot = mg::FindItemSpot(room);
        ASSERT_NE(spot, nullptr);
        // A running defence boost with 5 steps shows whether the step ran the countdown: it drops
        // to 4 only when counted.
        Edit([&](mg::GameRecord& r) {
            r.counters[spot->TakenCounter] = c.taken;
            r.counters[mg::DefenseBoostOn] = 1;
            r.counters[mg::DefenseBoostSteps] = 5;
        });
        g.lblGP.setCaption("Y");
        // The floor picture starts shown and empty, so a hidden one afterwards means the step hid
        // it.
        g.picGETITEM.setVisible(true);   // whatever showed before the step is hidden first
        g.picGETITEM.clearPicture();
        c.lower ? mg::WalkForwardLower(g) : mg::WalkForwardUpper(g);

        EXPECT_EQ(Room(), room);
        EXPECT_EQ(g.picGETITEM.visible(), std::string(c.picture) != "");
        if (std::string(c.picture) != "") {
            EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), c.picture);
        }
        EXPECT_EQ(Record().counters[mg::DefenseBoostSteps], c.counted ? 4 : 5);
        EXPECT_EQ(g.lblGPcount.caption(), c.counted ? "4" : "0");
        // Reset so that "0" on the next row means that step wrote no count.
        g.lblGPcount.setCaption("0");
    }
}

// In dark room 66 with no effect running the content is unchanged, yet the file is written again.
TEST_F(ItemSpotStep, ADarkSpotRewritesTheRecordEvenWithNoEffectActive) {
    Place(63, "S");
    const std::string before = FileBytes();
    // Setting the file's time an hour back lets a rewrite show as a later time even within the
    // same clock tick.
    const auto old = std::filesystem::last_write_time(dir.file("gamefile")) - std::chrono::hours(1);
    std::filesystem::last_write_time(dir.file("gamefile"), old);
    mg::WalkForwardUpper(g);
    EXPECT_EQ(Room(), 66);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_GT(std::filesystem::last_write_time(dir.file("gamefile")), old);
}

class DarkZoneRefresh : public StepFixture {};

// Room 22 lies in no dark zone, so even with a torch only the message line is cleared; registers
// and pictures stay.
TEST_F(DarkZoneRefresh, OutsideTheZonesOnlyTheMessageLineIsCleared) {
    Place(22, "N");
    g.lblEQ(11).setCaption("Torch");
    g.lblN.setCaption("7");
    g.picGETITEM.setVisible(true);
    g.showPicture(g.picSCREEN, "7.bmp");
    g.lblWORDS.setCaption("something");
    mg::RefreshDarkZoneView(g);
    EXPECT_EQ(g.lblWORDS.caption(), "");
    EXPECT_EQ(g.lblN.caption(), "7");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "7.bmp");
    EXPECT_TRUE(g.picGETITEM.visible());
}

TEST_F(DarkZoneRefresh, ATorchLightsTheRoomAndItsItemAndTakingItOffDarkensIt) {
    Place(63, "S");
    mg::WalkForwardUpper(g);   // into room 66 in the dark
    ASSERT_EQ(Registers(), "99,99,99,99");
    // Facing west, the lit view reads the W register: "4,3,5,24" shows 24.bmp.
    g.lblDIR.setCaption("W");

    g.lblEQ(11).setCaption("Torch");
    mg::RefreshDarkZoneView(g);
    EXPECT_EQ(g.lblWORDS.caption(), "Your torch lights up the darkness.");
    EXPECT_EQ(Registers(), "4,3,5,24");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "24.bmp");
    EXPECT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getpotion1.bmp");

    // With both torch and Fire Helmet worn, the message names the helmet.
    g.lblEQ(10).setCaption("Fire Helmet");
    mg::RefreshDarkZoneView(g);
    EXPECT_EQ(g.lblWORDS.caption(), "Your helmet lights up the darkness.");

    g.lblEQ(11).setCaption("");
    // A plain Helmet gives no light, so the room goes dark again: every register is 99, the screen
    // shows 99.bmp and the item is hidden.
    g.lblEQ(10).setCaption("Helmet");
    mg::RefreshDarkZoneView(g);
    EXPECT_EQ(g.lblWORDS.caption(), "");
    EXPECT_EQ(Registers(), "99,99,99,99");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "99.bmp");
    EXPECT_FALSE(g.picGETITEM.visible());
}

TEST_F(DarkZoneRefresh, TestsBothMapsZonesAndShowsOnlyItemsNotTaken) {
    // Room 195 is in a lower-map zone, so the refresh checks the zones of both maps.
    Place(195, "N");
    g.lblEQ(10).setCaption("Fire Helmet");
    mg::RefreshDarkZoneView(g);
    EXPECT_EQ(Registers(), "5,5,2,2");
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getpotion.bmp");
    EXPECT_TRUE(g.picGETITEM.visible());

    // Once the spot's taken counter is 1, the refresh leaves the floor picture hidden.
    Edit([](mg::GameRecord& r) { r.counters[mg::ItemTakenRoom195] = 1; });
    g.picGETITEM.setVisible(false);
    mg::RefreshDarkZoneView(g);
    EXPECT_FALSE(g.picGETITEM.visible());

    // A dark room hides whatever the floor picture shows, loot included, and reads
    // no record.
    std::filesystem::remove(dir.file("gamefile"));
    g.lblEQ(10).setCaption("");
    // Shown beforehand, so a hidden picture proves the refresh hid it even without a record file.
    g.picGETITEM.setVisible(true);
    mg::RefreshDarkZoneView(g);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "");
}

}  // namespace
