// Walks through the world as a player makes them, with the Walk Forward and turn
// buttons of the command bar.
#include "step_fixture.h"

namespace {

using stepsupport::StepFixture;

class Walks : public StepFixture {
protected:
    // One click of a walking button (0 forward, 1 left, 2 right) with no fight rolled,
    // then the rolls the step itself makes.
    void Press(int button, std::initializer_list<int> stepRolls = {}) {
        platform.scripted().push(1);
        platform.scripted().push(stepRolls);
        platform.media.clear();
        ASSERT_TRUE(Click("lblWALK", button));
        ASSERT_EQ(platform.scripted().left(), 0u);
    }
    std::string Caption() { return g.form.window().caption(); }
    std::string View() const { return testsupport::PictureFile(g.picSCREEN); }
};

TEST_F(Walks, FromTheForestPathIntoTheGeneralStore) {
    g.mnuMusic.setChecked(true);
    ASSERT_EQ(Room(), 1000);
    g.lblDIR.setCaption("S");
    const int expected[] = {1002, 1003, 1004, 1};
    for (int room : expected) {
        Press(0);
        EXPECT_EQ(Room(), room);
        EXPECT_EQ(Given("MM1").back(), "movesound.wav");
    }
    EXPECT_EQ(Caption(), "Mossgrave");
    EXPECT_EQ(g.lblWORDS.caption(), "Welcome to Mossgrave Castle, Town Area.");
    EXPECT_EQ(g.MM2.fileName().substr(g.MM2.fileName().size() - 12), "Mapmusic.mid");
    EXPECT_EQ(View(), "20.bmp");

    Press(1);   // facing east, towards the store's door
    EXPECT_EQ(g.lblDIR.caption(), "E");
    EXPECT_FALSE(g.lblWALK(9).visible());
    Press(0);
    EXPECT_EQ(Room(), 2);
    EXPECT_EQ(Given("MM1").back(), "opendoor.wav");
    EXPECT_EQ(Caption(), "Mossgrave General Store");
    EXPECT_EQ(Registers(), "14,15,23,8");
    EXPECT_EQ(View(), "23.bmp");
    EXPECT_TRUE(g.lblWALK(9).visible());
    EXPECT_EQ(g.lblWALK(9).caption(), "BUY");
    EXPECT_TRUE(g.lblWALK(7).visible());
    EXPECT_EQ(g.lblWALK(7).caption(), "SELL");

    Press(0);   // the counter: a bump, and the buttons stay
    EXPECT_EQ(Room(), 2);
    EXPECT_EQ(Given("MM1").back(), "punch3.wav");
    EXPECT_TRUE(g.lblWALK(9).visible());
}

TEST_F(Walks, TheBlackMarketDoorFailsSpringsItsTrapAndOpens) {
    Place(35, "S");
    g.lblSKL.setCaption("20");
    const long long hp = Record().hp.num();

    Press(0, {60, 5});   // fails; the trap stays quiet
    EXPECT_EQ(Room(), 35);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon failed to open the locked door.");
    EXPECT_EQ(Record().hp.num(), hp);

    Press(0, {21, 1, 4});   // fails by one; the trap goes off
    EXPECT_EQ(Room(), 35);
    EXPECT_EQ(Record().hp.num(), hp - 4);
    EXPECT_EQ(g.lblHP(0).caption(), tk::Str(hp - 4));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon failed to open the locked door        and set off a trap, taking 4 damage!");

    Press(0, {20});   // a tie opens
    EXPECT_EQ(Room(), 36);
    EXPECT_EQ(Caption(), "Black Market Store");
    EXPECT_EQ(Given("MM1").back(), "Badmove.wav");
    // The shopkeeper's greeting follows the lock's message.
    EXPECT_EQ(g.lblWORDS.caption(), "Only fools or the rich dare visit my shop. Which are you?");
    EXPECT_TRUE(g.lblWALK(9).visible());
    EXPECT_EQ(g.lblWALK(7).caption(), "SELL");
}

TEST_F(Walks, OnlyAMouseGetsThroughTheHoleOfRoom37) {
    Place(37, "N");
    Press(0);
    EXPECT_EQ(Room(), 37);
    EXPECT_EQ(g.lblWORDS.caption(), "Only a mouse could fit through that hole!");

    Edit([](mg::GameRecord& r) {
        r.counters[mg::MouseFormOn] = 1;
        r.counters[mg::MouseFormSteps] = 25;
    });
    g.lblRP.setCaption("Y");
    Press(0);
    EXPECT_EQ(Room(), 38);
    EXPECT_EQ(Caption(), "Pack Rat's Room");
    EXPECT_EQ(g.lblWORDS.caption(), "You fit through the hole now!");
    EXPECT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getring.bmp");
    EXPECT_EQ(Record().counters[mg::MouseFormSteps], 25);   // a shown item counts nothing down

    Press(1);
    Press(1);
    Press(0);
    EXPECT_EQ(Room(), 37);
    EXPECT_EQ(Record().counters[mg::MouseFormSteps], 24);
    EXPECT_EQ(g.lblRPcount.caption(), "24");
}

TEST_F(Walks, Room66IsDarkUntilATorchLightsIt) {
    Place(63, "S");
    Press(0);
    EXPECT_EQ(Room(), 66);
    EXPECT_EQ(Registers(), "99,99,99,99");
    EXPECT_EQ(View(), "99.bmp");
    EXPECT_FALSE(g.picGETITEM.visible());

    // A torch taken in hand on the equipment screen lights the room when it closes.
    Edit([](mg::GameRecord& r) { r.leftHandItem = "Torch"; });
    ASSERT_TRUE(Click("lblWALK", 3));
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(g.lblWORDS.caption(), "Your torch lights up the darkness.");
    EXPECT_EQ(Registers(), "4,3,5,24");
    EXPECT_EQ(View(), "3.bmp");
    EXPECT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getpotion1.bmp");

    // Out and in again with the torch: the potion is shown by the step itself.
    Press(1);
    Press(1);
    Press(0);
    EXPECT_EQ(Room(), 63);
    EXPECT_FALSE(g.picGETITEM.visible());
    Press(2);
    Press(2);
    Press(0);
    EXPECT_EQ(Room(), 66);
    EXPECT_EQ(Registers(), "4,3,5,24");
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getpotion1.bmp");
    EXPECT_TRUE(g.picGETITEM.visible());
}

TEST_F(Walks, NorthFrom181IsOneClickToTheSecondLevel) {
    Place(181, "N");
    Press(0);
    EXPECT_EQ(Room(), 186);
    EXPECT_EQ(Given("MM1"), (std::vector<std::string>{"turnsound.wav", "movesound.wav", "movesound.wav"}));
    EXPECT_EQ(Caption(), "Cave of Evil Level 2");
    EXPECT_EQ(Registers(), "2,2,5,5");

    Press(1);
    Press(1);
    Press(0);   // south is a single step, back to 185 on the lower map
    EXPECT_EQ(Room(), 185);
    Press(0);
    EXPECT_EQ(Room(), 181);
    EXPECT_EQ(Caption(), "Cave of Evil Level 1");
}

}  // namespace
