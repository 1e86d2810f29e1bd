// The shop lists: what each of the five shops offers, and what the three stores that
// can be robbed lay out for a thief, row by row in the order the shopkeepers show them.
#include <span>

#include "game/game.h"
#include "game/record.h"
#include "town/town.h"

namespace mg {
namespace {

// A row stands only when its counter passes: the General Store's new goods come with a
// flag of exactly 1, the two training rows of the other stores with a level of 1 or more.
enum class Test { Always, ExactlyOne, AtLeastOne };
// A row's condition is a counter of the record and how it must compare. The default, Always on the
// filler counter Gold, is never tested, since LayOut skips Passes for such rows.
struct Condition {
    Test test = Test::Always;
    GameCounter counter = Gold;
};
constexpr Condition kAlways{};
constexpr Condition kCopper{Test::ExactlyOne, CopperUnlocked};
constexpr Condition kIndigo{Test::ExactlyOne, IndigoUnlocked};
constexpr Condition kSpellcraft{Test::AtLeastOne, SpellcraftLevel};
constexpr Condition kThief{Test::AtLeastOne, ThiefSkillLevel};

// A row's text on the offer list and on the steal list; nullptr where it is not.
struct ShopRow {
    const char* offer;
    const char* steal;
    // This decides over both texts of the row at once, so a conditioned row leaves the offer and
    // the steal list together.
    Condition when = kAlways;
};
// Both puts the same text on both lists, under one condition.
constexpr ShopRow Both(const char* text, Condition when = kAlways) { return {text, text, when}; }
constexpr ShopRow OfferOnly(const char* text, Condition when = kAlways) { return {text, nullptr, when}; }
// A steal-only row always stands; only offer texts carry conditions.
constexpr ShopRow StealOnly(const char* text) { return {nullptr, text}; }

// Separators: header rows of hyphens only, not always as long on both lists.
constexpr const char* kDash23 = "-----------------------";
constexpr const char* kDash25 = "-------------------------";
constexpr const char* kDash31 = "-------------------------------";
constexpr const char* kDash35 = "-----------------------------------";
constexpr const char* kDash36 = "------------------------------------";
constexpr const char* kDash40 = "----------------------------------------";
// Between the General Store's groups, the steal list's separator is one hyphen longer than the
// offer list's.
constexpr ShopRow kStoreSeparator{kDash35, kDash36};

// The Copper and Indigo rows appear only while their flag is exactly 1. The Ice and Silver pieces
// are offered but cannot be stolen, Fallen Souls can only be stolen, and the 36-hyphen row before
// Terror Blade is missing from the steal list.
constexpr ShopRow kGeneralStore[] = {
    Both("-- GENERAL STORE -----------"),
    Both("Staff"),
    Both("Indigo Rod", kIndigo),
    Both("Dagger"),
    Both("Copper Dagger", kCopper),
    Both("Mace"),
    Both("Copper Mace", kCopper),
    Both("Flail"),
    Both("Hatchet"),
    Both("Copper Hatchet", kCopper),
    Both("Short Sword"),
    Both("Hammer"),
    Both("Indigo Hammer", kIndigo),
    Both("Long Sword"),
    Both("Broad Sword"),
    Both("Battle Axe"),
    Both("Copper Sword", kCopper),
    Both("War Hammer"),
    Both("Greatsword"),
    Both("Pike"),
    Both("Pole Axe"),
    kStoreSeparator,
    Both("Short Bow"),
    Both("Long Bow"),
    Both("Cross Bow"),
    kStoreSeparator,
    Both("Travel Clothes"),
    Both("Robe"),
    Both("Rugged Clothes"),
    Both("Leather Garb"),
    Both("Ring Mail"),
    Both("Copper Armor", kCopper),
    Both("Chain Mail"),
    Both("Indigo Chain Mail", kIndigo),
    Both("Plate Armor"),
    OfferOnly("Ice Armor"),
    OfferOnly("Silver Armor"),
    kStoreSeparator,
    Both("Cap"),
    Both("Hood"),
    Both("Helmet"),
    Both("Ring Mail Coif"),
    Both("Copper Helmet", kCopper),
    Both("Chain Coif"),
    Both("Plate Helmet"),
    Both("Indigo Helmet", kIndigo),
    OfferOnly("Ice Helmet"),
    OfferOnly("Silver Helm"),
    kStoreSeparator,
    Both("Leather Glove"),
    Both("Round Shield"),
    Both("Copper Shield", kCopper),
    Both("Iron Shield"),
    Both("Fire Shield"),
    Both("Indigo Shield", kIndigo),
    kStoreSeparator,
    Both("Compass"),
    Both("Torch"),
    Both("Skeleton Key"),
    Both("Mossgrave Map"),
    Both("Blacksmith Hammer"),
    OfferOnly(kDash36),
    Both("Terror Blade"),
    Both("Silver Sword"),
    Both("Dragonslayer"),
    Both("Black Hand Axe"),
    StealOnly(kDash40),
    StealOnly("Fallen Souls"),
};

// No row has a condition, so laying the inn out never reads the record.
constexpr ShopRow kInn[] = {
    OfferOnly("---- INN SERVICES -----"),
    OfferOnly("Rest"),
    OfferOnly("Remove Curse"),
};

// The quest rows sit below a 23-hyphen separator; nothing here has a condition or goes on a steal
// list.
constexpr ShopRow kTrainingHall[] = {
    OfferOnly("--- PRACTICE HALL -----"),
    OfferOnly("Training"),
    OfferOnly("Combat Skills"),
    OfferOnly("Shield Skills"),
    OfferOnly("Armor Skills"),
    OfferOnly(kDash23),
    OfferOnly("Quest #1"),
    OfferOnly("Quest #2"),
    OfferOnly("Quest #3"),
};

// The train header and Spellcraft Training share one condition, so at spellcraft level 0 both
// vanish together. The steal list gets only the seven potions from Red to Black, with no header.
constexpr ShopRow kWizardShop[] = {
    OfferOnly("------- TRAIN ------", kSpellcraft),
    OfferOnly("Spellcraft Training", kSpellcraft),
    OfferOnly("------ POTIONS -------"),
    Both("Red Potion"),
    Both("Blue Potion"),
    Both("Green Potion"),
    Both("Purple Potion"),
    Both("Gold Potion"),
    Both("White Potion"),
    Both("Black Potion"),
    OfferOnly("Brown Potion"),
    OfferOnly("Azure Potion"),
    OfferOnly("------ SPECIAL -------"),
    OfferOnly("Star Wand"),
    OfferOnly("Dark Hood"),
    OfferOnly("Dark Robe"),
    OfferOnly("Shield Ring"),
    OfferOnly("Black Staff"),
    OfferOnly("Silver Bow"),
    OfferOnly("Shadow Lance"),
    OfferOnly("Temple Pike"),
    OfferOnly("Wizard Blade"),
};

// Thief Training and the separator under it stand only from thief skill level 1. The steal list
// has no store header and only one separator, just above the seven thief goods that are never
// offered.
constexpr ShopRow kBlackMarket[] = {
    OfferOnly("-- BLACK MARKET --"),
    OfferOnly("Thief Training", kThief),
    OfferOnly(kDash25, kThief),
    Both("Nunchucks"),
    Both("Katana"),
    Both("Tree Axe"),
    Both("Magic Halberd"),
    Both("Blood Staff"),
    Both("Fire Staff"),
    Both("Freeze Rod"),
    Both("Sand Hammer"),
    Both("Zombie Mace"),
    Both("Burning Club"),
    Both("Skill Blade"),
    Both("Poison Dagger"),
    Both("Demon Hatchet"),
    Both("Black Hammer"),
    Both("Oaken Giantaxe"),
    OfferOnly("Fire Sword"),
    OfferOnly("Forest Smasher"),
    Both("Ice Blade"),
    Both("Evader"),
    Both("Night Saber"),
    Both("Lance"),
    Both("Spiderbite Bow"),
    Both("God Hammer"),
    OfferOnly("Black Short Sword"),
    OfferOnly("Lion Sword"),
    OfferOnly(kDash31),
    Both("Red Cap"),
    Both("Green Cap"),
    Both("Headband"),
    Both("Mage Hat"),
    Both("Royal Crown"),
    Both("Camo Mask"),
    Both("Mithril Helmet"),
    Both("Fire Helmet"),
    Both("Mud Helmet"),
    Both("Holy Helmet"),
    OfferOnly(kDash31),
    Both("Green Robe"),
    Both("Mage Robe"),
    Both("Camo Suit"),
    Both("Mithril Vest"),
    Both("Fire Armor"),
    Both("Mud Armor"),
    Both("Holy Armor"),
    OfferOnly(kDash31),
    Both("Guantlet of Attack"),
    Both("Ice Shield"),
    Both("Silver Shield"),
    OfferOnly(kDash31),
    Both("Hawk"),
    Both("Magic Orb"),
    Both("Lockpicks"),
    Both("Level 1 Map"),
    Both("Level 2 Map"),
    StealOnly(kDash31),
    StealOnly("Rogue Dirk"),
    StealOnly("Skill Shades"),
    StealOnly("Thief Bow"),
    StealOnly("Runed Shield"),
    StealOnly("Thief Clothes"),
    StealOnly("Robe of Riches"),
    StealOnly("Thief Hat"),
};

// A flag value of 2, for example, fails ExactlyOne but passes AtLeastOne; the counter is read as
// an int.
bool Passes(const Condition& c, const GameRecord& rec) {
    const int value = rec.counters[c.counter];
    switch (c.test) {
        case Test::ExactlyOne: return value == 1;
        case Test::AtLeastOne: return value >= 1;
        case Test::Always: break;
    }
    // Always falls through to true as well, though LayOut never asks.
    return true;
}

// Clears the offer list (a store's steal list too) and lays the shop's rows out. The
// record is read only for a shop with conditions; when it cannot be read (refused in
// lblWORDS) the shop shows only what it always has.
void LayOut(Game& g, std::span<const ShopRow> rows, bool robbable) {
    // lstBUY is emptied first, so reopening a shop does not stack its rows onto the last ones.
    g.lstBUY.clear();
    // A shop that cannot be robbed leaves the steal list as it was.
    if (robbable) g.lstSTEAL.clear();
    GameRecord rec;
    bool known = true;
    // The record is read at most once, on the first conditioned row; a shop whose rows all stand
    // always never touches it.
    for (const ShopRow& r : rows)
        if (r.when.test != Test::Always) {
            known = ReadRecordOrRefuse(g, rec);
            break;
        }
    for (const ShopRow& r : rows) {
        // After a refused read every conditioned row is left out, so the General Store shows none
        // of its copper or indigo goods.
        if (r.when.test != Test::Always && (!known || !Passes(r.when, rec))) continue;
        if (r.offer) g.lstBUY.addItem(r.offer);
        // A steal text is dropped for a shop laid out as not robbable.
        if (r.steal && robbable) g.lstSTEAL.addItem(r.steal);
    }
}

}  // namespace

// Only these three shops lay out a steal list.
void ShowGeneralStoreList(Game& g) { LayOut(g, kGeneralStore, true); }
void ShowInnList(Game& g) { LayOut(g, kInn, false); }
void ShowTrainingHallList(Game& g) { LayOut(g, kTrainingHall, false); }
void ShowWizardShopList(Game& g) { LayOut(g, kWizardShop, true); }
void ShowBlackMarketList(Game& g) { LayOut(g, kBlackMarket, true); }

}  // namespace mg
