// The shop lists: each shop's rows in order on the offer list and, for the three
// stores, the steal list; the rows that follow the record's flags and skill levels.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "town/catalog.h"
#include "town/town.h"

namespace {

using Rows = std::vector<std::string>;

// Every test starts from a fresh game. The helpers edit the record's counters and inspect the rows
// that the builders leave in lstBUY and lstSTEAL.
class ShopLists : public testsupport::GameFixture {
protected:
    void SetUp() override { NewGame(); }

    // Reads the record, overwrites only the named counters and writes it back, so the other
    // counters keep their values. Each value is narrowed to std::int16_t, and the cases here stay
    // well inside that range.
    void SetCounters(std::initializer_list<std::pair<mg::GameCounter, int>> values) {
        mg::GameRecord r = Record();
        for (auto [counter, value] : values) r.counters[counter] = static_cast<std::int16_t>(value);
        WriteRecord(r);
    }

    // Matches a whole row exactly, so "Copper Armor" does not match a row that only starts with
    // it.
    static bool Has(const Rows& rows, const std::string& text) {
        return std::find(rows.begin(), rows.end(), text) != rows.end();
    }

    // Counts the rows that begin with the prefix. The trailing space in "Copper " keeps a row that
    // only starts with the letters from counting.
    static int Starting(const Rows& rows, const std::string& prefix) {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                              [&](const std::string& r) { return r.starts_with(prefix); }));
    }

    // The lengths of the rows made of hyphens only, in order.
    static std::vector<size_t> Separators(const Rows& rows) {
        // An empty row also counts, with length 0, because find_first_not_of finds nothing in it.
        // Header rows such as "-- GENERAL STORE ---" hold letters and are left out.
        std::vector<size_t> out;
        for (const std::string& r : rows)
            if (r.find_first_not_of('-') == std::string::npos) out.push_back(r.size());
        return out;
    }
};

// The two unlock flags and the row counts expected on the offer and steal lists.
struct StoreCase {
    int copper, indigo;
    int offers, steals;
};

TEST_F(ShopLists, TheGeneralStoreAddsCopperAndIndigoGoodsOnlyForAFlagOfExactlyOne) {
    // Only a flag of exactly 1 adds goods, so 2 and -1 build like 0. Copper adds 7 rows to each
    // list and indigo adds 5: offers 54 become 61, 59 or 66, and steals 51 become 58, 56 or 63.
    const StoreCase cases[] = {
        {0, 0, 54, 51}, {1, 0, 61, 58}, {0, 1, 59, 56}, {1, 1, 66, 63}, {2, 2, 54, 51}, {-1, 1, 59, 56},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.copper) + " " + std::to_string(c.indigo));
        // Both flags are written on every pass, so a case never inherits the previous case's
        // flags.
        SetCounters({{mg::CopperUnlocked, c.copper}, {mg::IndigoUnlocked, c.indigo}});
        mg::ShowGeneralStoreList(g);
        const Rows& offers = g.lstBUY.rows();
        const Rows& steals = g.lstSTEAL.rows();
        EXPECT_EQ(offers.size(), size_t(c.offers));
        EXPECT_EQ(steals.size(), size_t(c.steals));
        EXPECT_EQ(Has(offers, "Copper Armor"), c.copper == 1);
        EXPECT_EQ(Has(steals, "Indigo Shield"), c.indigo == 1);
        // Each metal's goods follow its own flag: all seven copper and all five indigo.
        for (const Rows* list : {&offers, &steals}) {
            EXPECT_EQ(Starting(*list, "Copper "), c.copper == 1 ? 7 : 0);
            EXPECT_EQ(Starting(*list, "Indigo "), c.indigo == 1 ? 5 : 0);
        }
        EXPECT_EQ(offers.front(), "-- GENERAL STORE -----------");
        EXPECT_EQ(steals.front(), "-- GENERAL STORE -----------");
        EXPECT_EQ(offers.back(), "Black Hand Axe");
        // Six hyphen-only rows on each list. The offer list's last separator is one hyphen longer
        // and the steal list's last is four longer.
        EXPECT_EQ(Separators(offers), (std::vector<size_t>{35, 35, 35, 35, 35, 36}));
        EXPECT_EQ(Separators(steals), (std::vector<size_t>{36, 36, 36, 36, 36, 40}));
        EXPECT_EQ(steals.back(), "Fallen Souls");
        // Building leaves no offer row selected.
        EXPECT_EQ(g.lstBUY.listIndex(), -1);
    }
}

TEST_F(ShopLists, TheGeneralStoreKeepsItsOrderAndSomeGoodsOnOneListOnly) {
    SetCounters({{mg::CopperUnlocked, 1}, {mg::IndigoUnlocked, 1}});
    mg::ShowGeneralStoreList(g);
    const Rows& offers = g.lstBUY.rows();
    const Rows& steals = g.lstSTEAL.rows();
    // The first seven goods after the header, with each metal's variant right after its plain kin.
    EXPECT_EQ(Rows(offers.begin() + 1, offers.begin() + 8),
              (Rows{"Staff", "Indigo Rod", "Dagger", "Copper Dagger", "Mace", "Copper Mace", "Flail"}));
    // These four armours appear on the offer list only, and Fallen Souls appears on the steal list
    // only.
    for (const char* onlyBought : {"Ice Armor", "Silver Armor", "Ice Helmet", "Silver Helm"}) {
        EXPECT_TRUE(Has(offers, onlyBought)) << onlyBought;
        EXPECT_FALSE(Has(steals, onlyBought)) << onlyBought;
    }
    EXPECT_FALSE(Has(offers, "Fallen Souls"));
    // The steal list runs from the tools straight into the weapons.
    const auto hammer = std::find(steals.begin(), steals.end(), "Blacksmith Hammer");
    ASSERT_NE(hammer, steals.end());
    // No separator stands between the tools and the weapons on the steal list.
    EXPECT_EQ(*(hammer + 1), "Terror Blade");
    // Both lists hold the same goods in the same order, but for those above.
    auto goods = [](const Rows& rows) {
        Rows out;
        for (const std::string& r : rows)
            if (!r.starts_with("--") && r != "Fallen Souls" && r != "Ice Armor" && r != "Silver Armor" &&
                r != "Ice Helmet" && r != "Silver Helm")
                out.push_back(r);
        return out;
    };
    const Rows offerGoods = goods(offers), stealGoods = goods(steals);
    // 66 offer rows, less 7 "--" rows and 4 offer-only armours, leave 55. 63 steal rows, less 7
    // and Fallen Souls, also leave 55.
    EXPECT_EQ(offerGoods.size(), 55u);
    EXPECT_EQ(offerGoods, stealGoods);
}

// One skill level, used for both SpellcraftLevel and ThiefSkillLevel, and the offer-row counts
// expected at the wizard and the black market.
struct TrainingRowCase {
    int skillLevel;
    int wizardOffers, marketOffers;
};

TEST_F(ShopLists, TheWizardAndTheBlackMarketListTrainingFromSkillLevelOne) {
    // Any level of 1 or more adds two rows to each offer list (20 to 22 and 55 to 57). Levels 0
    // and -1 add none.
    const TrainingRowCase cases[] = {{0, 20, 55}, {1, 22, 57}, {2, 22, 57}, {4, 22, 57}, {-1, 20, 55}};
    for (const TrainingRowCase& c : cases) {
        SCOPED_TRACE(c.skillLevel);
        SetCounters({{mg::SpellcraftLevel, c.skillLevel}, {mg::ThiefSkillLevel, c.skillLevel}});
        const bool trains = c.skillLevel >= 1;

        mg::ShowWizardShopList(g);
        EXPECT_EQ(g.lstBUY.listCount(), c.wizardOffers);
        EXPECT_EQ(g.lstBUY.list(0), trains ? "------- TRAIN ------" : "------ POTIONS -------");
        EXPECT_EQ(g.lstBUY.list(1), trains ? "Spellcraft Training" : "Red Potion");
        EXPECT_EQ(g.lstBUY.rows().back(), "Wizard Blade");
        // The wizard's steal list is the seven potions whatever the skill level.
        EXPECT_EQ(g.lstSTEAL.rows(), (Rows{"Red Potion", "Blue Potion", "Green Potion", "Purple Potion", "Gold Potion",
                                           "White Potion", "Black Potion"}));

        mg::ShowBlackMarketList(g);
        const Rows& offers = g.lstBUY.rows();
        const Rows& steals = g.lstSTEAL.rows();
        EXPECT_EQ(offers.size(), size_t(c.marketOffers));
        EXPECT_EQ(offers[0], "-- BLACK MARKET --");
        if (trains) {
            EXPECT_EQ(offers[1], "Thief Training");
            // The training row is followed by a 25-hyphen separator. Every separator among the
            // goods is 31 hyphens long.
            EXPECT_EQ(offers[2], std::string(25, '-'));
        }
        EXPECT_EQ(offers[trains ? 3 : 1], "Nunchucks");
        EXPECT_EQ(Separators(offers), trains ? (std::vector<size_t>{25, 31, 31, 31, 31})
                                             : (std::vector<size_t>{31, 31, 31, 31}));
        // The market's steal list has no header and 54 rows: 46 goods, one 31-hyphen separator at
        // index 46 and the seven goods after it.
        EXPECT_EQ(steals.size(), 54u);
        EXPECT_EQ(steals.front(), "Nunchucks");
        EXPECT_EQ(Separators(steals), (std::vector<size_t>{31}));
        EXPECT_EQ(Rows(steals.begin() + 46, steals.end()),
                  (Rows{std::string(31, '-'), "Rogue Dirk", "Skill Shades", "Thief Bow", "Runed Shield",
                        "Thief Clothes", "Robe of Riches", "Thief Hat"}));
        // Weapons that can be bought at the market but never stolen there.
        for (const char* onlyBought : {"Fire Sword", "Forest Smasher", "Black Short Sword", "Lion Sword"})
            EXPECT_FALSE(Has(steals, onlyBought)) << onlyBought;
    }
}

TEST_F(ShopLists, TheInnAndTheHallListTheirServicesAndLeaveTheStealListAlone) {
    mg::ShowGeneralStoreList(g);
    // A copy rather than a reference, so it can be compared after the later builds have run.
    const Rows store = g.lstSTEAL.rows();
    // Neither reads the record: an unreadable one changes nothing.
    std::filesystem::remove(dir.file("gamefile"));
    g.lblWORDS.setCaption("before");
    mg::ShowInnList(g);
    EXPECT_EQ(g.lstBUY.rows(), (Rows{"---- INN SERVICES -----", "Rest", "Remove Curse"}));
    mg::ShowTrainingHallList(g);
    EXPECT_EQ(g.lstBUY.rows(), (Rows{"--- PRACTICE HALL -----", "Training", "Combat Skills", "Shield Skills",
                                     "Armor Skills", std::string(23, '-'), "Quest #1", "Quest #2", "Quest #3"}));
    // Building the inn and hall lists leaves the steal list exactly as the general store built it.
    EXPECT_EQ(g.lstSTEAL.rows(), store);
    EXPECT_EQ(g.lblWORDS.caption(), "before");
}

TEST_F(ShopLists, BuildingAgainstAnUnreadableRecordRefusesAndShowsTheEverydayGoods) {
    // The builder writes a refusal into lblWORDS but still fills both lists with the 54 and 51
    // rows of the case with no flags set.
    std::filesystem::remove(dir.file("gamefile"));
    g.lblWORDS.setCaption("before");
    mg::ShowGeneralStoreList(g);
    EXPECT_NE(g.lblWORDS.caption(), "before");
    EXPECT_EQ(g.lstBUY.listCount(), 54);
    EXPECT_EQ(g.lstSTEAL.listCount(), 51);
}

TEST_F(ShopLists, BuildingTwiceLeavesEachRowOnce) {
    SetCounters({{mg::CopperUnlocked, 1}, {mg::SpellcraftLevel, 1}, {mg::ThiefSkillLevel, 1}});
    // Runs all five builders, building each twice. Equal rows after the second build mean nothing
    // was appended to the first build's rows.
    for (void (*build)(mg::Game&) : {mg::ShowGeneralStoreList, mg::ShowInnList, mg::ShowTrainingHallList,
                                     mg::ShowWizardShopList, mg::ShowBlackMarketList}) {
        build(g);
        const Rows offers = g.lstBUY.rows(), steals = g.lstSTEAL.rows();
        build(g);
        EXPECT_EQ(g.lstBUY.rows(), offers);
        EXPECT_EQ(g.lstSTEAL.rows(), steals);
    }
}

TEST_F(ShopLists, EveryRowIsAHeaderOrAnEntryOfTheCatalogue) {
    SetCounters({{mg::CopperUnlocked, 1}, {mg::IndigoUnlocked, 1}, {mg::SpellcraftLevel, 1}, {mg::ThiefSkillLevel, 1}});
    const mg::GameRecord rec = Record();
    for (void (*build)(mg::Game&) : {mg::ShowGeneralStoreList, mg::ShowInnList, mg::ShowTrainingHallList,
                                     mg::ShowWizardShopList, mg::ShowBlackMarketList}) {
        build(g);
        for (const Rows* list : {&g.lstBUY.rows(), &g.lstSTEAL.rows()})
            for (const std::string& r : *list)
                EXPECT_NE(r.starts_with("--"), mg::LookUpItemCatalog(r, rec).has_value()) << r;
    }
}

}  // namespace
