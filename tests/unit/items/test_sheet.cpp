// The character sheet shows the record in the sheet's labels and forms.
#include "equipment_fixture.h"
#include "items/items.h"

namespace {

using testsupport::EquipmentFixture;

class Sheet : public EquipmentFixture {};

TEST_F(Sheet, LabelsShowTheRecordHeadBeforeLeftHand) {
    Open({"", "Red Potion", "", "Blue Potion"}, [](mg::GameRecord& r) {
        r.rightHandItem = "Dagger";
        r.bodyItem = mg::RecordValue::Empty();
        r.leftHandItem = "Round Shield";
        r.headItem = "Cap";
        r.hitPercent = 35;
        r.evadePercent = -70;
        r.locksPercent = 12;
        r.resistPercent = 3;
        r.maxHp = 41;
        r.maxSp = 17;
        r.level = 2;
        r.weaponDamage = 4;
        r.damageBonus = mg::RecordValue::Empty();
        r.bodyArmor = 2;
        r.armorBonus = 1;
        r.headArmor = 1;
        r.counters[mg::Gold] = 77;
    });
    EXPECT_EQ(g.lblEQ(8).caption(), "Dagger");
    EXPECT_EQ(g.lblEQ(9).caption(), "");   // no value at all shows empty
    EXPECT_EQ(g.lblEQ(10).caption(), "Cap");
    EXPECT_EQ(g.lblEQ(11).caption(), "Round Shield");
    EXPECT_EQ(g.lblEQ(4).caption(), "35%");
    EXPECT_EQ(g.lblEQ(5).caption(), "-70%");
    EXPECT_EQ(g.lblEQ(6).caption(), "12%");
    EXPECT_EQ(g.lblEQ(7).caption(), "3%");
    EXPECT_EQ(g.lblEQ(3).caption(), "2");
    EXPECT_EQ(g.lblEQ(17).caption(), "41");
    EXPECT_EQ(g.lblEQ(18).caption(), "17");
    EXPECT_EQ(g.lbldamage(0).caption(), "4");   // an Empty DamageBonus counts as 0
    EXPECT_EQ(g.lbldamage(1).caption(), "4");
    EXPECT_EQ(g.lblEQ(0).caption(), "Daxon");
    EXPECT_EQ(g.lblEQ(1).caption(), "Male");
    EXPECT_EQ(g.lblGOLD.caption(), "77");
    // The carried items without the record's gaps; the record is not repacked.
    EXPECT_EQ(g.lblEQ(25).caption(), "Red Potion");
    EXPECT_EQ(g.lblEQ(26).caption(), "Blue Potion");
    for (int i = 27; i <= 38; ++i) EXPECT_EQ(g.lblEQ(i).caption(), "") << i;
    EXPECT_EQ(Record().backpack[1], "Red Potion");
    EXPECT_EQ(Sound(), "squeak.wav");
    for (int i = 0; i <= 7; ++i) EXPECT_FALSE(g.lblSKILL(i).enabled()) << i;
}

TEST_F(Sheet, ANewCharacterShowsDamageFromItsBonusAndNoDefence) {
    NewGame("Daxon", false, 4, 1);   // a trait pair without a damage bonus leaves it Empty
    ASSERT_TRUE(Record().damageBonus.isEmpty());
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(g.lbldamage(0).caption(), "0");
    EXPECT_EQ(g.lbldamage(1).caption(), "0");
    EXPECT_EQ(g.lblEQ(8).caption(), "");
}

TEST_F(Sheet, FourteenCarriedItemsFillEveryRowAndOpeningWritesNothing) {
    std::vector<std::string> items;
    for (int i = 0; i < 14; ++i) items.push_back("Item " + std::to_string(i));
    Open(items);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(g.lblEQ(25 + i).caption(), items[i]);
    const mg::GameRecord before = Record();
    ASSERT_TRUE(Click("lblWALK", 3));   // EXIT
    ASSERT_TRUE(Click("lblWALK", 3));   // STUFF again
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(g.lblEQ(38).caption(), "Item 13");
}

struct NameCase {
    const char* line;
    const char* name;
    std::vector<tk::TextSpan> spans;
};

// The player's name is found where it stands as a word of its own, and not where it is
// a word of the monster's or an item's name.
TEST(SheetLine, ThePlayersNameIsFoundWhereItStandsAlone) {
    const NameCase cases[] = {
        {"Daxon has been cursed and cannot remove the item!", "Daxon", {{0, 5}}},
        {"Daxon drinks the Red Potion... Daxon feels better!", "Daxon", {{0, 5}, {31, 5}}},
        {"Daxon's turn!", "Daxon", {{0, 5}}},
        {"Squasher Commander slashes Commander for 12 points of damage!", "Commander", {{27, 9}}},
        {"Ant Warrior tries to attack Ant, but misses!", "Ant", {{28, 3}}},
        {"Goblin King whacks Goblin for 1 point of damage!", "Goblin", {{19, 6}}},
        {"Goblin tries to attack Goblin, but misses!", "Goblin", {{0, 6}, {23, 6}}},
        {"Potion drinks the Red Potion... Potion feels better!", "Potion", {{0, 6}, {32, 6}}},
        {"Ashen Ash punches the Bat.", "Ash", {{6, 3}}},
        {"Daxon ran away from the Bat", "", {}},
        {"Daxon ran away from the Bat", "Vexa", {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(mg::PlayerNameSpans(c.line, c.name), c.spans);
    }
}

// The sheet's line is one line: the message's last line, its runs of blanks as one.
TEST(SheetLine, AMessageIsShownOnOneLine) {
    EXPECT_EQ(mg::OneLineOf("Daxon drinks the Red Potion..." + std::string(36, ' ') + "Daxon feels better!"),
              "Daxon drinks the Red Potion... Daxon feels better!");
    EXPECT_EQ(mg::OneLineOf("Daxon punches the Goblin.\r\nThe fight waits.\r\n"), "The fight waits.");
    EXPECT_EQ(mg::OneLineOf("  Bartholomew   Quickfingers  "), "Bartholomew Quickfingers");
    EXPECT_EQ(mg::OneLineOf(""), "");
}

}  // namespace
