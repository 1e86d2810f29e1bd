// The rules of a connecting blow: weapons, worn items, stances and monster classes,
// with the dice each draws, and the growth of weapon mastery.
#include "action_fixture.h"

namespace {

using actionsupport::ActionFixture;

// Fixture for the blow tables: each case loads hero, monster, gear and buttons into the
// ActionFixture state, acts once with scripted dice, then checks the dice asked for, the message
// line and the sound.
class Effects : public ActionFixture {
protected:
    // Shared by the four table tests and by the lasting-changes test, which calls it several times
    // in a row and reads the saved records between calls.
    void Run(const struct BlowCase& c);
};

// A blow against a monster of 1000 HP with no armour or resistance, by a level 1 hero
// with weapon damage 5 and Hit 30. The weapon button holds "Slash" unless said.
struct BlowCase {
    // Shown by SCOPED_TRACE when a check fails, so a failing row can be found inside the loop.
    const char* what;
    // Name put in the right hand; each item rule in the tables keys on this name.
    const char* rh = "";
    const char* monster = "Goblin";
    const char* skill = "Slash";
    // Button the blow is made from: 0 is the weapon button, which also holds weaponButton, while 1
    // and 2 put the skill beside it.
    int button = 0;
    const char* weaponButton = "Slash";
    // Stance values written to ip and rp; the cases set "FOCUS", "V" or "BERZERK" in place of "N".
    const char* ip = "N";
    const char* rp = "N";
    const char* body = "";
    const char* head = "";
    // Combat and spellcraft are narrowed to int16_t when written into the counters, and the
    // Spellcraft -1 row is stored as -1.
    int level = 1, combat = 0, spellcraft = 0, hp = 30, maxHp = 40, armor = 0, resist = 0;
    // Dice results handed to the action in order, one per draw.
    std::vector<int> rolls;
    // Sides of each die the action asked for, in order; the list is compared whole, so one draw
    // too many or too few fails even when the message matches.
    std::vector<int> asked;
    // Compared exactly with the lblWORDS caption, including the doubled spaces in the Wizard Blade
    // and Devilblade lines.
    const char* message;
    // The ninja kick expects "Kicksound.wav" with a capital, unlike the other kicks.
    const char* sound;
};

// The Slash from the weapon button draws, in order: the to-hit d50, the critical d100,
// the chance d100 of each item rule before the Wonder Staff, the Wonder Staff's d100,
// the chance d100 of each later item rule, the mastery d100 and the formula's roll.
const BlowCase kMonsterClasses[] = {
    {.what = "no class and no item", .rolls = {1, 100, 1, 100, 5}, .asked = {50, 100, 100, 100, 5},
     .message = "Daxon slashes Goblin for 10 points of damage!", .sound = "stabsound.wav"},
    {.what = "Ghoul Club against a Ghoul", .rh = "Ghoul Club", .monster = "Ghoul", .rolls = {1, 100, 1, 100, 10},
     .asked = {50, 100, 100, 100, 10}, .message = "Daxon slashes Ghoul for 20 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Zombie Mace against a Ghoul", .rh = "Zombie Mace", .monster = "Ghoul", .rolls = {1, 100, 1, 100, 15},
     .asked = {50, 100, 100, 100, 15}, .message = "Daxon slashes Ghoul for 30 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Ghoul Club against no undead", .rh = "Ghoul Club", .rolls = {1, 100, 1, 100, 5},
     .asked = {50, 100, 100, 100, 5}, .message = "Daxon slashes Goblin for 10 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Dragonslayer against the Ice Wyvern", .rh = "Dragonslayer", .monster = "Ice Wyvern",
     .rolls = {1, 100, 1, 100, 15}, .asked = {50, 100, 100, 100, 15},
     .message = "Daxon slashes Ice Wyvern for 30 points of damage!", .sound = "stabsound.wav"},
    {.what = "Fire Axe against the Ice Wyvern, burning", .rh = "Fire Axe", .monster = "Ice Wyvern",
     .rolls = {1, 100, 20, 1, 1, 100, 34}, .asked = {50, 100, 100, 4, 100, 100, 34},
     .message = "Daxon burns Ice Wyvern for 68 points of damage!", .sound = "burnsound.wav"},
    {.what = "Bug Hammer against the Frost Spider", .rh = "Bug Hammer", .monster = "Frost Spider",
     .rolls = {1, 100, 1, 100, 19}, .asked = {50, 100, 100, 100, 19},
     .message = "Daxon slashes Frost Spider for 38 points of damage!", .sound = "stabsound.wav"},
    {.what = "Fire Sword against the Frost Spider, which is ice", .rh = "Fire Sword", .monster = "Frost Spider",
     .rolls = {1, 100, 1, 100, 15}, .asked = {50, 100, 100, 100, 15},
     .message = "Daxon slashes Frost Spider for 30 points of damage!", .sound = "stabsound.wav"},
    {.what = "Ice Blade against a fire monster, its chance failing", .rh = "Ice Blade", .monster = "Fire Newt",
     .rolls = {1, 100, 84, 1, 100, 7}, .asked = {50, 100, 100, 100, 100, 7},
     .message = "Daxon slashes Fire Newt for 14 points of damage!", .sound = "stabsound.wav"},
    {.what = "Holy Fire against the undead", .monster = "Skeleton", .skill = "Holy Fire", .button = 1,
     .spellcraft = 1, .rolls = {1, 1, 100, 1, 9}, .asked = {4, 50, 100, 100, 9},
     .message = "Daxon burns Skeleton for 18 points of damage!", .sound = "burnsound.wav"},
    {.what = "Holy Fire against a fire monster", .monster = "Fire Bat", .skill = "Holy Fire", .button = 1,
     .spellcraft = 1, .rolls = {1, 1, 100, 1, 1}, .asked = {4, 50, 100, 100, 1},
     .message = "Daxon burns Fire Bat for 1 point of damage!", .sound = "burnsound.wav"},
    {.what = "Freeze against the Frost Spider, which is ice", .monster = "Frost Spider", .skill = "Freeze",
     .button = 1, .spellcraft = 1, .rolls = {1, 1, 100, 1, 1}, .asked = {16, 50, 100, 100, 1},
     .message = "Daxon freezes Frost Spider for 1 point of damage!", .sound = "freezesound.wav"},
    {.what = "Blunt with the Forest Smasher against the undead", .rh = "Forest Smasher", .monster = "Skeleton",
     .skill = "Blunt", .button = 2, .weaponButton = "Crush", .rolls = {1, 100, 1, 100, 50},
     .asked = {50, 100, 100, 100, 50}, .message = "Daxon bludgeons Skeleton for 100 points of damage!",
     .sound = "crushsound.wav"},
};

// An item's chance d100 follows the critical, and on success a further die of its own is drawn.
// For example, Fire Axe burns at 20 with an extra d4, making seven draws. At 21 it misses, with
// six draws and no d4. God Hammer fires at 95 but not at 94. Night Saber's d100 comes after the
// formula roll and executes on 90 but not on 89.
const BlowCase kChanceRules[] = {
    {.what = "Fire Axe, its chance one too high", .rh = "Fire Axe", .rolls = {1, 100, 21, 1, 100, 5},
     .asked = {50, 100, 100, 100, 100, 5}, .message = "Daxon slashes Goblin for 10 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Snowdirk freezing a fire monster", .rh = "Snowdirk", .monster = "Fire Bat",
     .rolls = {1, 100, 10, 20, 1, 100, 67}, .asked = {50, 100, 100, 20, 100, 100, 67},
     .message = "Daxon freezes Fire Bat for 134 points of damage!", .sound = "freezesound.wav"},
    {.what = "God Hammer at 95", .rh = "God Hammer", .rolls = {1, 100, 95, 1, 100, 50},
     .asked = {50, 100, 100, 100, 100, 50}, .message = "Daxon calls a thunderbolt to smite Goblin for 100 points of damage!",
     .sound = "zapsound.wav"},
    {.what = "God Hammer at 94", .rh = "God Hammer", .rolls = {1, 100, 94, 1, 100, 5},
     .asked = {50, 100, 100, 100, 100, 5}, .message = "Daxon slashes Goblin for 10 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Silver Bow", .rh = "Silver Bow", .rolls = {1, 100, 65, 46, 1, 100, 75},
     .asked = {50, 100, 100, 46, 100, 100, 75}, .message = "Daxon electricutes Goblin for 150 points of damage!",
     .sound = "zapsound.wav"},
    {.what = "Wizard Blade drops the base", .rh = "Wizard Blade", .rolls = {1, 100, 1, 10, 4, 100, 400},
     .asked = {50, 100, 100, 100, 4, 100, 400}, .message = "Daxon  explodes Goblin for 800 points of damage!",
     .sound = "bombsound.wav"},
    {.what = "Terror Blade", .rh = "Terror Blade", .rolls = {1, 100, 65, 1, 100, 25},
     .asked = {50, 100, 100, 100, 100, 25},
     .message = "Daxon 's blade screams and terrorizes Goblin for 50 points of damage!", .sound = "moan.wav"},
    {.what = "Devilblade breaks armour 3 by the base", .rh = "Devilblade", .armor = 3, .rolls = {1, 100, 1, 35, 100, 5},
     .asked = {50, 100, 100, 100, 100, 5},
     .message = "Daxon  destroys the defense of Goblin for 10 points of damage!", .sound = "spellsound2.wav"},
    {.what = "Poison Dagger against the undead", .rh = "Poison Dagger", .monster = "Skeleton",
     .rolls = {1, 100, 1, 25, 100, 1}, .asked = {50, 100, 100, 100, 100, 1},
     .message = "Daxon poisons Skeleton for 1 point of damage!", .sound = "spellsound2.wav"},
    {.what = "Poison Dagger against the living", .rh = "Poison Dagger", .rolls = {1, 100, 1, 25, 100, 12},
     .asked = {50, 100, 100, 100, 100, 12}, .message = "Daxon poisons Goblin for 24 points of damage!",
     .sound = "spellsound2.wav"},
    {.what = "a damaged record's Spellcraft -1 leaves the weapon rules alone", .rh = "Poison Dagger",
     .spellcraft = -1, .rolls = {1, 100, 1, 25, 100, 12}, .asked = {50, 100, 100, 100, 100, 12},
     .message = "Daxon poisons Goblin for 24 points of damage!", .sound = "spellsound2.wav"},
    {.what = "Night Saber executes", .rh = "Night Saber", .rolls = {1, 100, 1, 100, 5, 90},
     .asked = {50, 100, 100, 100, 5, 100}, .message = "Daxon executes Goblin for 1000 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "Night Saber at 89", .rh = "Night Saber", .rolls = {1, 100, 1, 100, 5, 89},
     .asked = {50, 100, 100, 100, 5, 100}, .message = "Daxon slashes Goblin for 10 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "an item rule needs a weapon blow", .rh = "God Hammer", .skill = "Kick", .button = 1,
     .rolls = {1, 1, 100, 1, 1, 1}, .asked = {8, 50, 100, 100, 100, 2},
     .message = "Daxon kicks Goblin for 3 points of damage!", .sound = "kicksound.wav"},
};

// The third draw is the Wonder Staff's d100: 49 leaves the blow alone, while 50 or 99 draws a d6
// that picks the effect. The picked effect then draws its own die (d4, d10, d20, d9 or d15) before
// the mastery d100, except for terrorize, which draws none.
const BlowCase kWonderStaff[] = {
    {.what = "49 does nothing", .rh = "Wonder Staff", .rolls = {1, 100, 49, 100, 5}, .asked = {50, 100, 100, 100, 5},
     .message = "Daxon slashes Goblin for 10 points of damage!", .sound = "stabsound.wav"},
    {.what = "1 burns, more against ice", .rh = "Wonder Staff", .monster = "Frost Spider",
     .rolls = {1, 100, 50, 1, 4, 100, 31}, .asked = {50, 100, 100, 6, 4, 100, 31},
     .message = "Daxon burns Frost Spider for 62 points of damage!", .sound = "burnsound.wav"},
    {.what = "2 poisons, cut against the undead", .rh = "Wonder Staff", .monster = "Skeleton",
     .rolls = {1, 100, 50, 2, 10, 100, 1}, .asked = {50, 100, 100, 6, 10, 100, 1},
     .message = "Daxon poisons Skeleton for 1 point of damage!", .sound = "toxin.wav"},
    {.what = "3 freezes, more against fire", .rh = "Wonder Staff", .monster = "Fire Newt",
     .rolls = {1, 100, 50, 3, 1, 100, 54}, .asked = {50, 100, 100, 6, 20, 100, 54},
     .message = "Daxon freezes Fire Newt for 108 points of damage!", .sound = "freezesound.wav"},
    {.what = "4 terrorizes", .rh = "Wonder Staff", .rolls = {1, 100, 99, 4, 100, 10}, .asked = {50, 100, 100, 6, 100, 10},
     .message = "Daxon 's staff screams and terrorizes Goblin for 20 points of damage!", .sound = "moan.wav"},
    {.what = "5 electricutes", .rh = "Wonder Staff", .rolls = {1, 100, 50, 5, 9, 100, 21},
     .asked = {50, 100, 100, 6, 9, 100, 21}, .message = "Daxon electricutes Goblin for 42 points of damage!",
     .sound = "zapsound.wav"},
    {.what = "6 drains past the maximum", .rh = "Wonder Staff", .rolls = {1, 100, 50, 6, 15, 100, 5},
     .asked = {50, 100, 100, 6, 15, 100, 5}, .message = "Daxon 's staff drains Goblin for 10 points of damage!",
     .sound = "shadowsound.wav"},
    {.what = "6 within the maximum keeps the verb", .rh = "Wonder Staff", .maxHp = 100,
     .rolls = {1, 100, 50, 6, 1, 100, 5}, .asked = {50, 100, 100, 6, 15, 100, 5},
     .message = "Daxon slashes Goblin for 10 points of damage!", .sound = "stabsound.wav"},
};

// Stances and worn items add no draw: each asked list has the length of a plain blow on its
// button. With the Vow and Excalibur at level 2, a critical roll of 12 slashes while 11 hits
// violently. The ninja kick at level 10 turns on its fourth roll of 91.
const BlowCase kStancesAndWorn[] = {
    {.what = "the Focus blow counts as a spell", .ip = "FOCUS", .combat = 1, .armor = 50, .resist = 20,
     .rolls = {1, 1, 1, 100, 30}, .asked = {50, 100, 100, 100, 30},
     .message = "Daxon unleashes a furious blow against the Goblin for 48 points of damage!", .sound = "stabsound.wav"},
    {.what = "the Vow with Excalibur", .rh = "Excalibur", .ip = "V", .level = 2, .rolls = {1, 12, 1, 100, 13},
     .asked = {50, 100, 100, 100, 13}, .message = "Daxon slashes Goblin for 26 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "the Vow with Excalibur, critical", .rh = "Excalibur", .ip = "V", .level = 2, .rolls = {1, 11, 1, 100, 26},
     .asked = {50, 100, 100, 100, 26}, .message = "Daxon violently hits Goblin for 52 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "the Berzerk stance and the Berzerker Sword", .rh = "Berzerker Sword", .rp = "BERZERK",
     .rolls = {1, 51, 1, 100, 14}, .asked = {50, 100, 100, 100, 14},
     .message = "Daxon slashes Goblin for 28 points of damage!", .sound = "stabsound.wav"},
    {.what = "Thief Clothes and a Backstab beside Stab", .skill = "Backstab", .button = 2, .weaponButton = "Stab",
     .body = "Thief Clothes", .rolls = {1, 100, 1, 100, 50}, .asked = {50, 100, 100, 100, 50},
     .message = "Daxon backstabs Goblin for 100 points of damage!", .sound = "slashsound2.wav"},
    {.what = "Thief Clothes and a Backstab beside Slash", .skill = "Backstab", .button = 2, .body = "Thief Clothes",
     .rolls = {1, 100, 1, 100, 20}, .asked = {50, 100, 100, 100, 20},
     .message = "Daxon backstabs Goblin for 40 points of damage!", .sound = "slashsound2.wav"},
    {.what = "a Kick with the Ninja Mask", .skill = "Kick", .button = 1, .head = "Ninja Mask",
     .rolls = {1, 1, 100, 1, 1, 12}, .asked = {8, 50, 100, 100, 100, 12},
     .message = "Daxon kicks Goblin for 24 points of damage!", .sound = "kicksound.wav"},
    {.what = "a ninja kick", .skill = "Kick", .button = 1, .level = 10, .rolls = {1, 1, 100, 91, 1, 71},
     .asked = {8, 50, 100, 100, 100, 71}, .message = "Daxon ninja kicks Goblin for 142 points of damage!",
     .sound = "Kicksound.wav"},
    {.what = "the Black Staff with Spellcraft 2", .rh = "Black Staff", .spellcraft = 2, .rolls = {1, 100, 1, 100, 12},
     .asked = {50, 100, 100, 100, 12}, .message = "Daxon slashes Goblin for 24 points of damage!",
     .sound = "stabsound.wav"},
    {.what = "the Fire Staff's burning spell", .rh = "Fire Staff", .skill = "Burn", .button = 1, .spellcraft = 1,
     .rolls = {1, 1, 100, 1, 10}, .asked = {6, 50, 100, 100, 10},
     .message = "Daxon burns Goblin for 20 points of damage!", .sound = "burnsound.wav"},
};

// Reset comes before every write and Begin after them, so Begin sees only this case's hero,
// monster, items and buttons.
void Effects::Run(const BlowCase& c) {
    SCOPED_TRACE(c.what);
    Reset();
    right = c.rh;
    body = c.body;
    head = c.head;
    ip = c.ip;
    rp = c.rp;
    // Button 0 takes weaponButton first; when the case's button is also 0 the skill overwrites it,
    // which is why both default to "Slash".
    skills[0] = c.weaponButton;
    skills[c.button] = c.skill;
    hero.level = c.level;
    hero.hp = c.hp;
    hero.maxHp = c.maxHp;
    hero.counters[mg::CombatSkillLevel] = static_cast<std::int16_t>(c.combat);
    hero.counters[mg::SpellcraftLevel] = static_cast<std::int16_t>(c.spellcraft);
    monster.name = c.monster;
    // 1000 HP is more than every tabled damage except the Night Saber's execution, which reports
    // exactly the full 1000.
    monster.hp = 1000;
    monster.armor = c.armor;
    monster.resist = c.resist;
    Begin();
    // Checked first because the order of draws decides which roll each later effect reads; a
    // shifted draw usually changes the message too.
    EXPECT_EQ(Act(c.button, c.rolls), c.asked);
    EXPECT_EQ(g.lblWORDS.caption(), c.message);
    EXPECT_EQ(Sound(), c.sound);
}

TEST_F(Effects, MonsterClassesDecideWhichWeaponsBite) {
    for (const BlowCase& c : kMonsterClasses) Run(c);
}

TEST_F(Effects, ChanceRulesDrawTheirRollOnlyWithTheirItemAndAWeaponBlow) {
    for (const BlowCase& c : kChanceRules) Run(c);
}

TEST_F(Effects, TheWonderStaffDrawsOnEveryActionAndFiresOneOfSix) {
    for (const BlowCase& c : kWonderStaff) Run(c);
}

TEST_F(Effects, StancesAndWornItemsChangeTheBlow) {
    for (const BlowCase& c : kStancesAndWorn) Run(c);
}

// Runs cases back to back and reads the saved monster and hero records after each, so these checks
// see what the blow wrote, not only what it displayed.
TEST_F(Effects, LastingChangesAreWrittenWithTheBlow) {
    Run(kChanceRules[6]);   // Terror Blade
    // After Terror Blade the monster's hit is 51 and its evade is -10.
    EXPECT_EQ(Monster().hit.num(), 51);
    EXPECT_EQ(Monster().evade.num(), -10);
    Run(kChanceRules[7]);   // Devilblade
    // Devilblade takes the monster's armour from 3 to 0.
    EXPECT_EQ(Monster().armor.num(), 0);
    Run(kWonderStaff[6]);   // drains past the maximum
    // The hero starts at 30 of 40 HP, and a drain of 10 leaves 40 in both the record and the HP
    // label.
    EXPECT_EQ(Record().hp.num(), 40);
    EXPECT_EQ(g.lblHP(0).caption(), "40");
    Run(kWonderStaff[7]);
    // With maxHp 100 the verb stays "slashes", yet HP still rises, here to 64.
    EXPECT_EQ(Record().hp.num(), 64);
    Run(kStancesAndWorn[0]);   // the furious blow spends the stance
    // After the furious blow, the stance label reads "N" again and the first spell label is empty.
    EXPECT_EQ(g.lblIP.caption(), "N");
    EXPECT_EQ(g.lblSPELL(0).caption(), "");
}

// die is the side count the weapon's heal draw must ask for, and roll is the value returned;
// hpAfter and spAfter are read from both the record and the labels.
struct HealCase {
    const char* rh;
    int hp, sp, maxSp, die, roll;
    int hpAfter, spAfter;
};

// Blood Sword restores HP and the Indigo items restore SP. With 50 SP and a roll of 4, the SP ends
// at 54 under maxSp 60 but stops at 52 when maxSp is 52. Blood Sword takes 39 HP to 40 on a roll
// of 1.
const HealCase kWeaponHeals[] = {
    {"Blood Sword", 30, 50, 60, 5, 5, 38, 50},
    {"Blood Sword", 39, 50, 60, 5, 1, 40, 50},
    {"Indigo Rod", 30, 50, 60, 4, 4, 30, 54},
    {"Indigo Hammer", 30, 50, 52, 4, 4, 30, 52},
};

TEST_F(Effects, HealingWeaponsRestoreOnEveryBlowUpToTheMaximum) {
    for (const HealCase& c : kWeaponHeals) {
        SCOPED_TRACE(std::string(c.rh) + " " + std::to_string(c.hp));
        Reset();
        right = c.rh;
        hero.hp = c.hp;
        hero.sp = c.sp;
        hero.maxSp = c.maxSp;
        monster.hp = 1000;
        Begin();
        // The heal die is the fourth draw, after the to-hit d50 and two d100s, and comes before
        // the mastery d100 and the formula roll.
        EXPECT_EQ(Act(0, {1, 100, 1, c.roll, 100, 5}), (std::vector<int>{50, 100, 100, c.die, 100, 5}));
        EXPECT_EQ(Record().hp.num(), c.hpAfter);
        EXPECT_EQ(Record().sp.num(), c.spAfter);
        EXPECT_EQ(g.lblHP(0).caption(), tk::Str(c.hpAfter));
        EXPECT_EQ(g.lblMP(0).caption(), tk::Str(c.spAfter));
    }
}

// classIndex is written to WeaponClassIndex and picks the counter that should grow; before is its
// start, roll is the mastery d100, after is the expected value, and labelShown with colour
// describe the one ability label that should change.
struct MasteryCase {
    const char* what;
    const char* skill;
    int button;
    const char* rh;
    int level, classIndex, before, roll;
    int after;
    bool labelShown;
    tk::Color colour;
};

// At level 1, before 24, a roll of 30 gains and 31 does not. At level 5, 34 gains and 35 does not.
// With the Skill Blade, 45 gains. The colour follows the value after: 24 gives 255, 25 and 49 give
// 33023, 50 gives 65535, 75 gives 16777215, and 100 gives 65280.
const MasteryCase kMastery[] = {
    {"a roll of 30 gains", "Slash", 0, "", 1, mg::SwordMastery, 24, 30, 25, true, 33023},
    {"a roll of 31 does not", "Slash", 0, "", 1, mg::SwordMastery, 24, 31, 24, true, 255},
    {"each level past the first helps", "Slash", 0, "", 5, mg::SwordMastery, 49, 34, 50, true, 65535},
    {"one level short", "Slash", 0, "", 5, mg::SwordMastery, 49, 35, 49, true, 33023},
    {"the Skill Blade helps by 15", "Slash", 0, "Skill Blade", 1, mg::SwordMastery, 74, 45, 75, true, 16777215},
    {"99 to 100", "Stab", 0, "", 1, mg::DaggerMastery, 99, 1, 100, true, 65280},
    {"100 stays", "Crush", 0, "", 1, mg::MaceMastery, 100, 1, 100, true, 65280},
    {"a weapon skill on another button", "Pierce", 2, "", 1, mg::SwordMastery, 24, 1, 24, false, 0},
    {"bare hands", "Punch", 0, "", 1, mg::SwordMastery, 24, 1, 24, false, 0},
    {"a weapon of no class", "Slash", 0, "", 1, 0, 24, 1, 24, false, 0},
};

TEST_F(Effects, WeaponButtonBlowsGrowTheMasteryOfTheHeldClassAndColourItsLabel) {
    for (const MasteryCase& c : kMastery) {
        SCOPED_TRACE(c.what);
        Reset();
        right = c.rh;
        // When the skill sits on another button the weapon button still holds Slash, so the Pierce
        // row shows that only a blow from button 0 grows mastery.
        skills[0] = c.button == 0 ? c.skill : "Slash";
        skills[c.button] = c.skill;
        hero.level = c.level;
        hero.counters[mg::WeaponClassIndex] = static_cast<std::int16_t>(c.classIndex);
        // Class 0 has no counter of its own, so SwordMastery is watched instead and must stay at
        // its start.
        const int counter = c.classIndex ? c.classIndex : mg::SwordMastery;
        hero.counters[counter] = static_cast<std::int16_t>(c.before);
        // Set to the same 24 as most mastery starts and checked unchanged, so a gain written to
        // Gold instead of the mastery counter would fail.
        hero.counters[mg::Gold] = 24;
        monster.hp = 1000;
        // Presetting "x" and colour 1 on labels 8 to 15 makes any stray write to a label that
        // should stay untouched visible.
        for (int i = 8; i <= 15; ++i) {
            g.lblABLE(i).setCaption("x");
            g.lblABLE(i).setForeColor(1);
        }
        Begin();
        // The mastery roll is the fourth value for weapon skills and the fifth for Punch.
        if (std::string(c.skill) == "Punch") Act(c.button, {1, 100, 1, 1, c.roll, 1});   // its ninja d100 too
        else Act(c.button, {1, 100, 1, c.roll, 1});
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.counters[counter], c.after);
        EXPECT_EQ(r.counters[mg::Gold], 24);
        for (int i = 8; i <= 15; ++i) {
            // Only the label at index counter minus 69 may change, and only when labelShown. Even
            // a failed gain rewrites it: the roll of 31 leaves "24" in colour 255.
            const bool shown = c.labelShown && i == counter - 69;
            EXPECT_EQ(g.lblABLE(i).caption(), shown ? tk::Str(c.after) : "x") << i;
            EXPECT_EQ(g.lblABLE(i).foreColor(), shown ? c.colour : 1) << i;
        }
    }
}

}  // namespace
