// The character sheet shows the record in the sheet's labels and forms.
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat.h"
#include "equipment_fixture.h"
#include "items/itemtables.h"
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
        // Places that overlap: one that does not stand alone does not hide the next, one
        // that does hides those that begin inside it.
        {"aaa aa", "aa", {{4, 2}}},
        {"ba a a", "a a", {{3, 3}}},
        {"a a a", "a a", {{0, 3}}},
        {"ba a a a", "a a a", {{3, 5}}},
        {"Dax", "Daxon", {}},
        {"Daxon", "Daxon", {{0, 5}}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(mg::PlayerNameSpans(c.line, c.name), c.spans);
    }
}

// The rule read plainly: the leftmost place of the name that stands alone and is not a
// word of a monster's or item's name standing alone there; then the same from its end on.
std::vector<tk::TextSpan> NameSpansReadPlainly(std::string_view line, std::string_view name) {
    std::vector<tk::TextSpan> spans;
    if (name.empty()) return spans;
    auto isWordByte = [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u >= 0x80 || std::isalnum(u) != 0;
    };
    auto standsAlone = [&](size_t at, size_t length) {
        const size_t end = at + length;
        return (at == 0 || !isWordByte(line[at - 1])) && (end == line.size() || !isWordByte(line[end]));
    };
    auto insideAHolder = [&](size_t at) {
        std::vector<std::string_view> others = mg::MonsterNames();
        for (const mg::ItemSlotRow& item : mg::kItemSlotTable) others.push_back(item.name);
        for (std::string_view holder : others) {
            if (holder.size() <= name.size()) continue;
            for (size_t in = 0; in + name.size() <= holder.size(); ++in)
                if (holder.substr(in, name.size()) == name && at >= in &&
                    line.substr(at - in, holder.size()) == holder && standsAlone(at - in, holder.size()))
                    return true;
        }
        return false;
    };
    for (size_t at = 0; at + name.size() <= line.size();) {
        if (line.substr(at, name.size()) == name && standsAlone(at, name.size()) && !insideAHolder(at)) {
            spans.push_back({at, name.size()});
            at += name.size();
        } else {
            ++at;
        }
    }
    return spans;
}

// Every line of up to seven bytes of "a", "b" and blanks, with every name of up to three.
TEST(SheetLine, TheNameIsFoundAsTheRuleReadsInEveryShortLine) {
    auto all = [](size_t longest) {
        std::vector<std::string> strings{""};
        for (size_t from = 0; strings.back().size() < longest;) {
            const size_t to = strings.size();
            for (; from < to; ++from)
                for (char ch : {'a', 'b', ' '}) strings.push_back(strings[from] + ch);
        }
        return strings;
    };
    const std::vector<std::string> lines = all(7), names = all(3);
    for (const std::string& name : names)
        for (const std::string& line : lines)
            ASSERT_EQ(mg::PlayerNameSpans(line, name), NameSpansReadPlainly(line, name))
                << "line \"" << line << "\" name \"" << name << "\"";
}

// Lines made of monsters' and items' names, words, signs and bytes above 127, with names
// taken out of them or made of the same pieces.
TEST(SheetLine, TheNameIsFoundAsTheRuleReadsInLinesOfNamesAndBytes) {
    const std::string pieces[] = {"Ant Warrior", "Ant", "Goblin King", "Goblin", "Squasher Commander", "Commander",
                                  "Red Potion", "Potion", "a", "ab", "b", " ", "!", "'", "\x80", "\xff", "\x01"};
    std::mt19937 dice(20240617);
    auto roll = [&](size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(dice); };
    auto piecesOf = [&](size_t count) {
        std::string s;
        for (size_t k = 0; k < count; ++k) s += pieces[roll(std::size(pieces))];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string line = piecesOf(roll(12));
        std::string name = piecesOf(1 + roll(3));
        if (roll(2) == 0 && !line.empty()) {
            const size_t at = roll(line.size());
            name = line.substr(at, 1 + roll(line.size() - at));
        }
        ASSERT_EQ(mg::PlayerNameSpans(line, name), NameSpansReadPlainly(line, name))
            << "line \"" << line << "\" name \"" << name << "\"";
    }
}

// Long names that repeat themselves, in lines of their copies, cut short or with a byte
// changed anywhere along them: places begin inside others and break off late.
TEST(SheetLine, TheNameIsFoundAsTheRuleReadsForLongNamesThatRepeatThemselves) {
    const std::string units[] = {"a", "a ", "ab", "aab", "a!a", "ab a"};
    const char changes[] = {'a', 'b', ' ', '!'};
    std::mt19937 dice(1984);
    auto roll = [&](size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(dice); };
    for (int round = 0; round < 3000; ++round) {
        const std::string& unit = units[roll(std::size(units))];
        std::string name;
        for (size_t length = 40 + roll(160); name.size() < length;) name += unit;
        std::string line;
        for (size_t copies = roll(5); copies > 0; --copies) {
            std::string copy = roll(2) == 0 ? name : name.substr(0, 1 + roll(name.size()));
            if (roll(3) == 0) copy[roll(copy.size())] = changes[roll(std::size(changes))];
            line += copy + (roll(2) == 0 ? " " : "");
        }
        ASSERT_EQ(mg::PlayerNameSpans(line, name), NameSpansReadPlainly(line, name))
            << "line \"" << line << "\" name \"" << name << "\"";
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
