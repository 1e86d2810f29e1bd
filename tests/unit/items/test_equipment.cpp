// Wearing, holding and taking off items on the equipment screen.
#include "equipment_fixture.h"

namespace {

using mg::GameRecord;
using mg::RecordValue;
using testsupport::EquipmentFixture;
using testsupport::PictureFile;

class Equipment : public EquipmentFixture {
protected:
    tk::Control& Layer(int label) {
        switch (label) {
            case 8: return g.picWEP(0);
            case 9: return g.picBODY(0);
            case 10: return g.picHEAD(0);
            default: return g.picSHIELD(0);
        }
    }
};

struct WearCase {
    const char* item;
    bool girl;
    int label;
    RecordValue GameRecord::*field;   // where the record keeps the worn item
    const char* tag;                  // the slot's Tag: the picture without the sex letter
    const char* layer;                // the file the portrait layer shows
    const char* defaultPicture;       // after taking it off
    int verbButton;                   // -1: no attack word
    const char* verb;
    RecordValue GameRecord::*number;  // one number the item changes, from 0 or its start
    long long worn;
    const char* damageShown;
    const char* defenceShown;
};

const WearCase kWearCases[] = {
    {"Katana", false, 8, &GameRecord::rightHandItem, "Katana.bmp", "Katana.bmp", "arm.bmp", 0, "Slash",
     &GameRecord::hitPercent, 35 + 50, "10", "0"},
    {"Chain Mail", false, 9, &GameRecord::bodyItem, "ChainMail.bmp", "MChainMail.bmp", "Mbody.bmp", -1, "",
     &GameRecord::bodyArmor, 6, "0", "6"},
    {"Mithril Helmet", true, 10, &GameRecord::headItem, "mhelmet.bmp", "Fmhelmet.bmp", "Fface.bmp", -1, "",
     &GameRecord::headArmor, 3, "0", "3"},
    {"Round Shield", false, 11, &GameRecord::leftHandItem, "RoundShield.bmp", "RoundShield.bmp", "rightarm.bmp", 1,
     "Smash", &GameRecord::armorBonus, 1, "0", "1"},
};

class WearAndTakeOff : public Equipment, public ::testing::WithParamInterface<WearCase> {};

TEST_P(WearAndTakeOff, NumbersWordsTagsAndPortraitFollowTheItem) {
    const WearCase& c = GetParam();
    Open({"Town Bulletin", c.item, "Red Potion"}, {}, c.girl);
    const GameRecord start = Record();

    ASSERT_TRUE(ClickCarried(c.item));
    GameRecord worn = Record();
    EXPECT_EQ((worn.*c.field).str(), c.item);
    EXPECT_EQ(g.lblEQ(c.label).caption(), c.item);
    EXPECT_EQ(g.lblEQ(c.label).tag(), c.tag);
    EXPECT_EQ(PictureFile(Layer(c.label)), c.layer);
    EXPECT_EQ((worn.*c.number).num(), c.worn);
    EXPECT_EQ(g.lbldamage(0).caption(), c.damageShown);
    EXPECT_EQ(g.lbldamage(1).caption(), c.defenceShown);
    if (c.verbButton >= 0) {
        EXPECT_EQ(g.lblSKILL(c.verbButton).caption(), c.verb);
        EXPECT_EQ(worn.skillButtonNames[c.verbButton], c.verb);
    }
    EXPECT_EQ(Sound(), "squeak.wav");
    // The backpack closes up behind the item.
    EXPECT_EQ(worn.backpack[0], "Town Bulletin");
    EXPECT_EQ(worn.backpack[1], "Red Potion");
    EXPECT_EQ(worn.backpack[2], "");
    EXPECT_EQ(g.lblEQ(26).caption(), "Red Potion");
    EXPECT_EQ(g.lblEQ(27).caption(), "");

    ASSERT_TRUE(Click("lblEQ", c.label));
    GameRecord off = Record();
    EXPECT_EQ((off.*c.field).str(), "");
    EXPECT_EQ(g.lblEQ(c.label).caption(), "");
    EXPECT_EQ(g.lblEQ(c.label).foreColor(), 0xFFFFFFu);
    EXPECT_EQ(PictureFile(Layer(c.label)), c.defaultPicture);
    EXPECT_EQ((off.*c.number).num(), (start.*c.number).num());
    EXPECT_EQ(off.hitPercent, start.hitPercent);
    EXPECT_EQ(off.evadePercent, start.evadePercent);
    EXPECT_EQ(off.counters[mg::WeaponClassIndex], 0);
    if (c.verbButton >= 0) {
        EXPECT_EQ(g.lblSKILL(c.verbButton).caption(), "Punch");
        EXPECT_EQ(off.skillButtonNames[c.verbButton], "Punch");
    } else {   // body and head items carry no attack word
        EXPECT_EQ(g.lblSKILL(0).caption(), start.skillButtonNames[0]);
        EXPECT_EQ(g.lblSKILL(1).caption(), start.skillButtonNames[1]);
    }
    EXPECT_EQ(off.backpack[2], c.item);   // the first empty entry
    EXPECT_EQ(g.lblEQ(27).caption(), c.item);
    EXPECT_EQ(Sound(), "squeak2.wav");
}
INSTANTIATE_TEST_SUITE_P(Items, WearAndTakeOff, ::testing::ValuesIn(kWearCases));

TEST_F(Equipment, AWeaponSetsItsClassAndABodyOrHeadTakeOffKeepsTheDefaultPicture) {
    Open({"Silver Bow", "Robe"});
    ASSERT_TRUE(ClickCarried("Robe"));
    ASSERT_TRUE(ClickCarried("Silver Bow"));
    EXPECT_EQ(Record().counters[mg::WeaponClassIndex], mg::BowMastery);
    ASSERT_TRUE(Click("lblEQ", 9));
    EXPECT_EQ(g.lblEQ(9).tag(), "Mbody.bmp");
    EXPECT_EQ(Record().bodyPicture.str(), "Mbody.bmp");
    EXPECT_EQ(Record().counters[mg::WeaponClassIndex], mg::BowMastery);   // the bow is still held
}

TEST_F(Equipment, ABowFillsTheLeftHandWithArrowsAndTakesThemAlongWhenItComesOff) {
    Open({"Long Bow"});
    ASSERT_TRUE(ClickCarried("Long Bow"));
    EXPECT_EQ(g.lblEQ(8).caption(), "Long Bow");
    EXPECT_EQ(g.lblEQ(11).caption(), "Quarrel of Arrows");
    EXPECT_EQ(Record().leftHandItem.str(), "Quarrel of Arrows");
    EXPECT_EQ(g.lblEQ(11).tag(), "Quarrelofarrows.bmp");
    EXPECT_EQ(PictureFile(g.picSHIELD(0)), "Quarrelofarrows.bmp");
    EXPECT_TRUE(g.lblEQ(11).enabled());
    EXPECT_EQ(g.lblSKILL(0).caption(), "Shoot");

    // The arrows do not come off by themselves: nothing is written, nothing is played.
    const GameRecord held = Record();
    MarkSound();
    ASSERT_TRUE(Click("lblEQ", 11));
    EXPECT_EQ(Record(), held);
    EXPECT_EQ(Sound(), "marker.wav");
    EXPECT_EQ(g.lblEQ(11).caption(), "Quarrel of Arrows");

    ASSERT_TRUE(Click("lblEQ", 8));
    const GameRecord off = Record();
    EXPECT_EQ(off.rightHandItem.str(), "");
    EXPECT_EQ(off.leftHandItem.str(), "");
    EXPECT_EQ(g.lblEQ(11).caption(), "");
    EXPECT_EQ(PictureFile(g.picWEP(0)), "arm.bmp");
    EXPECT_EQ(PictureFile(g.picSHIELD(0)), "rightarm.bmp");
    EXPECT_EQ(g.lblSKILL(0).caption(), "Punch");
    EXPECT_EQ(Carried("Long Bow"), 1);
    EXPECT_EQ(Carried("Quarrel of Arrows"), 0);
    EXPECT_EQ(off.hitPercent.num(), 35);
}

TEST_F(Equipment, ACrossBowLeavesTheLeftHandAsItWas) {
    Open({"Cross Bow", "Torch"});
    ASSERT_TRUE(ClickCarried("Torch"));
    ASSERT_TRUE(ClickCarried("Cross Bow"));
    EXPECT_EQ(g.lblEQ(8).caption(), "Cross Bow");
    EXPECT_EQ(g.lblEQ(11).caption(), "Torch");
    EXPECT_EQ(Record().leftHandItem.str(), "Torch");
}

class TwoHandedOff : public Equipment, public ::testing::WithParamInterface<int> {};

TEST_P(TwoHandedOff, ATwoHandedWeaponComesOffBothHandsFromEitherSlot) {
    const int slot = GetParam();
    Open({"Nunchucks"});
    ASSERT_TRUE(ClickCarried("Nunchucks"));
    EXPECT_EQ(g.lblEQ(8).caption(), "Nunchucks");
    EXPECT_EQ(g.lblEQ(11).caption(), "Nunchucks");
    EXPECT_EQ(Record().leftHandItem.str(), "Nunchucks");
    EXPECT_EQ(PictureFile(g.picWEP(0)), "lnunchuck.bmp");
    EXPECT_EQ(PictureFile(g.picSHIELD(0)), "rnunchuck.bmp");
    EXPECT_EQ(g.lblEQ(11).tag(), "rnunchuck.bmp");
    EXPECT_EQ(g.lblSKILL(0).caption(), "Hit x2");

    ASSERT_TRUE(Click("lblEQ", slot));
    const GameRecord off = Record();
    EXPECT_EQ(off.rightHandItem.str(), "");
    EXPECT_EQ(off.leftHandItem.str(), "");
    EXPECT_EQ(g.lblEQ(8).caption(), "");
    EXPECT_EQ(g.lblEQ(11).caption(), "");
    EXPECT_EQ(PictureFile(g.picWEP(0)), "arm.bmp");
    EXPECT_EQ(PictureFile(g.picSHIELD(0)), "rightarm.bmp");
    EXPECT_EQ(g.lblSKILL(0).caption(), "Punch");
    EXPECT_EQ(Carried("Nunchucks"), 1);
    EXPECT_EQ(off.weaponDamage.num(), 0);
    EXPECT_EQ(off.hitPercent.num(), 35);
}
INSTANTIATE_TEST_SUITE_P(Items, TwoHandedOff, ::testing::Values(8, 11));

// The sheet's line is one line: a sentence set out on two lines of the message line
// shows there as one (its last line, or its runs of blanks as one blank).
TEST_F(Equipment, TheSheetsLineShowsTheMessageLineOnOneLine) {
    Open({"Katana"});
    const std::string gap(36, ' ');
    const struct {
        std::string words, line;
    } cases[] = {
        {"Daxon drinks the Red Potion..." + gap + "Daxon feels better!",
         "Daxon drinks the Red Potion... Daxon feels better!"},
        {"Daxon punches the Goblin.\r\nThe fight waits.", "The fight waits."},
        {"Daxon's turn!", "Daxon's turn!"},
    };
    for (const auto& c : cases) {
        g.lblWORDS.setCaption(c.words);
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(g.lblEQWORDS.caption(), c.line);
        EXPECT_TRUE(g.lblEQWORDS.shown());
    }
    // A name with blanks to spare is found in the line as the line shows it.
    g.lblNAME(0).setCaption(" Bartholomew  Quickfingers ");
    g.lblWORDS.setCaption(" Bartholomew  Quickfingers  has been cursed and cannot remove the item!");
    EXPECT_EQ(g.lblEQWORDS.caption(), "Bartholomew Quickfingers has been cursed and cannot remove the item!");
    EXPECT_EQ(g.lblEQWORDS.shortenable(), (std::vector<tk::TextSpan>{{0, 24}}));
    g.lblNAME(0).setCaption("Daxon");

    g.lblWORDS.setCaption("Daxon's turn!");   // the same sentence again shows again
    g.lblEQWORDS.setVisible(false);
    g.lblWORDS.setCaption("Daxon's turn!");
    EXPECT_TRUE(g.lblEQWORDS.shown());
    g.lblWORDS.setCaption("");
    EXPECT_FALSE(g.lblEQWORDS.visible());

    ASSERT_TRUE(Click("lblWALK", 3));   // EXIT: the message line is the message line alone
    g.lblWORDS.setCaption("Daxon turns left.");
    EXPECT_NE(g.lblEQWORDS.caption(), "Daxon turns left.");
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_FALSE(g.lblEQWORDS.visible()) << "a new opening starts with the line empty";
}

TEST_F(Equipment, ACursedItemLocksItsSlot) {
    Open({"Blood Sword"});
    ASSERT_TRUE(ClickCarried("Blood Sword"));
    EXPECT_FALSE(g.lblEQ(8).enabled());
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon has been cursed and cannot remove the item!");
    EXPECT_TRUE(g.lblEQWORDS.shown());   // the screen covers the message line
    EXPECT_EQ(g.lblEQWORDS.caption(), g.lblWORDS.caption());
    EXPECT_EQ(g.lblEQWORDS.shortenable(), (std::vector<tk::TextSpan>{{0, 5}}));   // the name gives way on a short line
    EXPECT_EQ(Sound(), "Badmove3.wav");
    EXPECT_EQ(Record().hitPercent.num(), 35 - 77);
    const GameRecord cursed = Record();
    EXPECT_FALSE(Click("lblEQ", 8));   // a locked label takes no click
    EXPECT_EQ(Record(), cursed);
    EXPECT_EQ(g.lblEQ(8).caption(), "Blood Sword");
}

// Every refusal is the refusal sound alone: the item stays where it is shown and
// the record keeps what the click's first write left (the same values).
struct RefusalCase {
    const char* why;
    const char* item;
    const char* right;
    const char* body;
    const char* left;
    const char* head;
    const char* mode;
};
const RefusalCase kRefusals[] = {
        {"not in the table", "Human Skull", "", "", "", "", "NO"},
        {"a broken item", "Broken Sword", "", "", "", "", "NO"},
        {"another letter case", "dagger", "", "", "", "", "NO"},
        {"the right hand holds a weapon", "Katana", "Dagger", "", "", "", "NO"},
        {"the body is dressed", "Robe", "", "Travel Clothes", "", "", "NO"},
        {"the head is covered", "Cap", "", "", "", "Hood", "NO"},
        {"the left hand holds something", "Round Shield", "", "", "Torch", "", "NO"},
        {"a bow needs the left hand free", "Long Bow", "", "", "Torch", "", "NO"},
        {"a two-handed weapon needs it too", "Fallen Souls", "", "", "Magic Ring", "", "NO"},
        {"a paper in a fight", "Town Bulletin", "", "", "", "", "FIGHT"},
};

class Refusal : public Equipment, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ItemsThatCannotBeWornAreRefusedBySoundAlone) {
    const RefusalCase& c = GetParam();
    SCOPED_TRACE(c.why);
    Open({"Red Potion", c.item}, [&c](GameRecord& r) {
        r.rightHandItem = c.right;
        r.bodyItem = c.body;
        r.leftHandItem = c.left;
        r.headItem = c.head;
    });
    g.lblMODE.setCaption(c.mode);
    GameRecord before = Record();
    ASSERT_TRUE(before.damageBonus.isEmpty());
    ASSERT_TRUE(ClickCarried(c.item));
    EXPECT_EQ(Sound(), "Badmove3.wav");
    before.damageBonus = 0;   // the click's first write holds it as a number
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(g.lblEQ(26).caption(), c.item);
    EXPECT_EQ(g.lblEQ(8).caption(), c.right);
    EXPECT_EQ(g.lblEQ(11).caption(), c.left);
    EXPECT_FALSE(g.picSCREEN2.visible());
}
INSTANTIATE_TEST_SUITE_P(Items, Refusal, ::testing::ValuesIn(kRefusals));

TEST_F(Equipment, AFullBackpackRefusesATakeOff) {
    std::vector<std::string> items(14, "Red Potion");
    Open(items, [](GameRecord& r) { r.headItem = "Cap"; });
    const GameRecord before = Record();
    ASSERT_TRUE(Click("lblEQ", 10));
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(g.lblEQ(10).caption(), "Cap");
}

// Labels without an action of their own still run the clamps and rewrite the record;
// an empty label and the three slot titles do nothing at all.
struct TailCase {
    int label;
    bool tail;
};
class CommonTail : public Equipment, public ::testing::WithParamInterface<TailCase> {};

TEST_P(CommonTail, OtherLabelsRunOnlyTheCommonTail) {
    const TailCase& c = GetParam();
    SCOPED_TRACE(c.label);
    Open({"Red Potion"}, [](GameRecord& r) { r.hp = r.maxHp.num() + 20; });
    const GameRecord before = Record();
    MarkSound();
    g.lblSKILL(1).setCaption("Smash");
    ASSERT_TRUE(Click("lblEQ", c.label));
    EXPECT_EQ(Record().hp.num(), c.tail ? before.maxHp.num() : before.hp.num());
    EXPECT_EQ(Record().skillButtonNames[1], c.tail ? "Smash" : before.skillButtonNames[1]);
    EXPECT_EQ(Sound(), "marker.wav");
}
INSTANTIATE_TEST_SUITE_P(Items, CommonTail,
                         ::testing::Values(TailCase{0, true}, TailCase{4, true}, TailCase{21, true}, TailCase{42, true},
                                           TailCase{39, false}, TailCase{41, false}, TailCase{30, false},
                                           TailCase{9, false}));

TEST_F(Equipment, TakingOffAnItemCutsHpAndSpToTheLoweredMaximum) {
    Open({"El Zappo"});
    ASSERT_TRUE(ClickCarried("El Zappo"));
    GameRecord r = Record();
    r.hp = r.maxHp.num();
    r.sp = r.maxSp.num();
    WriteRecord(r);
    ASSERT_TRUE(Click("lblEQ", 8));
    const GameRecord off = Record();
    EXPECT_EQ(off.maxHp.num(), r.maxHp.num() - 200);
    EXPECT_EQ(off.hp.num(), off.maxHp.num());
    EXPECT_EQ(off.sp.num(), off.maxSp.num());
    EXPECT_EQ(g.lblHP(0).caption(), off.hp.str());
}

struct WordCase {
    const char* item;
    const char* after;
};
class SecondWord : public Equipment, public ::testing::WithParamInterface<WordCase> {};

TEST_P(SecondWord, TakingOffTorchOrGauntletOfAttackKeepsTheSecondWord) {
    const WordCase& c = GetParam();
    SCOPED_TRACE(c.item);
    Open({c.item});
    ASSERT_TRUE(ClickCarried(c.item));
    g.lblSKILL(1).setCaption("Drink");
    ASSERT_TRUE(Click("lblEQ", 11));
    EXPECT_EQ(g.lblSKILL(1).caption(), c.after);
    EXPECT_EQ(Record().skillButtonNames[1], c.after);
}
INSTANTIATE_TEST_SUITE_P(Items, SecondWord,
                         ::testing::Values(WordCase{"Torch", "Drink"}, WordCase{"Guantlet of Attack", "Drink"},
                                           WordCase{"Magic Ring", "Punch"}, WordCase{"Red Potion", "Punch"}));

// A backpack label shows the n-th carried item; a click on it wears that item, and no
// other item is lost or doubled, whatever gaps the record holds.
TEST_F(Equipment, ABackpackRowActsOnTheItemItShows) {
    Open({"", "Dagger", "", "Cap", "", "Torch"});
    ASSERT_EQ(g.lblEQ(26).caption(), "Cap");
    ASSERT_TRUE(Click("lblEQ", 26));
    const GameRecord r = Record();
    EXPECT_EQ(r.headItem.str(), "Cap");
    EXPECT_EQ(Carried("Cap"), 0);
    EXPECT_EQ(Carried("Dagger"), 1);
    EXPECT_EQ(Carried("Torch"), 1);
    EXPECT_EQ(g.lblEQ(25).caption(), "Dagger");
    EXPECT_EQ(g.lblEQ(26).caption(), "Torch");
    EXPECT_EQ(g.lblEQ(27).caption(), "");
}

TEST_F(Equipment, PackingAfterAWearKeepsOnlyEntriesLongerThanTwoCharacters) {
    Open({"ab", "Cap", "", "Orb", "x"});
    ASSERT_TRUE(ClickCarried("Cap"));
    const GameRecord r = Record();
    EXPECT_EQ(r.backpack[0], "Orb");
    for (int i = 1; i < 14; ++i) EXPECT_EQ(r.backpack[i], "") << i;
    EXPECT_EQ(g.lblEQ(25).caption(), "Orb");
    EXPECT_EQ(g.lblEQ(26).caption(), "");
}

TEST_F(Equipment, AnItemTakenOffFillsTheFirstGapAndTheRowsShowNone) {
    Open({"Dagger", "", "", "Torch"}, [](GameRecord& r) { r.headItem = "Cap"; });
    ASSERT_TRUE(Click("lblEQ", 10));
    const GameRecord r = Record();
    EXPECT_EQ(r.backpack[1], "Cap");
    EXPECT_EQ(r.backpack[3], "Torch");
    EXPECT_EQ(g.lblEQ(25).caption(), "Dagger");
    EXPECT_EQ(g.lblEQ(26).caption(), "Cap");
    EXPECT_EQ(g.lblEQ(27).caption(), "Torch");
    EXPECT_EQ(g.lblEQ(28).caption(), "");
}

// Taking off the two items of invisibility ends an invisibility that is running,
// and nothing else: a fight stance stays, and a mouse stays a mouse.
struct InvisibilityCase {
        const char* item;
        int label;
        const char* ip;
        const char* rp;
        const char* overlayBefore;
        const char* ipAfter;
        bool overlayShown;
    const char* overlayAfter;
};
const InvisibilityCase kInvisibility[] = {
        {"Thief Clothes", 9, "Y", "N", "Maleinvis.bmp", "N", false, "Maleinvis.bmp"},
        {"Shield of Rising Moon", 11, "Y", "N", "Maleinvis.bmp", "N", false, "Maleinvis.bmp"},
        {"Thief Clothes", 9, "Y", "Y", "invisrat.bmp", "N", true, "Ratform.bmp"},
        {"Thief Clothes", 9, "SHIELD", "N", "", "SHIELD", false, ""},
        {"Shield of Rising Moon", 11, "N", "Y", "Ratform.bmp", "N", true, "Ratform.bmp"},
};
class Invisibility : public Equipment, public ::testing::WithParamInterface<InvisibilityCase> {};

TEST_P(Invisibility, TakingOffAnInvisibilityItemEndsOnlyARunningInvisibility) {
    const InvisibilityCase& c = GetParam();
    SCOPED_TRACE(std::string(c.item) + " with " + c.ip + "/" + c.rp);
    Open({c.item}, [](GameRecord& r) {
        r.counters[mg::InvisibleOn] = 1;
        r.counters[mg::InvisibleSteps] = 9;
    });
    ASSERT_TRUE(ClickCarried(c.item));
    g.lblIP.setCaption(c.ip);
    g.lblRP.setCaption(c.rp);
    g.lblIPcount.setCaption("9");
    if (*c.overlayBefore) {
        g.showPicture(g.picINVIS, c.overlayBefore);
        g.picINVIS.setVisible(true);
    }
    ASSERT_TRUE(Click("lblEQ", c.label));
    EXPECT_EQ(g.lblIP.caption(), c.ipAfter);
    EXPECT_EQ(g.lblRP.caption(), c.rp);
    EXPECT_EQ(g.lblIPcount.caption(), std::string(c.ip) == "Y" ? "0" : "9");
    EXPECT_EQ(g.picINVIS.visible(), c.overlayShown);
    if (*c.overlayAfter) {
        EXPECT_EQ(PictureFile(g.picINVIS), c.overlayAfter);
    }
    EXPECT_EQ(Record().counters[mg::InvisibleOn], 0);
    EXPECT_EQ(Record().counters[mg::InvisibleSteps], 0);
}
INSTANTIATE_TEST_SUITE_P(Items, Invisibility, ::testing::ValuesIn(kInvisibility));

TEST_F(Equipment, WearingWorksInAFightAndThePrinceItemsTakeNoSexLetter) {
    Open({"Princess Helmet", "Prince Armor"}, {}, true);
    g.lblMODE.setCaption("FIGHT");
    ASSERT_TRUE(ClickCarried("Princess Helmet"));
    ASSERT_TRUE(ClickCarried("Prince Armor"));
    EXPECT_EQ(PictureFile(g.picHEAD(0)), "PrincessHelmet.bmp");
    EXPECT_EQ(PictureFile(g.picBODY(0)), "PrinceArmor.bmp");
    EXPECT_EQ(g.lbldamage(1).caption(), "75");
}

}  // namespace
