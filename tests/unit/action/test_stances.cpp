// Status skills leave a stance word and hand the turn on; healing restores HP in and
// out of fights; a skill too dear is refused.
#include "../support/window_facts.h"
#include "action_fixture.h"

namespace {

using actionsupport::ActionFixture;

// Adds nothing to ActionFixture; the fixture's hero, skills, slots and window are used directly.
class Stances : public ActionFixture {};

// One stance skill put on button 2, the status label that should receive its word, the skill point
// cost at level 3, and the exact message and sound.
struct StanceCase {
    const char* skill;
    const char* slot;   // "IP" or "RP"
    const char* word;
    int cost;           // at level 3
    const char* message;
    const char* sound;
};

// Messages are compared character for character, including the doubled space after the name in
// some rows.
const StanceCase kStances[] = {
    {"Ironwill", "RP", "IW", 13, "Daxon  is determined to win this fight!", "spellsound.wav"},
    {"Focus", "IP", "FOCUS2", 15, "Daxon concentrates for a brutal attack..", "spellsound2.wav"},
    {"Berzerk", "RP", "BERZERK", 6, "Daxon  goes berzerk and gains great strength!", "spellsound.wav"},
    {"Evasive", "IP", "EVADE", 4, "Daxon attempts to evade more attacks!", "spellsound.wav"},
    {"Shield", "IP", "SHIELD", 3, "Daxon moves the shield to the front!", "shieldsound.wav"},
    {"Pray", "IP", "PRAY", 8, "Daxon  prays for divine graces and the weapon glows brightly!", "spellsound.wav"},
    {"Bubble", "IP", "BUBBLE", 15, "Daxon is surrounded by a magic bubble!", "spellsound.wav"},
    {"Barrier", "RP", "BARRIER", 40, "Daxon is protected by a damage barrier!", "spellsound.wav"},
    {"Vow", "IP", "V", 5, "Daxon  vows to kill the Goblin and gains combat bonuses!", "spellsound.wav"},
};

// Fixture state is not rebuilt between rows. Each pass therefore reassigns the hero, skill and
// both slots before calling Begin, and disables the damage timer at the end so the next row starts
// with it off.
TEST_F(Stances, EachStanceSkillSetsItsWordPaysAndHandsTheTurnOn) {
    for (const StanceCase& c : kStances) {
        SCOPED_TRACE(c.skill);
        hero.level = 3;
        monster.evade = 500;   // a stance cannot miss
        skills[2] = c.skill;
        // Both slots start as "Y", so finding the other slot still at "Y" shows the skill wrote
        // only to its own slot.
        ip = "Y";
        rp = "Y";
        Begin();
        // The one value queued must be the only one drawn.
        const std::vector<int> asked = Act(2, {50});
        EXPECT_EQ(asked, std::vector<int>{50});
        EXPECT_EQ(platform.scripted().reseeds_, 1);
        EXPECT_EQ(g.lblWORDS.caption(), c.message);
        EXPECT_EQ(Sound(), c.sound);
        tk::Control& slot = std::string(c.slot) == "IP" ? g.lblIP : g.lblRP;
        tk::Control& other = std::string(c.slot) == "IP" ? g.lblRP : g.lblIP;
        EXPECT_EQ(slot.caption(), c.word);
        EXPECT_EQ(other.caption(), "Y");
        // Record SP starts at 50 in these runs, so Barrier at a cost of 40 leaves 10.
        EXPECT_EQ(Record().sp.num(), 50 - c.cost);
        // No attack is counted and the monster record is untouched: a stance is not an attack.
        EXPECT_EQ(Record().counters[mg::AttackCount], 0);
        EXPECT_EQ(Monster(), monster);
        EXPECT_TRUE(g.tmrDAMAGE.enabled());
        EXPECT_FALSE(g.lblWALK(3).enabled());
        g.tmrDAMAGE.setEnabled(false);
    }
}

// SP of 5 is one short of the 6 that Burn costs at level 2.
TEST_F(Stances, TooFewSkillPointsIsRefusedAfterTheTableAndChangesNothing) {
    hero.level = 2;
    hero.sp = 5;
    skills[1] = "Burn";   // costs 2 + 4 and draws its d6 before the check
    Begin();
    // Record and window are captured after Begin and before acting, so every difference found
    // later comes from the refused action alone.
    const mg::GameRecord before = Record();
    const auto window = testsupport::WindowFacts(g, {"lblWORDS"});
    EXPECT_EQ(Act(1, {3}), std::vector<int>{6});
    EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS"})), "");   // STUFF too
    EXPECT_EQ(g.lblWORDS.caption(), "You don't have enough Skill Points for that  action! ( 6 needed )");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Monster(), monster);
    EXPECT_FALSE(g.tmrDAMAGE.enabled());
    EXPECT_FALSE(g.tmrENEMY.enabled());
    EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
}

// One heal: the fight mode, the hero's HP, maximum and Spellcraft, worn head and body items, the
// first roll, the expected HP afterwards, and whether the damage timer must start.
struct HealCase {
    const char* skill;
    const char* mode;
    int hp, maxHp, spellcraft;
    const char* head;
    const char* body;
    int roll;
    int healed;        // HP afterwards
    bool turnPasses;   // tmrDAMAGE started
    const char* message;
};

// The fourth row shows the cap: 35 of 40 HP heals to 40, not beyond. In the Life row, 1 + 57 * 2 *
// 3 = 343 stays under the maximum of 500.
const HealCase kHeals[] = {
    {"Heal", "NO", 10, 100, 0, "", "", 2, 21, false, "Daxon is healed by the light of goodness."},
    {"Heal", "FIGHT", 10, 100, 1, "", "", 6, 40, true, "Daxon is healed by the light of goodness."},
    {"Heal", "FIGHT", 10, 200, 0, "Holy Hat", "Holy Armor", 1, 10 + 30 + 50, true,
     "Daxon is healed by the light of goodness."},
    {"Heal", "NO", 35, 40, 2, "", "", 6, 40, false, "Daxon is healed by the light of goodness."},
    {"Life", "FIGHT", 1, 500, 1, "Holy Hat", "", 18, 1 + 57 * 2 * 3, true, "Daxon is healed by the dawn of goodness."},
    // A kill waiting to be picked up is not played again for a heal.
    {"Heal", "GOLD", 10, 100, 0, "", "", 1, 20, false, "Daxon is healed by the light of goodness."},
    {"Life", "GOLD2", 10, 100, 0, "", "", 1, 50, false, "Daxon is healed by the dawn of goodness."},
};

// Heal costs 6 SP and Life 20, and the mode caption is expected unchanged afterwards, also in the
// GOLD and GOLD2 modes.
TEST_F(Stances, HealingRestoresHpUpToTheMaximumAndPassesTheTurnOnlyInAFight) {
    for (const HealCase& c : kHeals) {
        SCOPED_TRACE(std::string(c.skill) + " " + c.mode + " " + std::to_string(c.roll));
        hero.hp = c.hp;
        hero.maxHp = c.maxHp;
        // The counters hold std::int16_t, so the int from the table is narrowed explicitly.
        hero.counters[mg::SpellcraftLevel] = static_cast<std::int16_t>(c.spellcraft);
        head = c.head;
        body = c.body;
        skills[3] = c.skill;
        Begin(c.mode);
        // Two draws are expected in order: one for the skill's own die and then the 50.
        EXPECT_EQ(Act(3, {c.roll, 50}), (std::vector<int>{std::string(c.skill) == "Heal" ? 6 : 18, 50}));
        EXPECT_EQ(g.lblWORDS.caption(), c.message);
        // The expected name starts with a capital S, unlike the other spell sounds in these tests.
        EXPECT_EQ(Sound(), "Spellsound.wav");
        EXPECT_EQ(g.lblHP(0).caption(), tk::Str(c.healed));
        EXPECT_EQ(Record().hp.num(), c.healed);
        EXPECT_EQ(Record().sp.num(), 50 - (std::string(c.skill) == "Heal" ? 6 : 20));
        EXPECT_EQ(g.tmrDAMAGE.enabled(), c.turnPasses);
        EXPECT_FALSE(g.tmrENEMY.enabled());
        EXPECT_EQ(g.lblMODE.caption(), c.mode);
        g.tmrDAMAGE.setEnabled(false);
    }
}

// Begin has already run when the skill is assigned, so the button caption is set by hand to match.
// The record is rewritten with 10 HP after the monster file is deleted, and the heal to 20 must
// not create that file again.
TEST_F(Stances, HealingWorksBeforeAnyMonsterFileExists) {
    Begin("NO");
    std::filesystem::remove(dir.file("MFILE"));
    hero.hp = 10;
    WriteRecord(hero);
    skills[3] = "Heal";
    g.lblSKILL(3).setCaption("Heal");
    Act(3, {1, 1});
    EXPECT_EQ(Record().hp.num(), 20);
    EXPECT_FALSE(std::filesystem::exists(dir.file("MFILE")));
}

// With 5 HP the five-HP cost of the armor kills the hero, so the turn is not handed on and the
// damage timer stays off.
TEST_F(Stances, RunedArmorCostsFiveHpOnEveryConnectAndCanKill) {
    body = "Runed Armor";
    hero.hp = 5;
    skills[3] = "Heal";
    Begin();
    Act(3, {1, 1});
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon was killed!");
    EXPECT_EQ(g.lblHP(0).caption(), "0");
    EXPECT_FALSE(g.tmrDAMAGE.enabled());
    EXPECT_EQ(Record().sp.num(), 50);   // died before paying
}

}  // namespace
