// The helpers the shop services share.
#include "town/services.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {

double RegisterPrice(const Game& g) { return tk::Val(g.lblCOST.caption()); }

void AddGold(GameRecord& rec, double amount, long long cap) {
    double sum = std::nearbyint(static_cast<double>(rec.counters[Gold]) + amount);
    sum = std::clamp(sum, -32768.0, static_cast<double>(std::min(cap, 32767LL)));
    rec.counters[Gold] = static_cast<std::int16_t>(sum);
}

void ShowSheetNumbers(Game& g, const GameRecord& rec) {
    g.lblEQ(3).setCaption(rec.level.str());
    g.lblEQ(4).setCaption(rec.hitPercent.str() + "%");
    g.lblEQ(5).setCaption(rec.evadePercent.str() + "%");
    g.lblEQ(6).setCaption(rec.locksPercent.str() + "%");
    g.lblEQ(7).setCaption(rec.resistPercent.str() + "%");
    g.lblEQ(8).setCaption(rec.rightHandItem.str());
    g.lblEQ(9).setCaption(rec.bodyItem.str());
    g.lblEQ(10).setCaption(rec.headItem.str());
    g.lblEQ(11).setCaption(rec.leftHandItem.str());
    g.lblEQ(17).setCaption(rec.maxHp.str());
    g.lblEQ(18).setCaption(rec.maxSp.str());
    g.lbldamage(0).setCaption(tk::Str(rec.weaponDamage.num() + rec.damageBonus.num()));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));
    g.lblSKL.setCaption(rec.locksPercent.str());
}

void ShowSkillRankWords(Game& g, const GameRecord& rec) {
    g.lblABLE(20).setCaption(SkillRankWord(rec.counters[CombatSkillLevel]));
    g.lblABLE(16).setCaption(SkillRankWord(rec.counters[ArmorSkillLevel]));
    g.lblABLE(17).setCaption(SkillRankWord(rec.counters[ShieldSkillLevel]));
    g.lblABLE(18).setCaption(SkillRankWord(rec.counters[SpellcraftLevel]));
    g.lblABLE(19).setCaption(SkillRankWord(rec.counters[ThiefSkillLevel]));
}

}  // namespace mg
