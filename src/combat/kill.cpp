// The kill and its rewards: experience, the kill count, the boss flags and the loot
// that lies on the floor for the pick-up.
#include "combat/kill.h"

#include <string>

#include "game/effects.h"
#include "game/game.h"
#include "toolkit/text.h"

namespace mg {
namespace {

// The pictures of the loot of tiers 1 to 3 ("GOLD1" to "GOLD3"), one row per monster
// that leaves loot. The item of each tier is the pick-up's.
struct LootPictureRow {
    const char* name;
    const char* tier[3];
};
constexpr LootPictureRow kMonsterLootPictures[] = {
    {"Ant Warrior", {"getdagger.bmp", "getdagger.bmp", "getsword.bmp"}},
    {"Skeleton", {"getbone.bmp", "getmace.bmp", "getmace.bmp"}},
    {"Shell Monster", {"getshirt.bmp", "gethelmet.bmp", "getshield.bmp"}},
    {"Goblin", {"getcap.bmp", "getsword.bmp", "getsword.bmp"}},
    {"Ogre Ant", {"getmace.bmp", "getmace.bmp", "getpurplepotion.bmp"}},
    {"Skeleton Mage", {"getbone.bmp", "getpotion2.bmp", "gethelmet.bmp"}},
    {"Ogre", {"getaxe.bmp", "getaxe.bmp", "getaxe.bmp"}},
    {"Crooked Guard", {"gethammer.bmp", "gethammer.bmp", "gethammer.bmp"}},
    {"Wizard", {"getstaff.bmp", "Getpotion.bmp", "Getstaff.bmp"}},
    {"Wasp Man", {"getcap.bmp", "getsword.bmp", "getsword.bmp"}},
    {"Knight", {"getshield.bmp", "getsword.bmp", "getarmor.bmp"}},
    {"Fire Ogre", {"getaxe.bmp", "gethelmet.bmp", "getarmor.bmp"}},
    {"Zombie", {"getshirt.bmp", "getskull.bmp", "getshield.bmp"}},
    {"Wyvern", {"getpurplepotion.bmp", "getshirt.bmp", "getsword.bmp"}},
    {"Ice Wyvern", {"gethelmetG.bmp", "getshieldG.bmp", "getswordG.bmp"}},
    {"Ninja", {"getchucks.bmp", "getcap.bmp", "getshirt.bmp"}},
    {"Ghoul", {"getskull.bmp", "getclub.bmp", "getholyhat.bmp"}},
    {"Gruesome Corpse", {"getshirtG.bmp", "getswordG.bmp", "getsilveraxe.bmp"}},
    {"Squasher Footsoldier", {"gethammer.bmp", "gethelmet.bmp", "gethammer2.bmp"}},
};
// The Gruesome Corpse's tier 1 once the gold of the forest path was taken.
constexpr const char* kCorpseTier1AfterForestGold = "getaxeG.bmp";

// Bosses leave the same reward on every roll, and are never met again.
struct BossRewardRow {
    const char* name;
    int killedCounter;
    const char* mode;
    const char* picture;
};
constexpr BossRewardRow kBossRewards[] = {
    {"Dragon", DragonKilled, "GOLD", "getgreygold.bmp"},
    {"Goblin King", GoblinKingKilled, "GOLD1", "getstaff.bmp"},
    {"Squasher Commander", SquasherCommanderKilled, "GOLD1", "getsword2.bmp"},
    {"Corporal Brickbone", CorporalBrickboneKilled, "GOLD1", "gethammer3.bmp"},
};

// Every other monster leaves only its bag of gold: the Bat, Mangy Dog, Frost Spider,
// Baby Spider, Giant Spider, Fire Newt, Fire Bat and Cellar Newt, and a monster whose
// name the game does not know, which has no loot to give.
constexpr const char* kGoldOnlyPicture = "picgetgold.bmp";

template <class Row, std::size_t N>
const Row* FindByName(const Row (&rows)[N], const std::string& name) {
    for (const Row& r : rows)
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace

RecordResult RewardKill(Game& g, GameRecord& rec, const MonsterRecord& m, const tk::Form::Snapshot& before,
                        const std::vector<tk::FileWrite>& alongside) {
    const std::string name = m.name.str();
    const long long room = tk::ValInt(g.lblROOM.caption());

    AddCapped(rec.counters[KillCount], 1);
    rec.exp = HeldSum(rec.exp.num(), m.exp.num());

    // Gold from the bag unless the loot roll finds better; a monster that can leave loot
    // leaves grey gold in the deepest rooms.
    std::string mode = "GOLD";
    std::string picture = kGoldOnlyPicture;
    g.dice().reseed();
    const int roll = g.dice().roll(100);
    const LootPictureRow* loot = FindByName(kMonsterLootPictures, name);
    const BossRewardRow* boss = FindByName(kBossRewards, name);
    if (loot) {
        if (room >= 275) picture = "getgreygold.bmp";
        std::string tier1 = loot->tier[0];
        if (name == "Gruesome Corpse" && rec.counters[ForestGoldTaken] == 1) tier1 = kCorpseTier1AfterForestGold;
        if (roll >= 70) {
            mode = "GOLD1";
            picture = tier1;
        }
        if (roll >= 86) {
            mode = "GOLD2";
            picture = loot->tier[1];
        }
        if (roll == 95) {
            mode = "GOLD3";
            picture = loot->tier[2];
        }
    } else if (boss) {
        rec.counters[boss->killedCounter] = 1;
        mode = boss->mode;
        picture = boss->picture;
    }
    if (RecordResult r = WriteRecordOrTakeBack(g, before, rec, alongside); !r) return r;

    g.lblWORDS.setCaption(name + " is killed!");
    g.mnuKills.setCaption("Kills:         " + tk::Str(rec.counters[KillCount]));
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblRP.setCaption("");
    g.lblMODE.setCaption(mode);
    g.picGETITEM.setVisible(true);
    g.showPicture(g.picGETITEM, picture);

    g.lblIP.setCaption("N");
    g.picINVIS.setVisible(false);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
    g.lblSPELL(0).setVisible(false);
    g.lblSPELL(1).setVisible(false);
    // An effect that began before a boss fight still runs: its word comes back, so
    // that it counts down and ends, and its potion or Vanish can be used again.
    ShowTimedEffects(g, rec);

    if (boss && g.mnuMusic.checked()) g.MM2.setFileName(g.path(room >= 47 ? "cavemusic.mid" : "Mapmusic.mid"));
    return RecordResult::Ok();
}

}  // namespace mg
