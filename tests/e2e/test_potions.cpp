// A potion in the real window: held from the backpack, drunk with its skill button,
// and its effect running down as the player walks on.
#include "play_fixture.h"

namespace {

using PotionWindow = e2e::PlayWindow;

TEST_F(PotionWindow, AGreenPotionIsDrunkFromTheLeftHandAndWearsOffStepByStep) {
    mg::Game& g = app->game();
    mg::GameRecord r = Record();
    r.backpack[0] = "Green Potion";
    for (int i = 1; i < mg::kBackpackSlots; ++i) r.backpack[i] = "";
    WriteRecord(r);

    // Held in the left hand from the equipment screen.
    Press(g.lblWALK(3));
    ASSERT_TRUE(g.picEQScreen.visible());
    ASSERT_EQ(g.lblEQ(25).caption(), "Green Potion");
    Press(g.lblEQ(25));
    ASSERT_EQ(g.lblEQ(11).caption(), "Green Potion");
    Press(g.lblWALK(3));
    ASSERT_FALSE(g.picEQScreen.visible());
    ASSERT_EQ(g.lblSKILL(1).caption(), "Drink");

    const auto portrait = Pixels(g.picCHAR(0));
    Press(g.lblSKILL(1));
    EXPECT_EQ(g.lblSKILL(1).caption(), "Punch");
    EXPECT_EQ(g.lblIP.caption(), "Y");
    EXPECT_TRUE(g.picINVIS.visible());
    EXPECT_NE(Pixels(g.picCHAR(0)), portrait);   // the see-through hero
    const int steps = Record().counters[mg::InvisibleSteps];
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(Record().leftHandItem.str(), "");

    // Round to the north: the step onto the forest gold ends before the count.
    Press(g.lblWALK(1));
    Press(g.lblWALK(1));
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "1001");
    EXPECT_EQ(Record().counters[mg::InvisibleSteps], steps);
    Press(g.picGETITEM);
    Press(g.lblWALK(1));   // and back south, one step down the path
    Press(g.lblWALK(1));
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "1000");
    EXPECT_EQ(Record().counters[mg::InvisibleSteps], steps - 1);
    EXPECT_EQ(g.lblIPcount.caption(), std::to_string(steps - 1));
    EXPECT_EQ(g.lblIP.caption(), "Y");
}

}  // namespace
