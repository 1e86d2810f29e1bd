// Shoplifting in the three stores: the steal list, the attempt, the merchant's blow.
#include <string>

#include "game/backpack.h"
#include "game/death.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"
#include "town/town.h"

namespace mg {
namespace {

// The numbers of one attempt.
constexpr long long kStealSpNeeded = 30;
constexpr long long kStealSpSpent = 20;
constexpr int kBlowBase = 50;
constexpr int kBlowRoll = 20;
constexpr std::int16_t kTopPriceLevel = 95;

bool HeaderRow(const std::string& row) { return row.rfind("--", 0) == 0; }

// The selected row's item, or "" for a header row or none.
std::string SelectedGoods(const Game& g) {
    if (g.lstSTEAL.listIndex() < 0) return "";
    const std::string row = g.lstSTEAL.text();
    return HeaderRow(row) ? "" : row;
}

// The merchant's blow on a thief he caught.
void ShowWhack(Game& g, int damage) {
    g.lblWORDS.setCaption("The merchant sees you trying to take something and gives you a big whack for " +
                          tk::Str(damage) + " damage!");
    g.playSound("Hitsound.wav");
}

}  // namespace

void BeginSteal(Game& g) {
    const long long room = tk::ValInt(g.lblROOM.caption());
    // Only the three stores have goods to take; anywhere else the skill does nothing.
    void (*showList)(Game&) = room == 2    ? ShowGeneralStoreList
                              : room == 25 ? ShowWizardShopList
                              : room == 36 ? ShowBlackMarketList
                                           : nullptr;
    if (!showList) return;
    // Each store's list reads the record for its rows. A record that cannot be read
    // leaves the store unrobbed, so that the refusal stays in the message line and is
    // not overwritten by the merchant's glance.
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    showList(g);
    g.playSound("Squeak.wav");
    g.lstSTEAL.setVisible(true);
    // RUN is hidden outside a fight and keeps its own lock: locking it here would leave
    // it dead on the first turn of the next fight, since EXIT gives back only 0 to 9.
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(false);
    g.lblWALK(9).setCaption("EXIT");
    g.lblWALK(9).setEnabled(true);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() +
                          " eyes the merchant and waits for a chance to take something from the store...");
}

void lstSTEAL_Click(Game& g) {
    const std::string goods = SelectedGoods(g);
    if (goods.empty()) return;
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " will attempt to steal: " + goods);
}

void lstSTEAL_DblClick(Game& g) {
    // With no goods selected there is nothing to try for, so no skill points are spent.
    const std::string goods = SelectedGoods(g);
    if (goods.empty()) return;
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    const int place = FirstEmptyBackpackEntry(rec);
    if (rec.sp.num() < kStealSpNeeded) {
        g.lblWORDS.setCaption("You don't have enough SP for that skill! (Need 30)");
        g.playSound("badmove3.wav");
        return;
    }
    rec.sp = HeldSum(rec.sp.num(), -kStealSpSpent);

    g.dice().reseed();
    const long long chance = 2LL * rec.counters[ThiefSkillLevel] + 2 * rec.level.num();
    const bool caught = g.dice().roll(100) > chance;
    int damage = 0;
    if (caught) {
        damage = g.dice().roll(kBlowRoll) + kBlowBase;
        rec.hp = HeldSum(rec.hp.num(), -damage);
        if (rec.hp.num() < 1) rec.hp = 0;
    }
    // The dead thief's record is not written: it keeps the HP and SP of before.
    if (rec.hp.num() <= 0) {
        ShowWhack(g, damage);
        return PlayerDies(g);
    }
    if (rec.counters[ShopPriceLevel] >= kTopPriceLevel) rec.counters[ShopPriceLevel] = kTopPriceLevel;
    // The spent points, the blow and the goods are written as one: a refused write
    // leaves the list open and takes nothing, so the same try can be made again.
    const bool stolen = !caught && place >= 0;
    if (stolen) rec.backpack[place] = goods;
    if (!WriteRecordOrRefuse(g, rec)) return;
    g.lblHP(0).setCaption(rec.hp.str());
    g.lblMP(0).setCaption(rec.sp.str());
    if (caught) {
        ShowWhack(g, damage);
        return;
    }

    RefreshSkillButtons(g);
    g.lstSTEAL.setVisible(false);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(9).setCaption("BUY");
    if (!stolen) {
        g.lblWORDS.setCaption("You have no more room in your backpack for this item!");
        g.playSound("badmove3.wav");
        return;
    }
    g.playSound("swish2.wav");
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " stole the " + goods + "!");
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblEQ(24).setCaption(rec.nextLevelExp.str());
}

}  // namespace mg
