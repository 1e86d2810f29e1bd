// The item slot table and the item effect table agree with each other and with the
// rules that read them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "items/itemtables.h"

namespace {

using mg::ItemEffectRow;

// Binds one effect array to the kind its names must carry in the slot table and to the row count
// expected of it, so a row added to or dropped from any array fails with that kind printed.
struct EffectTable {
    const char* kind;
    const ItemEffectRow* begin;
    const ItemEffectRow* end;
    std::size_t rows;
};
// The expected counts add to 95 + 32 + 35 + 35 = 197, the same number the slot table must hold, so
// the first test can prove both tables list one identical set of names.
const EffectTable kTables[] = {
    {"wep", std::begin(mg::kRightHandEffects), std::end(mg::kRightHandEffects), 95},
    {"arm", std::begin(mg::kBodyEffects), std::end(mg::kBodyEffects), 32},
    {"hel", std::begin(mg::kHeadEffects), std::end(mg::kHeadEffects), 35},
    {"shi", std::begin(mg::kLeftHandEffects), std::end(mg::kLeftHandEffects), 35},
};

// Each name must appear once in the slot table and once across all effect arrays, with the kind of
// the array it sits in. The lookups must return that very row, compared by address, and that kind.
TEST(ItemTables, BothTablesHoldTheSameNamesWithTheSameKinds) {
    std::map<std::string, std::string> slots;
    // emplace reports false when the name is already present, so a duplicate fails with its name
    // printed.
    for (const mg::ItemSlotRow& r : mg::kItemSlotTable) EXPECT_TRUE(slots.emplace(r.name, r.kind).second) << r.name;
    EXPECT_EQ(slots.size(), 197u);

    std::set<std::string> effects;
    for (const EffectTable& t : kTables) {
        EXPECT_EQ(static_cast<std::size_t>(t.end - t.begin), t.rows) << t.kind;
        for (const ItemEffectRow* r = t.begin; r != t.end; ++r) {
            EXPECT_TRUE(effects.insert(r->name).second) << r->name;
            // operator[] adds an empty kind for a name the slot table lacks, so such a name fails
            // here without stopping the loop.
            EXPECT_EQ(slots[r->name], t.kind) << r->name;
            EXPECT_EQ(mg::FindItemEffect(r->name), r);
            EXPECT_EQ(mg::SlotKindOf(r->name), t.kind);
        }
    }
    // The slot table holds 197 distinct names, and each of the 197 distinct effect names was found
    // in it, so neither table holds a name the other lacks.
    EXPECT_EQ(effects.size(), 197u);
}

// Counts the slot rows of each kind whose requirement code is empty.
TEST(ItemTables, RequirementCodesAndWeaponClasses) {
    std::map<std::string, int> noCode;
    for (const mg::ItemSlotRow& r : mg::kItemSlotTable)
        if (std::string_view(r.code).empty()) ++noCode[r.kind];
    EXPECT_EQ(noCode, (std::map<std::string, int>{{"wep", 1}, {"arm", 5}, {"hel", 8}, {"shi", 10}}));

    struct Case {
        const char* item;
        const char* kind;
        int weaponClass;
    };
    // Eight weapons with codes map to classes 77 to 84. A weapon with an empty code, non-weapons
    // and unknown names all give 0. Lookups are exact: a different case or a trailing space makes
    // a name unknown, and SlotKindOf then answers "xxx".
    const Case cases[] = {
        {"Dagger", "wep", 77},          {"Star Wand", "wep", 78},        {"Blacksmith Hammer", "wep", 79},
        {"Nunchucks", "wep", 80},       {"Katana", "wep", 81},           {"Azure Death", "wep", 82},
        {"Runed Lance", "wep", 83},     {"Silver Bow", "wep", 84},       {"Black Short Sword", "wep", 0},
        {"Lockpicks", "shi", 0},        {"Black Potion", "shi", 0},      {"Runed Helmet", "hel", 0},
        {"Quarrel of Arrows", "xxx", 0}, {"Town Bulletin", "xxx", 0},    {"Broken Sword", "xxx", 0},
        {"dagger", "xxx", 0},           {"Dagger ", "xxx", 0},
    };
    for (const Case& c : cases) {
        const mg::ItemSlotRow* row = mg::FindItemSlot(c.item);
        EXPECT_EQ(mg::SlotKindOf(c.item), c.kind) << c.item;
        // A name without a slot row never reaches WeaponClassIndexOfCode, and its expected class
        // is 0.
        EXPECT_EQ(row ? mg::WeaponClassIndexOfCode(row->code) : 0, c.weaponClass) << c.item;
    }
    // "All" begins with the axe's letter; only left-hand items carry it.
    EXPECT_EQ(mg::FindItemSlot("Red Potion")->code, std::string("All"));
}

// Collects the names whose change text parses as cursed, whose bow flag is set and whose off-hand
// picture flag is set. Each set must match exactly, so an extra flagged row fails as well.
TEST(ItemTables, FifteenCursesFiveBowsAndThreeTwoHandedWeapons) {
    std::set<std::string> cursed, bows, offHand;
    for (const EffectTable& t : kTables)
        for (const ItemEffectRow* r = t.begin; r != t.end; ++r) {
            if (mg::ChangesOf(*r).cursed) cursed.insert(r->name);
            if (r->bow) bows.insert(r->name);
            if (r->offHandPicture) offHand.insert(r->name);
        }
    EXPECT_EQ(cursed, (std::set<std::string>{"Blood Sword", "Goblin King's Rod", "Goblin Longsword", "Runed Battleaxe",
                                             "Runed Greatsword", "Runed Lance", "Terror Blade", "Tombstone Flail",
                                             "Robe of Riches", "Runed Armor", "Torn Leather Armor", "Black Crown",
                                             "Runed Helmet", "Magnet Shield", "Runed Shield"}));
    EXPECT_EQ(bows, (std::set<std::string>{"Long Bow", "Short Bow", "Silver Bow", "Greenwood Bow", "Spiderbite Bow"}));
    EXPECT_EQ(offHand, (std::set<std::string>{"Nunchucks", "Iron Nunchucks", "Fallen Souls"}));
}

// A record with every number at 0, which wearing and then taking off any item
// must return to exactly.
mg::GameRecord ZeroRecord() {
    mg::GameRecord r;
    // Only these eleven fields are zeroed. Any other field keeps what a default GameRecord holds,
    // which is the same on every call, so two results still compare equal.
    for (mg::RecordValue* v : {&r.maxHp, &r.maxSp, &r.hitPercent, &r.evadePercent, &r.locksPercent, &r.resistPercent,
                               &r.weaponDamage, &r.bodyArmor, &r.armorBonus, &r.headArmor, &r.damageBonus})
        *v = 0;
    return r;
}

// For each of the 197 rows, wearing and then taking off the item from a zero record must land back
// on zero in every field.
TEST(ItemTables, WearingThenTakingOffEveryItemReturnsEveryField) {
    for (const EffectTable& t : kTables)
        for (const ItemEffectRow* r = t.begin; r != t.end; ++r) {
            mg::GameRecord rec = ZeroRecord();
            mg::ApplyItemChanges(rec, *r);
            const mg::ItemChanges c = mg::ChangesOf(*r);
            // When the parsed text names at least one change, wearing must alter the record. This
            // keeps an item whose changes reach no field from passing the round trip by doing
            // nothing.
            if (c.count > 0) {
                EXPECT_NE(rec, ZeroRecord()) << r->name << " changes nothing";
            }
            mg::UndoItemChanges(rec, *r);
            EXPECT_EQ(rec, ZeroRecord()) << r->name;
        }
}

// From a record that already holds armour and damage of its own, taking an item off
// returns what wearing raised and clears what wearing set; the Mage Robe's armour
// comes off whole.
TEST(ItemTables, TakingOffClearsWhatWearingSetAndLowersWhatItRaised) {
    struct Case {
        const char* item;
        long long damage, body, head, bonus;   // after taking it off
    };
    const Case cases[] = {
        {"Katana", 0, 3, 3, 3},          // Damage 10 sets
        {"Black Armor", 3, 0, 3, 3},     // Body 18 sets
        {"Silver Armor", 3, 3, 3, 3},    // Body +17 raises
        {"Knight Armor", 3, 3, 3, 3},    // Body +10 raises
        {"Mage Robe", 3, 0, 3, 3},       // Body +2, yet comes off whole
        {"Black Crown", 3, 3, 0, 3},     // Head -5 sets
        {"Skull Shield", 3, 3, 3, 3},    // Bonus +2 raises
    };
    for (const Case& c : cases) {
        mg::GameRecord rec = ZeroRecord();
        // All four start at 3, so a raised value comes back to 3 when undone while a set value is
        // cleared to 0. Silver Armor's body goes 3, 20, 3; Black Armor's goes 3, 18, 0.
        for (mg::RecordValue* v : {&rec.weaponDamage, &rec.bodyArmor, &rec.headArmor, &rec.armorBonus}) *v = 3;
        const mg::ItemEffectRow& row = *mg::FindItemEffect(c.item);
        mg::ApplyItemChanges(rec, row);
        mg::UndoItemChanges(rec, row);
        EXPECT_EQ(rec.weaponDamage.num(), c.damage) << c.item;
        EXPECT_EQ(rec.bodyArmor.num(), c.body) << c.item;
        EXPECT_EQ(rec.headArmor.num(), c.head) << c.item;
        EXPECT_EQ(rec.armorBonus.num(), c.bonus) << c.item;
    }
}

// Wears one item and checks eight fields against its change text. For example, Magnet Shield ends
// with evade at -60 and the bonus at 11, while Robe of Riches and Blacksmith Hammer leave all
// eight fields at 10.
TEST(ItemTables, ChangesReadAsTheTableWritesThem) {
    struct Case {
        const char* item;
        long long maxHp, hit, evade, damage, body, bonus, head, extra;
    };
    // From a record with 10 in every field, so that "sets" and "raises" differ.
    const Case cases[] = {
        {"Berzerker Sword", 10, 40, 0, 26, 10, 10, 10, 10},
        {"Silver Armor", 10, 10, 2, 10, 27, 10, 10, 10},   // Body +17 raises
        {"Black Armor", 110, 10, 10, 10, 18, 10, 10, 10},  // Body 18 sets
        {"Black Crown", 110, 10, 10, 10, 10, 10, -5, 10},  // Head -5 sets a negative value
        {"Skull Shield", 10, 10, 10, 10, 10, 12, 10, 13},
        {"Magnet Shield", 10, 10, -60, 10, 10, 11, 10, 10},
        {"Robe of Riches", 10, 10, 10, 10, 10, 10, 10, 10},
        {"Blacksmith Hammer", 10, 10, 10, 10, 10, 10, 10, 10},
    };
    for (const Case& c : cases) {
        mg::GameRecord rec = ZeroRecord();
        for (mg::RecordValue* v : {&rec.maxHp, &rec.hitPercent, &rec.evadePercent, &rec.weaponDamage, &rec.bodyArmor,
                                   &rec.armorBonus, &rec.headArmor, &rec.damageBonus})
            *v = 10;
        mg::ApplyItemChanges(rec, *mg::FindItemEffect(c.item));
        EXPECT_EQ(rec.maxHp.num(), c.maxHp) << c.item;
        EXPECT_EQ(rec.hitPercent.num(), c.hit) << c.item;
        EXPECT_EQ(rec.evadePercent.num(), c.evade) << c.item;
        EXPECT_EQ(rec.weaponDamage.num(), c.damage) << c.item;
        EXPECT_EQ(rec.bodyArmor.num(), c.body) << c.item;
        EXPECT_EQ(rec.armorBonus.num(), c.bonus) << c.item;
        EXPECT_EQ(rec.headArmor.num(), c.head) << c.item;
        EXPECT_EQ(rec.damageBonus.num(), c.extra) << c.item;
    }
}

// Each rejected text breaks one form: Hit without a sign, a plus sign on Damage or Head, a field
// named twice, an unknown field, a sign with no number, no space after the comma, or a non-digit
// value.
TEST(ItemTables, ATextOutsideTheTableFormsDoesNotRead) {
    for (const char* text : {"Hit 20", "Damage +3", "Head +1", "Hit +5, Hit +5", "Speed +5", "Hit +", "Hit +5,Evade +5",
                             "Hit +x"})
        EXPECT_FALSE(mg::ParseItemChanges(text).ok) << text;
    EXPECT_TRUE(mg::ParseItemChanges("").ok);
    EXPECT_TRUE(mg::ParseItemChanges("cursed").cursed);
}

// ItemPictureOf gives a tag that can differ from the item's name. PortraitFileOf prefixes the
// given letter to some tags, as for Helmet and Runed Armor, and leaves others bare, as for
// Princess Armor and Skeleton Key.
TEST(ItemTables, PictureNamesFollowTheRuleAndItsExceptions) {
    struct Case {
        const char* item;
        const char* letter;
        const char* tag;
        const char* file;
    };
    const Case cases[] = {
        {"Goblin King's Rod", "M", "GoblinKingsRod.bmp", "GoblinKingsRod.bmp"},
        {"Sword of Setting Sun", "F", "SwordofSettingSun.bmp", "SwordofSettingSun.bmp"},
        {"Helmet", "F", "Helmet.bmp", "FHelmet.bmp"},
        {"Helmet", "M", "Helmet.bmp", "MHelmet.bmp"},
        {"Runed Armor", "M", "ArmorofThorns.bmp", "MArmorofThorns.bmp"},
        {"Princess Armor", "F", "PrincessArmor.bmp", "PrincessArmor.bmp"},
        {"Prince Helmet", "M", "PrinceHelmet.bmp", "PrinceHelmet.bmp"},
        {"Skeleton Key", "M", "Key.bmp", "Key.bmp"},
        {"Nunchucks", "F", "lnunchuck.bmp", "lnunchuck.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mg::ItemPictureOf(c.item), c.tag) << c.item;
        EXPECT_EQ(mg::PortraitFileOf(c.item, mg::SlotKindOf(c.item), c.letter), c.file) << c.item;
    }
}

}  // namespace
