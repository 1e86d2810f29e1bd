// Level training at the Training Hall: one level with its dice, gains and caps, and
// the skill that the trait pair learns at the new level.
#include <algorithm>
#include <array>
#include <string>

#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "items/items.h"
#include "toolkit/text.h"
#include "town/services.h"
#include "town/town.h"

namespace mg {
namespace {

// The skill each trait pair learns at the new levels 2 to 7; its name goes onto the
// skill button of the same number.
struct TraitSkills {
    const char* trait;
    std::array<const char*, 6> skills;   // levels 2 to 7
};
constexpr TraitSkills kTraitSkillTable[] = {
    {"CS", {"Vow", "Blade", "Heal", "Fix", "Ironwill", "Double"}},
    {"CI", {"Heal", "Holy Fire", "Pray", "Life", "Ironwill", "Wrath"}},
    {"CF", {"Shield", "Evasive", "Heal", "Blunt", "Blade", "Pierce"}},
    {"TS", {"Headbutt", "Break", "Focus", "Berzerk", "Double", "Triple"}},
    {"TI", {"Burn", "Freeze", "Bubble", "Death", "Barrier", "Explode"}},
    {"TF", {"Kick", "Evasive", "Pierce", "Blunt", "Blade", "Hit x2"}},
    {"SS", {"Kick", "Drain Tap", "Shield", "Backstab", "Steal", "Double"}},
    {"SI", {"Steal", "Burn", "Heal", "Vanish", "Freeze", "Drain Tap"}},
    {"SF", {"Steal", "Backstab", "Shoplift", "Pierce", "Evasive", "Deadeye"}},
};
constexpr int kFirstTaughtLevel = 2;
constexpr int kLastTaughtLevel = 7;

// The entries that also open a skill group the trait pair does not start with: the
// counter is set to 1 (not raised) and its word label reads "DECENT".
struct OpenedGroup {
    const char* trait;
    int level;
    GameCounter counter;
    int wordLabel;   // lblABLE index
};
constexpr OpenedGroup kOpenedGroups[] = {
    {"CF", 4, SpellcraftLevel, 18},
    {"SI", 3, SpellcraftLevel, 18},
    {"SS", 5, ThiefSkillLevel, 19},
};

constexpr long long kMaxHpSpCap = 999;

}  // namespace

void TrainLevelUp(Game& g, GameRecord& rec, double price) {
    g.dice().reseed();
    AddGold(rec, -price);
    rec.nextLevelExp = Held32(tk::IntFloor(static_cast<double>(rec.nextLevelExp.num()) * 2.5));
    AddTo(rec.level, 1);
    AddTo(rec.maxHp, g.dice().roll(20) + 30);
    AddTo(rec.maxSp, g.dice().roll(15) + 15);
    AddTo(rec.hitPercent, 5);
    AddTo(rec.evadePercent, 1);
    AddTo(rec.resistPercent, 1);
    AddTo(rec.locksPercent, 2);
    AddTo(rec.damageBonus, 1);
    AddTo(rec.locksPercent, 5LL * rec.counters[ThiefSkillLevel]);
    AddTo(rec.maxSp, 5LL * rec.counters[SpellcraftLevel]);
    rec.maxHp = std::min(rec.maxHp.num(), kMaxHpSpCap);
    rec.maxSp = std::min(rec.maxSp.num(), kMaxHpSpCap);

    // The bonuses above used the skill levels as they stood before a group opens.
    const long long level = rec.level.num();
    const std::string trait = rec.traitCode.str();
    const OpenedGroup* opened = nullptr;
    if (level >= kFirstTaughtLevel && level <= kLastTaughtLevel) {
        for (const TraitSkills& row : kTraitSkillTable)
            if (trait == row.trait) rec.skillButtonNames[level] = row.skills[level - kFirstTaughtLevel];
        for (const OpenedGroup& o : kOpenedGroups)
            if (trait == o.trait && level == o.level) opened = &o;
        if (opened) rec.counters[opened->counter] = 1;
    }
    g.playSound("cashreg.wav");
    if (!WriteRecordOrRefuse(g, rec)) return;

    if (opened) g.lblABLE(opened->wordLabel).setCaption("DECENT");
    for (int i = 0; i < kSkillButtonCount; ++i) g.lblSKILL(i).setCaption(rec.skillButtonNames[i]);
    RefreshEquipmentSheet(g, rec);
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    g.lblEQ(0).setCaption(rec.playerName.str());
    g.lblEQ(1).setCaption(rec.sex.str());
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblEQ(24).setCaption(rec.nextLevelExp.str());
    RefreshSkillButtons(g);
}

}  // namespace mg
