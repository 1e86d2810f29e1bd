// Picking things up in the real window: the floor picture is clicked with the mouse.
#include <algorithm>
#include <filesystem>

#include "../unit/support/place.h"
#include "combat/combat.h"
#include "play_fixture.h"

namespace {

struct PickupWindow : e2e::PlayWindow {
    std::vector<std::uint32_t> FloorPixels() { return Pixels(app->game().picGETITEM); }
};

TEST_F(PickupWindow, TheForestGoldIsPickedUpByClickingItsPicture) {
    mg::Game& g = app->game();
    Press(g.lblWALK(1));   // from facing south round to the north, where the path goes on
    Press(g.lblWALK(1));
    ASSERT_EQ(g.lblDIR.caption(), "N");
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "1001");
    ASSERT_TRUE(g.picGETITEM.visible());
    const auto shown = FloorPixels();
    const int gold = Record().counters[mg::Gold];

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_NE(FloorPixels(), shown);   // the path shows where the gold lay
    EXPECT_EQ(g.lblGOLD.caption(), std::to_string(gold + 30));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon found 30 gold pieces on the ground!");
    EXPECT_EQ(Record().counters[mg::ForestGoldTaken], 1);
}

TEST_F(PickupWindow, ARoomsItemIsPickedUpIntoTheBackpack) {
    mg::Game& g = app->game();
    // Stand in the town, west of the room where the trainee's sword lies.
    testsupport::StandIn(g, 21, "E");
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "22");
    ASSERT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(std::filesystem::path(g.picGETITEM.picturePath()).filename(), "getsword.bmp");

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Short Sword (12 EXP)");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.counters[mg::ItemTakenRoom22], 1);
    EXPECT_NE(std::find(r.backpack.begin(), r.backpack.end(), "Short Sword"), r.backpack.end());
}

TEST_F(PickupWindow, AMonstersLootIsPickedUpWhereItFell) {
    mg::Game& g = app->game();
    // What a killed Ant Warrior leaves at its best tier.
    mg::MonsterRecord m = mg::MonsterOfNumber(1);
    m.name = "Ant Warrior";
    ASSERT_TRUE(mg::WriteMonsterRecord(g, m));
    g.lblROOM.setCaption("60");
    g.form.window().setCaption("Cave of Evil Level 1");
    g.lblMODE.setCaption("GOLD3");
    g.showPicture(g.picGETITEM, "getsword.bmp");
    const auto before = FloorPixels();
    g.picGETITEM.setVisible(true);
    EXPECT_NE(FloorPixels(), before);

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(FloorPixels(), before);
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Short Sword");
    const mg::GameRecord r = Record();
    EXPECT_NE(std::find(r.backpack.begin(), r.backpack.end(), "Short Sword"), r.backpack.end());
}

}  // namespace
