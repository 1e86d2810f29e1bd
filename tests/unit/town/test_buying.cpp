// Buying items, the skill trainings and the inn's services by a double-click on a priced
// offer row.
#include "town_fixture.h"

namespace {

using townsupport::TownFixture;

class Buying : public TownFixture {
protected:
    void SetGold(int gold) { SetCounter(mg::Gold, gold); }
};

TEST_F(Buying, GoldEqualToThePriceBuysAndOneLessIsRefused) {
    OpenShop(kGeneralStore, "E");
    struct GoldCase {
        int gold;
        bool bought;
    };
    // A price of 10 against gold of 10 and then 9 finds the boundary: equal buys, one short is
    // refused.
    for (const GoldCase c : {GoldCase{10, true}, GoldCase{9, false}}) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        const mg::GameRecord before = Record();
        DoubleClickOffer("Dagger", "10");
        const mg::GameRecord after = Record();
        if (c.bought) {
            EXPECT_EQ(after.counters[mg::Gold], 0);
            // The dagger is expected in place 4, the lowest empty place of the character the
            // fixture opens with.
            EXPECT_EQ(after.backpack[4], "Dagger");
            EXPECT_EQ(g.lblGOLD.caption(), "0");
            EXPECT_EQ(Sound(), "cashreg.wav");
            // An empty refusal shows as just the separator between its two lines.
            EXPECT_EQ(Refusal(), "|");
        } else {
            // A refused purchase must leave the whole record as it was, gold and backpack alike.
            EXPECT_EQ(after, before);
            EXPECT_EQ(Refusal(), "You don't have enough gold pieces to buy this!|");
            EXPECT_EQ(Sound(), "badmove3.wav");
        }
    }
}

TEST_F(Buying, TheGoldTestComesBeforeTheExperienceTest) {
    OpenShop(kHall, "N");
    Edit([](mg::GameRecord& r) {
        r.exp = 30;
        r.counters[mg::Gold] = 9;
    });
    // With 9 gold and 30 exp both tests would fail; the gold message shows that the gold test runs
    // first.
    DoubleClickOffer("Training", "10");
    EXPECT_EQ(Refusal(), "You don't have enough gold pieces to buy this!|");

    SetGold(10);
    const mg::GameRecord before = Record();
    // The number of scripted rolls asked for so far; a refused training must not ask for any.
    const size_t rolls = platform.scripted().asked.size();
    DoubleClickOffer("Training", "10");
    // 30 exp against the threshold of 50 for the next level leaves 20 short.
    EXPECT_EQ(Refusal(), "You only have 30 EXP points!|You need 20 more for the next level!");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(platform.scripted().asked.size(), rolls);

    // Experience equal to the threshold passes and trains the level.
    Edit([](mg::GameRecord& r) { r.exp = 50; });
    // Queues the scripted values the level training asks for.
    Rolls({1, 1});
    DoubleClickOffer("Training", "10");
    EXPECT_EQ(Record().level, mg::RecordValue(2));
    // Gold 10 less the price of 10.
    EXPECT_EQ(Record().counters[mg::Gold], 0);
}

// Per skill: the offer row, the record counter of its level, the lblABLE index that shows its
// word, the price at each level, and the expected rise in each stat after four trainings.
struct SkillCase {
    const char* row;
    mg::GameCounter counter;
    int label;
    int prices[4];   // the offer panel's price for levels 0 to 3
    // Totals after four trainings.
    long long damageBonus, hit, evade, locks, resist, maxSp, armorBonus;
};

TEST_F(Buying, EachSkillTrainsUpToItsLimitWithItsGains) {
    OpenShop(kHall, "N");
    const SkillCase cases[] = {
        {"Combat Skills", mg::CombatSkillLevel, 20, {200, 400, 600, 800}, 14, 40, 0, 0, 0, 0, 0},
        {"Armor Skills", mg::ArmorSkillLevel, 16, {100, 200, 300, 400}, 0, 0, 0, 0, 0, 0, 8},
        {"Shield Skills", mg::ShieldSkillLevel, 17, {50, 100, 150, 200}, 0, 0, 20, 0, 0, 0, 0},
        {"Spellcraft Training", mg::SpellcraftLevel, 18, {200, 400, 600, 800}, 0, 0, 0, 0, 20, 100, 0},
        {"Thief Training", mg::ThiefSkillLevel, 19, {250, 500, 750, 1000}, 0, 0, 0, 60, 0, 0, 0},
    };
    // The word lblABLE shows after the first to the fourth training.
    const char* words[] = {"DECENT", "IMPRESSIVE", "EXCELLENT", "ASSKICKER!"};
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts with enough gold for all four prices and every skill at level 0, so
        // earlier cases leave nothing behind.
        Edit([&](mg::GameRecord& r) {
            r.counters[mg::Gold] = 5000;
            for (mg::GameCounter k : {mg::CombatSkillLevel, mg::ArmorSkillLevel, mg::ShieldSkillLevel,
                                      mg::SpellcraftLevel, mg::ThiefSkillLevel})
                r.counters[k] = 0;
        });
        const mg::GameRecord start = Record();
        long long spent = 0;
        for (int level = 0; level < 4; ++level) {
            DoubleClickOffer(c.row, std::to_string(c.prices[level]));
            spent += c.prices[level];
            EXPECT_EQ(Record().counters[c.counter], level + 1);
            EXPECT_EQ(g.lblABLE(c.label).caption(), words[level]);
            EXPECT_EQ(Sound(), "cashreg.wav");
            EXPECT_EQ(g.lblGOLD.caption(), std::to_string(5000 - spent));
        }
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.counters[mg::Gold], 5000 - spent);
        EXPECT_EQ(r.damageBonus.num() - start.damageBonus.num(), c.damageBonus);
        EXPECT_EQ(r.hitPercent.num() - start.hitPercent.num(), c.hit);
        EXPECT_EQ(r.evadePercent.num() - start.evadePercent.num(), c.evade);
        EXPECT_EQ(r.locksPercent.num() - start.locksPercent.num(), c.locks);
        EXPECT_EQ(r.resistPercent.num() - start.resistPercent.num(), c.resist);
        EXPECT_EQ(r.maxSp.num() - start.maxSp.num(), c.maxSp);
        EXPECT_EQ(r.armorBonus.num() - start.armorBonus.num(), c.armorBonus);
        EXPECT_EQ(r.sp, start.sp);   // the limit rises, the points do not refill
        EXPECT_EQ(g.lblEQ(4).caption(), r.hitPercent.str() + "%");
        EXPECT_EQ(g.lblEQ(18).caption(), r.maxSp.str());
        EXPECT_EQ(g.lblSKL.caption(), r.locksPercent.str());
        // The damage label shows weapon damage plus bonus; the armour label shows body, bonus and
        // head together.
        EXPECT_EQ(g.lbldamage(0).caption(), std::to_string(r.weaponDamage.num() + r.damageBonus.num()));
        EXPECT_EQ(g.lbldamage(1).caption(),
                  std::to_string(r.bodyArmor.num() + r.armorBonus.num() + r.headArmor.num()));

        // At the limit the panel prices the row 0, and the double-click only blanks it;
        // a price left standing meets the limit's own refusal.
        g.lblTYPE(0).setCaption("type");
        // Emptied so the check below can see that a 0 price plays no sound.
        platform.media.clear();
        DoubleClickOffer(c.row, "0");
        EXPECT_EQ(g.lblTYPE(0).caption(), "");
        EXPECT_TRUE(platform.media.empty());
        // 200 is a price the panel no longer shows at the limit; the refusal comes from the
        // skill's own check, and the record stays unchanged.
        DoubleClickOffer(c.row, "200");
        EXPECT_EQ(Refusal(), "You cannot learn more in this skill!|");
        EXPECT_EQ(Sound(), "badmove3.wav");
        EXPECT_EQ(Record(), r);
    }
}

TEST_F(Buying, RestRefillsHpAndSpForFiveGoldEvenWhenFull) {
    OpenShop(kInn, "S");
    Edit([](mg::GameRecord& r) {
        r.hp = 3;
        r.sp = 0;
    });
    DoubleClickOffer("Rest", "5");
    mg::GameRecord r = Record();
    EXPECT_EQ(r.hp, r.maxHp);
    EXPECT_EQ(r.sp, r.maxSp);
    EXPECT_EQ(r.counters[mg::Gold], 15);
    EXPECT_EQ(g.lblHP(0).caption(), r.maxHp.str());
    EXPECT_EQ(g.lblMP(0).caption(), r.maxSp.str());
    EXPECT_EQ(g.lblGOLD.caption(), "15");
    EXPECT_EQ(Sound(), "cashreg.wav");

    // The second rest comes with HP and SP already full and is still charged.
    platform.media.clear();
    DoubleClickOffer("Rest", "5");
    EXPECT_EQ(Record().counters[mg::Gold], 10);
    EXPECT_EQ(Sound(), "cashreg.wav");
    EXPECT_EQ(Record().backpack[4], "");   // a service is not an item
}

TEST_F(Buying, RemoveCurseFreesEverySlotForFiftyGoldALevel) {
    OpenShop(kInn, "S");
    Edit([](mg::GameRecord& r) {
        r.level = 3;
        r.counters[mg::Gold] = 400;
        r.slotDisabled = {1, 0, 1, 0};
    });
    // Labels 8 and 10 are disabled to stand for the two disabled slots.
    for (int i : {8, 10}) g.lblEQ(i).setEnabled(false);
    // Level 3 at 50 gold a level costs 150 each time: 400 to 250, then to 100.
    for (int gold : {250, 100}) {
        DoubleClickOffer("Remove Curse", "150");
        for (int i = 8; i <= 11; ++i) EXPECT_TRUE(g.lblEQ(i).enabled()) << i;
        EXPECT_EQ(Record().counters[mg::Gold], gold);
        EXPECT_EQ(g.lblGOLD.caption(), std::to_string(gold));
        EXPECT_EQ(Sound(), "cashreg.wav");
    }
    // Only the labels are re-enabled; the record's slot flags stay as they were set.
    EXPECT_EQ(Record().slotDisabled, (std::array<std::int16_t, 4>{1, 0, 1, 0}));
}

TEST_F(Buying, AnItemFillsTheLowestEmptyPlaceAndAFullBackpackRefusesIt) {
    OpenShop(kGeneralStore, "E");
    Edit([](mg::GameRecord& r) {
        r.counters[mg::Gold] = 100;
        for (int i = 0; i < mg::kBackpackSlots; ++i) r.backpack[i] = "Rock";
        // Place 2 is the only empty one, so the two buys test the lowest-empty rule and then the
        // full pack.
        r.backpack[2] = "";
    });
    DoubleClickOffer("Rock", "10");   // one already carried can be bought again
    mg::GameRecord r = Record();
    EXPECT_EQ(r.backpack[2], "Rock");
    // 100 less the price of 10.
    EXPECT_EQ(r.counters[mg::Gold], 90);

    DoubleClickOffer("Dagger", "10");
    EXPECT_EQ(Refusal(), "You don't have any more room for this!|Sell or drop something to make room for it.");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(Record(), r);
}

TEST_F(Buying, GoldIsTakenRoundedHalfToEvenAndHeldAtThirtyThousand) {
    OpenShop(kGeneralStore, "E");
    struct RoundCase {
        int gold;
        const char* price;
        int after;
    };
    // 2.5 rounds to 2 and 3.5 to 4 (half to even), and 1.4 to 1; 31000 less 10 would be 30990, but
    // the gold is held at 30000.
    const RoundCase cases[] = {{10, "2.5", 8}, {10, "3.5", 6}, {10, "1.4", 9}, {31000, "10", 30000}};
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.price);
        Edit([&](mg::GameRecord& r) {
            r.counters[mg::Gold] = static_cast<std::int16_t>(c.gold);
            // Emptied so the backpack never runs out of room across the cases.
            r.backpack.fill("");
        });
        DoubleClickOffer("Dagger", c.price);
        EXPECT_EQ(Record().counters[mg::Gold], c.after);
    }
}

TEST_F(Buying, AHeaderRowClearsThePanelAndNoRowDoesNothing) {
    OpenShop(kGeneralStore, "E");
    auto fill = [&] {
        for (int i = 0; i <= 3; ++i) g.lblTYPE(i).setCaption("line");
        g.lblUSE.setCaption("10 g");
        g.lblwhat.setCaption("Dagger");
    };
    fill();
    // A header row clears the panel labels without buying anything.
    DoubleClickOffer("-- GENERAL STORE -----------", "10");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(g.lblTYPE(i).caption(), "") << i;
    EXPECT_EQ(g.lblUSE.caption(), "");
    EXPECT_EQ(g.lblwhat.caption(), "");

    // No row selected: the last price shown is not charged for an empty name.
    fill();
    platform.media.clear();
    const mg::GameRecord before = Record();
    g.lstBUY.setListIndex(-1);
    // A price is left in lblCOST to show that it is not charged without a selected row.
    g.lblCOST.setCaption("10");
    mg::lstBUY_DblClick(g);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(g.lblTYPE(0).caption(), "line");
    EXPECT_EQ(g.lblwhat.caption(), "Dagger");
    EXPECT_TRUE(platform.media.empty());
}

}  // namespace
