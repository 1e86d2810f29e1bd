// The offer panel: a click on a row of the offer list describes it and leaves its
// price in lblCOST, by the shop price level, the list mode and the room.
#include <string>

#include "../support/game_fixture.h"
#include "town/town.h"

namespace {

// The colour lblUSE takes for a priced row.
constexpr tk::Color kYellow = 0x00FFFF;
// The colour lblUSE takes for the hall's "No Need" refusal.
constexpr tk::Color kRed = 0x0000FF;

class OfferPanel : public testsupport::GameFixture {
protected:
    void SetUp() override {
        NewGame();
        // The panel is hidden after the new game, so each test can see a click reopen it.
        g.picBUY.setVisible(false);
    }

    // Copies the record, sets the character level and shop price level, and writes it back. The
    // price tables below are read against these two values.
    void Set(int level, int shopPriceLevel) {
        mg::GameRecord r = Record();
        r.level = level;
        r.counters[mg::ShopPriceLevel] = static_cast<std::int16_t>(shopPriceLevel);
        WriteRecord(r);
    }

    // Clicks a row of the list in a room and list mode ("N", "Y" or "D").
    void ClickRow(const std::string& row, const std::string& room = "2", const std::string& mode = "N") {
        // Room and list mode are set before the click, since the prices below change with both.
        g.lblROOM.setCaption(room);
        g.lblSELL.setCaption(mode);
        g.lstBUY.clear();
        // Index 0 always holds a header, so the row under test sits at index 1.
        g.lstBUY.addItem("-- GENERAL STORE -----------");
        g.lstBUY.addItem(row);
        g.lstBUY.setListIndex(1);
        // The handler is called directly instead of through the list's click event.
        mg::lstBUY_Click(g);
    }

    // Joins the four description captions with "|", so empty captions show as adjacent bars.
    std::string Lines() const {
        return g.lblTYPE(0).caption() + "|" + g.lblTYPE(1).caption() + "|" + g.lblTYPE(2).caption() + "|" +
               g.lblTYPE(3).caption();
    }
};

struct PriceCase {
    int shopPriceLevel;
    const char* row;
    const char* mode;
    const char* shown;   // lblUSE, which is also lblCOST followed by " g"
};

TEST_F(OfferPanel, PricesFollowTheShopPriceLevel) {
    // Against base prices of 10 (Dagger), 25 (Red Potion) and 340 (Chain Mail), the buy ("N")
    // factors traced here are: 0.5 at -10, 2/3 at -5, 1.5 at 5 and 10, 1.8 at 20 and 30, 2.2 at
    // 40, 3 at 55 and 60, 4.2 at 70 and 80, and 6 at 95. Buy prices are not rounded, so 25 × 0.5
    // shows "12.5 g". Every other level tried, including -11, 16, 36, 32767 and -32768, keeps the
    // base price.
    const PriceCase cases[] = {
        {0, "Dagger", "N", "10 g"},          {0, "Dagger", "Y", "5 g"},
        {0, "Red Potion", "N", "25 g"},      {0, "Red Potion", "Y", "12 g"},
        {-10, "Red Potion", "N", "12.5 g"},  {-10, "Dagger", "Y", "7 g"},
        {-9, "Dagger", "N", "10 g"},         {-6, "Dagger", "N", "10 g"},
        {-5, "Dagger", "N", "6.66666666666667 g"}, {-5, "Dagger", "Y", "6 g"},
        {-4, "Dagger", "N", "10 g"},         {3, "Dagger", "N", "10 g"},
        {4, "Dagger", "N", "10 g"},          {5, "Dagger", "N", "15 g"},
        {15, "Dagger", "Y", "4 g"},          {16, "Dagger", "N", "10 g"},
        {17, "Dagger", "Y", "5 g"},          {19, "Dagger", "N", "10 g"},
        {20, "Dagger", "N", "18 g"},         {35, "Dagger", "Y", "4 g"},
        {36, "Dagger", "N", "10 g"},         {39, "Dagger", "Y", "5 g"},
        {40, "Dagger", "N", "22 g"},         {50, "Dagger", "Y", "3 g"},
        // 340 x 0.7 falls just short of 238 in double precision, so half of it sells for 118.
        {40, "Chain Mail", "Y", "118 g"},    {40, "Chain Mail", "N", "748 g"},
        {51, "Dagger", "N", "10 g"},         {54, "Dagger", "N", "10 g"},
        {55, "Dagger", "N", "30 g"},         {65, "Dagger", "Y", "3 g"},
        {66, "Dagger", "N", "10 g"},         {69, "Dagger", "N", "10 g"},
        {70, "Dagger", "N", "42 g"},         {90, "Dagger", "Y", "2 g"},
        {91, "Dagger", "N", "10 g"},         {94, "Dagger", "N", "10 g"},
        {95, "Dagger", "N", "60 g"},         {95, "Dagger", "Y", "1 g"},
        {96, "Dagger", "N", "10 g"},         {-11, "Dagger", "N", "10 g"},
        {32767, "Dagger", "Y", "5 g"},       {-32768, "Dagger", "N", "10 g"},
        // The Dagger's small prices round neighbouring factors together; a dearer item
        // tells every factor apart.
        {-10, "Chain Mail", "N", "170 g"},   {-10, "Chain Mail", "Y", "255 g"},
        {-5, "Chain Mail", "N", "226.666666666667 g"}, {-5, "Chain Mail", "Y", "212 g"},
        {10, "Chain Mail", "N", "510 g"},    {10, "Chain Mail", "Y", "153 g"},
        {30, "Chain Mail", "N", "612 g"},    {30, "Chain Mail", "Y", "136 g"},
        {60, "Chain Mail", "N", "1020 g"},   {60, "Chain Mail", "Y", "102 g"},
        {80, "Chain Mail", "N", "1428 g"},   {80, "Chain Mail", "Y", "85 g"},
        {95, "Chain Mail", "N", "2040 g"},   {95, "Chain Mail", "Y", "51 g"},
    };
    // The character level is fixed at 5, so only the shop level, the row and the mode vary.
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shopPriceLevel) + " " + c.row + " " + c.mode);
        Set(5, c.shopPriceLevel);
        ClickRow(c.row, "2", c.mode);
        EXPECT_EQ(g.lblUSE.caption(), c.shown);
        // lblUSE is always lblCOST with " g" appended.
        EXPECT_EQ(g.lblCOST.caption() + " g", c.shown);
        EXPECT_EQ(g.lblUSE.foreColor(), kYellow);
    }
}

TEST_F(OfferPanel, ShowsTheRowNameDescriptionAndServicePrices) {
    // Remove Curse at character level 5 is 5 × 50 = 250. Shop level 20's buy factor of 1.8 makes
    // it 450, so services are scaled like goods.
    Set(5, 20);
    ClickRow("Remove Curse", "13");
    EXPECT_TRUE(g.picBUY.visible());
    EXPECT_EQ(g.lblwhat.caption(), "Remove Curse");
    EXPECT_EQ(Lines(), "Cleric Service|Allows cursed items to be removed|Curse is not removed from item, however|");
    EXPECT_EQ(g.lblUSE.caption(), "450 g");
    EXPECT_EQ(g.lblCOST.caption(), "450");

    Set(5, 0);
    ClickRow("Remove Curse", "13");
    EXPECT_EQ(g.lblCOST.caption(), "250");

    // Room "2" is the default. The type line fills the first caption and the three effect lines
    // fill the rest.
    ClickRow("Long Bow");
    EXPECT_EQ(Lines(), "Large bow made from oak, 2-Handed|Damage +4|Hit +10%|Chance for 2 hits, complete with arrows");
}

struct HallCase {
    const char* row;
    const char* room;
    const char* mode;
    int shopPriceLevel;
    const char* shown;
    const char* cost;
};

TEST_F(OfferPanel, TheTrainingHallPaysAndAsksItsOwnPricesAndOtherShopsNothingForThem) {
    // In room 18 Training asks 70 at character level 7 whatever the shop level, and each quest
    // item's price is the gold its hand-in pays in the selling tests. Outside room 18 the same
    // rows are priced 0 in either list mode.
    const HallCase cases[] = {
        {"Training", "18", "N", 95, "70 g", "70"},
        {"Training", "18", "N", -10, "70 g", "70"},
        {"Quest #1", "18", "N", 20, "5 g", "5"},
        {"Quest #3", "18", "Y", 0, "5 g", "5"},
        {"Human Legbone", "18", "Y", 0, "5 g", "5"},
        {"Human Armbone", "18", "Y", 0, "10 g", "10"},
        {"Human Skull", "18", "Y", 95, "50 g", "50"},
        {"Bug Hammer", "18", "Y", 0, "300 g", "300"},
        {"Insectivorious", "18", "Y", 0, "2500 g", "2500"},
        {"Goblin King's Rod", "18", "Y", 70, "500 g", "500"},
        // The skill rows keep the price the shop level gives them.
        {"Combat Skills", "18", "N", 20, "360 g", "360"},
        {"Shield Skills", "18", "N", 0, "50 g", "50"},
        {"Bug Hammer", "2", "Y", 0, "0 g", "0"},
        {"Quest #1", "25", "Y", 0, "0 g", "0"},
        {"Human Skull", "36", "Y", 0, "0 g", "0"},
        {"Training", "2", "N", 0, "0 g", "0"},
    };
    for (const HallCase& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " in room " + c.room);
        // Level 7 fixes Training at 70 for every case.
        Set(7, c.shopPriceLevel);
        ClickRow(c.row, c.room, c.mode);
        EXPECT_EQ(g.lblUSE.caption(), c.shown);
        EXPECT_EQ(g.lblUSE.foreColor(), kYellow);
        EXPECT_EQ(g.lblCOST.caption(), c.cost);
        EXPECT_NE(g.lblTYPE(0).caption(), "I only accept quested items here.");
    }
}

TEST_F(OfferPanel, TheTrainingHallRefusesEverythingElse) {
    // Ordinary goods, broken items, unknown rows and services are all refused in the hall's give
    // list. The panel still opens and names the row.
    for (const char* row : {"Red Potion", "Broken Sword", "Mystery Rock", "Rest"}) {
        SCOPED_TRACE(row);
        ClickRow(row, "18", "Y");
        EXPECT_TRUE(g.picBUY.visible());
        EXPECT_EQ(g.lblwhat.caption(), row);
        EXPECT_EQ(g.lblUSE.caption(), "No Need");
        EXPECT_EQ(g.lblUSE.foreColor(), kRed);
        EXPECT_EQ(Lines(), "I only accept quested items here.|||");
        // A refusal prices the row at 0, with the refusal text in place of a description.
        EXPECT_EQ(g.lblCOST.caption(), "0");
    }
}

TEST_F(OfferPanel, FinishedSkillsBrokenAndUnknownItemsArePricedAsTheyAre) {
    mg::GameRecord r = Record();
    // A skill level of 4 is finished, so the row costs 0.
    r.counters[mg::CombatSkillLevel] = 4;
    WriteRecord(r);
    ClickRow("Combat Skills", "18");
    EXPECT_EQ(g.lblUSE.caption(), "0 g");
    EXPECT_EQ(g.lblCOST.caption(), "0");

    // A broken item's base of 2 halves to 1 in the sell list.
    ClickRow("Broken Sword", "2", "Y");
    EXPECT_EQ(Lines(), "Damaged Equipment|Basically it's worthless unless you can fix it||");
    EXPECT_EQ(g.lblUSE.caption(), "1 g");
    EXPECT_EQ(g.lblCOST.caption(), "1");

    for (const char* mode : {"Y", "N"}) {
        // A row unknown to the catalogue still opens the panel with its name, blank lines and a 0
        // price, in both modes.
        ClickRow("Mystery Rock", "36", mode);
        EXPECT_TRUE(g.picBUY.visible());
        EXPECT_EQ(g.lblwhat.caption(), "Mystery Rock");
        EXPECT_EQ(Lines(), "|||");
        EXPECT_EQ(g.lblUSE.caption(), "0 g");
        EXPECT_EQ(g.lblCOST.caption(), "0");
    }
}

TEST_F(OfferPanel, AHeaderRowClearsTheCaptionsButKeepsThePanelAndThePrice) {
    ClickRow("Hammer");
    ASSERT_EQ(g.lblCOST.caption(), "60");
    // Selecting the header at index 0 blanks the captions but leaves lblCOST from the previous
    // row.
    g.lstBUY.setListIndex(0);
    mg::lstBUY_Click(g);
    EXPECT_TRUE(g.picBUY.visible());
    EXPECT_EQ(Lines(), "|||");
    EXPECT_EQ(g.lblUSE.caption(), "");
    EXPECT_EQ(g.lblwhat.caption(), "");
    EXPECT_EQ(g.lblCOST.caption(), "60");

    // With no row selected nothing changes at all.
    ClickRow("Hammer");
    // With no selection the handler returns before touching any caption.
    g.lstBUY.setListIndex(-1);
    mg::lstBUY_Click(g);
    EXPECT_EQ(g.lblwhat.caption(), "Hammer");
    EXPECT_EQ(g.lblUSE.caption(), "60 g");
}

struct ShopCase {
    const char* room;
    // Fills lstBUY with the given shop's list.
    void (*build)(mg::Game&);
};

TEST_F(OfferPanel, EveryShopRowIsDescribedAndPricedAndEveryHeaderShowsNothing) {
    mg::GameRecord r = Record();
    // Spellcraft and thief are set to 1, not 4, so their training rows keep a price above zero.
    // The check at the end requires that of every row.
    r.counters[mg::CopperUnlocked] = 1;
    r.counters[mg::IndigoUnlocked] = 1;
    r.counters[mg::SpellcraftLevel] = 1;
    r.counters[mg::ThiefSkillLevel] = 1;
    WriteRecord(r);
    const ShopCase shops[] = {{"2", mg::ShowGeneralStoreList}, {"13", mg::ShowInnList}, {"18", mg::ShowTrainingHallList},
                              {"25", mg::ShowWizardShopList},  {"36", mg::ShowBlackMarketList}};
    for (const ShopCase& shop : shops) {
        g.lblROOM.setCaption(shop.room);
        g.lblSELL.setCaption("N");
        shop.build(g);
        for (int i = 0; i < g.lstBUY.listCount(); ++i) {
            const std::string row = g.lstBUY.list(i);
            SCOPED_TRACE(std::string(shop.room) + " " + row);
            g.lstBUY.setListIndex(i);
            // This click goes through the list's own event, unlike ClickRow's direct call, so the
            // event's wiring to the handler is covered too.
            g.lstBUY.raiseClick();
            // Header rows start with "--" and must leave the name caption empty.
            if (row.starts_with("--")) {
                EXPECT_EQ(g.lblwhat.caption(), "");
                continue;
            }
            EXPECT_EQ(g.lblwhat.caption(), row);
            EXPECT_NE(g.lblTYPE(0).caption(), "");
            EXPECT_NE(g.lblTYPE(0).caption(), "I only accept quested items here.");
            EXPECT_EQ(g.lblUSE.caption(), g.lblCOST.caption() + " g");
            // stod is used because buy prices can be fractional.
            EXPECT_GT(std::stod(g.lblCOST.caption()), 0);
        }
    }
}

TEST_F(OfferPanel, TheDropListDoesNotOpenThePanel) {
    // The captions are preset so it is visible that the drop list's click leaves them alone.
    g.lblwhat.setCaption("before");
    g.lblCOST.setCaption("7");
    ClickRow("Hammer", "2", "D");
    EXPECT_FALSE(g.picBUY.visible());
    EXPECT_EQ(g.lblwhat.caption(), "before");
    EXPECT_EQ(g.lblCOST.caption(), "7");
}

}  // namespace
