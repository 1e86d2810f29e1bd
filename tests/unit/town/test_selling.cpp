// The sell, give and drop lists: one item per opening leaves the backpack, with its
// price and quest reward, or for good.
#include "town_fixture.h"

namespace {

using townsupport::TownFixture;

class Selling : public TownFixture {
protected:
    // Empties every slot, fills from slot 0 in order, and sets gold. Experience is zeroed so a
    // reward's EXP can be read off directly.
    void Carry(std::initializer_list<const char*> items, int gold = 100) {
        Edit([&](mg::GameRecord& r) {
            r.backpack.fill("");
            int i = 0;
            for (const char* item : items) r.backpack[i++] = item;
            r.counters[mg::Gold] = static_cast<std::int16_t>(gold);
            r.exp = 0;
        });
    }
    // A player's double-click on a row: its click prices it, the second press sells.
    void DoubleClickRow(int row) {
        ASSERT_TRUE(hl::PressRow(g.form, "lstBUY", row));
        hl::PressRow(g.form, "lstBUY", row);
    }
    // Trailing empty slots are dropped, but a gap before a later item stays.
    std::vector<std::string> Pack() const {
        std::vector<std::string> items;
        for (const std::string& s : Record().backpack) items.push_back(s);
        while (!items.empty() && items.back().empty()) items.pop_back();
        return items;
    }
};

struct RewardCase {
    int from;
    const char* facing;
    const char* item;
    int gold, exp;
    // -1 for a case that unlocks neither counter.
    int flag;               // the counter set to 1, or -1
    const char* words;      // the message line after the hand-in
    const char* caption;    // button 7 after the list closes
};

TEST_F(Selling, EachQuestItemPaysItsRewardWhereItBelongs) {
    // Gold is the item's sale price, so Copper and Indigo pay 10 and 25 here and also in the
    // wizard's shop. The EXP and the unlock come only from the General Store, and the hall's quest
    // items pay both gold and EXP.
    const RewardCase cases[] = {
        {kGeneralStore, "E", "Indigo Pieces", 25, 3000, mg::IndigoUnlocked,
         "Thank you! Let me get to work on some indigo weapons and armor right away! (3000 EXP)", "SELL"},
        {kGeneralStore, "E", "Copper Pieces", 10, 50, mg::CopperUnlocked,
         "Thank you! Let me get to work on some copper weapons and armor right away! (50 EXP)", "SELL"},
        {kHall, "N", "Human Legbone", 5, 2, -1, "Thank you for returning this soldier's legbone! (5 GOLD, 2 EXP)",
         "GIVE"},
        {kHall, "N", "Human Armbone", 10, 5, -1, "Thank you for returning this soldier's armbone! (10 GOLD, 5 EXP)",
         "GIVE"},
        {kHall, "N", "Human Skull", 50, 20, -1, "Thank you for returning this soldier's skull! (50 GOLD, 20 EXP)",
         "GIVE"},
        {kHall, "N", "Bug Hammer", 300, 250, -1,
         "Excellent! This bug hammer will help us fend off further insect attacks! (300 GOLD, 250 EXP)", "GIVE"},
        {kHall, "N", "Insectivorious", 2500, 1500, -1,
         "Fantastic! This is their best sword! It will help us fend off further insect attacks! (2500 GOLD, 1500 "
         "EXP)",
         "GIVE"},
        {kHall, "N", "Goblin King's Rod", 500, 300, -1,
         "Well done, Daxon! This rod is proof you have ended the Goblin King's Reign! (500 GOLD, 300 EXP)", "GIVE"},
        // A quest paper pays and says nothing; a store's metal elsewhere is only sold.
        {kHall, "N", "Quest #2", 5, 0, -1, "before", "GIVE"},
        {kWizard, "S", "Copper Pieces", 10, 0, -1, "You got 10 gold from the shopkeeper", "SELL"},
        {kGeneralStore, "E", "Red Potion", 12, 0, -1, "You got 12 gold from the shopkeeper", "SELL"},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " in the shop beyond room " + std::to_string(c.from));
        // The item under test sits behind a Blue Potion, at row 1, so the test checks that only
        // that row leaves.
        Carry({"Blue Potion", c.item});
        // Both unlock counters start at 0 so that a wrongly set one shows.
        SetCounter(mg::CopperUnlocked, 0);
        SetCounter(mg::IndigoUnlocked, 0);
        WalkIn(c.from, c.facing);
        ASSERT_TRUE(Click("lblWALK", 7));
        // The preset text shows when a hand-in writes no message, as with a quest paper.
        g.lblWORDS.setCaption("before");
        DoubleClickRow(1);

        const mg::GameRecord r = Record();
        EXPECT_EQ(r.counters[mg::Gold], 100 + c.gold);
        EXPECT_EQ(r.exp, mg::RecordValue(c.exp));
        EXPECT_EQ(r.counters[mg::CopperUnlocked], c.flag == mg::CopperUnlocked ? 1 : 0);
        EXPECT_EQ(r.counters[mg::IndigoUnlocked], c.flag == mg::IndigoUnlocked ? 1 : 0);
        EXPECT_EQ(Pack(), (std::vector<std::string>{"Blue Potion"}));
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(Sound(), "cashreg.wav");
        EXPECT_EQ(g.lblGOLD.caption(), std::to_string(100 + c.gold));
        // lblEQ(23) shows experience, and lblEQ(25) onward show the backpack slots, with the sold
        // item's slot now empty.
        EXPECT_EQ(g.lblEQ(23).caption(), std::to_string(c.exp));
        EXPECT_EQ(g.lblEQ(25).caption(), "Blue Potion");
        EXPECT_EQ(g.lblEQ(26).caption(), "");
        EXPECT_FALSE(g.lstBUY.visible());
        EXPECT_FALSE(g.picBUY.visible());
        EXPECT_EQ(g.lblwhat.caption(), "");
        // Button 7 reads SELL in shops and GIVE in the hall once the list closes.
        EXPECT_EQ(g.lblWALK(7).caption(), c.caption);
        EXPECT_EQ(Bar(), kWalkingShop);
    }
}

// A save may hold Exp at the record's limit: a quest's reward stops there.
TEST_F(Selling, AQuestRewardsExperienceStopsAtTheRecordsLimit) {
    // Starting at the limit and just 47 below it, the 3000 reward clamps to 2147483647 instead of
    // wrapping.
    for (const long long before : {2147483647LL, 2147483600LL}) {
        SCOPED_TRACE(before);
        Carry({"Blue Potion", "Indigo Pieces"});
        Edit([&](mg::GameRecord& r) { r.exp = before; });
        SetCounter(mg::IndigoUnlocked, 0);
        WalkIn(kGeneralStore, "E");
        ASSERT_TRUE(Click("lblWALK", 7));
        DoubleClickRow(1);
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.exp.num(), 2147483647);
        // The 25 gold of the sale is still paid in full.
        EXPECT_EQ(r.counters[mg::Gold], 125);
        EXPECT_EQ(r.counters[mg::IndigoUnlocked], 1);
        EXPECT_EQ(Pack(), (std::vector<std::string>{"Blue Potion"}));
        EXPECT_EQ(g.lblWORDS.caption(),
                  "Thank you! Let me get to work on some indigo weapons and armor right away! (3000 EXP)");
        EXPECT_EQ(g.lblEQ(23).caption(), "2147483647");
    }
}

TEST_F(Selling, GoldFromASaleStopsAtThirtyThousand) {
    // 29990 + 25 = 30015, which clamps to 30000, though the message still quotes the full 25.
    Carry({"Indigo Pieces"}, 29990);
    WalkIn(kWizard, "S");
    ASSERT_TRUE(Click("lblWALK", 7));
    DoubleClickRow(0);
    EXPECT_EQ(Record().counters[mg::Gold], 30000);
    EXPECT_EQ(Record().exp, mg::RecordValue(0));   // the reward is the General Store's
    EXPECT_EQ(g.lblWORDS.caption(), "You got 25 gold from the shopkeeper");
}

TEST_F(Selling, ARowSellsTheItemItShowsEvenBehindAGap) {
    Edit([](mg::GameRecord& r) {
        // Only filled slots become rows, so row 1 is the Dagger in slot 3.
        r.backpack = {"", "Red Potion", "", "Dagger", "", "Mace"};
        r.counters[mg::Gold] = 0;
    });
    WalkIn(kGeneralStore, "E");
    ASSERT_TRUE(Click("lblWALK", 7));
    ASSERT_EQ(g.lstBUY.rows(), (std::vector<std::string>{"Red Potion", "Dagger", "Mace"}));
    DoubleClickRow(1);
    // The sale also closes the gaps, moving the remaining items to the front.
    EXPECT_EQ(Pack(), (std::vector<std::string>{"Red Potion", "Mace"}));
    // The Dagger sells for half its base of 10.
    EXPECT_EQ(Record().counters[mg::Gold], 5);
}

TEST_F(Selling, ARowNoLongerNamingItsItemSellsNothing) {
    Carry({"Red Potion", "Dagger"});
    WalkIn(kGeneralStore, "E");
    ASSERT_TRUE(Click("lblWALK", 7));
    // The row still says Red Potion while slot 0 now holds a Blue Potion, so the sale must find no
    // match.
    Edit([](mg::GameRecord& r) { r.backpack[0] = "Blue Potion"; });
    const mg::GameRecord before = Record();
    DoubleClickRow(0);
    EXPECT_EQ(Record(), before);
    EXPECT_TRUE(g.lstBUY.visible());
}

TEST_F(Selling, OneDoubleClickSellsOneItemAndARowPricedZeroNone) {
    Carry({"Bug Hammer", "Dagger", "Dagger", "Mace"});
    WalkIn(kGeneralStore, "E");
    ASSERT_TRUE(Click("lblWALK", 7));
    // The hall's item is priced 0 at the store, so no sale happens and the list stays open.
    DoubleClickRow(0);   // the store does not deal in the hall's goods
    EXPECT_EQ(g.lblCOST.caption(), "0");
    EXPECT_EQ(Pack(), (std::vector<std::string>{"Bug Hammer", "Dagger", "Dagger", "Mace"}));
    EXPECT_TRUE(g.lstBUY.visible());

    DoubleClickRow(1);
    // Only one of the two Daggers goes, for 5 gold.
    EXPECT_EQ(Pack(), (std::vector<std::string>{"Bug Hammer", "Dagger", "Mace"}));
    // A late double-click once the list has closed finds nothing to sell, though the
    // list mode, the row and the price are still those of the sale, and the row still
    // names the item now carried in its place.
    ASSERT_EQ(g.lblSELL.caption(), "Y");
    // Called directly, as a late event would be. The list has already closed.
    mg::lstBUY_DblClick(g);
    EXPECT_EQ(Pack(), (std::vector<std::string>{"Bug Hammer", "Dagger", "Mace"}));
    EXPECT_EQ(Record().counters[mg::Gold], 105);
}

struct DropCase {
    const char* where;
    int from;
    const char* facing;
    // The forest and the store leave lblCOST at 1, while the hall leaves the preset 7, as the
    // cases record.
    const char* cost;      // lblCOST after the drop
    const char* caption;   // button 7 after the drop
};

TEST_F(Selling, AClickOnTheDropListDestroysThatItemOnly) {
    const DropCase cases[] = {
        {"the forest path", 1000, "S", "1", "SELL"},
        {"the general store", kGeneralStore, "E", "1", "SELL"},
        {"the training hall", kHall, "N", "7", "GIVE"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.where);
        Carry({"Red Potion", "Human Skull", "Human Skull", "Mace"});
        WalkIn(c.from, c.facing);
        // Button 8 opens the drop list.
        ASSERT_TRUE(Click("lblWALK", 8));
        g.lblCOST.setCaption("7");
        DoubleClickRow(1);   // the first press drops; the second must not drop the next skull
        EXPECT_EQ(Pack(), (std::vector<std::string>{"Red Potion", "Human Skull", "Mace"}));
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon dropped: Human Skull");
        EXPECT_EQ(Sound(), "squeak2.wav");
        EXPECT_EQ(g.lblCOST.caption(), c.cost);
        EXPECT_EQ(g.lblWALK(8).caption(), "DROP");
        EXPECT_EQ(g.lblWALK(7).caption(), c.caption);
        // The remaining items move up, so the Mace now shows in the third slot's caption.
        EXPECT_EQ(g.lblEQ(27).caption(), "Mace");
        EXPECT_FALSE(g.lstBUY.visible());

        // Nor does a double-click delivered after the list has closed.
        ASSERT_EQ(g.lblSELL.caption(), "D");
        // Cost 1 matches what a drop sets elsewhere. Even so, neither the late double-click nor a
        // direct drop call removes anything.
        g.lblCOST.setCaption("1");
        mg::lstBUY_DblClick(g);
        mg::DropSelectedItem(g);
        EXPECT_EQ(Pack(), (std::vector<std::string>{"Red Potion", "Human Skull", "Mace"}));
    }
}

TEST_F(Selling, ADropActsOnTheNthCarriedItemAndOnlyWhileItIsThere) {
    Edit([](mg::GameRecord& r) { r.backpack = {"", "Red Potion", "", "Dagger", "", "Mace"}; });
    WalkIn(1000, "S");
    ASSERT_TRUE(Click("lblWALK", 8));
    // The list was built with Mace as row 2, but slot 5 now holds a Flail.
    Edit([](mg::GameRecord& r) { r.backpack[5] = "Flail"; });
    ASSERT_TRUE(hl::PressRow(g.form, "lstBUY", 2));   // "Mace" is gone from the backpack
    EXPECT_TRUE(g.lstBUY.visible());
    // Row 1 still matches the Dagger in slot 3, so it drops and the backpack closes up. Outside a
    // shop the bar returns to plain walking.
    ASSERT_TRUE(hl::PressRow(g.form, "lstBUY", 1));
    EXPECT_EQ(Pack(), (std::vector<std::string>{"Red Potion", "Flail"}));
    EXPECT_EQ(Bar(), kWalking);
}

}  // namespace
