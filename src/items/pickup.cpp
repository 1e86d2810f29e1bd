// Picking up: the item lying in a room, the forest gold, a monster's bag and its loot.
#include "items/pickup.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "combat/combat.h"
#include "game/backpack.h"
#include "game/game.h"
#include "game/record.h"
#include "toolkit/text.h"
#include "world/itemspots.h"

namespace mg {

namespace {

constexpr long long kGoldCap = 30000;

// One row per monster that can leave an item, its three tiers in the order of the
// modes "GOLD1" to "GOLD3"; null where the monster leaves nothing at that tier.
struct MonsterLoot {
    const char* Monster;
    const char* Tier[3];
    const char* Tier1OnceForestGoldTaken = nullptr;
};

constexpr MonsterLoot kMonsterLootTable[] = {
    {"Ant Warrior", {"Broken Dagger", "Dagger", "Short Sword"}},
    {"Skeleton", {"Human Legbone", "Mace", "Tombstone Flail"}},
    {"Shell Monster", {"Travel Clothes", "Helmet", "Iron Shield"}},
    {"Goblin", {"Cap", "Broken Sword", "Goblin Longsword"}},
    {"Ogre Ant", {"Broken Mace", "Mace", "Purple Potion"}},
    {"Skeleton Mage", {"Human Armbone", "Blue Potion", "Viking Helm"}},
    {"Ogre", {"Broken Axe", "Hatchet", "Battle Axe"}},
    {"Crooked Guard", {"Broken Hammer", "Hammer", "War Hammer"}},
    {"Wizard", {"Staff", "Red Potion", "Arid Staff"}},
    {"Wasp Man", {"Red Cap", "Greatsword", "Terror Blade"}},
    {"Knight", {"Broken Rusty Shield", "Broken Rusty Sword", "Broken Rusty Helmet"}},
    {"Fire Ogre", {"Fire Axe", "Fire Helmet", "Fire Armor"}},
    {"Goblin King", {"Goblin King's Rod", nullptr, nullptr}},
    {"Zombie", {"Rugged Clothes", "Human Skull", "Skull Shield"}},
    {"Wyvern", {"Purple Potion", "Wizard Robe", "Snowdirk"}},
    {"Ice Wyvern", {"Ice Helmet", "Ice Shield", "Frozen Greatsword"}},
    {"Ninja", {"Iron Nunchucks", "Ninja Mask", "Ninja Suit"}},
    {"Ghoul", {"Human Skull", "Ghoul Club", "Holy Hat"}},
    {"Gruesome Corpse", {"Torn Leather Armor", "Terror Blade", "Silver Defender Axe"}, "Runed Battleaxe"},
    {"Squasher Commander", {"Insectivorious", nullptr, nullptr}},
    {"Corporal Brickbone", {"Bonefrost Hammer", nullptr, nullptr}},
    {"Squasher Footsoldier", {"Hammer", "Plate Helmet", "Bug Hammer"}},
};

// The area name of a window caption: the caption without the "(N) " facing mark that
// a compass-type item puts in front.
std::string AreaOfCaption(const std::string& caption) {
    if (caption.size() >= 4 && caption[0] == '(' && caption[2] == ')' && caption[3] == ' ') return caption.substr(4);
    return caption;
}

// The item of a monster's loot tier (1 to 3); null when the monster leaves none there.
// The Gruesome Corpse's first tier changes once the forest gold has been taken.
const char* MonsterLootItem(const std::string& monster, int tier, bool forestGoldTaken) {
    if (tier < 1 || tier > 3) return nullptr;
    for (const MonsterLoot& row : kMonsterLootTable) {
        if (monster != row.Monster) continue;
        if (tier == 1 && forestGoldTaken && row.Tier1OnceForestGoldTaken) return row.Tier1OnceForestGoldTaken;
        return row.Tier[tier - 1];
    }
    return nullptr;
}

// The loot tier a mode names: 1 to 3 for "GOLD1" to "GOLD3", otherwise 0.
int LootTier(const std::string& mode) {
    if (mode.size() == 5 && mode.starts_with("GOLD") && mode[4] >= '1' && mode[4] <= '3') return mode[4] - '0';
    return 0;
}

bool OnForestPath(Game& g) { return AreaOfCaption(g.form.window().caption()) == "Forest Path"; }

void RefuseFullBackpack(Game& g) {
    g.lblWORDS.setCaption("You have no more room in your backpack for this item!");
    g.playSound("badmove3.wav");
}

// The item lying in the room the player stands in.
void TakeRoomItem(Game& g) {
    // Only a room with an item of its own hands anything over, so that a stray click
    // can never put a nameless item into the backpack.
    const ItemSpot* spot = FindItemSpot(static_cast<int>(tk::ValInt(g.lblROOM.caption())));
    if (!spot || !*spot->Item) return;

    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    if (BackpackCount(rec) >= kBackpackSlots) return RefuseFullBackpack(g);

    long long exp = spot->Exp;
    if (g.lblEQ(11).caption() == "Runed Shield") exp -= exp / 4;
    rec.counters[spot->TakenCounter] = 1;
    rec.backpack[FirstEmptyBackpackEntry(rec)] = spot->Item;
    rec.exp = HeldSum(rec.exp.num(), exp);
    if (!WriteRecordOrRefuse(g, rec)) return;

    g.playSound("squeak.wav");
    g.picGETITEM.setVisible(false);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " got: " + spot->Item + " (" + tk::Str(exp) + " EXP)");
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblEQ(24).setCaption(rec.nextLevelExp.str());
}

// Hands over the 30 gold pieces of the forest path, or the bag of a killed monster.
void TakeGold(Game& g) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    const bool forest = OnForestPath(g);
    MonsterRecord m;
    // A bag whose monster file cannot be used stays lying, and the player is told why.
    if (!forest && !ReadMonsterRecord(g, m)) return RefuseMonsterFile(g);

    g.dice().reseed();
    long long amount = kForestGold;
    // A bag whose gold was stolen in the fight still holds one piece.
    if (!forest) amount = g.dice().roll(static_cast<int>(std::clamp<long long>(m.gold.num(), 1, INT_MAX)));
    AddCapped(rec.counters[Gold], amount, kGoldCap);
    if (forest) rec.counters[ForestGoldTaken] = 1;
    if (!WriteRecordOrRefuse(g, rec)) return;

    const std::string name = rec.playerName.str();
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    if (forest) g.lblWORDS.setCaption(name + " found 30 gold pieces on the ground!");
    else g.lblWORDS.setCaption(name + " got " + tk::Str(amount) + " gold pieces from the bag!");
    g.picGETITEM.setVisible(false);
    g.lblMODE.setCaption("NO");
    g.playSound("coin.wav");
}

// Hands over the item a killed monster left, by its name in "MFILE" and the tier in
// lblMODE ("GOLD1" to "GOLD3").
void TakeMonsterLoot(Game& g) {
    MonsterRecord m;
    // Loot whose monster file cannot be used stays lying, and the player is told why; loot
    // that names no item is left lying quietly.
    if (!ReadMonsterRecord(g, m)) return RefuseMonsterFile(g);
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    const char* item = MonsterLootItem(m.name.str(), LootTier(g.lblMODE.caption()), rec.counters[ForestGoldTaken] == 1);
    if (!item) return;
    if (BackpackCount(rec) >= kBackpackSlots) return RefuseFullBackpack(g);

    rec.backpack[FirstEmptyBackpackEntry(rec)] = item;
    if (!WriteRecordOrRefuse(g, rec)) return;

    g.playSound("squeak.wav");
    g.lblMODE.setCaption("NO");
    g.picGETITEM.setVisible(false);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " got: " + item);
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblEQ(24).setCaption(rec.nextLevelExp.str());
}

}  // namespace

void picGETITEM_Click(Game& g) {
    const std::string mode = g.lblMODE.caption();
    if (OnForestPath(g) || mode == "GOLD") TakeGold(g);
    else if (mode.starts_with("GOLD")) TakeMonsterLoot(g);
    else TakeRoomItem(g);
}

}  // namespace mg
