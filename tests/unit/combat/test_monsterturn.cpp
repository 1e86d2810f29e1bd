// The monster's turn: the attack it chooses, what each attack does, evasion, stances,
// armour and worn items, and the hand-back of the turn.
#include <memory>

#include "fight_fixture.h"
#include "game/skillbuttons.h"
#include "toolkit/dice.h"

namespace {

using fightsupport::FightFixture;

// It has no special attack, so its turn takes three rolls: the violent roll, the evasion roll,
// then the damage roll.
constexpr int kOgre = 8;   // power 18, hit 85, no special attack

// Adds nothing to the fight fixture; it groups the tests of a living monster's turn.
class MonsterTurn : public FightFixture {};

// Rolls 1 whenever the script is empty.
struct LowestRolls : tk::Dice {
    // Does nothing: every roll is already 1.
    void reseed() override {}
    int roll(int) override { return 1; }
};

// The first roll of each of these monsters chooses the attack: one below its threshold gives the
// ordinary verb, the threshold itself the special.
TEST_F(MonsterTurn, ASpecialAttackComesOnItsThresholdAndNotBelow) {
    struct Case {
        int number;
        const char* name;
        int threshold;
        const char* ordinary;   // verb of the ordinary attack
        const char* special;    // verb of the special
    };
    const Case cases[] = {
        {7, "Skeleton Mage", 45, "punches", "burns"},
        {97, "Corporal Brickbone", 60, "punches", "summons a blizzard and freezes"},
        {11, "Wizard", 30, "whacks", "freezes"},
        {12, "Baby Spider", 80, "bites", "spits poison at"},
        {13, "Giant Spider", 20, "bites", "spits poison at"},
        {14, "Wasp Man", 90, "slashes", "spits poison at"},
        {15, "Knight", 85, "slashes", "swings twice at"},
        {98, "Squasher Commander", 79, "slashes", "swings twice at"},
        {18, "Fire Newt", 50, "bites", "burns"},
        {17, "Fire Bat", 50, "bites", "burns"},
        {99, "Dragon", 75, "claws", "breathes fire on"},
        {100, "Goblin King", 60, "whacks", "freezes"},
        {21, "Ninja", 60, "whacks", "kicks"},
        {20, "Wyvern", 70, "claws", "spews poison gas on"},
        {23, "Ice Wyvern", 65, "claws", "'s frozen breath blasts"},
        {24, "Gruesome Corpse", 80, "claws", "sucks the life from"},
    };
    // The fallback answers every roll after the scripted one, so each attack gets all the rolls it
    // asks for; Turn is not used because it fails on any unscripted roll.
    platform.scripted().fallback = std::make_unique<LowestRolls>();
    for (const Case& c : cases) {
        for (const int roll : {c.threshold - 1, c.threshold}) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(roll));
            Monster(c.number);
            platform.scripted().clear();
            platform.scripted().push(roll);
            mg::tmrENEMY_Timer(g);
            const std::string verb = roll < c.threshold ? c.ordinary : c.special;
            // An rfind at position 0 checks only that the words begin with the name, verb and "Ash
            // for ".
            EXPECT_EQ(Words().rfind(std::string(c.name) + " " + verb + " Ash for ", 0), 0u) << Words();
        }
    }
}

// With the first roll on the special, a second roll of 54 keeps the kick and 55 turns it into the
// double swing.
TEST_F(MonsterTurn, TheNinjasKickBecomesADoubleSwingOnASecondRollOf55) {
    struct Case {
        int first, second;
        const char* words;
    };
    const Case cases[] = {
        // Kick: 5 + d3; Hit x2: 2 x 33
        {60, 54, "Ninja kicks Ash for 8 points of damage!"},
        {60, 55, "Ninja swings twice at Ash for 34 points of damage!"},
    };
    for (const Case& c : cases) {
        Monster(21);
        // The kick takes more rolls than the double swing, so each script is sized to its attack.
        if (c.second < 55) Turn({c.first, c.second, 3, 1, 1, 4});
        else Turn({c.first, c.second, 1, 1, 1});
        EXPECT_EQ(Words(), c.words);
    }
    Monster(21);
    // At 59 the special is not chosen, so no second roll is asked for and the whack takes the
    // three usual rolls.
    Turn({59, 1, 1, 1});   // no second roll below the threshold
    EXPECT_EQ(Words(), "Ninja whacks Ash for 17 points of damage!");
}

TEST_F(MonsterTurn, EachAttackKindHasItsDamageVerbAndSound) {
    // Against no armour and no resistance, with no violent blow and an evasion of 1.
    // Monsters without a special attack keep the word of their record, and have no
    // special power; the specials are shown on the monsters that choose them.
    struct Case {
        const char* kind;     // the record's attack word for the Ogre; "" keeps the monster's
        int number;
        std::initializer_list<int> rolls;
        const char* words;
        const char* sound;
    };
    const Case cases[] = {
        {"Slash", kOgre, {1, 1, 4}, "Ogre slashes Ash for 13 points of damage!", "stabsound.wav"},
        {"Stab", kOgre, {1, 1, 9}, "Ogre stabs Ash for 18 points of damage!", "slashsound2.wav"},
        {"Crush", kOgre, {1, 1, 1}, "Ogre crushes Ash for 10 points of damage!", "crushsound.wav"},
        {"Punch", kOgre, {1, 1, 2}, "Ogre punches Ash for 11 points of damage!", "hitsound.wav"},
        {"Whack", kOgre, {1, 1, 3}, "Ogre whacks Ash for 12 points of damage!", "hitsound.wav"},
        {"Shoot", kOgre, {1, 1, 1, 5}, "Ogre shoots Ash for 14 points of damage!", "shootsound.wav"},
        {"Shoot", kOgre, {2, 1, 1, 5}, "Ogre shoots twice at Ash for 23 points of damage!", "shootsound2.wav"},
        {"Hit x2", kOgre, {1, 1, 7}, "Ogre swings twice at Ash for 25 points of damage!", "hitsound2.wav"},
        {"Backstab", kOgre, {1, 1, 1}, "Ogre backstabs Ash for 19 points of damage!", "slashsound2.wav"},
        {"Bite", kOgre, {1, 1, 6}, "Ogre bites Ash for 15 points of damage!", "hitsound.wav"},
        {"Claw", kOgre, {1, 1, 8}, "Ogre claws Ash for 17 points of damage!", "hitsound.wav"},
        // 18 + d4
        {"Holy Fire", kOgre, {2, 1, 1, 3}, "Ogre burns Ash for 13 points of damage!", "burnsound.wav"},
        // 3 + 8 + d8
        {"", 7, {45, 4, 1, 1, 1}, "Skeleton Mage burns Ash for 8 points of damage!", "burnsound.wav"},
        // 8 + 59 + d40
        {"", 99, {75, 10, 1, 1, 2}, "Dragon breathes fire on Ash for 40 points of damage!", "dragonsound.wav"},
        // 6 + 19 + d40
        {"", 20, {70, 5, 1, 1, 15}, "Wyvern spews poison gas on Ash for 30 points of damage!", "dragonsound.wav"},
        // 7 + 44 + d50
        {"", 23, {65, 1, 1, 1, 1}, "Ice Wyvern 's frozen breath blasts Ash for 27 points of damage!",
         "dragonsound.wav"},
        // 5 + 22 + d18
        {"", 11, {30, 3, 1, 1, 1}, "Wizard freezes Ash for 16 points of damage!", "freezesound.wav"},
        // 9 + 32 + d68
        {"", 97, {60, 9, 1, 1, 25}, "Corporal Brickbone summons a blizzard and freezes Ash for 50 points of damage!",
         "freezesound.wav"},
        // 5 + d3
        {"", 21, {60, 1, 3, 1, 1, 4}, "Ninja kicks Ash for 8 points of damage!", "kicksound.wav"},
        // 6 x 7
        {"", 24, {80, 1, 1, 1}, "Gruesome Corpse sucks the life from Ash for 22 points of damage!", "shadowsound.wav"},
        // 23 + 2 x 6
        {"", 13, {20, 1, 1, 3}, "Giant Spider spits poison at Ash for 20 points of damage!", "toxin.wav"},
        // A word with no row: no damage of its own, no verb, the least damage of all.
        {"Steal", kOgre, {1, 1, 1}, "Ogre  Ash for 1 point of damage!", "hitsound.wav"},
    };
    // Each case writes the attack word, runs one turn, and checks the words, the sound and the hit
    // points.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Monster(c.number, [&](mg::MonsterRecord& m) {
            // An empty kind leaves the monster's own attack, so its special is chosen by its first
            // roll.
            if (*c.kind) m.attack = c.kind;
        });
        const long long before = Hp();
        Turn(c.rolls);
        EXPECT_EQ(Words(), c.words);
        EXPECT_EQ(Sound(), c.sound);
        const std::string words = c.words;
        // The damage is read back from the number after " for ", so the hit point check follows
        // the words of each case.
        const long long damage = std::stoll(words.substr(words.find(" for ") + 5));
        EXPECT_EQ(Hp(), before - damage);
        EXPECT_EQ(g.lblHP(0).caption(), std::to_string(before - damage));
    }
}

// A violent roll of 95 or more doubles an ordinary blow and adds "violently"; 94 does not, and
// Holy Fire keeps its damage even on 100.
TEST_F(MonsterTurn, AViolentBlowDoublesTheDamageButNeverAMagicAttack) {
    struct Case {
        const char* kind;
        int violent;
        std::initializer_list<int> rolls;   // after the violent roll
        const char* words;
    };
    const Case cases[] = {
        {"Crush", 94, {1, 9}, "Ogre crushes Ash for 18 points of damage!"},
        {"Crush", 95, {1, 18}, "Ogre violently crushes Ash for 36 points of damage!"},
        {"Hit x2", 100, {1, 36}, "Ogre violently swings twice at Ash for 72 points of damage!"},
        {"Holy Fire", 100, {1, 11}, "Ogre burns Ash for 22 points of damage!"},   // 18 + d4 = 22, not doubled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Monster(kOgre, [&](mg::MonsterRecord& m) { m.attack = c.kind; });
        platform.scripted().clear();
        // Holy Fire takes one roll before the violent roll, as in the other tests.
        if (std::string(c.kind) == "Holy Fire") platform.scripted().push(4);
        platform.scripted().push(c.violent);
        platform.scripted().push(c.rolls);
        mg::tmrENEMY_Timer(g);
        EXPECT_EQ(platform.scripted().left(), 0u);
        EXPECT_EQ(Words(), c.words);
    }
}

// With level 3 and an Evade of 10, each case sets the monster's Hit 25 above the player's evasion
// plus the raise under test, so the same two evasion rolls decide a miss and a hit in every case.
TEST_F(MonsterTurn, EvasionIsRaisedByShieldSkillVowAndEvade) {
    struct Case {
        const char* what;
        int shieldSkill;
        const char* ip;
        const char* rightHand;
        int raise;   // level 3
    };
    const Case cases[] = {
        {"no shield skill", 0, "N", "", 0},
        {"shield skill 1", 1, "N", "", 5},
        {"shield skill 2", 2, "N", "", 10},
        {"shield skill 3", 3, "N", "", 15},
        {"shield skill 4", 4, "N", "", 25},
        {"Vow", 0, "V", "", 6},
        {"Vow with Excalibur", 0, "V", "Excalibur", 13},
        {"Excalibur without Vow", 0, "N", "Excalibur", 0},
        {"Evade", 0, "EVADE", "", 40},
        {"Evade and shield skill 4", 4, "EVADE", "", 65},
        {"a stance of no evasion", 4, "PRAY", "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player([&](mg::GameRecord& r) {
            r.level = 3;
            r.evadePercent = 10;
            r.counters[mg::ShieldSkillLevel] = static_cast<std::int16_t>(c.shieldSkill);
        });
        g.lblIP.setCaption(c.ip);
        g.lblEQ(8).setCaption(c.rightHand);
        // The monster's Hit stands so that an evasion roll of 25 just lands and 26 misses.
        Monster(1, [&](mg::MonsterRecord& m) { m.hit = 10 + 25 + c.raise; });
        // Kept to show that the miss leaves the game file as it was.
        const std::string before = FileBytes("gamefile");

        // Two rolls only: the violent roll and an evasion roll of 26 that misses; a miss rolls no
        // damage and hands the turn back through the stall timer.
        Turn({1, 26});
        EXPECT_EQ(Words(), "Bat tries to attack Ash, but misses!");
        EXPECT_EQ(Sound(), "swish.wav");
        EXPECT_TRUE(g.tmrSTALL.enabled());
        EXPECT_FALSE(g.tmrPLAYERHIT.enabled());
        EXPECT_EQ(FileBytes("gamefile"), before);   // a miss writes nothing
        // The stall timer is stopped by hand so the next turn starts with no timer running.
        g.tmrSTALL.setEnabled(false);

        // An evasion roll of 25 hits, and the third roll is the bite's damage; a hit shows through
        // the player-hit timer instead of the stall.
        Turn({1, 25, 2});
        EXPECT_EQ(Words(), "Bat bites Ash for 4 points of damage!");
        EXPECT_TRUE(g.tmrPLAYERHIT.enabled());
        EXPECT_FALSE(g.tmrSTALL.enabled());
        g.tmrPLAYERHIT.setEnabled(false);
    }
}

// Under any of the three focus stances an Evade of 200, armour 5 and a resistance of 50 count for
// nothing, and the run-away control is hidden.
TEST_F(MonsterTurn, TheDefenselessAreAlwaysHitAndTakeNoArmourNorResistance) {
    Player([](mg::GameRecord& r) {
        r.evadePercent = 200;
        r.bodyArmor = 5;
        r.resistPercent = 50;
    });
    for (const char* focus : {"FOCUS2", "FOCUS1", "FOCUS"}) {
        SCOPED_TRACE(focus);
        g.lblIP.setCaption(focus);
        g.lblWALK(10).setVisible(true);
        Monster(kOgre);
        Turn({1, 50, 9});
        EXPECT_EQ(Words(), "Ogre slashes the defenseless Ash for 18 points of damage!");
        EXPECT_FALSE(g.lblWALK(10).visible());   // no running while concentrating

        Monster(kOgre, [](mg::MonsterRecord& m) { m.attack = "Holy Fire"; });
        // Holy Fire's four rolls: its own first roll, the violent roll, evasion and damage.
        Turn({4, 1, 50, 11});
        EXPECT_EQ(Words(), "Ogre burns the defenseless Ash for 22 points of damage!");
    }
    g.lblIP.setCaption("N");
    // Disabled so the check below shows that the turn enables it again.
    g.lblWALK(10).setEnabled(false);
    Monster(kOgre, [](mg::MonsterRecord& m) { m.attack = "Holy Fire"; });
    // The same 22 as under focus, halved by the resistance of 50 to 11.
    Turn({4, 1, 50, 11});   // a magic attack lands on anyone, and resistance halves it
    EXPECT_EQ(Words(), "Ogre burns Ash for 11 points of damage!");
    EXPECT_TRUE(g.lblWALK(10).enabled());
}

// The ordinary cases start from 18 and the armour's 4 takes them to 14; the stances and worn items
// then lower it, while Holy Fire passes the armour, Shield and Ironwill.
TEST_F(MonsterTurn, ArmourAndStancesLowerTheDamageInTheirOrder) {
    // The Ogre's 18 (Crush) or 22 (Holy Fire, magic) at level 3, armour 2 + 1 + 1.
    struct Case {
        const char* what;
        const char* kind;
        const char* ip;
        const char* rp;
        const char* leftHand;
        const char* body;
        int damage;
    };
    const Case cases[] = {
        {"armour alone", "Crush", "N", "N", "", "", 14},
        {"Shield", "Crush", "SHIELD", "N", "", "", 10},
        {"Bubble", "Crush", "BUBBLE", "N", "", "", 11},
        {"Bubble and Shield Ring", "Crush", "BUBBLE", "N", "Shield Ring", "", 8},
        {"Barrier", "Crush", "N", "BARRIER", "", "", 5},
        {"Ironwill", "Crush", "N", "IW", "", "", 11},
        {"Ironwill, Shield Ring and Knight Armor", "Crush", "N", "IW", "Shield Ring", "Knight Armor", 5},
        {"Shield and Barrier", "Crush", "SHIELD", "BARRIER", "", "", 1},
        {"Pray does nothing here", "Crush", "PRAY", "BERZERK", "", "", 14},
        {"magic passes armour", "Holy Fire", "N", "N", "", "", 22},
        {"magic passes Shield and Ironwill", "Holy Fire", "SHIELD", "IW", "Shield Ring", "Knight Armor", 22},
        {"the Bubble resists magic by a tenth", "Holy Fire", "BUBBLE", "N", "Shield Ring", "", 20},
        {"but not Barrier", "Holy Fire", "SHIELD", "BARRIER", "", "", 13},
    };
    Player([](mg::GameRecord& r) {
        r.level = 3;
        r.bodyArmor = 2;
        r.armorBonus = 1;
        r.headArmor = 1;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.lblIP.setCaption(c.ip);
        g.lblRP.setCaption(c.rp);
        g.lblEQ(11).setCaption(c.leftHand);
        g.lblEQ(9).setCaption(c.body);
        const bool magic = std::string(c.kind) == "Holy Fire";
        Monster(kOgre, [&](mg::MonsterRecord& m) { m.attack = c.kind; });
        // Magic takes one roll more than the Crush.
        if (magic) Turn({4, 1, 1, 11});
        else Turn({1, 1, 9});
        // The words say "point" for a damage of 1 and "points" for any other number.
        const std::string unit = c.damage == 1 ? " point" : " points";
        EXPECT_EQ(Words().substr(Words().find(" for ")), " for " + std::to_string(c.damage) + unit + " of damage!");
    }
}

// An item of the other element raises the damage and one of the same element lowers it; slots 10,
// 9 and 11 are helmet, body and left hand, and an item in slot 8 does nothing.
TEST_F(MonsterTurn, EachElementMeetsItsArmour) {
    // Fire: Holy Fire 18 + 2, Ice: Freeze 22 + 2; both come to 20 before the armour.
    struct Case {
        int slot;
        const char* item;
        const char* kind;
        int damage;
    };
    const Case cases[] = {
        {10, "Fire Helmet", "Freeze", 22},    {9, "Fire Armor", "Freeze", 23},
        {11, "Fire Shield", "Freeze", 22},    {10, "Ice Helmet", "Holy Fire", 22},
        {9, "Ice Armor", "Holy Fire", 23},    {11, "Ice Shield", "Holy Fire", 22},
        {10, "Fire Helmet", "Holy Fire", 17}, {9, "Fire Armor", "Holy Fire", 16},
        {11, "Fire Shield", "Holy Fire", 17}, {10, "Ice Helmet", "Freeze", 17},
        {9, "Ice Armor", "Freeze", 14},       {11, "Ice Shield", "Freeze", 16},
        {10, "Copper Helmet", "Holy Fire", 18}, {10, "Copper Helmet", "Freeze", 20},
        {9, "Fire Armor", "Poison", 20},      {11, "Fire Shield", "Crush", 20},
        {8, "Fire Shield", "Freeze", 20},   // only in its own slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " against " + c.kind);
        // All four slots are emptied so only this case's item is worn.
        for (int slot = 8; slot <= 11; ++slot) g.lblEQ(slot).setCaption("");
        g.lblEQ(c.slot).setCaption(c.item);
        Monster(kOgre, [&](mg::MonsterRecord& m) {
            m.attack = c.kind;
            m.power = 20;   // Crush 20; Poison 20 + 2 x 0
        });
        const std::string kind = c.kind;
        const long long before = Hp();
        // Holy Fire and Freeze each take an extra first roll; the Poison and Crush cases take the
        // usual three.
        if (kind == "Holy Fire") Turn({2, 1, 1, 10});
        else if (kind == "Freeze") Turn({2, 1, 1, 8});
        else Turn({1, 1, 10});
        EXPECT_EQ(Hp(), before - c.damage);
    }
}

// Against a resistance of 10 the poison comes to 18; the Holy Shield takes it to 1 and the Silver
// Shield to 8, the Bubble stance lessens the shield's effect, and focus leaves the defenseless 20.
TEST_F(MonsterTurn, PoisonIsStoppedByTheHolyShieldAndResistedWithTheSilverShield) {
    // The Giant Spider's poison: 23 + 2 x 6 = 35, then 17 + d17 = 20.
    struct Case {
        const char* leftHand;
        const char* ip;
        int resist;
        const char* words;
    };
    const Case cases[] = {
        {"", "N", 10, "Giant Spider spits poison at Ash for 18 points of damage!"},
        {"Holy Shield", "N", 10, "Giant Spider spits poison at Ash for 1 point of damage!"},
        {"Silver Shield", "N", 10, "Giant Spider spits poison at Ash for 8 points of damage!"},
        {"Silver Shield", "BUBBLE", 10, "Giant Spider spits poison at Ash for 16 points of damage!"},
        {"Silver Shield", "FOCUS", 10, "Giant Spider spits poison at the defenseless Ash for 20 points of damage!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Player([&](mg::GameRecord& r) { r.resistPercent = c.resist; });
        g.lblEQ(11).setCaption(c.leftHand);
        g.lblIP.setCaption(c.ip);
        Monster(13);
        Turn({20, 1, 1, 3});
        EXPECT_EQ(Words(), c.words);
    }
    // The Silver Shield's resistance is for poison alone.
    g.lblIP.setCaption("N");
    // The Silver Shield is still worn and the resistance is still 10 from the last case, so only
    // the resistance lowers this Freeze.
    Monster(11);
    Turn({30, 3, 1, 1, 1});
    EXPECT_EQ(Words(), "Wizard freezes Ash for 15 points of damage!");   // 16 less 10%
}

// The Skeleton's turn has a fourth roll when the Holy Robe is worn, and a third roll of 1 turns
// the attack away.
TEST_F(MonsterTurn, TheHolyRobeTurnsAnUndeadAttackAwayOnAOne) {
    g.lblEQ(9).setCaption("Holy Robe");
    Monster(3);
    Turn({1, 1, 1, 1});
    EXPECT_EQ(Words(), "Skeleton 's attack failed against Ash for 0 points of damage!");
    EXPECT_EQ(Sound(), "swish.wav");
    EXPECT_EQ(Hp(), 10000);
    // A turned attack still shows the hit picture and runs the player-hit timer, though it does no
    // damage.
    EXPECT_TRUE(g.picINVIS.visible());   // still shown as a hit
    EXPECT_TRUE(g.tmrPLAYERHIT.enabled());

    Monster(3);
    Turn({1, 1, 2, 1});
    EXPECT_EQ(Words(), "Skeleton crushes Ash for 5 points of damage!");

    // An attack the robe cannot turn, however the evasion fares.
    Monster(2);
    Turn({1, 1, 1});
    EXPECT_EQ(Words(), "Goblin slashes Ash for 4 points of damage!");
}

// Each of the three Indigo items gives back 1 plus a rolled amount of SP on every magic attack,
// and the sum stops at the maximum of 20.
TEST_F(MonsterTurn, IndigoItemsGiveBackSpForEveryMagicAttackUpToTheMaximum) {
    g.lblEQ(11).setCaption("Indigo Shield");
    g.lblEQ(10).setCaption("Indigo Helmet");
    g.lblEQ(9).setCaption("Indigo Chain Mail");
    Monster(kOgre, [](mg::MonsterRecord& m) { m.attack = "Holy Fire"; });
    // The last three rolls are the items' dice: 5 + 6 + 5 + 5 is 21, held to 20.
    Turn({1, 1, 1, 1, 5, 4, 4});   // 5 + (1 + 5) + (1 + 4) + (1 + 4)
    EXPECT_EQ(Record().sp.num(), 20);
    EXPECT_EQ(g.lblMP(0).caption(), "20");

    Player([](mg::GameRecord& r) { r.sp = 3; });
    // From 3, the dice 1, 2 and 3 give back 2, 3 and 4, making 12.
    Turn({1, 1, 1, 1, 1, 2, 3});
    EXPECT_EQ(Record().sp.num(), 3 + 2 + 3 + 4);

    Monster(kOgre);
    Turn({1, 1, 1});   // no SP from an attack that is not magic
    EXPECT_EQ(Record().sp.num(), 12);
}

// The drain heals the corpse and writes "Drain Tap" over its attack; 100 becomes 142 here, and 250
// stops at 255.
TEST_F(MonsterTurn, TheGruesomeCorpseDrainsLifeUpTo255AndKeepsIt) {
    Monster(24, [](mg::MonsterRecord& m) { m.hp = 100; });
    Turn({80, 1, 1, 1});
    mg::MonsterRecord m = MonsterNow();
    EXPECT_EQ(m.hp, mg::RecordValue(142));
    EXPECT_EQ(m.attack, mg::RecordValue("Drain Tap"));

    Monster(24, [](mg::MonsterRecord& m) { m.hp = 250; });
    Turn({80, 1, 1, 1});
    EXPECT_EQ(MonsterNow().hp, mg::RecordValue(255));

    // Its ordinary claw writes nothing.
    Monster(24, [](mg::MonsterRecord& m) { m.hp = 250; });
    // A roll of 79 is under the threshold, so the ordinary claw leaves the stored attack as it
    // was.
    Turn({79, 1, 1, 1});
    EXPECT_EQ(MonsterNow().attack, mg::RecordValue("Claw"));

    // A monster file that names the drain for another monster heals nothing and kills
    // nothing: the monster keeps its HP and fights on.
    Monster(kOgre, [](mg::MonsterRecord& m) { m.attack = "Drain Tap"; });
    // Only the Gruesome Corpse heals from the drain; the Ogre's 40 hit points stay.
    Turn({1, 1, 1});
    EXPECT_EQ(MonsterNow().hp, mg::RecordValue(40));
    EXPECT_EQ(Words(), "Ogre sucks the life from Ash for 1 point of damage!");
}

// Thirteen hit points against the Ogre's 13 leave exactly 0, which kills, stops both timers and
// leaves the game file as it was.
TEST_F(MonsterTurn, AHitToExactlyZeroKillsThePlayerWithoutWritingTheRecord) {
    Player([](mg::GameRecord& r) { r.hp = 13; });
    const std::string before = FileBytes("gamefile");
    Monster(kOgre);
    Turn({1, 1, 4});
    EXPECT_EQ(Words(), "Ash was killed!");
    EXPECT_EQ(g.lblHP(0).caption(), "0");
    EXPECT_EQ(testsupport::PictureFile(g.picINVIS), "rip.bmp");
    EXPECT_FALSE(g.tmrPLAYERHIT.enabled());
    EXPECT_FALSE(g.tmrSTALL.enabled());
    EXPECT_EQ(FileBytes("gamefile"), before);
}

// A monster file edited by hand may give the power as a text of any size: it stands
// for the largest number a field holds, and the blow is worked out from that.
TEST_F(MonsterTurn, APowerBeyondAnyNumberStrikesWithTheLargest) {
    // The record's text for power is larger than any number, and the doubled blow from the largest
    // number still kills from 10000 hit points.
    Monster(kOgre, [](mg::MonsterRecord& m) {
        m.attack = "Backstab";   // twice the power
        m.power = mg::RecordValue("99999999999999999999");
    });
    Turn({1, 1, 1});
    EXPECT_EQ(Words(), "Ash was killed!");
    EXPECT_EQ(testsupport::PictureFile(g.picINVIS), "rip.bmp");
}

// Walks the timers: the monster's turn at two seconds shows the female hit picture, 100 ms later
// the picture hides and the stall timer starts, and two seconds on the turn is handed back with
// the controls enabled.
TEST_F(MonsterTurn, AHitShowsThePlayerHurtThenTheTurnComesBack) {
    Player([](mg::GameRecord& r) { r.sex = "Female"; });
    Monster(2);
    // Disabled so the hand-back can be seen to enable it again.
    g.lblWALK(3).setEnabled(false);
    platform.scripted().push({1, 1, 1});
    g.tmrENEMY.setEnabled(true);
    platform.advance(g.form, 2000);
    EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
    EXPECT_TRUE(g.picINVIS.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picINVIS), "Fhit.bmp");
    platform.advance(g.form, 100);
    EXPECT_FALSE(g.picINVIS.visible());
    EXPECT_TRUE(g.tmrSTALL.enabled());
    platform.advance(g.form, 2000);
    EXPECT_EQ(Words(), "Ash's turn!");
    EXPECT_TRUE(g.lblWALK(3).enabled());
    EXPECT_TRUE(g.lblSKILL(0).enabled());
}

// A monster file that is missing or damaged when the blow's picture ends or the monster's
// turn comes: the step is refused, and tried again on its own timer until the file is
// back (the end of the blow every 100 ms, the monster's turn every two seconds).
TEST_F(MonsterTurn, AnUnusableMonsterFileIsRefusedAndTheTurnWaitsForIt) {
    // Four cases: a missing or a damaged file, met at the end of a blow or at the monster's turn.
    for (const bool afterABlow : {false, true})
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(afterABlow ? "after a blow" : "the monster's turn");
        SCOPED_TRACE(damaged ? "the file damaged" : "the file missing");
        // The skill buttons are disabled first, so the check below shows that a refusal does not
        // enable them.
        mg::DisableSkillButtons(g);   // as the monster's side of the turn leaves them
        Monster(2);
        // The good bytes are kept so the file can be written back once the wait has been shown.
        const std::string monster = FileBytes("MFILE");
        std::filesystem::remove(dir.file("MFILE"));
        if (damaged) {   // a word where its hit points stand
            std::string worded = monster;
            // The first comma gains a word field after it, which the comment above places where
            // the hit points stand.
            worded.replace(worded.find(','), 1, ",many,");
            ASSERT_TRUE(tk::WriteFileAtomic(dir.file("MFILE"), worded));
        }
        const std::string before = FileBytes("gamefile");
        tk::Control& retried = afterABlow ? g.tmrDAMAGE : g.tmrENEMY;
        // After a blow the blow's words stay, and the wait is said below them.
        const std::string refusal = afterABlow
            ? "Ash punches the Goblin.\r\nThe monster's file cannot be used: the fight waits for it."
            : "The monster's file cannot be used, so nothing was done.";
        if (afterABlow) {
            g.lblMODE.setCaption("FIGHT");
            g.lblWORDS.setCaption("Ash punches the Goblin.");
            g.tmrDAMAGE.setEnabled(true);
            platform.advance(g.form, 100);
        } else {
            // An empty script, so any roll made by the refused turn fails the test.
            Turn({});
        }
        EXPECT_EQ(Words(), refusal);
        EXPECT_EQ(Sound(), "badmove3.wav");
        EXPECT_EQ(FileBytes("gamefile"), before);
        EXPECT_TRUE(retried.enabled());
        // After a blow only the blow's timer retries; the monster's timer must stay off until that
        // step succeeds.
        EXPECT_FALSE(afterABlow && g.tmrENEMY.enabled());   // no monster's turn before the blow has ended
        for (int i = 0; i <= 7; ++i) EXPECT_FALSE(g.lblSKILL(i).enabled());

        platform.advance(g.form, 2000);   // still missing: it still waits
        EXPECT_EQ(Words(), refusal);
        EXPECT_TRUE(retried.enabled());
        ASSERT_TRUE(tk::WriteFileAtomic(dir.file("MFILE"), monster));
        platform.scripted().push({1, 1, 1});
        // After a blow the blow's timer needs 100 ms and then the monster's turn two seconds; at
        // the turn alone two seconds suffice.
        platform.advance(g.form, afterABlow ? 100 + 2000 : 2000);
        EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
        EXPECT_FALSE(g.tmrDAMAGE.enabled());
        EXPECT_FALSE(g.tmrENEMY.enabled());
        EXPECT_NE(Words(), refusal);
        EXPECT_EQ(platform.scripted().left(), 0u);
        // Lets the hit picture and the stall run out so the turn is handed back.
        platform.advance(g.form, 2100);   // the hit shows, the turn comes back
        // Both timers are stopped by hand so the next case starts with no timer running.
        g.tmrPLAYERHIT.setEnabled(false);
        g.tmrSTALL.setEnabled(false);
    }
}

}  // namespace
