// Level training: the gains of one level, its two dice, the caps, and the skill that the
// trait pair learns at the new level.
#include "town_fixture.h"

namespace {

using townsupport::TownFixture;

// Each test starts inside the training hall, entered heading north.
class LevelTraining : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        OpenShop(kHall, "N");
    }
};

// One trait pair's training from a given level, its two dice, and the caps and gains expected
// afterwards.
struct LevelCase {
    const char* trait;
    int level;            // before training
    int spellcraft, thief;
    int hpRoll, spRoll;   // 1 to 20 and 1 to 15
    long long maxHp, maxSp;   // before
    const char* learned;  // the new caption of the button of the new level; nullptr: none
    mg::GameCounter opened;   // counter set to 1 by the entry, or Gold for none
    int openedLabel;
    long long maxHpAfter, maxSpAfter, locksGain;
};

TEST_F(LevelTraining, EachTraitPairLearnsItsSkillWithTheGainsOfTheLevel) {
    // Max HP grows by 30 + hpRoll, and max SP grows by 15 + spRoll + 5 x the spellcraft level held
    // before training: 50 becomes 70, or 80 at spellcraft 2. Locks grows by 2 + 5 x thief skill,
    // so thief 1 gives 7 and thief 3 gives 17. In the last case 990 + 50 and 985 + 30 both stop at
    // 999.
    const LevelCase cases[] = {
        {"CS", 1, 0, 0, 1, 1, 30, 15, "Vow", mg::Gold, 0, 61, 31, 2},
        {"TS", 3, 0, 0, 20, 15, 100, 50, "Focus", mg::Gold, 0, 150, 80, 2},
        {"CF", 3, 0, 0, 5, 5, 100, 50, "Heal", mg::SpellcraftLevel, 18, 135, 70, 2},   // 5 x 0, not 5 x 1
        {"SI", 2, 0, 1, 5, 5, 100, 50, "Burn", mg::SpellcraftLevel, 18, 135, 70, 7},
        {"SS", 4, 2, 0, 5, 5, 100, 50, "Backstab", mg::ThiefSkillLevel, 19, 135, 80, 2},
        {"SF", 3, 0, 3, 5, 5, 100, 50, "Shoplift", mg::Gold, 0, 135, 70, 17},
        {"TI", 6, 2, 0, 5, 5, 100, 50, "Explode", mg::Gold, 0, 135, 80, 2},
        {"CI", 4, 0, 0, 5, 5, 100, 50, "Life", mg::Gold, 0, 135, 70, 2},
        {"TF", 7, 0, 0, 5, 5, 100, 50, nullptr, mg::Gold, 0, 135, 70, 2},   // level 8 teaches nothing
        {"XY", 1, 0, 0, 5, 5, 100, 50, nullptr, mg::Gold, 0, 135, 70, 2},   // no such pair
        {"TS", 5, 0, 0, 20, 15, 990, 985, "Double", mg::Gold, 0, 999, 999, 2},   // the caps
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::string(c.trait) + " from level " + std::to_string(c.level));
        Edit([&](mg::GameRecord& r) {
            r.traitCode = c.trait;
            r.level = c.level;
            r.exp = 5000;
            r.nextLevelExp = 125;
            r.hp = 7;
            r.sp = 3;
            r.maxHp = c.maxHp;
            r.maxSp = c.maxSp;
            r.counters[mg::Gold] = 100;
            r.counters[mg::SpellcraftLevel] = static_cast<std::int16_t>(c.spellcraft);
            r.counters[mg::ThiefSkillLevel] = static_cast<std::int16_t>(c.thief);
            r.skillButtonNames = {"Punch", "Punch", "b2", "b3", "b4", "b5", "b6", "b7"};
        });
        // Button captions are copied from the record so the window starts out matching the saved
        // names.
        for (int i = 0; i < 8; ++i) g.lblSKILL(i).setCaption(Record().skillButtonNames[i]);
        // The label is set to "WUSS" first, so its change to "DECENT" shows that the skill was
        // opened.
        if (c.opened != mg::Gold) g.lblABLE(c.openedLabel).setCaption("WUSS");
        const mg::GameRecord before = Record();
        const int reseeds = platform.scripted().reseeds_;
        const size_t asked = platform.scripted().asked.size();
        Rolls({c.hpRoll, c.spRoll});
        // Training costs 10 gold per current level.
        DoubleClickOffer("Training", std::to_string(10 * c.level));

        const mg::GameRecord r = Record();
        EXPECT_EQ(platform.scripted().reseeds_ - reseeds, 1);
        // One reseed, then two dice with bounds of 20 and 15, in that order.
        EXPECT_EQ(std::vector<int>(platform.scripted().asked.begin() + asked, platform.scripted().asked.end()),
                  (std::vector<int>{20, 15}));
        EXPECT_EQ(r.level, mg::RecordValue(c.level + 1));
        EXPECT_EQ(r.counters[mg::Gold], 100 - 10 * c.level);
        // The threshold becomes 125 x 2.5 = 312.5, cut to 312. EXP is unchanged, and current HP
        // and SP are not refilled.
        EXPECT_EQ(r.nextLevelExp, mg::RecordValue(312));
        EXPECT_EQ(r.exp, mg::RecordValue(5000));
        EXPECT_EQ(r.maxHp, mg::RecordValue(c.maxHpAfter));
        EXPECT_EQ(r.maxSp, mg::RecordValue(c.maxSpAfter));
        EXPECT_EQ(r.hp, mg::RecordValue(7));
        EXPECT_EQ(r.sp, mg::RecordValue(3));
        // The fixed gains of every level: hit +5, evade +1, resist +1 and damage +1.
        EXPECT_EQ(r.hitPercent.num() - before.hitPercent.num(), 5);
        EXPECT_EQ(r.evadePercent.num() - before.evadePercent.num(), 1);
        EXPECT_EQ(r.resistPercent.num() - before.resistPercent.num(), 1);
        EXPECT_EQ(r.locksPercent.num() - before.locksPercent.num(), c.locksGain);
        EXPECT_EQ(r.damageBonus.num() - before.damageBonus.num(), 1);

        std::array<std::string, 8> buttons = before.skillButtonNames;
        // The skill is learned onto the button at the new level's index, and no other button
        // changes.
        if (c.learned) buttons[c.level + 1] = c.learned;
        EXPECT_EQ(r.skillButtonNames, buttons);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(g.lblSKILL(i).caption(), buttons[i]) << i;
        if (c.opened != mg::Gold) {
            EXPECT_EQ(r.counters[c.opened], 1);
            EXPECT_EQ(g.lblABLE(c.openedLabel).caption(), "DECENT");
        }

        EXPECT_EQ(Sound(), "cashreg.wav");
        EXPECT_EQ(g.lblHP(0).caption(), "7");
        EXPECT_EQ(g.lblGOLD.caption(), std::to_string(100 - 10 * c.level));
        EXPECT_EQ(g.lblEQ(3).caption(), std::to_string(c.level + 1));
        EXPECT_EQ(g.lblEQ(17).caption(), std::to_string(c.maxHpAfter));
        EXPECT_EQ(g.lblEQ(23).caption(), "5000");
        EXPECT_EQ(g.lblEQ(24).caption(), "312");
        EXPECT_EQ(g.lblSKL.caption(), r.locksPercent.str());
    }
}

TEST_F(LevelTraining, ANewCharacterTrainsToLevelTwoAndTheThresholdsGrowByTwoAndAHalf) {
    Edit([](mg::GameRecord& r) {
        r.exp = 50;
        r.counters[mg::Gold] = 10;
    });
    Rolls({1, 1});
    DoubleClickOffer("Training", "10");
    mg::GameRecord r = Record();
    EXPECT_EQ(r.counters[mg::Gold], 0);
    EXPECT_EQ(r.nextLevelExp, mg::RecordValue(125));
    EXPECT_EQ(r.exp, mg::RecordValue(50));
    EXPECT_EQ(g.lblSKILL(2).caption(), "Burn");   // the new game's pair is TI

    // Each threshold is 2.5 times the last, cut to a whole number: 312, 780, 1950 and 4875.
    for (long long next : {312, 780, 1950, 4875}) {
        Edit([](mg::GameRecord& r) {
            r.exp = 10000;
            r.counters[mg::Gold] = 1000;
        });
        Rolls({1, 1});
        DoubleClickOffer("Training", std::to_string(10 * Record().level.num()));
        EXPECT_EQ(Record().nextLevelExp, mg::RecordValue(next));
    }
}

// A save may hold its numbers at the record's limit: the next threshold and the
// level's gains stop there, and the training is written as ever.
TEST_F(LevelTraining, TheThresholdAndTheGainsStopAtTheRecordsLimit) {
    // 2000000000 x 2.5 exceeds the 32-bit limit of 2147483647, so the threshold stops there. Hit
    // at 2147483645 + 5 and locks at the limit + 2 also stop at 2147483647.
    Edit([](mg::GameRecord& r) {
        r.exp = 2147483647;
        r.nextLevelExp = 2000000000;
        r.hitPercent = 2147483645;
        r.locksPercent = 2147483647;
        r.counters[mg::Gold] = 100;
    });
    Rolls({1, 1});
    DoubleClickOffer("Training", "10");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.level, mg::RecordValue(2));
    EXPECT_EQ(r.nextLevelExp, mg::RecordValue(2147483647));
    EXPECT_EQ(r.hitPercent, mg::RecordValue(2147483647));
    EXPECT_EQ(r.locksPercent, mg::RecordValue(2147483647));
    EXPECT_EQ(r.counters[mg::Gold], 90);
    EXPECT_EQ(g.lblEQ(24).caption(), "2147483647");
    EXPECT_EQ(Sound(), "cashreg.wav");
}

TEST_F(LevelTraining, ALearnedSkillIsJudgedAtOnce) {
    // "Heal" is usable outside a fight: the button comes alive with the training.
    Edit([](mg::GameRecord& r) {
        r.traitCode = "CS";
        r.level = 3;
        r.exp = 500;
        r.counters[mg::Gold] = 30;
    });
    Rolls({1, 1});
    // A CS pair at level 3 learns Heal onto button 4 when training to level 4, for 30 gold.
    DoubleClickOffer("Training", "30");
    EXPECT_EQ(g.lblSKILL(4).caption(), "Heal");
    EXPECT_TRUE(g.lblSKILL(4).enabled());
}

}  // namespace
