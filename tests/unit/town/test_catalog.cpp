// The item catalogue: its entries, the exact lookup, broken items and the services
// priced from the character.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/record.h"
#include "items/itemtables.h"
#include "town/catalog.h"

namespace {

TEST(ItemCatalog, HoldsTheGameItemsAndServicesWithTheirUseCodes) {
    int all = 0, letters = 0, none = 0, cursed = 0;
    std::set<std::string_view> names;
    for (const mg::CatalogEntry& e : mg::ItemCatalog) {
        SCOPED_TRACE(std::string(e.name));
        names.insert(e.name);
        // No entry is a broken item or a list header. The lookup test below shows that broken
        // names are answered by the lookup itself.
        EXPECT_FALSE(e.name.starts_with("Brok"));
        EXPECT_FALSE(e.name.starts_with("--"));
        EXPECT_FALSE(e.typeLine.empty());
        EXPECT_GE(e.basePrice, 0);
        // Every base price lies between 0 and 30000 inclusive.
        EXPECT_LE(e.basePrice, 30000);
        // Cursed entries are counted by their type line alone. A cursed entry still falls into one
        // of the three use-code tallies below.
        if (e.typeLine == "*CURSED*") ++cursed;
        if (e.useCode == "All") {
            ++all;
        } else if (e.useCode.empty()) {
            ++none;
        } else {
            ++letters;
            // A letter use code is at most six characters, each drawn from the seven letters
            // CDGKNTW.
            EXPECT_LE(e.useCode.size(), 6u);
            EXPECT_EQ(e.useCode.find_first_not_of("CDGKNTW"), std::string_view::npos);
        }
    }
    // The three tallies add up to 40 + 164 + 13 = 217 entries. Since there are also 217 distinct
    // names, no two entries share a name.
    EXPECT_EQ(names.size(), 217u);
    // Each service row must appear exactly once among the names.
    for (const char* service : {"Rest", "Remove Curse", "Training", "Combat Skills", "Armor Skills", "Shield Skills",
                                "Spellcraft Training", "Thief Training"})
        EXPECT_EQ(names.count(service), 1u) << service;
    EXPECT_EQ(all, 40);
    EXPECT_EQ(letters, 164);
    EXPECT_EQ(none, 13);
    EXPECT_EQ(cursed, 15);
}

TEST(ItemCatalog, LookupIsExactAndEveryBrokenItemIsDamagedEquipment) {
    // A default record is enough here, because none of these rows is priced from the character.
    const mg::GameRecord rec;
    const auto dagger = mg::LookUpItemCatalog("Dagger", rec);
    ASSERT_TRUE(dagger);
    EXPECT_EQ(dagger->typeLine, "A small metal knife");
    EXPECT_EQ(dagger->effectLines, (std::array<std::string, 3>{"Damage +1", "Hit +5%", ""}));
    EXPECT_EQ(dagger->useCode, "DGKNT");
    EXPECT_EQ(dagger->basePrice, 10);
    // Matching is exact. Case, surrounding blanks, a plural and the empty text all miss, even for
    // broken names written in the wrong case.
    for (const char* text : {"dagger", "Dagger ", " Dagger", "Daggers", "", "broken sword", "BROKEN SWORD"})
        EXPECT_FALSE(mg::LookUpItemCatalog(text, rec)) << text;
    // Each of these texts begins with the exact prefix "Brok", even "Brok" on its own. Each one
    // yields the same damaged-equipment entry, whatever follows the prefix.
    for (const char* text : {"Broken Sword", "Broken Rusty Armor", "Brok"}) {
        const auto broken = mg::LookUpItemCatalog(text, rec);
        ASSERT_TRUE(broken) << text;
        EXPECT_EQ(broken->typeLine, "Damaged Equipment");
        EXPECT_EQ(broken->effectLines,
                  (std::array<std::string, 3>{"Basically it's worthless unless you can fix it", "", ""}));
        EXPECT_EQ(broken->useCode, "All");
        EXPECT_EQ(broken->basePrice, 2);
    }
    // The bulletin is one of the 13 entries with an empty use code.
    const auto bulletin = mg::LookUpItemCatalog("Town Bulletin", rec);
    ASSERT_TRUE(bulletin);
    EXPECT_EQ(bulletin->useCode, "");
    EXPECT_EQ(bulletin->basePrice, 2);
}

// One lookup: the row, the character's level, the counter to set, the value stored in it, and the
// expected base price.
struct ServiceCase {
    const char* row;
    int level;           // the character's level
    mg::GameCounter skill;
    int skillLevel;
    long long price;
};

// The skill rows fit a price of a per-skill step times (skill level + 1), dropping to 0 once the
// level reaches 4. For example, Shield 50 × (3 + 1) = 200, Thief 250 × (3 + 1) = 1000 and
// Spellcraft 200 × (3 + 1) = 800. Remove Curse fits 50 per character level: 50 at level 1 and 500
// at level 10.
TEST(ItemCatalog, ServicesArePricedFromTheCharacter) {
    const ServiceCase cases[] = {
        {"Rest", 9, mg::Gold, 0, 5},
        {"Remove Curse", 1, mg::Gold, 0, 50},
        {"Remove Curse", 10, mg::Gold, 0, 500},
        {"Training", 3, mg::Gold, 0, 30},
        {"Shield Skills", 1, mg::ShieldSkillLevel, 0, 50},
        {"Shield Skills", 1, mg::ShieldSkillLevel, 3, 200},
        {"Shield Skills", 1, mg::ShieldSkillLevel, 4, 0},
        {"Thief Training", 1, mg::ThiefSkillLevel, 0, 250},
        {"Thief Training", 1, mg::ThiefSkillLevel, 3, 1000},
        {"Thief Training", 1, mg::ThiefSkillLevel, 4, 0},
        {"Combat Skills", 1, mg::CombatSkillLevel, 2, 600},
        {"Combat Skills", 1, mg::CombatSkillLevel, 4, 0},
        {"Armor Skills", 1, mg::ArmorSkillLevel, 1, 200},
        {"Spellcraft Training", 1, mg::SpellcraftLevel, 3, 800},
        // Another skill's level does not price this one.
        {"Spellcraft Training", 1, mg::ThiefSkillLevel, 4, 200},
    };
    for (const ServiceCase& c : cases) {
        // Several rows repeat, so the trace names both the row and the skill level.
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.skillLevel));
        // Each case uses a fresh record, so the previous case's counter cannot leak in. The last
        // case relies on this: its Spellcraft level must stay 0, giving 200 × (0 + 1).
        mg::GameRecord rec;
        rec.level = c.level;
        // The counters are 16-bit, hence the narrowing cast.
        rec.counters[c.skill] = static_cast<std::int16_t>(c.skillLevel);
        const auto entry = mg::LookUpItemCatalog(c.row, rec);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->basePrice, c.price);
        EXPECT_EQ(entry->useCode, "All");
    }
}

// The first effect line quotes nextLevelExp verbatim and names level + 1, so 312 and level 3 give
// "Level 4".
TEST(ItemCatalog, TrainingTellsTheExperienceTheNextLevelNeeds) {
    mg::GameRecord rec;
    rec.level = 3;
    rec.nextLevelExp = 312;
    const auto training = mg::LookUpItemCatalog("Training", rec);
    ASSERT_TRUE(training);
    EXPECT_EQ(training->typeLine, "Physical and mental training");
    EXPECT_EQ(training->effectLines,
              (std::array<std::string, 3>{"Requires 312 EXP points for Level 4", "Increases in all statistics",
                                          "May learn additional skills at certain levels"}));
}

// The phrases an effect line uses for each number wearing an item changes.
std::string PhraseOf(const mg::ItemChange& c) {
    // Non-negative amounts get an explicit "+", so zero reads "+0". Negative amounts carry the "-"
    // from to_string.
    const std::string n = (c.amount >= 0 ? "+" : "") + std::to_string(c.amount);
    switch (c.field) {
        case mg::ItemField::MaxHP: return "HP " + n;
        case mg::ItemField::MaxSP: return "SP " + n;
        case mg::ItemField::Hit: return "Hit " + n + "%";
        case mg::ItemField::Evade: return "Evade " + n + "%";
        case mg::ItemField::Locks: return "Locks " + n + "%";
        case mg::ItemField::Resist: return "Resist " + n + "%";
        case mg::ItemField::Damage:
        // Damage and Extra print the same phrase, so the expected multiset cannot tell them apart.
        case mg::ItemField::Extra: return "Damage " + n;
        case mg::ItemField::Body:
        case mg::ItemField::Bonus:
        // All three defence fields share one phrase, and a zero amount is worded as "No Defense
        // power" instead of "Defense +0".
        case mg::ItemField::Head: return c.amount == 0 ? "No Defense power" : "Defense " + n;
    }
    // Reached only for a field outside the enumerators handled above.
    return "";
}

// The phrases of the lines that name a number ("Damage +2", "Magic Resist +10%" as
// "Resist +10%"); special powers and other sentences are left out.
std::multiset<std::string> NumberPhrases(const mg::CatalogEntry& e) {
    std::multiset<std::string> out;
    for (std::string_view line : e.effectLines) {
        while (!line.empty()) {
            // One line may hold several phrases joined by ", ". Each pass peels off the one before
            // the first separator.
            const size_t comma = line.find(", ");
            std::string phrase(line.substr(0, comma));
            // With no separator left, the view is emptied to end the loop. Otherwise it skips past
            // the two-character separator.
            line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 2);
            // "Magic Resist +10%" becomes "Resist +10%", which is the form PhraseOf builds.
            if (phrase.starts_with("Magic ")) phrase.erase(0, 6);
            const size_t blank = phrase.find(' ');
            const std::string word = phrase.substr(0, blank);
            const bool stat = word == "HP" || word == "SP" || word == "Hit" || word == "Evade" || word == "Locks" ||
                              word == "Resist" || word == "Damage" || word == "Defense";
            const std::string value = blank == std::string::npos ? "" : phrase.substr(blank + 1);
            // The value must be a sign followed only by digits or "%". So "+10%" passes, while
            // phrases like "Chance for 2 hits" fail on the stat word first.
            const bool number = value.size() >= 2 && (value[0] == '+' || value[0] == '-') &&
                                value.find_first_not_of("0123456789%", 1) == std::string::npos;
            // A multiset keeps repeats, so two equal phrases on one item must both be expected.
            if ((stat && number) || phrase == "No Defense power") out.insert(phrase);
        }
    }
    return out;
}

TEST(ItemCatalog, EffectLinesNameWhatWearingTheItemChanges) {
    std::map<std::string_view, const mg::CatalogEntry*> byName;
    // Names are unique (see the first test), so each key maps to exactly one entry.
    for (const mg::CatalogEntry& e : mg::ItemCatalog) byName[e.name] = &e;
    int worn = 0;
    // Every item in the slot table needs both a catalogue entry and an effect row; the asserts
    // stop the iteration at the first gap.
    for (const mg::ItemSlotRow& slot : mg::kItemSlotTable) {
        SCOPED_TRACE(slot.name);
        const auto entry = byName.find(slot.name);
        ASSERT_NE(entry, byName.end());
        const mg::ItemEffectRow* row = mg::FindItemEffect(slot.name);
        ASSERT_NE(row, nullptr);
        const mg::ItemChanges changes = mg::ChangesOf(*row);
        std::multiset<std::string> expected;
        for (int i = 0; i < changes.count; ++i) expected.insert(PhraseOf(changes.list[i]));
        EXPECT_EQ(NumberPhrases(*entry->second), expected);
        // The "*CURSED*" type line must agree with the effect row's cursed flag in both
        // directions.
        EXPECT_EQ(entry->second->typeLine == "*CURSED*", changes.cursed);
        ++worn;
    }
    // The slot table must hold exactly kItemCount rows.
    EXPECT_EQ(worn, mg::kItemCount);
}

}  // namespace
