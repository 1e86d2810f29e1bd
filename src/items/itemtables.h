// The two item tables: where each wearable item goes (its slot kind and requirement
// code) and what wearing it does (picture, number changes, attack word, curse, bow,
// off-hand picture). One owner, read by the equipment screen, the town's catalogue
// and the asset generator.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/record.h"

namespace mg {

// ---------------------------------------------------------------------------------
// The item slot table.

// "wep" right hand, "arm" body, "hel" head, "shi" left hand; "xxx" for any name
// not in the table.
inline constexpr const char* kNoSlot = "xxx";

struct ItemSlotRow {
    const char* name;
    const char* kind;
    const char* code;   // "" when the row has none
};

// One line a group of slot kind and requirement code, as the rows were laid down.
struct ItemSlotGroup {
    const char* kind;
    const char* code;
    std::array<const char*, 12> names;   // nullptr after the last
};

inline constexpr ItemSlotGroup kItemSlotGroups[] = {
    {"wep", "A0", {"Hatchet", "Copper Hatchet", "Demon Hatchet", "Black Hand Axe"}},
    {"wep", "A1", {"Battle Axe", "Tree Axe", "Fire Axe"}},
    {"wep", "A2", {"Pole Axe", "Oaken Giantaxe"}},
    {"wep", "A3", {"Silver Defender Axe", "Runed Battleaxe"}},
    {"wep", "A4", {"Azure Death"}},
    {"wep", "B0", {"Short Bow"}},
    {"wep", "B1", {"Long Bow", "Greenwood Bow", "Spiderbite Bow"}},
    {"wep", "B2", {"Cross Bow"}},
    {"wep", "B3", {"Thief Bow"}},
    {"wep", "B4", {"Silver Bow"}},
    {"wep", "D0", {"Short Sword", "Copper Sword", "Wizard Blade", "Goblin Longsword"}},
    {"wep", "D1", {"El Zappo", "Blood Sword", "Long Sword", "Ice Blade", "Devil Sword", "Skill Blade", "Katana"}},
    {"wep", "D2", {"Frozen Greatsword", "Night Saber", "Broad Sword", "Atomizer", "Knight Sword", "Silver Sword",
                   "Dragonslayer", "Black Broad Sword", "Greatsword", "Terror Blade", "Fire Sword", "Insectivorious"}},
    {"wep", "D3", {"Lion Sword", "Berzerker Sword", "Fallen Souls", "Sword of Setting Sun", "Black Blade"}},
    {"wep", "D4", {"Excalibur", "Runed Greatsword"}},
    {"wep", "H0", {"Blacksmith Hammer", "Hammer"}},
    {"wep", "H1", {"Sand Hammer", "Bonefrost Hammer", "War Hammer", "Bug Hammer"}},
    {"wep", "H2", {"Indigo Hammer", "Forest Smasher"}},
    {"wep", "H3", {"Black Hammer", "God Hammer"}},
    {"wep", "K0", {"Dagger", "Copper Dagger"}},
    {"wep", "K1", {"Rogue Dirk"}},
    {"wep", "K2", {"Poison Dagger", "Black Dagger"}},
    {"wep", "K3", {"Snowdirk", "Devilblade"}},
    {"wep", "M0", {"Iron Nunchucks", "Oaken Club", "Mace", "Copper Mace", "Flail", "Tombstone Flail"}},
    {"wep", "M2", {"Burning Club", "Ghoul Club", "Zombie Mace", "Nunchucks"}},
    {"wep", "P0", {"Pike"}},
    {"wep", "P1", {"Magic Halberd"}},
    {"wep", "P2", {"Lance", "Evader"}},
    {"wep", "P3", {"Shadow Lance", "Temple Pike"}},
    {"wep", "P4", {"Runed Lance"}},
    {"wep", "S0", {"Staff", "Wonder Staff", "Goblin King's Rod"}},
    {"wep", "S1", {"Freeze Rod", "Slash Staff", "Arid Staff", "Fire Staff", "Blood Staff"}},
    {"wep", "S2", {"Indigo Rod", "Black Staff"}},
    {"wep", "S3", {"Star Wand"}},
    {"wep", "", {"Black Short Sword"}},
    {"arm", "X0", {"Travel Clothes", "Rugged Clothes", "Robe", "Camo Suit", "Dark Robe", "Mage Robe",
                   "Torn Leather Armor", "Robe of Riches"}},
    {"arm", "X1", {"Leather Garb", "Copper Armor", "Berzerker Armor", "Mithril Vest"}},
    {"arm", "X2", {"Ring Mail", "Chain Mail", "Fire Armor", "Ice Armor", "Indigo Chain Mail"}},
    {"arm", "X3", {"Lion Armor", "Plate Armor", "Knight Armor", "Silver Armor", "Black Armor", "Holy Armor"}},
    {"arm", "X4", {"Mud Armor", "Princess Armor", "Prince Armor", "Runed Armor"}},
    {"arm", "", {"Green Robe", "Wizard Robe", "Holy Robe", "Thief Clothes", "Ninja Suit"}},
    {"hel", "X0", {"Cap", "Hood", "Camo Mask", "Dark Hood", "Mage Hat", "Skill Shades", "Black Crown"}},
    {"hel", "X1", {"Mithril Helmet", "Helmet", "Copper Helmet", "Viking Helm", "Berzerker Helmet", "Royal Crown"}},
    {"hel", "X2", {"Indigo Helmet", "Ring Mail Coif", "Fire Helmet", "Ice Helmet"}},
    {"hel", "X3", {"Lion Helmet", "Plate Helmet", "Silver Helm", "Knight Helm", "Black Helmet", "Holy Helmet"}},
    {"hel", "X4", {"Mud Helmet", "Princess Helmet", "Prince Helmet", "Runed Helmet"}},
    {"hel", "", {"Green Cap", "Red Cap", "Wizard Cap", "Holy Hat", "Thief Hat", "Ninja Mask", "Chain Coif", "Headband"}},
    {"shi", "All", {"Green Potion", "White Potion", "Blue Potion", "Red Potion", "Gold Potion", "Purple Potion",
                    "Brown Potion", "Azure Potion"}},
    {"shi", "T", {"Lockpicks"}},
    {"shi", "X0", {"Black Guantlet"}},
    {"shi", "X1", {"Round Shield", "Copper Shield", "Holy Shield", "Thief Shield", "Shield of Rising Moon"}},
    {"shi", "X2", {"Iron Shield", "Skull Shield", "Fire Shield", "Ice Shield", "Magnet Shield", "Indigo Shield"}},
    {"shi", "X3", {"Lion Shield", "Knight Shield", "Silver Shield"}},
    {"shi", "X4", {"Runed Shield"}},
    {"shi", "", {"Skeleton Key", "Magic Orb", "Shield Ring", "Magic Ring", "Leather Glove", "Guantlet of Attack", "Hawk",
                 "Compass", "Torch", "Black Potion"}},
};

inline constexpr int kItemCount = 197;

// The groups laid out one row a name.
constexpr std::array<ItemSlotRow, kItemCount> FlattenSlotGroups() {
    std::array<ItemSlotRow, kItemCount> rows{};
    int n = 0;
    for (const ItemSlotGroup& g : kItemSlotGroups)
        for (const char* name : g.names)
            if (name != nullptr) rows[n++] = {name, g.kind, g.code};
    return rows;
}
inline constexpr std::array<ItemSlotRow, kItemCount> kItemSlotTable = FlattenSlotGroups();

// The row of an item name, matched exactly; nullptr when it cannot be worn or held.
const ItemSlotRow* FindItemSlot(std::string_view name);
// The slot kind of a name, "xxx" for one not in the table.
std::string SlotKindOf(std::string_view name);
// 77 to 84 (the mastery counter of the weapon's class) by the code's first letter, else 0.
int WeaponClassIndexOfCode(std::string_view code);

// ---------------------------------------------------------------------------------
// The item effect table.

// The character's numbers an item changes, in the order the table's labels name them.
enum class ItemField : int { MaxHP, MaxSP, Hit, Evade, Locks, Resist, Damage, Body, Bonus, Head, Extra };
inline constexpr int kItemFieldCount = 11;
inline constexpr const char* kItemFieldLabels[kItemFieldCount] = {"MaxHP", "MaxSP",  "Hit",  "Evade", "Locks", "Resist",
                                                                  "Damage", "Body", "Bonus", "Head", "Extra"};

// "+n" and "-n" raise or lower the field by n; a bare number sets it ("Damage",
// "Body" and "Head" only; "Head -5" sets -5).
struct ItemChange {
    ItemField field;
    bool sets;
    int amount;   // signed: a lowering is a raise by -n
};

// A row's changes as read from its text.
struct ItemChanges {
    std::array<ItemChange, kItemFieldCount> list{};
    int count = 0;
    bool cursed = false;
    bool ok = true;   // false when the text does not read as the table's forms
};

struct ItemEffectRow {
    const char* name;
    // As the table reads: "Hit +50, Evade +5, Damage 20", "cursed" for the curse
    // mark, "" for none.
    const char* changes;
    // The caption for lblSKILL(0) (right hand) or lblSKILL(1) (left hand); nullptr:
    // the button keeps its caption.
    const char* verb = nullptr;
    bool bow = false;                        // fills the left hand with "Quarrel of Arrows"
    const char* offHandPicture = nullptr;    // the left-hand layer of a two-handed weapon
};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a row's change text; the forms each label allows are those of the table.
constexpr ItemChanges ParseItemChanges(std::string_view text) {
    ItemChanges out;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t comma = rest.find(", ");
        std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
        if (part == "cursed") {
            out.cursed = true;
            continue;
        }
        std::size_t blank = part.find(' ');
        if (blank == std::string_view::npos || blank + 1 >= part.size()) return out.ok = false, out;
        std::string_view label = part.substr(0, blank), value = part.substr(blank + 1);
        int field = -1;
        for (int f = 0; f < kItemFieldCount; ++f)
            if (label == kItemFieldLabels[f]) field = f;
        if (field < 0 || out.count >= kItemFieldCount) return out.ok = false, out;
        for (int k = 0; k < out.count; ++k)
            if (static_cast<int>(out.list[k].field) == field) return out.ok = false, out;   // one change a field
        const char sign = value[0];
        if (sign == '+' || sign == '-') value.remove_prefix(1);
        if (value.empty()) return out.ok = false, out;
        int n = 0;
        for (char c : value) {
            if (!IsDigit(c)) return out.ok = false, out;
            n = n * 10 + (c - '0');
        }
        const ItemField f = static_cast<ItemField>(field);
        const bool settable = f == ItemField::Damage || f == ItemField::Body || f == ItemField::Head;
        bool sets = sign != '+';
        if (!settable && sign != '+' && sign != '-') return out.ok = false, out;   // a bare number sets only these
        if (!settable || (f == ItemField::Body && sign == '-')) sets = false;
        if (f == ItemField::Damage && sign == '+') return out.ok = false, out;
        if (f == ItemField::Head && sign == '+') return out.ok = false, out;
        out.list[out.count++] = {f, sets, sign == '-' ? -n : n};
    }
    return out;
}

// Right hand ("wep"): the word goes to lblSKILL(0).
inline constexpr ItemEffectRow kRightHandEffects[] = {
    {"Arid Staff", "Evade +12, Damage 2", "Whack"},
    {"Atomizer", "Hit +50, Evade +5, Resist +7, Damage 20", "Slash"},
    {"Azure Death", "Hit +100, Damage 28, Bonus +10", "Slash"},
    {"Battle Axe", "Damage 5", "Slash"},
    {"Berzerker Sword", "Hit +30, Evade -10, Resist -25, Damage 26", "Slash"},
    {"Black Blade", "Hit -25, Damage 40", "Slash"},
    {"Black Broad Sword", "Hit +48, Damage 25", "Slash"},
    {"Black Dagger", "Hit +50, Locks +5, Damage 18", "Stab"},
    {"Black Hammer", "Hit +20, Damage 10, Bonus +2", "Crush"},
    {"Black Hand Axe", "Hit +29, Locks +39, Damage 24", "Slash"},
    {"Black Short Sword", "MaxHP +95, Hit +40, Damage 26", "Slash"},
    {"Black Staff", "MaxHP +29, Locks +29, Damage 16", "Whack"},
    {"Blacksmith Hammer", "", nullptr},
    {"Blood Staff", "MaxHP +36, Damage 2", "Whack"},
    {"Blood Sword", "Hit -77, Damage 7, Bonus +7, cursed", "Slash"},
    {"Bonefrost Hammer", "MaxHP +50, MaxSP +10, Hit +15, Resist -40, Damage 40", "Crush"},
    {"Broad Sword", "Hit +18, Damage 4", "Slash"},
    {"Bug Hammer", "MaxSP +10, Damage 4", "Crush"},
    {"Burning Club", "Hit +12, Damage 6", "Whack"},
    {"Copper Dagger", "Hit +10, Damage 1", "Stab"},
    {"Copper Hatchet", "Hit +8, Damage 2", "Slash"},
    {"Copper Mace", "Hit +5, Damage 2", "Crush"},
    {"Copper Sword", "Hit +15, Damage 5", "Slash"},
    {"Cross Bow", "Hit +20, Damage 4", "Shoot"},
    {"Dagger", "Hit +5, Damage 1", "Stab"},
    {"Demon Hatchet", "Hit +80, Damage 4", "Slash"},
    {"Devil Sword", "Hit +50, Damage 12", "Slash"},
    {"Devilblade", "Hit +50, Damage 9", "Stab"},
    {"Dragonslayer", "Damage 10", "Slash"},
    {"El Zappo", "MaxHP +200, MaxSP +100, Hit +90, Damage 110", "Slash"},
    {"Evader", "Hit -10, Evade +50, Damage 12", "Stab"},
    {"Excalibur", "MaxHP +100, Evade +25, Damage 47", "Slash"},
    {"Fallen Souls", "Hit +35, Damage 10", "Hit x2", false, "RFallenSouls.bmp"},
    {"Fire Axe", "Damage 6", "Slash"},
    {"Fire Staff", "MaxSP +15, Damage 2", "Whack"},
    {"Fire Sword", "Damage 11", "Slash"},
    {"Flail", "Hit +10, Damage 2", "Crush"},
    {"Forest Smasher", "Damage 16", "Crush"},
    {"Freeze Rod", "MaxSP +15, Damage 2", "Whack"},
    {"Frozen Greatsword", "MaxSP +22, Damage 18", "Slash"},
    {"Ghoul Club", "Damage 10, Bonus +1", "Whack"},
    {"Goblin King's Rod", "Resist -80, Damage 1, cursed", "Whack"},
    {"Goblin Longsword", "Hit -15, Damage 1, cursed", "Slash"},
    {"God Hammer", "MaxSP +50, Hit +15, Damage 20", "Crush"},
    {"Greatsword", "Hit +8, Damage 6", "Slash"},
    {"Greenwood Bow", "MaxHP +50, Damage 8", "Shoot", true},
    {"Hammer", "Damage 3", "Crush"},
    {"Hatchet", "Hit +3, Damage 2", "Slash"},
    {"Ice Blade", "Hit +24, Damage 7", "Slash"},
    {"Indigo Hammer", "Hit +40, Damage 10", "Crush"},
    {"Indigo Rod", "Hit +40, Damage 7", "Whack"},
    {"Insectivorious", "Damage 16, Bonus +3", "Slash"},
    {"Iron Nunchucks", "Hit +15, Damage 8", "Hit x2", false, "rinunchuck.bmp"},
    {"Katana", "Hit +50, Damage 10", "Slash"},
    {"Knight Sword", "MaxHP +17, Hit +65, Damage 15", "Slash"},
    {"Lance", "Damage 18", "Stab"},
    {"Lion Sword", "Hit +150, Damage 52", "Slash"},
    {"Long Bow", "Hit +10, Damage 4", "Shoot", true},
    {"Long Sword", "Hit +15, Damage 3", "Slash"},
    {"Mace", "Damage 2", "Crush"},
    {"Magic Halberd", "MaxHP +10, Hit +34, Damage 11", "Slash"},
    {"Night Saber", "Hit -30, Damage 2", "Slash"},
    {"Nunchucks", "Hit +10, Damage 6", "Hit x2", false, "rnunchuck.bmp"},
    {"Oaken Club", "Hit +6, Damage 1", "Whack"},
    {"Oaken Giantaxe", "Hit -5, Evade -5, Damage 18", "Slash"},
    {"Pike", "Hit -5, Damage 6, Bonus +1", "Stab"},
    {"Poison Dagger", "Hit +15, Damage 3", "Stab"},
    {"Pole Axe", "Damage 7", "Slash"},
    {"Rogue Dirk", "MaxSP +50, Evade +10, Damage 9", "Stab"},
    {"Runed Battleaxe", "MaxHP +70, Hit -50, Damage 30, cursed", "Slash"},
    {"Runed Greatsword", "Hit -50, Evade -50, Damage 80, cursed", "Slash"},
    {"Runed Lance", "Hit +100, Locks -30, Damage 50, cursed", "Stab"},
    {"Sand Hammer", "MaxSP +9, Damage 4", "Crush"},
    {"Shadow Lance", "Hit +75, Damage 34", "Stab"},
    {"Short Bow", "Hit +5, Damage 2", "Shoot", true},
    {"Short Sword", "Hit +10, Damage 2", "Slash"},
    {"Silver Bow", "Hit +80, Damage 25, Bonus +2", "Shoot", true},
    {"Silver Defender Axe", "MaxHP +10, Evade +14, Damage 16, Bonus +5", "Slash"},
    {"Silver Sword", "Hit +30, Evade +13, Damage 14", "Slash"},
    {"Skill Blade", "MaxSP +30, Locks +50, Damage 4", "Slash"},
    {"Slash Staff", "Hit +12, Damage 4", "Slash"},
    {"Snowdirk", "Hit +22, Damage 5", "Stab"},
    {"Spiderbite Bow", "Hit +25, Damage 13", "Shoot", true},
    {"Staff", "Damage 1", "Whack"},
    {"Star Wand", "MaxSP +100, Damage 8", "Whack"},
    {"Sword of Setting Sun", "Hit +15, Evade +15, Damage 19, Bonus +10", "Slash"},
    {"Temple Pike", "Hit -20, Damage 60, Bonus +2", "Stab"},
    {"Terror Blade", "Damage 14, cursed", "Slash"},
    {"Thief Bow", "Hit +40, Locks +20, Damage 6", "Shoot"},
    {"Tombstone Flail", "Locks -18, Damage 4, cursed", "Crush"},
    {"Tree Axe", "MaxHP +20, Damage 8", "Slash"},
    {"War Hammer", "Hit +15, Damage 5", "Crush"},
    {"Wizard Blade", "MaxSP +40, Hit +36, Damage 7", "Slash"},
    {"Wonder Staff", "Hit +100, Damage 70", "Whack"},
    {"Zombie Mace", "MaxSP +25, Hit +90, Damage 3", "Crush"},
};

// Body ("arm").
inline constexpr ItemEffectRow kBodyEffects[] = {
    {"Berzerker Armor", "Body +5, Extra +6"},
    {"Black Armor", "MaxHP +100, Locks +14, Body 18"},
    {"Camo Suit", "Hit +20, Evade +10, Body 4"},
    {"Chain Mail", "Resist +3, Body +6"},
    {"Copper Armor", "Evade +10, Body 4"},
    {"Dark Robe", "MaxHP +50, MaxSP +300, Body 10"},
    {"Fire Armor", "MaxHP +30, Resist +30, Body 10"},
    {"Green Robe", "MaxHP +10, MaxSP +5, Evade +10, Body 2"},
    {"Holy Armor", "MaxSP +100, Body 15"},
    {"Holy Robe", "MaxHP +10, MaxSP +20, Body +5"},
    {"Ice Armor", "MaxHP +35, Resist +30, Body 12"},
    {"Indigo Chain Mail", "Body 9"},
    {"Knight Armor", "MaxHP +6, Body +10"},
    {"Leather Garb", "Evade +3, Body 3"},
    {"Lion Armor", "MaxHP +12, Body 20"},
    {"Mage Robe", "MaxSP +27, Evade +13, Body +2"},
    {"Mithril Vest", "Locks +5, Body +5"},
    {"Mud Armor", "MaxHP +200, Resist +45, Body 22"},
    {"Ninja Suit", "Evade +16, Body +2, Extra +1"},
    {"Plate Armor", "Evade -10, Resist +10, Body 8"},
    {"Prince Armor", "Hit +25, Evade +25, Locks +25, Resist +25, Body 50"},
    {"Princess Armor", "Hit +25, Evade +25, Locks +25, Resist +25, Body 50"},
    {"Ring Mail", "Body 5"},
    {"Robe", "Evade +10, Body 1"},
    {"Robe of Riches", "cursed"},
    {"Rugged Clothes", "Evade +5, Body 2"},
    {"Runed Armor", "Evade +40, Resist +50, Body 30, cursed"},
    {"Silver Armor", "Evade -8, Resist +12, Body +17"},
    {"Thief Clothes", "Evade +10, Body +4"},
    {"Torn Leather Armor", "Locks -20, Body 0, cursed"},
    {"Travel Clothes", "Body 1"},
    {"Wizard Robe", "MaxSP +55, Evade +20, Body +3"},
};

// Head ("hel").
inline constexpr ItemEffectRow kHeadEffects[] = {
    {"Berzerker Helmet", "Head 3, Extra +4"},
    {"Black Crown", "MaxHP +100, Resist -50, Head -5, cursed"},
    {"Black Helmet", "Locks +9, Resist +37, Head 9"},
    {"Camo Mask", "Hit +10, Resist +10, Head 2"},
    {"Cap", "Head 1"},
    {"Chain Coif", "Resist +2, Head 3"},
    {"Copper Helmet", "Head 2"},
    {"Dark Hood", "MaxHP +20, MaxSP +90, Head 6"},
    {"Fire Helmet", "Head 5"},
    {"Green Cap", "MaxHP +5, MaxSP +5, Head 1"},
    {"Headband", "Evade +6, Resist +3, Head 1"},
    {"Helmet", "Head 2"},
    {"Holy Hat", "Head 4"},
    {"Holy Helmet", "MaxSP +75, Head 6"},
    {"Hood", "Evade +2, Head 1"},
    {"Ice Helmet", "Head 6"},
    {"Indigo Helmet", "Head 5"},
    {"Knight Helm", "MaxHP +20, Head 6"},
    {"Lion Helmet", "MaxHP +40, Head 10"},
    {"Mage Hat", "MaxSP +21, Evade +9, Head 2"},
    {"Mithril Helmet", "Hit +25, Head 3"},
    {"Mud Helmet", "MaxHP +75, Resist +25, Head 11"},
    {"Ninja Mask", "Evade +10, Head 2"},
    {"Plate Helmet", "Evade -5, Resist +5, Head 4"},
    {"Prince Helmet", "MaxHP +50, MaxSP +50, Head 25"},
    {"Princess Helmet", "MaxHP +50, MaxSP +50, Head 25"},
    {"Red Cap", "MaxSP +14, Head 1"},
    {"Ring Mail Coif", "Resist +3, Head 2"},
    {"Royal Crown", "MaxSP +12, Locks +18, Head 2"},
    {"Runed Helmet", "MaxHP +99, Head 13, cursed"},
    {"Silver Helm", "Evade -2, Resist +9, Head 8"},
    {"Skill Shades", "Locks +25, Head 0"},
    {"Thief Hat", "Evade +16, Locks +16, Head 3"},
    {"Viking Helm", "Head 4"},
    {"Wizard Cap", "MaxSP +40, Evade +14, Head 2"},
};

// Left hand ("shi"): the word goes to lblSKILL(1).
inline constexpr ItemEffectRow kLeftHandEffects[] = {
    {"Azure Potion", "", "Drink"},
    {"Black Guantlet", "MaxSP +50, Locks +33, Bonus +12", nullptr},
    {"Black Potion", "", "Drink"},
    {"Blue Potion", "", "Drink"},
    {"Brown Potion", "", "Drink"},
    {"Compass", "", nullptr},
    {"Copper Shield", "Evade +5, Bonus +2", "Smash"},
    {"Fire Shield", "Bonus +4", "Smash"},
    {"Gold Potion", "", "Drink"},
    {"Green Potion", "", "Drink"},
    {"Guantlet of Attack", "Hit +15, Bonus +5, Extra +6", nullptr},
    {"Hawk", "", "Hawk"},
    {"Holy Shield", "Bonus +4", "Smash"},
    {"Ice Shield", "Bonus +5", "Smash"},
    {"Indigo Shield", "Bonus +5", "Smash"},
    {"Iron Shield", "Bonus +3", "Smash"},
    {"Knight Shield", "MaxHP +8, Evade +10, Bonus +4", "Smash"},
    {"Leather Glove", "Evade +4, Resist +1", nullptr},
    {"Lion Shield", "MaxHP +16, Evade +15, Bonus +6", "Smash"},
    {"Lockpicks", "", nullptr},
    {"Magic Orb", "MaxSP +200, Bonus +2", nullptr},
    {"Magic Ring", "MaxSP +10, Evade +10, Resist +10", nullptr},
    {"Magnet Shield", "Evade -70, Bonus +1, cursed", "Smash"},
    {"Purple Potion", "", "Drink"},
    {"Red Potion", "", "Drink"},
    {"Round Shield", "Evade +5, Bonus +1", "Smash"},
    {"Runed Shield", "Bonus +10, Extra +10, cursed", "Smash"},
    {"Shield Ring", "MaxHP +5, Evade +7, Bonus +3", nullptr},
    {"Shield of Rising Moon", "Hit +10, Evade +10, Bonus +8, Extra +8", "Smash"},
    {"Silver Shield", "Resist +25, Bonus +7", "Smash"},
    {"Skeleton Key", "", nullptr},
    {"Skull Shield", "Resist -4, Bonus +2, Extra +3", "Smash"},
    {"Thief Shield", "Evade +22, Locks +30, Bonus +3", "Smash"},
    {"Torch", "", nullptr},
    {"White Potion", "", "Drink"},
};

// The items whose portrait picture is not their name without blanks and apostrophes.
struct RenamedPicture {
    const char* name;
    const char* picture;
};
inline constexpr RenamedPicture kRenamedPictures[] = {
    {"Azure Potion", "Skillpotion.bmp"},    {"Black Helmet", "BlackDragonHelm.bmp"}, {"Black Potion", "BlackWater.bmp"},
    {"Blue Potion", "Bluewater.bmp"},       {"Brown Potion", "Megapotion.bmp"},      {"Copper Armor", "CArmor.bmp"},
    {"Copper Dagger", "CDagger.bmp"},       {"Copper Hatchet", "Chatchet.bmp"},      {"Copper Helmet", "CHelmet.bmp"},
    {"Copper Mace", "CMace.bmp"},           {"Copper Shield", "Cshield.bmp"},        {"Copper Sword", "CshortSword.bmp"},
    {"Fallen Souls", "LFallenSouls.bmp"},   {"Gold Potion", "GoldWater.bmp"},        {"Green Potion", "GreenWater.bmp"},
    {"Indigo Helmet", "ihelmet.bmp"},       {"Iron Nunchucks", "linunchuck.bmp"},    {"Lion Helmet", "Lionhelm2.bmp"},
    {"Mithril Helmet", "mhelmet.bmp"},      {"Nunchucks", "lnunchuck.bmp"},          {"Purple Potion", "Purplewater.bmp"},
    {"Red Potion", "RedWater.bmp"},         {"Ring Mail Coif", "ringcoif.bmp"},      {"Rogue Dirk", "Roguesword.bmp"},
    {"Runed Armor", "ArmorofThorns.bmp"},   {"Runed Helmet", "InsaneHelmet.bmp"},    {"Skeleton Key", "Key.bmp"},
    {"White Potion", "Whitewater.bmp"},
};

// The left hand of a bow.
inline constexpr const char* kArrows = "Quarrel of Arrows";
inline constexpr const char* kArrowsPicture = "Quarrelofarrows.bmp";

// The four effect tables, right hand, body, head and left hand.
inline constexpr std::span<const ItemEffectRow> kEffectTables[] = {kRightHandEffects, kBodyEffects, kHeadEffects,
                                                                   kLeftHandEffects};

// Every row reads as the table's forms; a slip of the pen fails the build.
constexpr bool AllItemChangesRead() {
    for (std::span<const ItemEffectRow> table : kEffectTables)
        for (const ItemEffectRow& r : table)
            if (!ParseItemChanges(r.changes).ok) return false;
    return true;
}
static_assert(AllItemChangesRead());

// The row of an item name, matched exactly; nullptr when none.
const ItemEffectRow* FindItemEffect(std::string_view name);
// The changes of a row, read from its text.
ItemChanges ChangesOf(const ItemEffectRow& row);

// The portrait picture of an item as the slot's Tag keeps it (without a sex letter):
// a renamed picture, or the name without blanks and apostrophes followed by ".bmp".
std::string ItemPictureOf(std::string_view name);
// The file the portrait loads: body and head pictures exist once per sex and take
// the sex letter in front, except those of the four "Princ..." items.
std::string PortraitFileOf(std::string_view name, std::string_view slotKind, std::string_view sexLetter);

// Makes a row's number changes to a record, or undoes them as taking the item off
// does (a field the row sets goes back to 0).
void ApplyItemChanges(GameRecord& rec, const ItemEffectRow& row);
void UndoItemChanges(GameRecord& rec, const ItemEffectRow& row);

}  // namespace mg
