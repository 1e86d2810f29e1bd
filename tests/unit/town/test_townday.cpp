// A day in town with the mouse alone: the offer panel prices each row, and the
// double-click buys, rests, trains, hands in, sells, drops and steals.
#include "town_fixture.h"

namespace {

using townsupport::TownFixture;

// Adds a double-click by row text on either shop list to the town fixture.
class TownDay : public TownFixture {
protected:
    void DoubleClick(const char* list, const std::string& text) {
        tk::Control& c = list == std::string("lstBUY") ? g.lstBUY : g.lstSTEAL;
        const int row = FindRow(c, text);
        ASSERT_GE(row, 0) << text;
        // The first press must land on the row. The second press completes the double-click, and
        // its result is not checked.
        ASSERT_TRUE(hl::PressRow(g.form, list, row));
        hl::PressRow(g.form, list, row);
    }
};

TEST_F(TownDay, EveryServiceWorksWithTheMouse) {
    // Trait pair SF at level 3, with 400 EXP against a threshold of 312, so training to level 4 is
    // allowed and teaches Shoplift. The backpack holds one item to hand in and one to sell.
    Edit([](mg::GameRecord& r) {
        r.traitCode = "SF";
        r.level = 3;
        r.exp = 400;
        r.nextLevelExp = 312;
        r.hp = 10;
        r.sp = 100;
        r.counters[mg::Gold] = 1000;
        r.backpack = {"Human Skull", "Red Potion"};
    });

    OpenShop(kGeneralStore, "E");
    DoubleClick("lstBUY", "Dagger");
    EXPECT_EQ(g.lblUSE.caption(), "10 g");
    EXPECT_EQ(Record().backpack[2], "Dagger");
    // Gold runs 1000, then 990 after the Dagger, 985 after the rest, 935 after Shield Skills, 905
    // after training at 10 x 3, 955 after the skull's 50, and 967 after the potion's 12.
    EXPECT_EQ(Record().counters[mg::Gold], 990);
    ASSERT_TRUE(Click("lblWALK", 9));

    OpenShop(kInn, "S");
    DoubleClick("lstBUY", "Rest");
    EXPECT_EQ(Record().hp, Record().maxHp);
    EXPECT_EQ(Record().counters[mg::Gold], 985);
    ASSERT_TRUE(Click("lblWALK", 9));

    OpenShop(kHall, "N");
    DoubleClick("lstBUY", "Shield Skills");
    EXPECT_EQ(Record().counters[mg::ShieldSkillLevel], 1);
    EXPECT_EQ(Record().counters[mg::Gold], 935);
    Rolls({10, 10});
    DoubleClick("lstBUY", "Training");
    EXPECT_EQ(Record().level, mg::RecordValue(4));
    EXPECT_EQ(Record().counters[mg::Gold], 905);
    EXPECT_EQ(g.lblSKILL(4).caption(), "Shoplift");
    ASSERT_TRUE(Click("lblWALK", 9));
    // Button 7 in the hall lists the backpack's items that can be handed in. In the store it lists
    // the items that can be sold.
    ASSERT_TRUE(Click("lblWALK", 7));
    DoubleClick("lstBUY", "Human Skull");
    EXPECT_EQ(g.lblWORDS.caption(), "Thank you for returning this soldier's skull! (50 GOLD, 20 EXP)");
    EXPECT_EQ(Record().counters[mg::Gold], 955);

    WalkIn(kGeneralStore, "E");
    ASSERT_TRUE(Click("lblWALK", 7));
    DoubleClick("lstBUY", "Red Potion");
    EXPECT_EQ(g.lblWORDS.caption(), "You got 12 gold from the shopkeeper");
    ASSERT_TRUE(Click("lblWALK", 8));
    // Button 8 lists the backpack for dropping. Row 0 is the Dagger, the only item left.
    ASSERT_TRUE(hl::PressRow(g.form, "lstBUY", 0));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon dropped: Dagger");

    ASSERT_TRUE(Click("lblSKILL", 4));
    const long long sp = Record().sp.num();
    Rolls({1});
    DoubleClick("lstSTEAL", "Fallen Souls");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon stole the Fallen Souls!");
    const mg::GameRecord r = Record();
    // The skull was handed in, the potion sold and the Dagger dropped, so the backpack is empty
    // and the stolen item goes to slot 0.
    EXPECT_EQ(r.backpack[0], "Fallen Souls");
    EXPECT_EQ(r.backpack[1], "");
    EXPECT_EQ(r.counters[mg::Gold], 967);
    EXPECT_EQ(r.sp.num(), sp - 20);
}

}  // namespace
