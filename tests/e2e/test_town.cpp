// The town's services in the real window: rows of the offer list and the steal list
// are double-clicked with the mouse.
#include <algorithm>

#include "../unit/support/place.h"
#include "play_fixture.h"

namespace {

using e2e::ClickAt;

struct TownWindow : e2e::PlayWindow {
    // Hands the room and facing to StandIn, then presses the first walk label; as the checks below
    // show, from 1 facing E the room caption reads 2, from 12 facing S it reads 13, and from 17
    // facing N it reads 18.
    void WalkInto(int from, const char* facing) {
        testsupport::StandIn(app->game(), from, facing);
        Press(app->game().lblWALK(0));
    }
};

TEST_F(TownWindow, ACharacterBuysRestsTrainsHandsInSellsDropsAndSteals) {
    mg::Game& g = app->game();
    mg::GameRecord start = Record();
    start.traitCode = "SF";   // the thief who learns Shoplift at level 4
    start.level = 3;
    start.exp = 400;
    // Experience of 400 is already past the next level's 312, which lets the Training row lift the
    // level from 3 to 4.
    start.nextLevelExp = 312;
    start.hp = 10;
    // Gold through the visit: 1000 - 10 for the dagger = 990, - 5 for rest = 985, - 80 for shield
    // skills and training = 905, + 50 for the skull = 955, + 12 for the potion = 967, which the
    // steal leaves unchanged.
    start.counters[mg::Gold] = 1000;
    start.backpack = {"Human Skull", "Red Potion"};
    WriteRecord(start);

    WalkInto(1, "E");
    ASSERT_EQ(g.lblROOM.caption(), "2");
    Press(g.lblWALK(9));   // BUY
    DoubleClickRow(g.lstBUY, "Dagger");
    EXPECT_TRUE(g.picBUY.visible());
    EXPECT_EQ(g.lblUSE.caption(), "10 g");
    EXPECT_EQ(g.lblGOLD.caption(), "990");
    EXPECT_EQ(Record().backpack[2], "Dagger");
    Press(g.lblWALK(9));   // EXIT

    WalkInto(12, "S");
    ASSERT_EQ(g.lblROOM.caption(), "13");
    Press(g.lblWALK(9));
    DoubleClickRow(g.lstBUY, "Rest");
    EXPECT_EQ(Record().hp, Record().maxHp);
    EXPECT_EQ(g.lblGOLD.caption(), "985");
    Press(g.lblWALK(9));

    WalkInto(17, "N");
    ASSERT_EQ(g.lblROOM.caption(), "18");
    Press(g.lblWALK(9));
    DoubleClickRow(g.lstBUY, "Shield Skills");
    EXPECT_EQ(Record().counters[mg::ShieldSkillLevel], 1);
    DoubleClickRow(g.lstBUY, "Training");
    EXPECT_EQ(Record().level, mg::RecordValue(4));
    EXPECT_EQ(g.lblSKILL(4).caption(), "Shoplift");
    EXPECT_EQ(g.lblGOLD.caption(), "905");
    Press(g.lblWALK(9));
    // In this room the eighth walk label gives; back in the first shop the same label sells.
    Press(g.lblWALK(7));   // GIVE
    DoubleClickRow(g.lstBUY, "Human Skull");
    EXPECT_EQ(g.lblWORDS.caption(), "Thank you for returning this soldier's skull! (50 GOLD, 20 EXP)");
    EXPECT_EQ(g.lblGOLD.caption(), "955");

    WalkInto(1, "E");
    Press(g.lblWALK(7));   // SELL
    DoubleClickRow(g.lstBUY, "Red Potion");
    EXPECT_EQ(g.lblWORDS.caption(), "You got 12 gold from the shopkeeper");
    Press(g.lblWALK(8));   // DROP
    const SDL_Rect list = app->windowRect(g.lstBUY);
    // Only the dagger is left, in the first row; the y is that row's middle, with the row height
    // turned from twips to pixels at 15 each. A single click drops it.
    ClickAt(*app, list.x + 20, list.y + 2 + g.lstBUY.rowHeightTwips() / 15 / 2);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon dropped: Dagger");
    EXPECT_FALSE(g.lstBUY.visible());

    // A thief of this level cannot fail the roll.
    mg::GameRecord r = Record();
    r.level = 50;
    r.sp = 40;
    WriteRecord(r);
    ASSERT_TRUE(g.lblSKILL(4).active());
    Press(g.lblSKILL(4));
    ASSERT_TRUE(g.lstSTEAL.visible());
    DoubleClickRow(g.lstSTEAL, "Fallen Souls");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon stole the Fallen Souls!");
    EXPECT_FALSE(g.lstSTEAL.visible());
    // Giving, selling and dropping emptied the backpack, so the stolen item comes first.
    EXPECT_EQ(Record().backpack[0], "Fallen Souls");
    EXPECT_EQ(g.lblGOLD.caption(), "967");
}

}  // namespace
