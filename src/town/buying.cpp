// The double-click on the offer list: buying an item, the five skill trainings and the
// inn's services, and the hand-over to level training, selling and dropping.
#include <string>

#include "game/backpack.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "items/items.h"
#include "toolkit/text.h"
#include "town/services.h"
#include "town/town.h"

namespace mg {
namespace {

// The five skill trainings, keyed by the row's exact text; also the order in which
// the abilities screen's level words are written.
struct SkillTraining {
    const char* row;
    GameCounter counter;
    int hit, evade, locks, resist, maxSp, armorBonus;
    bool damageFollowsLevel;   // DamageBonus + (new level + 1)
};
constexpr SkillTraining kSkillTrainings[] = {
    {"Combat Skills", CombatSkillLevel, 10, 0, 0, 0, 0, 0, true},
    {"Armor Skills", ArmorSkillLevel, 0, 0, 0, 0, 0, 2, false},
    {"Shield Skills", ShieldSkillLevel, 0, 5, 0, 0, 0, 0, false},
    {"Spellcraft Training", SpellcraftLevel, 0, 0, 0, 5, 25, 0, false},
    {"Thief Training", ThiefSkillLevel, 0, 0, 15, 0, 0, 0, false},
};
constexpr int kSkillLimit = 4;

const SkillTraining* SkillTrainingOf(const std::string& row) {
    for (const SkillTraining& t : kSkillTrainings)
        if (row == t.row) return &t;
    return nullptr;
}

void Train(GameRecord& rec, const SkillTraining& t) {
    const long long level = ++rec.counters[t.counter];
    if (t.damageFollowsLevel) AddTo(rec.damageBonus, level + 1);
    AddTo(rec.hitPercent, t.hit);
    AddTo(rec.evadePercent, t.evade);
    AddTo(rec.locksPercent, t.locks);
    AddTo(rec.resistPercent, t.resist);
    AddTo(rec.maxSp, t.maxSp);
    AddTo(rec.armorBonus, t.armorBonus);
}

void Refuse(Game& g, const std::string& first, const std::string& second = "") {
    g.lblTYPE(1).setCaption(first);
    if (!second.empty()) g.lblTYPE(2).setCaption(second);
    g.playSound("badmove3.wav");
}

}  // namespace

void lstBUY_DblClick(Game& g) {
    // With no row selected there is nothing to buy, so nothing is charged.
    if (g.lstBUY.listIndex() < 0) return;
    for (int i = 0; i <= 3; ++i) g.lblTYPE(i).setCaption("");
    const double price = RegisterPrice(g);
    if (price == 0) return;
    const std::string mode = g.lblSELL.caption();
    if (mode == "Y") return SellSelectedItem(g);
    if (mode == "D") return DropSelectedItem(g);
    const std::string row = g.lstBUY.text();
    if (row.rfind("--", 0) == 0) {
        g.lblUSE.setCaption("");
        g.lblwhat.setCaption("");
        return;
    }

    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    if (rec.counters[Gold] < price) return Refuse(g, "You don't have enough gold pieces to buy this!");
    if (row == "Training" && rec.exp.num() < rec.nextLevelExp.num())
        return Refuse(g, "You only have " + rec.exp.str() + " EXP points!",
                      "You need " + tk::Str(rec.nextLevelExp.num() - rec.exp.num()) + " more for the next level!");
    if (row == "Training") return TrainLevelUp(g, rec, price);

    const SkillTraining* skill = SkillTrainingOf(row);
    if (skill && rec.counters[skill->counter] >= kSkillLimit)
        return Refuse(g, "You cannot learn more in this skill!");
    if (skill) Train(rec, *skill);

    const bool rest = row == "Rest";
    const bool removeCurse = row == "Remove Curse";
    if (skill) AddGold(rec, -price);
    if (rest) {
        AddGold(rec, -5);
        rec.hp = rec.maxHp;
        rec.sp = rec.maxSp;
    }
    if (removeCurse) AddGold(rec, -50.0 * static_cast<double>(rec.level.num()));
    // The window shows what the record holds, so it changes only once the record is
    // written.
    if (!WriteRecordOrRefuse(g, rec)) return;
    RefreshEquipmentSheet(g, rec);
    ShowSkillRankWords(g, rec);
    if (removeCurse)
        for (int i = 8; i <= 11; ++i) g.lblEQ(i).setEnabled(true);
    if (skill || rest || removeCurse) {
        g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
        return g.playSound("cashreg.wav");
    }

    const int place = FirstEmptyBackpackEntry(rec);
    if (place < 0)
        return Refuse(g, "You don't have any more room for this!", "Sell or drop something to make room for it.");
    rec.backpack[place] = row;
    AddGold(rec, -price, 30000);
    if (!WriteRecordOrRefuse(g, rec)) return;
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    g.playSound("cashreg.wav");
}

}  // namespace mg
