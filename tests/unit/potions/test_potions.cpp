// Drinking the potion in the left hand, mending a broken item at the anvil, and
// vanishing: each through its skill button.
#include <vector>

#include "../support/full_disk.h"
#include "../support/game_fixture.h"
#include "game/skillbuttons.h"

namespace {

// Each test starts from a new game for Daxon, with the fixed stats below in hero. It writes hero
// with the labels that go with it, presses one skill button, and then compares the stored record
// with hero changed only where the action should act.
class Skills : public testsupport::GameFixture {
protected:
    void SetUp() override {
        // NewGame writes a fresh record, and hero starts as that record, so every field not set
        // below keeps the value a new game gives it.
        NewGame("Daxon");
        hero = Record();
        hero.level = 3;
        // HP 30 of 40 and SP 50 of 60 each leave 10 of room, so the Red and Blue Potions both
        // report a gain of 10 at the cap.
        hero.hp = 30;
        hero.maxHp = 40;
        hero.sp = 50;
        hero.maxSp = 60;
        // The expected results rest on these numbers: exp 500 becomes 1500 after the Brown Potion
        // and 500 plus the mend's experience after a Fix, nextLevelExp 25 becomes 12 after the
        // Azure Potion, and hitPercent 30 and evadePercent 10 become 80 and 35 after the Purple
        // and Gold Potions.
        hero.exp = 500;
        hero.nextLevelExp = 25;
        hero.hitPercent = 30;
        hero.evadePercent = 10;
        hero.weaponDamage = 5;
        // Left Empty so that Drunk() shows the drink writing it back as a number; the Purple
        // Potion case expects 4 instead.
        hero.damageBonus = mg::RecordValue::Empty();
        // bodyArmor 2 plus headArmor 1 is the 3 the potion test adds to armorBonus for the armor
        // label: 3 + 1 = 4 normally, and 3 + 5 = 8 after the Gold Potion.
        hero.bodyArmor = 2;
        hero.armorBonus = 1;
        hero.headArmor = 1;
        // Every backpack slot starts blank, so a Fix sees only the items a case places from slot
        // 0.
        for (std::string& item : hero.backpack) item = "";
    }

    // The hero written, holding a potion in the left hand, in a mode, with the skill
    // buttons as their rules give them.
    void Hold(const std::string& potion, const std::string& mode = "NO") {
        // Both the record and the labels are set, because the checks after a press read the stored
        // record as well as the labels.
        hero.leftHandItem = potion;
        hero.skillButtonNames[1] = "Drink";
        WriteRecord(hero);
        g.lblEQ(11).setCaption(potion);
        // A placeholder tag, so the rightarm.bmp the potion test expects can only come from the
        // drink.
        g.lblEQ(11).setTag("Whatever.bmp");
        g.lblSKILL(1).setCaption("Drink");
        g.lblMODE.setCaption(mode);
        Ready();
    }

    // The hero written with the Blacksmith Hammer in the right hand, at the anvil, with
    // Fix on its button and SP shown as "before".
    void AtTheAnvil() {
        hero.rightHandItem = "Blacksmith Hammer";
        hero.skillButtonNames[5] = "Fix";
        WriteRecord(hero);
        Place(31, "N");
        g.lblEQ(8).setCaption("Blacksmith Hammer");
        g.lblSKILL(5).setCaption("Fix");
        // A sentinel: a Fix that spends nothing must leave this text, and one that spends points
        // must show the new SP.
        g.lblMP(0).setCaption("before");
        Ready();
    }

    // The buttons are refreshed first; then the recorded sounds, the dice asked and the reseed
    // count are cleared, so whatever a test checks after Press comes from the press alone.
    void Ready() {
        RefreshSkillButtons(g);
        platform.media.clear();
        platform.scripted().asked.clear();
        // The potion test expects exactly one reseed per drink, counted from here.
        platform.scripted().reseeds_ = 0;
    }

    // One click of a skill button with exactly these rolls; the sizes of the dice asked.
    std::vector<int> Press(int index, const std::vector<int>& rolls = {}) {
        // Rolls are queued in order, and each die the action asks takes the next one.
        for (int r : rolls) platform.scripted().push(r);
        EXPECT_TRUE(Click("lblSKILL", index));
        // Every queued roll must be drawn; a roll left over means the action asked for fewer dice
        // than the case claims.
        EXPECT_EQ(platform.scripted().left(), 0u) << "rolls scripted but not drawn";
        // Clearing keeps a leftover roll from reaching the next press in the same loop.
        platform.scripted().clear();
        // For example, a Red Potion drink returns {21}, and a successful level 1 Fix returns {100,
        // 4}.
        return platform.scripted().asked;
    }

    // The record as a drink leaves it: the hand empty and the damage bonus a number.
    mg::GameRecord Drunk() const {
        // Starts from hero, so every field a drink should not touch must match it exactly.
        mg::GameRecord r = hero;
        r.leftHandItem = "";
        // The emptied hand's button goes back to Punch.
        r.skillButtonNames[1] = "Punch";
        // The Empty bonus becomes a number, which is how the stored record holds it after any
        // drink.
        r.damageBonus = r.damageBonus.num();
        return r;
    }

    // The record as the test last wrote it; expected records are built from copies of it.
    mg::GameRecord hero;
};

// The exact filler that lblWORDS holds between the "drinks the" sentence and the effect sentence.
const std::string kGap = "...                                    ";

// One drink: the record and labels before it, the dice, how the expected record differs from
// Drunk(), and the labels, overlay and message after it.
struct PotionCase {
    const char* potion;
    int hp, maxHp;    // before the drink
    const char* ip;   // the effect words before the drink ("Y" also sets the flag)
    const char* rp;
    std::vector<int> rolls;   // the rolls scripted
    std::vector<int> asked;   // the dice they answer
    void (*change)(mg::GameRecord&);
    const char* word;      // the register that turns "Y": "PP", "GP", "IP", "RP" or ""
    const char* count;     // its count register afterwards
    const char* overlay;   // the portrait overlay afterwards; "" hidden
    const char* sentence;
};

TEST_F(Skills, EachPotionDoesItsOwnThingAndEmptiesTheHand) {
    // The three Red Potion rows show the HP gain stopping at maxHp: 30 of 40 ends at 40 on a roll
    // of 1, 105 of 200 gains 75 to reach 180 on the top roll of 21, and 40 of 40 gains 0. Green
    // with the mouse flag on, or Black with the invisible flag on, shows invisrat.bmp instead of
    // the potion's own overlay.
    const PotionCase cases[] = {
        {"Red Potion", 30, 40, "N", "N", {1}, {21}, [](mg::GameRecord& r) { r.hp = 40; }, "", "", "", "gained 10 HP"},
        {"Red Potion", 105, 200, "N", "N", {21}, {21}, [](mg::GameRecord& r) { r.hp = 180; }, "", "", "", "gained 75 HP"},
        {"Red Potion", 40, 40, "N", "N", {9}, {21}, [](mg::GameRecord&) {}, "", "", "", "gained 0 HP"},
        {"Blue Potion", 30, 40, "N", "N", {5}, {21}, [](mg::GameRecord& r) { r.sp = 60; }, "", "", "", "gained 10 SP"},
        {"Purple Potion", 30, 40, "N", "N", {11}, {11},
         [](mg::GameRecord& r) {
             r.counters[mg::AttackBoostOn] = 1;
             r.counters[mg::AttackBoostSteps] = 33;
             r.damageBonus = 4;
             r.hitPercent = 80;
         },
         "PP", "33", "", "gained attack power!"},
        {"Gold Potion", 30, 40, "N", "N", {1}, {11},
         [](mg::GameRecord& r) {
             r.counters[mg::DefenseBoostOn] = 1;
             r.counters[mg::DefenseBoostSteps] = 23;
             r.armorBonus = 5;
             r.evadePercent = 35;
         },
         "GP", "23", "", "gained defense power!"},
        {"Green Potion", 30, 40, "N", "N", {}, {},
         [](mg::GameRecord& r) {
             r.counters[mg::InvisibleOn] = 1;
             r.counters[mg::InvisibleSteps] = 17;
         },
         "IP", "17", "Maleinvis.bmp", " turns invisible for a short time!"},
        {"Green Potion", 30, 40, "N", "Y", {}, {},
         [](mg::GameRecord& r) {
             r.counters[mg::InvisibleOn] = 1;
             r.counters[mg::InvisibleSteps] = 17;
         },
         "IP", "17", "invisrat.bmp", " turns invisible for a short time!"},
        {"Black Potion", 30, 40, "N", "N", {}, {},
         [](mg::GameRecord& r) {
             r.counters[mg::MouseFormOn] = 1;
             r.counters[mg::MouseFormSteps] = 25;
         },
         "RP", "25", "Ratform.bmp", " turns into a mouse!"},
        {"Black Potion", 30, 40, "Y", "N", {}, {},
         [](mg::GameRecord& r) {
             r.counters[mg::MouseFormOn] = 1;
             r.counters[mg::MouseFormSteps] = 25;
         },
         "RP", "25", "invisrat.bmp", " turns into a mouse!"},
        {"Azure Potion", 30, 40, "N", "N", {}, {}, [](mg::GameRecord& r) { r.nextLevelExp = 12; }, "", "", "",
         "has to work less hard to get to the next level!"},
        {"Brown Potion", 30, 40, "N", "N", {}, {}, [](mg::GameRecord& r) { r.exp = 1500; }, "", "", "",
         "gained 1000 experience points!"},
        {"White Potion", 30, 40, "N", "N", {}, {}, [](mg::GameRecord&) {}, "", "", "", "can now remove cursed items!"},
    };
    const mg::GameRecord start = hero;
    for (const PotionCase& c : cases) {
        SCOPED_TRACE(std::string(c.potion) + " ip=" + c.ip + " rp=" + c.rp);
        // Each row restarts from the same start, so no row's drink carries into the next.
        hero = start;
        hero.hp = c.hp;
        hero.maxHp = c.maxHp;
        // The counters follow the "Y" words, so the record's flag and its label agree before the
        // drink.
        hero.counters[mg::InvisibleOn] = c.ip == std::string("Y");
        hero.counters[mg::MouseFormOn] = c.rp == std::string("Y");
        Hold(c.potion);
        // Every effect word is "N" and every count "0" before the drink, so the checks below can
        // tell the one register the potion set from all the others.
        for (auto* reg : {&g.lblPP, &g.lblGP}) reg->setCaption("N");
        g.lblIP.setCaption(c.ip);
        g.lblRP.setCaption(c.rp);
        for (auto* reg : {&g.lblPPcount, &g.lblGPcount, &g.lblIPcount, &g.lblRPcount}) reg->setCaption("0");
        g.picINVIS.setVisible(false);
        for (int i = 8; i <= 11; ++i) g.lblEQ(i).setEnabled(false);   // cursed, all four
        // If RefreshSkillButtons left Drink disabled, the click would do nothing and the checks
        // below would fail far from the cause.
        ASSERT_TRUE(g.lblSKILL(1).enabled());

        EXPECT_EQ(Press(1, c.rolls), c.asked);
        // One reseed per drink, including potions that ask no dice.
        EXPECT_EQ(platform.scripted().reseeds_, 1);
        mg::GameRecord want = Drunk();
        c.change(want);
        EXPECT_EQ(Record(), want);

        EXPECT_EQ(g.lblWORDS.caption(), "Daxon drinks the " + std::string(c.potion) + kGap + "Daxon " + c.sentence);
        const std::string word = c.word;
        EXPECT_EQ(g.lblPP.caption(), word == "PP" ? "Y" : "N");
        EXPECT_EQ(g.lblGP.caption(), word == "GP" ? "Y" : "N");
        // IP and RP keep their earlier word when a different potion is drunk, so a "Y" set by the
        // row survives.
        EXPECT_EQ(g.lblIP.caption(), word == "IP" ? "Y" : c.ip);
        EXPECT_EQ(g.lblRP.caption(), word == "RP" ? "Y" : c.rp);
        EXPECT_EQ(g.lblPPcount.caption(), word == "PP" ? c.count : "0");
        EXPECT_EQ(g.lblGPcount.caption(), word == "GP" ? c.count : "0");
        EXPECT_EQ(g.lblIPcount.caption(), word == "IP" ? c.count : "0");
        EXPECT_EQ(g.lblRPcount.caption(), word == "RP" ? c.count : "0");
        // The overlay shows only for rows that name a picture, that is, the Green and Black rows.
        EXPECT_EQ(g.picINVIS.visible(), *c.overlay != '\0');
        if (*c.overlay) {
            EXPECT_EQ(testsupport::PictureFile(g.picINVIS), c.overlay);
        }

        const bool white = c.potion == std::string("White Potion");
        // Only the White Potion re-enables slots 8 to 10; slot 11, the hand just emptied, stays
        // disabled for every potion.
        for (int i = 8; i <= 10; ++i) EXPECT_EQ(g.lblEQ(i).enabled(), white) << i;
        EXPECT_FALSE(g.lblEQ(11).enabled());

        EXPECT_EQ(g.lblSKILL(1).caption(), "Punch");
        EXPECT_EQ(g.lblEQ(11).caption(), "");
        EXPECT_EQ(g.lblEQ(11).tag(), "rightarm.bmp");
        // The empty left hand shows rightarm.bmp both as the slot tag and as the shield picture.
        EXPECT_EQ(testsupport::PictureFile(g.picSHIELD(0)), "rightarm.bmp");
        EXPECT_EQ(g.lblHP(0).caption(), want.hp.str());
        EXPECT_EQ(g.lblMP(0).caption(), want.sp.str());
        // The damage label is the bonus plus the weaponDamage of 5 from SetUp, e.g. 4 + 5 = 9
        // after the Purple Potion.
        EXPECT_EQ(g.lbldamage(0).caption(), std::to_string(want.damageBonus.num() + 5));
        EXPECT_EQ(g.lbldamage(1).caption(), std::to_string(3 + want.armorBonus.num()));
        EXPECT_EQ(g.lblEQ(23).caption(), want.exp.str());
        EXPECT_EQ(g.lblEQ(24).caption(), want.nextLevelExp.str());
        EXPECT_EQ(Sound(), "spellsound2.wav");
        // A drink outside a fight leaves the mode at "NO".
        EXPECT_EQ(g.lblMODE.caption(), "NO");
    }
}

// A save may hold Exp at the record's limit: the Brown Potion's and a mend's experience
// stop there, and the drink and the mend are done as ever.
TEST_F(Skills, ExperienceFromADrinkOrAMendStopsAtTheRecordsLimit) {
    const mg::GameRecord start = hero;
    // 2147483647 is the largest 32-bit signed int, and 2147483600 is 47 below it, so adding 1000
    // would pass the limit in both rows; the result must stop at the limit.
    for (const long long before : {2147483647LL, 2147483600LL}) {
        SCOPED_TRACE(before);
        hero = start;
        hero.exp = before;
        Hold("Brown Potion");
        Press(1);
        EXPECT_EQ(Record().exp.num(), 2147483647);
        EXPECT_EQ(Record().leftHandItem.str(), "");
        EXPECT_EQ(g.lblEQ(23).caption(), "2147483647");

        hero = start;
        hero.exp = before;
        hero.level = 10;
        // With level 10 and rolls {100, 1}, as in the "level 10 always" Fix row, the sword becomes
        // a Knight Sword worth 1000 EXP.
        hero.backpack[0] = "Broken Rusty Sword";
        AtTheAnvil();
        Press(5, {100, 1});
        EXPECT_EQ(Record().exp.num(), 2147483647);
        EXPECT_EQ(Record().backpack[0], "Knight Sword");
        // The message still names the full 1000 EXP, though less was added.
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon repaired the Knight Sword (1000 EXP)");
        EXPECT_EQ(g.lblEQ(23).caption(), "2147483647");
    }
}

TEST_F(Skills, ATimedPotionDrunkWhileItsEffectLastsIsUsedUpForNothing) {
    struct Lasting {
        const char* potion;
        mg::GameCounter on, steps;
        tk::Control* word;
    };
    const Lasting cases[] = {
        {"Purple Potion", mg::AttackBoostOn, mg::AttackBoostSteps, &g.lblPP},
        {"Gold Potion", mg::DefenseBoostOn, mg::DefenseBoostSteps, &g.lblGP},
        {"Green Potion", mg::InvisibleOn, mg::InvisibleSteps, &g.lblIP},   // after Vanish, too
        {"Black Potion", mg::MouseFormOn, mg::MouseFormSteps, &g.lblRP},
    };
    const mg::GameRecord start = hero;
    for (const Lasting& c : cases) {
        SCOPED_TRACE(c.potion);
        hero = start;
        // A bonus already in place: the expected Drunk() keeps the 4, so the drink must not add
        // the boost again.
        hero.damageBonus = 4;
        hero.counters[c.on] = 1;
        // With the flag on and 7 steps left, Drunk() leaves both counters as they are: the drink
        // neither restarts nor extends the effect.
        hero.counters[c.steps] = 7;
        Hold(c.potion);
        c.word->setCaption("FOCUS");   // a stance may hold the word: the flag decides
        g.picINVIS.setVisible(false);
        // No dice are asked while the effect lasts.
        EXPECT_EQ(Press(1), std::vector<int>{});
        EXPECT_EQ(Record(), Drunk());
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon drinks the " + std::string(c.potion) + kGap + "Daxon feels no further effect!");
        EXPECT_EQ(c.word->caption(), "FOCUS");
        // The overlay stays hidden, even for Green and Black.
        EXPECT_FALSE(g.picINVIS.visible());
        EXPECT_EQ(g.lblSKILL(1).caption(), "Punch");
        EXPECT_EQ(Sound(), "spellsound2.wav");
    }
}

TEST_F(Skills, ADrinkInAFightIsTheTurnAndShutsTheBackpackUntilItComesBack) {
    Hold("Red Potion", "FIGHT");
    // Enabled first, so the check below shows the drink turning it off.
    g.lblWALK(3).setEnabled(true);
    ASSERT_TRUE(g.lblSKILL(1).enabled());
    Press(1, {1});
    // In a fight the drink ends the player's turn: the mode moves to WAITING and the enemy timer
    // starts.
    EXPECT_EQ(g.lblMODE.caption(), "WAITING");
    EXPECT_FALSE(g.lblWALK(3).enabled());
    // The click on the disabled button is refused.
    EXPECT_FALSE(Click("lblWALK", 3));
    EXPECT_TRUE(g.tmrENEMY.enabled());
    // All eight skill buttons are off while waiting.
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(g.lblSKILL(i).enabled()) << i;
}

TEST_F(Skills, ADrinkOutsideAFightLeavesTheModeAndTheBackpackButton) {
    Hold("Blue Potion", "GOLD2");
    Press(1, {1});
    // A mode other than FIGHT is kept as it was: lblWALK(3) stays on and no enemy timer starts.
    EXPECT_EQ(g.lblMODE.caption(), "GOLD2");
    EXPECT_TRUE(g.lblWALK(3).enabled());
    EXPECT_FALSE(g.tmrENEMY.enabled());
}

// One Fix press: the backpack, SP and level before it, the dice, which slot is mended into what,
// and the experience, points, message and sound.
struct FixCase {
    const char* what;
    std::vector<std::string> backpack;
    int sp, level;
    std::vector<int> rolls, asked;
    int slot;              // the place mended; -1 none
    const char* repaired;
    int exp;               // the experience gained
    int spent;             // the skill points spent
    const char* words;
    const char* sound;
};

TEST_F(Skills, FixMendsTheFirstBrokenItemTheAnvilKnows) {
    const char* kNothing = "You don't own any broken equipment that needs fixing!";
    // At 19 SP the press is refused before any die with the 20-point message, while 20 SP at level
    // 1 with a roll of 11 on the d100 fails yet still spends the 20. The first broken item the
    // anvil knows is the one mended: Broken Lute is passed over for Broken Rusty Armor, and of
    // Broken Axe and Broken Dagger the axe in slot 1 becomes a Copper Hatchet.
    const FixCase cases[] = {
        {"nothing broken", {"Mace", "Red Potion"}, 50, 3, {}, {}, -1, "", 0, 0, kNothing, "Badmove3.wav"},
        {"an empty backpack and no SP", {}, 0, 3, {}, {}, -1, "", 0, 0, kNothing, "Badmove3.wav"},
        {"broken but unknown to the anvil", {"Broken Lute"}, 50, 3, {}, {}, -1, "", 0, 0, kNothing, "Badmove3.wav"},
        {"too little SP", {"Broken Mace"}, 19, 3, {}, {}, -1, "", 0, 0,
         "You don't have enough SP to fix anything! (20 needed)", "Badmove3.wav"},
        {"a failed try", {"Broken Mace"}, 20, 1, {11}, {100}, -1, "", 0, 20,
         "Daxon tried to fix the broken item, but failed this time.", "Badmove3.wav"},
        {"level 1 at its best", {"Mace", "Broken Sword"}, 20, 1, {10, 3}, {100, 4}, 1, "Broad Sword", 10, 20,
         "Daxon repaired the Broad Sword (10 EXP)", "crushsound.wav"},
        {"level 10 always", {"Broken Rusty Sword"}, 60, 10, {100, 1}, {100, 1}, 0, "Knight Sword", 1000, 20,
         "Daxon repaired the Knight Sword (1000 EXP)", "crushsound.wav"},
        {"the lower of two", {"Mace", "Broken Axe", "Broken Dagger"}, 50, 3, {30, 4}, {100, 4}, 1, "Copper Hatchet", 10,
         20, "Daxon repaired the Copper Hatchet (10 EXP)", "crushsound.wav"},
        {"an unknown one is passed over", {"Broken Lute", "Broken Rusty Armor"}, 50, 3, {1, 1}, {100, 1}, 1,
         "Knight Armor", 500, 20, "Daxon repaired the Knight Armor (500 EXP)", "crushsound.wav"},
    };
    const mg::GameRecord start = hero;
    for (const FixCase& c : cases) {
        SCOPED_TRACE(c.what);
        hero = start;
        hero.sp = c.sp;
        hero.level = c.level;
        // Items go in from slot 0; the rest stay blank from SetUp.
        for (size_t i = 0; i < c.backpack.size(); ++i) hero.backpack[i] = c.backpack[i];
        AtTheAnvil();
        ASSERT_TRUE(g.lblSKILL(5).enabled());

        EXPECT_EQ(Press(5, c.rolls), c.asked);
        mg::GameRecord want = hero;
        // spent is 20 for a success or a failed try, and 0 for each refusal.
        want.sp = c.sp - c.spent;
        // 500 is the exp SetUp gives.
        want.exp = 500 + c.exp;
        if (c.slot >= 0) want.backpack[c.slot] = c.repaired;
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(Sound(), c.sound);
        // The SP label changes only when points are spent; otherwise AtTheAnvil's sentinel
        // remains.
        EXPECT_EQ(g.lblMP(0).caption(), c.spent ? want.sp.str() : "before");
        if (c.slot >= 0) {
            // The experience label is checked only when an item was mended.
            EXPECT_EQ(g.lblEQ(23).caption(), want.exp.str());
        }
        EXPECT_EQ(g.lblMODE.caption(), "NO");
    }
}

// The disk has room for a record of the old length, so the points alone could be
// written but not the longer mended name with them: the try and its outcome are one.
TEST_F(Skills, AFixThatCannotBeWrittenSpendsNothingAndMendsNothing) {
    hero.sp = 50;
    hero.level = 10;
    // "Broken Axe" becomes "Copper Hatchet", four characters longer, while 50 SP becomes 30 with
    // the same width, so the mended record is longer than the file now on disk.
    hero.backpack[0] = "Broken Axe";
    AtTheAnvil();
    {
        std::string now;
        ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), now));
        // full limits the disk to the current file's size until the end of this block.
        testsupport::FullDisk full(now.size());
        Press(5, {1, 4});
    }
    // Neither the 20 SP nor the mend reaches the stored record.
    EXPECT_EQ(Record(), hero);
    EXPECT_EQ(g.lblMP(0).caption(), "before");
    EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be written, so nothing was changed.");
    // With room again the same click mends the axe and spends the points once.
    Press(5, {1, 4});
    // 50 - 20 = 30: the earlier refused press took nothing.
    EXPECT_EQ(Record().sp.num(), 30);
    EXPECT_EQ(Record().backpack[0], "Copper Hatchet");
}

// One Vanish press: SP, level and effect state before it, then the steps granted (0 when nothing
// happens), the overlay, the message and the sound.
struct VanishCase {
    const char* what;
    int sp, level;
    bool invisible;
    const char* rp;
    int steps;             // 0: nothing happens
    const char* overlay;
    const char* words;
    const char* sound;
};

TEST_F(Skills, VanishMakesThePlayerInvisibleForLevelPlusSixSteps) {
    // Level 4 grants 4 + 6 = 10 steps and level 1 grants 7, each for 30 SP, while 29 SP is
    // refused. A hero who is already invisible gets nothing at all: the words stay "before", no
    // sound plays and the 3 steps left remain. As a mouse the overlay is invisrat.bmp, as with the
    // potions.
    const VanishCase cases[] = {
        {"too little SP", 29, 4, false, "N", 0, "", "You don't have enough SP! (30 needed)", "badmove3.wav"},
        {"already invisible", 50, 4, true, "N", 0, "", "before", ""},
        {"level 4", 30, 4, false, "N", 10, "Maleinvis.bmp", "Daxon vanishes for a short time!", "badmove2.wav"},
        {"a mouse", 50, 1, false, "Y", 7, "invisrat.bmp", "Daxon vanishes for a short time!", "badmove2.wav"},
    };
    const mg::GameRecord start = hero;
    for (const VanishCase& c : cases) {
        SCOPED_TRACE(c.what);
        hero = start;
        hero.sp = c.sp;
        hero.level = c.level;
        hero.counters[mg::InvisibleOn] = c.invisible;
        // 3 steps left when already invisible, so the checks can tell them from a new grant.
        hero.counters[mg::InvisibleSteps] = c.invisible ? 3 : 0;
        hero.skillButtonNames[6] = "Vanish";
        WriteRecord(hero);
        g.lblSKILL(6).setCaption("Vanish");
        g.lblIP.setCaption(c.invisible ? "Y" : "N");
        g.lblIPcount.setCaption(c.invisible ? "3" : "0");
        g.lblRP.setCaption(c.rp);
        g.picINVIS.setVisible(false);
        // Sentinels for the rows where neither the message nor SP is rewritten.
        g.lblWORDS.setCaption("before");
        g.lblMP(0).setCaption("before");
        Ready();
        ASSERT_TRUE(g.lblSKILL(6).enabled());

        // Vanish asks no dice.
        EXPECT_EQ(Press(6), std::vector<int>{});
        mg::GameRecord want = hero;
        if (c.steps) {
            want.sp = c.sp - 30;
            want.counters[mg::InvisibleOn] = 1;
            want.counters[mg::InvisibleSteps] = c.steps;
        }
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(Sound(), c.sound);
        EXPECT_EQ(g.lblMP(0).caption(), c.steps ? want.sp.str() : "before");
        // IP reads "Y" after a grant and also keeps the "Y" of a hero who was already invisible.
        EXPECT_EQ(g.lblIP.caption(), c.steps || c.invisible ? "Y" : "N");
        EXPECT_EQ(g.lblIPcount.caption(), c.steps ? std::to_string(c.steps) : c.invisible ? "3" : "0");
        EXPECT_EQ(g.picINVIS.visible(), c.steps != 0);
        if (c.steps) {
            EXPECT_EQ(testsupport::PictureFile(g.picINVIS), c.overlay);
        }
    }
}

}  // namespace
