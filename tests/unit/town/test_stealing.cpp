// Shoplifting: the steal list behind the "Shoplift" skill, the attempt's skill points,
// its roll, the merchant's blow and the backpack.
#include <algorithm>

#include "../support/full_disk.h"
#include "../support/window_facts.h"
#include "toolkit/files.h"
#include "town_fixture.h"

namespace {

using townsupport::TownFixture;

// SetUp leaves a level-1 thief with 100 HP, 40 SP and thief skill 0 inside the general store, with
// skill button 4 captioned "Shoplift" and clicked. Every test therefore begins with the steal list
// open.
class Stealing : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        Thief(100, 40, 1, 0);
        g.lblSKILL(4).setCaption("Shoplift");
        WalkIn(kGeneralStore, "E");
        ASSERT_TRUE(g.lblSKILL(4).enabled());
        ASSERT_TRUE(Click("lblSKILL", 4));
        ASSERT_TRUE(g.lstSTEAL.visible());
    }
    // Overwrites only these four fields of the record through Edit. The skill value is narrowed to
    // std::int16_t.
    void Thief(int hp, int sp, int level, int thiefSkill) {
        Edit([&](mg::GameRecord& r) {
            r.hp = hp;
            r.sp = sp;
            r.level = level;
            r.counters[mg::ThiefSkillLevel] = static_cast<std::int16_t>(thiefSkill);
        });
    }
    // A player's double-click on the steal list's row that reads goods.
    void TryToSteal(const std::string& goods = "Dagger") {
        // The row must exist before any press. The first press selects it and names the goods, and
        // the second press makes the attempt.
        const int row = FindRow(g.lstSTEAL, goods);
        ASSERT_GE(row, 0) << goods;
        ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
        ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
    }
    // Each attempt reseeds the scripted random source once, so the tests compare this count before
    // and after.
    int Reseeds() { return platform.scripted().reseeds_; }
};

TEST_F(Stealing, ShopliftOpensTheStoresStealListBehindExit) {
    EXPECT_EQ(g.lstSTEAL.list(0), "-- GENERAL STORE -----------");
    EXPECT_EQ(Bar(), "00000000010");
    EXPECT_EQ(g.lblWALK(9).caption(), "EXIT");
    EXPECT_EQ(Sound(), "Squeak.wav");
    EXPECT_EQ(g.lblWORDS.caption(),
              "Daxon eyes the merchant and waits for a chance to take something from the store...");
    ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", FindRow(g.lstSTEAL, "Fallen Souls")));
    // A single press only announces the goods. Nothing is rolled or spent until the second press.
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon will attempt to steal: Fallen Souls");
}

TEST_F(Stealing, ShopliftOutsideTheThreeStoresDoesNothing) {
    ASSERT_TRUE(Click("lblWALK", 9));
    WalkIn(12, "S");   // the inn
    // Clearing first means the emptiness check below sees only what BeginSteal plays.
    platform.media.clear();
    const std::string bar = Bar();
    mg::BeginSteal(g);
    EXPECT_FALSE(g.lstSTEAL.visible());
    EXPECT_EQ(Bar(), bar);
    EXPECT_TRUE(platform.media.empty());
}

// A record that cannot be read while the store's list would be built: the refusal
// stays in the message line with its sound, the store is not robbed, and the same
// click opens the list once the record can be read again.
TEST_F(Stealing, ARecordThatCannotBeReadKeepsItsRefusalAndLeavesTheStoreAsItWas) {
    ASSERT_TRUE(Click("lblWALK", 9));   // EXIT: the shop as it stands without the list
    const std::string path = dir.file("gamefile");
    std::string record;
    // Keeps the good record's bytes so the same file can be restored later in this test.
    ASSERT_TRUE(tk::ReadWholeFile(path, record));
    ASSERT_TRUE(tk::WriteFileAtomic(path, "not a record"));
    g.lblWORDS.setCaption("");
    // A snapshot of the window's state without lblWORDS. An empty FactsDiff later means that only
    // the message line changed.
    const auto window = testsupport::WindowFacts(g, {"lblWORDS"});

    ASSERT_TRUE(Click("lblSKILL", 4));
    EXPECT_EQ(g.lblWORDS.caption(), "The game file is damaged, so nothing was done.");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS"})), "");
    std::string after;
    ASSERT_TRUE(tk::ReadWholeFile(path, after));
    // The refusal did not rewrite the damaged file.
    EXPECT_EQ(after, "not a record");
    EXPECT_TRUE(g.lblSKILL(4).shown() && g.lblSKILL(4).enabled());

    ASSERT_TRUE(tk::WriteFileAtomic(path, record));
    ASSERT_TRUE(Click("lblSKILL", 4));
    EXPECT_TRUE(g.lstSTEAL.visible());
    EXPECT_EQ(Sound(), "Squeak.wav");
    EXPECT_EQ(g.lblWORDS.caption(),
              "Daxon eyes the merchant and waits for a chance to take something from the store...");
}

TEST_F(Stealing, ThirtySkillPointsAreNeededAndTwentySpent) {
    Thief(100, 29, 1, 0);
    const mg::GameRecord before = Record();
    TryToSteal();
    EXPECT_EQ(g.lblWORDS.caption(), "You don't have enough SP for that skill! (Need 30)");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(Record(), before);
    EXPECT_TRUE(g.lstSTEAL.visible());

    Thief(100, 30, 1, 0);
    // With level 1 and skill 0 the limit is 2, so a roll of 3 is caught. The blow is 50 + 1 = 51,
    // which a 100 HP thief survives.
    Rolls({3, 1});   // caught, and hit for 51
    TryToSteal();
    // 30 SP less the 20 spent leaves 10, which is below the 30 needed for the next try.
    EXPECT_EQ(Record().sp, mg::RecordValue(10));
    EXPECT_EQ(g.lblMP(0).caption(), "10");
    TryToSteal();
    EXPECT_EQ(g.lblWORDS.caption(), "You don't have enough SP for that skill! (Need 30)");
    EXPECT_EQ(Record().sp, mg::RecordValue(10));
}

// A try whose record cannot be written, whether it would succeed or be caught: the
// points, the blow and the goods are one write, so nothing of it is kept or shown but
// the refusal, and the list stays open for the same try once the disk has room.
TEST_F(Stealing, ATheftThatCannotBeWrittenTakesNothingAndSpendsNothing) {
    // The two outcomes of a try and how much disk room is left for the write.
    struct Case {
        const char* name;
        std::vector<int> rolls;
        bool roomForThePointsAlone;   // the disk holds a record of the old length, not one with the goods
        const char* words;
    } const cases[] = {
        {"taken", {1}, true, "Daxon stole the Dagger!"},
        {"caught", {3, 1}, false,
         "The merchant sees you trying to take something and gives you a big whack for 51 damage!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thief(100, 40, 1, 0);
        // A successful steal closes the list, so a later case reopens it first.
        if (!g.lstSTEAL.visible()) {
            ASSERT_TRUE(Click("lblSKILL", 4));
        }
        const mg::GameRecord before = Record();
        const int row = FindRow(g.lstSTEAL, "Dagger");
        ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
        const auto window = testsupport::WindowFacts(g, {"lblWORDS"});
        // The rolls are queued before the second press. FullDisk lives only inside the braces, so
        // the disk has room again once the block ends.
        for (int roll : c.rolls) platform.scripted().push(roll);
        {
            std::string now;
            ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), now));
            testsupport::FullDisk full(c.roomForThePointsAlone ? now.size() : 64);
            ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
        }
        EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be written, so nothing was changed.");
        EXPECT_EQ(Sound(), "badmove3.wav");
        // An unchanged record means no SP was spent, no HP was lost and no goods were taken.
        EXPECT_EQ(Record(), before);
        EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS"})), "");

        // The same rolls are queued again, and the retry now completes. 40 SP less 20 leaves 20.
        for (int roll : c.rolls) platform.scripted().push(roll);
        TryToSteal();
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(Record().sp, mg::RecordValue(20));
    }
}

struct RollCase {
    int level, thiefSkill, roll;
    bool stolen;
};

TEST_F(Stealing, TheRollSucceedsUpToTwiceTheThiefSkillPlusTwiceTheLevel) {
    // The limit is 2 x skill + 2 x level. At level 1 with skill 0 the limit is 2, so a roll of 2
    // steals and 3 is caught. At level 10 with skill 4 the limit is 8 + 20 = 28, so 28 steals and
    // 29 is caught.
    const RollCase cases[] = {{1, 0, 2, true}, {1, 0, 3, false}, {10, 4, 28, true}, {10, 4, 29, false}};
    for (const RollCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.thiefSkill) + " rolls " +
                     std::to_string(c.roll));
        Thief(200, 100, c.level, c.thiefSkill);
        // An empty backpack puts stolen goods in slot 0.
        Edit([](mg::GameRecord& r) { r.backpack.fill(""); });
        if (!g.lstSTEAL.visible()) {
            ASSERT_TRUE(Click("lblSKILL", 4));
        }
        const int reseeds = Reseeds();
        Rolls({c.roll});
        // A catch draws a second roll for the blow. 20 gives 70 damage, so 200 HP becomes 130.
        if (!c.stolen) Rolls({20});
        TryToSteal();
        EXPECT_EQ(Reseeds() - reseeds, 1);
        // Every queued roll was used: a success draws one roll and a catch draws two.
        EXPECT_EQ(platform.scripted().left(), 0u);
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.backpack[0], c.stolen ? "Dagger" : "");
        EXPECT_EQ(r.hp, mg::RecordValue(c.stolen ? 200 : 130));
        // Each attempt spends 20 SP, caught or not: 100 becomes 80.
        EXPECT_EQ(r.sp, mg::RecordValue(80));
        EXPECT_EQ(g.lstSTEAL.visible(), !c.stolen);
    }
}

// Starting HP, the blow's die, and whether the thief dies or how much HP is left.
struct BlowCase {
    int hp, blowRoll;
    bool dies;
    int hpAfter;
};

TEST_F(Stealing, TheMerchantsBlowOfFiftyOneToSeventyCanKill) {
    // A roll of 100 is always caught at level 1. The blows are 51 on 51 HP, 66 on 60 HP, 70 on 71
    // HP leaving 1, and 51 on 72 HP leaving 21.
    const BlowCase cases[] = {{51, 1, true, 0}, {60, 16, true, 0}, {71, 20, false, 1}, {72, 1, false, 21}};
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " HP hit for " + std::to_string(c.blowRoll + 50));
        Thief(c.hp, 40, 1, 0);
        // A kill closes the list, so the next case reopens it directly.
        if (!g.lstSTEAL.visible()) mg::BeginSteal(g);   // a thief killed before tries again
        const mg::GameRecord before = Record();
        Rolls({100, c.blowRoll});
        TryToSteal();
        if (c.dies) {
            EXPECT_EQ(g.lblWORDS.caption(), "Daxon was killed!");
            EXPECT_EQ(g.lblHP(0).caption(), "0");
            EXPECT_EQ(Record(), before);   // the dead thief's record is not written
            EXPECT_FALSE(g.lstSTEAL.visible());
            // After a death, every digit of the bar and of the skill buttons reads 0.
            EXPECT_EQ(Bar(), "00000000000");
            EXPECT_EQ(Skills(), "00000000");
            continue;
        }
        EXPECT_EQ(g.lblWORDS.caption(),
                  "The merchant sees you trying to take something and gives you a big whack for " +
                      std::to_string(50 + c.blowRoll) + " damage!");
        EXPECT_EQ(Sound(), "Hitsound.wav");
        EXPECT_EQ(Record().hp, mg::RecordValue(c.hpAfter));
        EXPECT_EQ(Record().sp, mg::RecordValue(20));
        EXPECT_EQ(g.lblHP(0).caption(), std::to_string(c.hpAfter));
        EXPECT_TRUE(g.lstSTEAL.visible());
        EXPECT_EQ(g.lblWALK(9).caption(), "EXIT");
        EXPECT_TRUE(g.lblWALK(9).enabled());
    }
}

TEST_F(Stealing, ASuccessIntoAFullBackpackTakesNothingButClosesTheList) {
    // All 14 slots are filled, so a successful roll has nowhere to put the Dagger.
    Edit([](mg::GameRecord& r) { r.backpack.fill("Rock"); });
    Rolls({1});
    TryToSteal();
    mg::GameRecord r = Record();
    // The SP is still spent (40 becomes 20) although nothing is taken.
    EXPECT_EQ(r.sp, mg::RecordValue(20));
    EXPECT_EQ(std::count(r.backpack.begin(), r.backpack.end(), "Rock"), 14);
    EXPECT_EQ(g.lblWORDS.caption(), "You have no more room in your backpack for this item!");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_FALSE(g.lstSTEAL.visible());
    EXPECT_EQ(g.lblWALK(9).caption(), "BUY");
    EXPECT_EQ(Bar(), kWalkingShop);
}

TEST_F(Stealing, TheStolenItemFillsTheLowestEmptyPlace) {
    Edit([](mg::GameRecord& r) {
        // Slot 1 is the gap. The first theft fills it, and the second fills slot 3, the first
        // empty slot after Flail. 100 SP covers both tries.
        r.backpack = {"Mace", "", "Flail"};
        r.sp = 100;
    });
    for (int i = 0; i < 2; ++i) {
        if (!g.lstSTEAL.visible()) {
            ASSERT_TRUE(Click("lblSKILL", 4));
        }
        Rolls({1});
        TryToSteal("Fallen Souls");
    }
    EXPECT_EQ(Record().backpack[1], "Fallen Souls");
    EXPECT_EQ(Record().backpack[3], "Fallen Souls");   // the same goods can be taken again
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon stole the Fallen Souls!");
    EXPECT_EQ(Sound(), "swish2.wav");
    EXPECT_EQ(g.lblEQ(23).caption(), Record().exp.str());
    EXPECT_EQ(g.lblEQ(24).caption(), Record().nextLevelExp.str());
    // The theft adds no gold and takes none.
    EXPECT_EQ(Record().counters[mg::Gold], 20);   // nothing is paid
}

TEST_F(Stealing, AnAttemptCapsTheShopPriceLevelAndNeverRaisesIt) {
    SetCounter(mg::ShopPriceLevel, 120);
    Thief(200, 20, 1, 0);
    // 20 SP is below the 30 needed, so the try is refused before the price level is touched.
    TryToSteal();   // refused: nothing is written
    EXPECT_EQ(Record().counters[mg::ShopPriceLevel], 120);
    Thief(200, 100, 1, 0);
    // A caught attempt brings 120 down to 95. Starting from 0, a catch and then a success both
    // leave 0.
    Rolls({100, 1});
    TryToSteal();
    EXPECT_EQ(Record().counters[mg::ShopPriceLevel], 95);

    SetCounter(mg::ShopPriceLevel, 0);
    Rolls({100, 1});
    TryToSteal();
    Rolls({1});
    TryToSteal();
    EXPECT_EQ(Record().counters[mg::ShopPriceLevel], 0);
}

TEST_F(Stealing, HeaderRowsAndNoRowDoNothing) {
    ASSERT_TRUE(Click("lblWALK", 9));
    auto headersDoNothing = [&](const char* where) {
        SCOPED_TRACE(where);
        const mg::GameRecord before = Record();
        int headers = 0;
        for (int row = 0; row < g.lstSTEAL.listCount(); ++row) {
            // rfind with position 0 tests whether the row starts with "--".
            if (g.lstSTEAL.list(row).rfind("--", 0) != 0) continue;
            ++headers;
            g.lblWORDS.setCaption("quiet");
            platform.media.clear();
            ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
            ASSERT_TRUE(hl::PressRow(g.form, "lstSTEAL", row));
            EXPECT_EQ(g.lblWORDS.caption(), "quiet") << row;
            EXPECT_TRUE(platform.media.empty()) << row;
        }
        EXPECT_GT(headers, 0);
        EXPECT_EQ(Record(), before);
        EXPECT_TRUE(g.lstSTEAL.visible());

        // With no row selected, neither the click handler nor the double-click handler does
        // anything.
        g.lstSTEAL.setListIndex(-1);
        mg::lstSTEAL_Click(g);
        mg::lstSTEAL_DblClick(g);
        EXPECT_EQ(g.lblWORDS.caption(), "quiet");
        EXPECT_EQ(Record(), before);
    };
    ASSERT_TRUE(Click("lblSKILL", 4));
    headersDoNothing("the general store");
    ASSERT_TRUE(Click("lblWALK", 9));
    // Moves to the black market and refreshes the skill buttons so that Shoplift can be clicked
    // there.
    Place(36, "N");
    mg::RefreshSkillButtons(g);
    ASSERT_TRUE(Click("lblSKILL", 4));
    headersDoNothing("the black market");
}

TEST_F(Stealing, ClosingTheStealListLeavesRunForTheNextFight) {
    ASSERT_TRUE(Click("lblWALK", 9));
    EXPECT_FALSE(g.lstSTEAL.visible());
    // EXIT closes the list and button 9 goes back to reading BUY.
    EXPECT_EQ(g.lblWALK(9).caption(), "BUY");
    Place(50, "E");
    Rolls({90, 2});
    ASSERT_TRUE(Click("lblWALK", 6));
    ASSERT_EQ(g.lblMODE.caption(), "FIGHT");
    EXPECT_EQ(Bar(), kFight);   // RUN can be clicked on the first turn
}

}  // namespace
