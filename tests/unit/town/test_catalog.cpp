// The item catalogue: its entries, the exact lookup, broken items and the services
// priced from the character.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/record.h"
#include "town/catalog.h"

namespace {

TEST(ItemCatalog, HoldsTheGameItemsAndServicesWithTheirUseCodes) {
    int all = 0, letters = 0, none = 0, cursed = 0;
    std::set<std::string_view> names;
    for (const mg::CatalogEntry& e : mg::ItemCatalog) {
        SCOPED_TRACE(std::string(e.name));
        names.insert(e.name);
        EXPECT_FALSE(e.name.starts_with("Brok"));
        EXPECT_FALSE(e.name.starts_with("--"));
        EXPECT_FALSE(e.typeLine.empty());
        EXPECT_GE(e.basePrice, 0);
        EXPECT_LE(e.basePrice, 30000);
        if (e.typeLine == "*CURSED*") ++cursed;
        if (e.useCode == "All") {
            ++all;
        } else if (e.useCode.empty()) {
            ++none;
        } else {
            ++letters;
            EXPECT_LE(e.useCode.size(), 6u);
            EXPECT_EQ(e.useCode.find_first_not_of("CDGKNTW"), std::string_view::npos);
        }
    }
    EXPECT_EQ(names.size(), 217u);
    EXPECT_EQ(all, 40);
    EXPECT_EQ(letters, 164);
    EXPECT_EQ(none, 13);
    EXPECT_EQ(cursed, 15);
}

TEST(ItemCatalog, LookupIsExactAndEveryBrokenItemIsDamagedEquipment) {
    const mg::GameRecord rec;
    const auto dagger = mg::LookUpItemCatalog("Dagger", rec);
    ASSERT_TRUE(dagger);
    EXPECT_EQ(dagger->typeLine, "A small metal knife");
    EXPECT_EQ(dagger->effectLines, (std::array<std::string, 3>{"Damage +1", "Hit +5%", ""}));
    EXPECT_EQ(dagger->useCode, "DGKNT");
    EXPECT_EQ(dagger->basePrice, 10);
    for (const char* text : {"dagger", "Dagger ", " Dagger", "Daggers", "", "broken sword", "BROKEN SWORD"})
        EXPECT_FALSE(mg::LookUpItemCatalog(text, rec)) << text;
    for (const char* text : {"Broken Sword", "Broken Rusty Armor", "Brok"}) {
        const auto broken = mg::LookUpItemCatalog(text, rec);
        ASSERT_TRUE(broken) << text;
        EXPECT_EQ(broken->typeLine, "Damaged Equipment");
        EXPECT_EQ(broken->effectLines,
                  (std::array<std::string, 3>{"Basically it's worthless unless you can fix it", "", ""}));
        EXPECT_EQ(broken->useCode, "All");
        EXPECT_EQ(broken->basePrice, 2);
    }
    const auto bulletin = mg::LookUpItemCatalog("Town Bulletin", rec);
    ASSERT_TRUE(bulletin);
    EXPECT_EQ(bulletin->useCode, "");
    EXPECT_EQ(bulletin->basePrice, 2);
}

struct ServiceCase {
    const char* row;
    int level;           // the character's level
    mg::GameCounter skill;
    int skillLevel;
    long long price;
};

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
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.skillLevel));
        mg::GameRecord rec;
        rec.level = c.level;
        rec.counters[c.skill] = static_cast<std::int16_t>(c.skillLevel);
        const auto entry = mg::LookUpItemCatalog(c.row, rec);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->basePrice, c.price);
        EXPECT_EQ(entry->useCode, "All");
    }
}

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

}  // namespace
