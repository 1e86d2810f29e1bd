// One click of a skill button in a fight: to hit or miss, the damage formula, the
// score, the files and the hand-over of the turn.
#include "action_fixture.h"

namespace {

using actionsupport::ActionFixture;

class Action : public ActionFixture {};

// A Slash from the weapon button, hero at level 1 with Hit 30: the rolls are the
// to-hit d50, the critical d100, the Wonder Staff's d100, the mastery d100 and the
// formula's roll.
struct ToHitCase {
    const char* what;
    const char* caption;
    int button;
    int evade;
    // Every roll the click draws, in order; Act fails the case if one is left over or missing, so
    // a miss lists only the rolls drawn up to its to-hit roll.
    std::vector<int> rolls;
    bool hits;
};

// With Hit 30, 20 + 10 = 30 hits and 21 + 10 misses; a punch gives 10 + 60 - 40 = 30; a kick and a
// spell each draw one die first, so the to-hit roll is second: 25 + 10 - 5 = 30 hits for the kick,
// and Burn hits a roll of 50 against an evade of 500.
const ToHitCase kToHit[] = {
    {"roll plus evade equal to Hit", "Slash", 0, 10, {20, 100, 1, 100, 1}, true},
    {"one above Hit", "Slash", 0, 10, {21}, false},
    {"a punch is lowered by 40", "Punch", 0, 60, {10, 100, 1, 1, 100, 1}, true},
    {"a punch one above", "Punch", 0, 60, {11}, false},
    {"a kick is lowered by 5", "Kick", 1, 10, {1, 25, 100, 1, 1, 1}, true},
    {"a kick one above", "Kick", 1, 10, {1, 26}, false},
    {"a spell never misses", "Burn", 1, 500, {1, 50, 100, 1, 1}, true},
};

TEST_F(Action, TheToHitRollMeetsHitPercentAtItsBoundary) {
    for (const ToHitCase& c : kToHit) {
        SCOPED_TRACE(c.what);
        hero.counters[mg::SpellcraftLevel] = 1;
        skills[c.button] = c.caption;
        monster.evade = c.evade;
        Begin();
        Act(c.button, c.rolls);
        // A hit keeps the mode at FIGHT and starts the damage timer; a miss hands the turn over as
        // WAITING and leaves that timer off.
        EXPECT_EQ(g.lblMODE.caption(), c.hits ? "FIGHT" : "WAITING");
        EXPECT_EQ(g.tmrDAMAGE.enabled(), c.hits);
        g.tmrDAMAGE.setEnabled(false);
        g.tmrENEMY.setEnabled(false);
        Reset();
    }
}

struct ReductionCase {
    const char* what;
    int level;
    const char* ip;
    const char* body;
    const char* left;
    // classIndex is a counter index written into WeaponClassIndex; mastery goes into that counter
    // only when classIndex is nonzero.
    int classIndex, mastery, gold;
    int reduction;   // the largest evade that a d50 of 1 still hits with Hit 30
};

// Each reduction adds to the 29 that a to-hit roll of 1 leaves under Hit 30: the Vow stance at
// level 4 gives 3 × 4 = 12, and mastery 24 gives nothing while 25, 74, 99 and 100 give 5, 10, 15
// and 25.
const ReductionCase kReductions[] = {
    {"nothing", 1, "N", "", "", 0, 0, 100, 29},
    {"the Vow stance, 3 per level", 4, "V", "", "", 0, 0, 100, 29 + 12},
    {"Nunchucks", 1, "N", "", "Nunchucks", 0, 0, 100, 29 + 40},
    {"Fallen Souls", 1, "N", "", "Fallen Souls", 0, 0, 100, 29 + 60},
    {"a Ninja Suit", 1, "N", "Ninja Suit", "", 0, 0, 100, 29 + 500},
    {"a Hawk", 1, "N", "", "Hawk", 0, 0, 100, 29 + 500},
    {"mastery 24", 1, "N", "", "", mg::SwordMastery, 24, 100, 29},
    {"mastery 25", 1, "N", "", "", mg::SwordMastery, 25, 100, 29 + 5},
    {"mastery 74", 1, "N", "", "", mg::SwordMastery, 74, 100, 29 + 10},
    {"mastery 99", 1, "N", "", "", mg::SwordMastery, 99, 100, 29 + 15},
    {"mastery 100", 1, "N", "", "", mg::SwordMastery, 100, 100, 29 + 25},
    // Without a weapon class the gold is no mastery.
    {"no class, gold 30000", 1, "N", "", "", 0, 0, 30000, 29},
};

TEST_F(Action, EachReductionOfTheToHitRollShiftsTheBoundary) {
    for (const ReductionCase& c : kReductions) {
        // Each case runs twice: at its reduction, where the roll of 1 hits and all five rolls are
        // drawn, and one evade above, where only the to-hit roll is drawn and the turn passes.
        for (int extra : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (extra ? " (one more evade)" : ""));
            hero.level = c.level;
            ip = c.ip;
            body = c.body;
            left = c.left;
            hero.counters[mg::WeaponClassIndex] = static_cast<std::int16_t>(c.classIndex);
            if (c.classIndex) hero.counters[c.classIndex] = static_cast<std::int16_t>(c.mastery);
            hero.counters[mg::Gold] = static_cast<std::int16_t>(c.gold);
            monster.evade = c.reduction + extra;
            skills[2] = "Pierce";   // no mastery roll from a higher button
            Begin();
            if (extra) Act(2, {1});
            else Act(2, {1, 100, 1, 100, 1});
            EXPECT_EQ(g.lblMODE.caption(), extra ? "WAITING" : "FIGHT");
            // The gold is the same after the click in every case, hit or miss.
            EXPECT_EQ(Record().counters[mg::Gold], c.gold);
            g.tmrDAMAGE.setEnabled(false);
            g.tmrENEMY.setEnabled(false);
            Reset();
        }
    }
}

// A Pierce (3 x weapon 5) by a level 1 hero holding a sword: each mastery tier adds its
// damage and raises the critical chance by its bonus and its raise together.
struct TierCase {
    int mastery;
    int critRoll;
    bool critical;
    long long base;
};

// Pierce is 3 × 5 = 15 before mastery; at mastery 25, 74, 75 and 100 the base is 16, 18, 20 and 25
// and the critical d100 succeeds up to 2, 6, 15 and 25, while 24 and 101 keep 15 and a critical
// roll of 1 fails.
const TierCase kTiers[] = {
    {24, 1, false, 15},  {25, 2, true, 16},   {25, 3, false, 16},  {74, 6, true, 18},
    {74, 7, false, 18},  {75, 15, true, 20},  {99, 16, false, 20}, {100, 25, true, 25},
    {100, 26, false, 25},
    {101, 1, false, 15},   // only exactly 100 is the top tier
};

TEST_F(Action, EachMasteryTierAddsItsDamageAndItsCriticalChance) {
    for (const TierCase& c : kTiers) {
        SCOPED_TRACE(std::to_string(c.mastery) + " rolling " + std::to_string(c.critRoll));
        hero.counters[mg::WeaponClassIndex] = mg::SwordMastery;
        hero.counters[mg::SwordMastery] = static_cast<std::int16_t>(c.mastery);
        skills[2] = "Pierce";
        monster.hp = 1000;
        Begin();
        // A hit doubles the base and a critical quadruples it; the formula's die is asked at half
        // that and the script rolls its top face, e.g. mastery 25 critical: 16 × 4 = 64, a d32
        // rolling 32.
        const long long damage = c.base * (c.critical ? 4 : 2);
        const int half = static_cast<int>(damage / 2);
        EXPECT_EQ(Act(2, {1, c.critRoll, 1, 100, half}), (std::vector<int>{50, 100, 100, 100, half}));
        EXPECT_EQ(g.lblWORDS.caption(), std::string("Daxon ") + (c.critical ? "violently hits" : "pierces") +
                                            " Goblin for " + tk::Str(damage) + " points of damage!");
        // A mastery roll of 100 leaves the mastery counter as it was, 101 included.
        EXPECT_EQ(Record().counters[mg::SwordMastery], c.mastery);
        g.tmrDAMAGE.setEnabled(false);
        Reset();
    }
}

// Backstab against evade 40: a to-hit roll of 1 gives 41, above Hit 30, so only the d50 is drawn.
TEST_F(Action, AMissCountsTheAttackCostsNoSpAndPassesTheTurn) {
    hero.counters[mg::AttackCount] = 3;
    hero.counters[mg::ConnectCount] = 2;
    skills[4] = "Backstab";
    monster.evade = 40;
    Begin();
    EXPECT_EQ(Act(4, {1}), std::vector<int>{50});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon tries to attack Goblin, but misses!");
    EXPECT_EQ(Sound(), "swish.wav");
    EXPECT_EQ(g.lblMODE.caption(), "WAITING");
    EXPECT_TRUE(g.tmrENEMY.enabled());
    EXPECT_FALSE(g.tmrDAMAGE.enabled());
    EXPECT_FALSE(g.lblSKILL(0).enabled());
    EXPECT_FALSE(g.lblWALK(3).enabled());
    const mg::GameRecord r = Record();
    // The attack is counted, 3 to 4, though it missed; connects stay at 2, so the average reads 2
    // of 4, 50%.
    EXPECT_EQ(r.counters[mg::AttackCount], 4);
    EXPECT_EQ(r.sp.num(), 50);
    EXPECT_EQ(g.mnuAttacks.caption(), "Attacks:   4");
    EXPECT_EQ(g.mnuAverage.caption(), "Average:  50%");
    // A miss writes nothing new to the monster file.
    EXPECT_EQ(Monster(), monster);
}

struct FormulaCase {
    const char* what;
    const char* caption;
    int button;
    int damageBonus, combat, armor, resist;
    const char* ip;
    std::vector<int> rolls;
    // The die sizes the click must ask for, in order.
    std::vector<int> asked;
    long long damage;
    const char* message;
};

// A plain slash doubles a d5 rolling 5 to 10; with combat skill 1 the critical case rolls a d12 at
// 12 and the plain one a d6 at 6, leaving 24 - 3 = 21 and 12 - 3 = 9 after armour 3; armour 50
// against 10 leaves 1; a bonus of -14 asks a d9 and still leaves 1; prayer asks a d16 for Pierce,
// 15 plus level 1, and doubles its 16 to 32.
const FormulaCase kFormula[] = {
    {"a plain slash", "Slash", 0, 0, 0, 0, 0, "N", {1, 100, 1, 100, 5}, {50, 100, 100, 100, 5}, 10,
     "Daxon slashes Goblin for 10 points of damage!"},
    {"a critical hit doubles the multiplier", "Slash", 0, 0, 1, 3, 0, "N", {1, 5, 1, 100, 12},
     {50, 100, 100, 100, 12}, 21, "Daxon violently hits Goblin for 21 points of damage!"},
    {"one above the critical chance", "Slash", 0, 0, 1, 3, 0, "N", {1, 6, 1, 100, 6}, {50, 100, 100, 100, 6}, 9,
     "Daxon slashes Goblin for 9 points of damage!"},
    {"a technique is never critical and ignores armour", "Kick", 1, 0, 1, 50, 50, "N", {8, 1, 1, 1, 1, 10},
     {8, 50, 100, 100, 100, 10}, 20, "Daxon kicks Goblin for 20 points of damage!"},
    {"armour above the damage leaves one point", "Slash", 0, 0, 0, 50, 0, "N", {1, 100, 1, 100, 5},
     {50, 100, 100, 100, 5}, 1, "Daxon slashes Goblin for 1 point of damage!"},
    {"a negative base rolls down and leaves one point", "Slash", 0, -14, 0, 0, 0, "N", {1, 100, 1, 100, 9},
     {50, 100, 100, 100, 9}, 1, "Daxon slashes Goblin for 1 point of damage!"},
    {"resistance cuts a spell, rounded down", "Burn", 1, 0, 0, 50, 30, "N", {1, 1, 100, 1, 2}, {6, 50, 100, 100, 5},
     5, "Daxon burns Goblin for 5 points of damage!"},
    {"a negative resistance adds, rounded down", "Burn", 1, 0, 0, 0, -15, "N", {1, 1, 100, 1, 5},
     {6, 50, 100, 100, 5}, 12, "Daxon burns Goblin for 12 points of damage!"},
    {"prayer adds the level", "Pierce", 2, 0, 0, 0, 0, "PRAY", {1, 100, 1, 100, 16}, {50, 100, 100, 100, 16}, 32,
     "Daxon pierces Goblin for 32 points of damage!"},
};

TEST_F(Action, TheDamageFormulaTakesArmourOrResistanceAndNeverGoesBelowOne) {
    for (const FormulaCase& c : kFormula) {
        SCOPED_TRACE(c.what);
        hero.counters[mg::SpellcraftLevel] = 1;
        hero.counters[mg::CombatSkillLevel] = static_cast<std::int16_t>(c.combat);
        hero.damageBonus = c.damageBonus;
        skills[c.button] = c.caption;
        monster.armor = c.armor;
        monster.resist = c.resist;
        // 100 HP keeps every case's blow from killing, so the HP left shows the damage.
        monster.hp = 100;
        ip = c.ip;
        Begin();
        EXPECT_EQ(Act(c.button, c.rolls),
                  c.asked);
        EXPECT_EQ(g.lblWORDS.caption(), c.message);
        EXPECT_EQ(Monster().hp.num(), 100 - c.damage);
        EXPECT_TRUE(g.tmrDAMAGE.enabled());
        g.tmrDAMAGE.setEnabled(false);
        Reset();
    }
}

TEST_F(Action, AConnectPaysCountsScoresAndWritesBothFiles) {
    hero.counters[mg::AttackCount] = 2;
    hero.counters[mg::ConnectCount] = 1;
    hero.counters[mg::PainInflicted] = 9990;
    hero.counters[mg::BestHit] = 5;
    skills[6] = "Double";   // 5 SP, two hits
    Begin();
    // The formula's roll of 10 gives 20 points.
    Act(6, {1, 100, 1, 100, 10});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon hits for double damage against the Goblin for 20 points of damage!");
    EXPECT_EQ(Sound(), "hitsound.wav");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblinhit.bmp");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.sp.num(), 45);
    EXPECT_EQ(g.lblMP(0).caption(), "45");
    EXPECT_EQ(r.counters[mg::AttackCount], 3);
    EXPECT_EQ(r.counters[mg::ConnectCount], 2);
    // 9990 + 20 stops at 9999, and the best hit rises from 5 to 20.
    EXPECT_EQ(r.counters[mg::PainInflicted], 9999);
    EXPECT_EQ(r.counters[mg::BestHit], 20);
    EXPECT_EQ(g.mnuAttacks.caption(), "Attacks:   3");
    EXPECT_EQ(g.mnuConnects.caption(), "Connects:2");
    // Two connects out of three attacks read as 66%, rounded down.
    EXPECT_EQ(g.mnuAverage.caption(), "Average:  66%");
    EXPECT_EQ(g.mnudamage.caption(), "Pain Inf:   9999");
    EXPECT_EQ(g.mnuBest.caption(), "Best Hit:   20 pts");
    // 20 points against the Goblin's 10 HP leave 0, not a negative number.
    EXPECT_EQ(Monster().hp.num(), 0);
    EXPECT_TRUE(g.tmrDAMAGE.enabled());
}

TEST_F(Action, AHugeBlowIsComputedWideAndStoredWithinItsCaps) {
    hero.counters[mg::SpellcraftLevel] = 30;
    left = "Magic Orb";
    skills[5] = "Explode";
    monster.hp = 500;
    Begin();
    // A formula roll of 31062 doubles to 62124, past what a 16-bit counter holds.
    Act(5, {4, 50, 100, 1, 31062});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon explodes the Goblin for 62124 points of damage!");
    const mg::GameRecord r = Record();
    // The best hit is stored at 32767, the largest 16-bit signed value, and the pain inflicted at
    // its 9999 cap.
    EXPECT_EQ(r.counters[mg::BestHit], 32767);
    EXPECT_EQ(r.counters[mg::PainInflicted], 9999);
    EXPECT_EQ(Monster().hp.num(), 0);
}

// A monster file edited by hand may hold its numbers as texts of any size. In a blow
// they stand for the largest number a field holds, and what the blow writes back is
// held there too: the file stays readable and the fight goes on.
TEST_F(Action, AMonsterFileOfHugeTextNumbersStaysReadableAfterABlow) {
    const std::string huge = "99999999999999999999";
    // Far more hit points than a number field holds: the blow's 10 come off the largest.
    monster.hp = mg::RecordValue("3000000000");
    Begin();
    Act(0, {1, 100, 1, 100, 5});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon slashes Goblin for 10 points of damage!");
    // 3000000000 is taken as 2147483647, the largest 32-bit signed value; less 10 leaves
    // 2147483637.
    EXPECT_EQ(Monster().hp, mg::RecordValue(2147483637));
    Reset();

    // An evade beyond any roll: a miss.
    monster.evade = mg::RecordValue(huge);
    Begin();
    Act(0, {1});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon tries to attack Goblin, but misses!");
    // The miss leaves the evade text in the file as it was.
    EXPECT_EQ(Monster().evade, mg::RecordValue(huge));
    Reset();

    // Resistance beyond any spell: one point.
    hero.counters[mg::SpellcraftLevel] = 1;
    skills[1] = "Burn";
    monster.resist = mg::RecordValue(huge);
    monster.hp = 100;
    Begin();
    Act(1, {1, 1, 100, 1, 2});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon burns Goblin for 1 point of damage!");
    // One point off 100.
    EXPECT_EQ(Monster().hp, mg::RecordValue(99));
    Reset();

    // Gold beyond any purse: the thief's gold stops at its cap.
    skills[3] = "Steal";
    monster.gold = mg::RecordValue(huge);
    Begin();
    Act(3, {1, 100, 1, 1});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon steals from the Goblin");
    // 100 plus the huge gold stops at 30000, and the monster's gold is written back as 0.
    EXPECT_EQ(Record().counters[mg::Gold], 30000);
    EXPECT_EQ(Monster().gold, mg::RecordValue(0));
}

TEST_F(Action, SmashStrikesWithTheShieldAndWeakensTheMonster) {
    left = "Iron Shield";
    ip = "SHIELD";
    hero.counters[mg::ShieldSkillLevel] = 1;
    hero.counters[mg::CombatSkillLevel] = 3;
    skills[1] = "Smash";
    monster.evade = 20;
    monster.resist = 10;
    monster.armor = 5;
    Begin();
    // 2 x (1 + 1) + 2 + level 1 = 7: halved to 3 and 3 added back; no armour, no combat skill.
    EXPECT_EQ(Act(1, {10, 1, 1, 3}), (std::vector<int>{50, 100, 100, 3}));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon smashes the shield into the Goblin for 6 points of damage!");
    const mg::MonsterRecord m = Monster();
    // Evade falls from 20 to 12, resist from 10 to 5, and HP from 10 to 4 by the 6 points; one SP
    // is spent.
    EXPECT_EQ(m.evade.num(), 12);
    EXPECT_EQ(m.resist.num(), 5);
    EXPECT_EQ(m.hp.num(), 4);
    EXPECT_EQ(Record().sp.num(), 49);
}

TEST_F(Action, AHeadbuttLowersTheEvadeByFivePerLevelButNotBelowZero) {
    // At level 2 the evade drops by 10: 12 becomes 2, while 3 stops at 0 instead of -7.
    for (const auto& [before, after] : {std::pair{12, 2}, std::pair{3, 0}}) {
        SCOPED_TRACE(before);
        hero.level = 2;
        skills[1] = "Headbutt";
        monster.evade = before;
        monster.hp = 100;
        Begin();
        // A d2 rolling 2 gives the 4 points.
        EXPECT_EQ(Act(1, {1, 100, 1, 2}), (std::vector<int>{50, 100, 100, 2}));
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon headbutts Goblin for 4 points of damage!");
        EXPECT_EQ(Monster().evade.num(), after);
        EXPECT_EQ(Monster().hp.num(), 96);
        Reset();
    }
}

TEST_F(Action, StealTakesTheMonstersGoldUpToTheCapAndDealsNoDamage) {
    // 29995 plus the Goblin's gold stops at the 30000 cap.
    hero.counters[mg::Gold] = 29995;
    skills[3] = "Steal";
    Begin();
    // Only four dice are drawn: no formula die, since a steal deals no damage.
    EXPECT_EQ(Act(3, {1, 100, 1, 1}), (std::vector<int>{50, 100, 100, 1}));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon steals from the Goblin");
    EXPECT_EQ(Sound(), "coin.wav");
    EXPECT_EQ(g.lblGOLD.caption(), "30000");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.counters[mg::Gold], 30000);
    // A steal counts no attack or connect, yet the pain inflicted rises to 1 while the monster
    // keeps its 10 HP.
    EXPECT_EQ(r.counters[mg::AttackCount], 0);
    EXPECT_EQ(r.counters[mg::ConnectCount], 0);
    EXPECT_EQ(r.counters[mg::PainInflicted], 1);
    const mg::MonsterRecord m = Monster();
    EXPECT_EQ(m.gold.num(), 0);
    EXPECT_EQ(m.hp.num(), 10);
}

TEST_F(Action, BreakLowersTheArmourAndDrainTapHealsUpToTheMaximum) {
    hero.level = 3;
    skills[3] = "Break";
    skills[4] = "Drain Tap";
    monster.armor = 5;
    Begin();
    Act(3, {1, 100, 1, 1});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon hacks away at Goblin's defenses!");
    // At level 3, Break takes armour from 5 to 2, deals no damage, and still counts a connect.
    EXPECT_EQ(Monster().armor.num(), 2);
    EXPECT_EQ(Monster().hp.num(), 10);
    EXPECT_EQ(Record().counters[mg::ConnectCount], 1);

    // The next blow starts from the written files, so Break's counters and the lowered armour
    // carry over.
    hero = Record();
    hero.hp = 35;
    monster = Monster();
    monster.hp = 100;
    Begin();
    // Drain Tap asks a d4 after the to-hit roll; HP 35 rises to the maximum of 40, and a d6
    // rolling 6 deals 12.
    EXPECT_EQ(Act(4, {1, 4, 100, 1, 6}), (std::vector<int>{50, 4, 100, 100, 6}));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon drains 5 HP with a touch, and hurts Goblin for 12 points of damage!");
    EXPECT_EQ(Record().hp.num(), 40);
    // SP falls by 9 in all.
    EXPECT_EQ(Record().sp.num(), 50 - 6 - 3);
}

TEST_F(Action, AKillingBlowFromTheButtonsLeavesTheKillToTheTimers) {
    Place(100, "N");
    Begin();
    // Unlike Act, these rolls go in with no check for leftovers, and Click presses the named
    // control.
    platform.scripted().push({1, 100, 1, 100, 5});
    ASSERT_TRUE(Click("lblSKILL", 0));
    // The slash's 10 points leave the Goblin's 10 HP at 0, yet the click itself does not finish
    // the kill.
    EXPECT_EQ(Monster().hp.num(), 0);
    // Advancing the clock by 100 lets the timers show the kill: the picture changes, the mode
    // turns to GOLD and the eleventh walk label hides.
    platform.advance(g.form, 100);
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "2.bmp");
    EXPECT_EQ(g.lblMODE.caption().substr(0, 4), "GOLD");
    EXPECT_FALSE(g.lblWALK(10).visible());
}

TEST_F(Action, ABlowThatLeavesTheMonsterAliveHandsItTheTurn) {
    // 11 HP outlasts the 10-point slash, so after the timers the monster's picture is back and the
    // enemy timer has the turn.
    monster.hp = 11;
    Begin();
    platform.scripted().push({1, 100, 1, 100, 5});
    ASSERT_TRUE(Click("lblSKILL", 0));
    platform.advance(g.form, 100);
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblin.bmp");
    EXPECT_EQ(g.lblMODE.caption(), "WAITING");
    EXPECT_TRUE(g.tmrENEMY.enabled());
}

TEST_F(Action, ASecondClickWhileTheBlowShowsIsIgnored) {
    monster.hp = 40;
    Begin();
    platform.scripted().push({1, 100, 1, 100, 5});
    ASSERT_TRUE(Click("lblSKILL", 0));
    // The first blow's results, kept to compare after the second click.
    const long long hpAfterOne = Monster().hp.num();
    const mg::GameRecord afterOne = Record();
    ASSERT_TRUE(g.tmrDAMAGE.enabled());
    // The button is still lit; no roll is scripted, so a second blow would throw.
    ASSERT_TRUE(Click("lblSKILL", 0));
    // While the damage timer runs, the second click draws no dice and changes neither the
    // monster's HP nor the attack count.
    EXPECT_EQ(Monster().hp.num(), hpAfterOne);
    EXPECT_EQ(Record().counters[mg::AttackCount], afterOne.counters[mg::AttackCount]);
    platform.advance(g.form, 100);
    EXPECT_EQ(g.lblMODE.caption(), "WAITING");
}

}  // namespace

namespace {

class Replay : public ActionFixture {};

TEST_F(Replay, AHealWhileTheKillWaitsToBePickedUpDoesNotPlayTheKillAgain) {
    Place(100, "N");
    skills[3] = "Heal";
    hero.hp = 10;
    Begin();
    // Dice beyond the five scripted come from a ClockDice made with 7, since the kill and the heal
    // draw rolls this test does not script.
    platform.scripted().fallback = std::make_unique<tk::ClockDice>(7);
    platform.scripted().push({1, 100, 1, 100, 5});
    ASSERT_TRUE(Click("lblSKILL", 0));
    // Enough time for the damage display and the kill to play out; the kill adds one to the kill
    // count.
    platform.advance(g.form, 100 + 2000);
    ASSERT_EQ(g.lblMODE.caption().substr(0, 4), "GOLD");
    const mg::GameRecord killed = Record();
    EXPECT_EQ(killed.counters[mg::KillCount], hero.counters[mg::KillCount] + 1);

    ASSERT_TRUE(Click("lblSKILL", 3));   // healing is offered while the loot lies there
    EXPECT_FALSE(g.tmrDAMAGE.enabled());
    EXPECT_GT(Record().hp.num(), killed.hp.num());
    // A long run of the timers after the heal must not count the kill again: the kill count and
    // experience stay as they were and the loot still waits.
    platform.advance(g.form, 10000);
    const mg::GameRecord after = Record();
    EXPECT_EQ(after.counters[mg::KillCount], killed.counters[mg::KillCount]);
    EXPECT_EQ(after.exp, killed.exp);
    EXPECT_EQ(g.lblMODE.caption().substr(0, 4), "GOLD");
}

}  // namespace
