// The backpack lists behind SELL, GIVE and DROP: selling to a shop, handing quest items
// in at the Training Hall for their rewards, and dropping an item for good.
#include <string>

#include "game/backpack.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "items/items.h"
#include "toolkit/text.h"
#include "town/catalog.h"
#include "town/services.h"
#include "town/town.h"

namespace mg {
namespace {

// The rewards of a sale or hand-in, tested in this order. The gold is the price in
// the register, not the table's; a room 2 row also opens a line of the store's goods.
struct QuestReward {
    const char* item;
    const char* room;
    int exp;
    int flag;                // GameCounter set to 1, or -1
    const char* message;
    const char* afterName;   // the message goes on after the player's name; nullptr: it names nobody
};
constexpr QuestReward kQuestRewardTable[] = {
    {"Indigo Pieces", "2", 3000, IndigoUnlocked,
     "Thank you! Let me get to work on some indigo weapons and armor right away! (3000 EXP)", nullptr},
    {"Copper Pieces", "2", 50, CopperUnlocked,
     "Thank you! Let me get to work on some copper weapons and armor right away! (50 EXP)", nullptr},
    {"Human Legbone", "18", 2, -1, "Thank you for returning this soldier's legbone! (5 GOLD, 2 EXP)", nullptr},
    {"Human Armbone", "18", 5, -1, "Thank you for returning this soldier's armbone! (10 GOLD, 5 EXP)", nullptr},
    {"Human Skull", "18", 20, -1, "Thank you for returning this soldier's skull! (50 GOLD, 20 EXP)", nullptr},
    {"Bug Hammer", "18", 250, -1,
     "Excellent! This bug hammer will help us fend off further insect attacks! (300 GOLD, 250 EXP)", nullptr},
    {"Insectivorious", "18", 1500, -1,
     "Fantastic! This is their best sword! It will help us fend off further insect attacks! (2500 GOLD, 1500 EXP)",
     nullptr},
    {"Goblin King's Rod", "18", 300, -1, "Well done, ",
     "! This rod is proof you have ended the Goblin King's Reign! (500 GOLD, 300 EXP)"},
};

bool GiveMode(const Game& g) { return g.lblROOM.caption() == "18"; }

// Reads the record and puts the backpack's items into lstBUY; returns how many there
// are, or -1 when the record cannot be read (refused in lblWORDS).
int FillBackpack(Game& g, GameRecord& rec) {
    g.lstBUY.clear();
    if (!ReadRecordOrRefuse(g, rec)) return -1;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) g.lstBUY.addItem(item);
    return BackpackCount(rec);
}

// The backpack entry of the selected row, read from the record: the row shows the n-th
// carried item, so it is found even behind a gap, and only while the row still names
// that item; -1 otherwise, or when the list is not open in this mode.
int SelectedEntry(Game& g, GameRecord& rec, const char* mode) {
    if (!g.lstBUY.visible() || g.lblSELL.caption() != mode || g.lstBUY.listIndex() < 0) return -1;
    if (!ReadRecordOrRefuse(g, rec)) return -1;
    const int entry = NthCarriedEntry(rec, g.lstBUY.listIndex());
    if (entry < 0 || rec.backpack[entry] != g.lstBUY.text()) return -1;
    return entry;
}

// Closes the list after the one item of this opening has changed hands.
void CloseBackpackList(Game& g) {
    g.lblwhat.setCaption("");
    g.lblUSE.setCaption("");
    g.lstBUY.setVisible(false);
    g.picBUY.setVisible(false);
}

}  // namespace

void ShowSellList(Game& g) {
    DisableSkillButtons(g);
    g.lblWALK(7).setEnabled(true);
    g.playSound("squeak.wav");
    GameRecord rec;
    const int count = FillBackpack(g, rec);
    const bool give = GiveMode(g);
    if (count <= 0) {
        // Nothing to sell: the list closes at once, and the skill buttons come back.
        if (count == 0)
            g.lblWORDS.setCaption(give ? "You don't have any quest items to give him!"
                                       : "You don't have any items to sell!");
        g.lstBUY.setVisible(false);
        for (int i = 0; i <= 8; ++i) g.lblWALK(i).setEnabled(true);
        g.lblWALK(9).setEnabled(true);
        g.lblWALK(7).setCaption(give ? "GIVE" : "SELL");
        RefreshSkillButtons(g);
        return;
    }
    if (give)
        g.lblWORDS.setCaption("Ah! And what quest item do you return to us this time, " + rec.playerName.str() + "?");
    else
        g.lblWORDS.setCaption("Select the item you want to sell to the shopkeeper.");
    g.lblSELL.setCaption("Y");
}

void SellSelectedItem(Game& g) {
    // One double-click sells one item: once the list has closed, a late click finds
    // nothing to sell.
    GameRecord rec;
    const int entry = SelectedEntry(g, rec, "Y");
    if (entry < 0) return;
    const std::string item = rec.backpack[entry];
    const double price = RegisterPrice(g);
    rec.backpack[entry].clear();
    AddGold(rec, price, 30000);
    PackBackpack(rec);

    const std::string room = g.lblROOM.caption();
    const QuestReward* reward = nullptr;
    for (const QuestReward& q : kQuestRewardTable)
        if (room == q.room && item == q.item) reward = &q;
    if (reward) {
        rec.exp = HeldSum(rec.exp.num(), reward->exp);
        if (reward->flag >= 0) rec.counters[reward->flag] = 1;
    }
    const bool give = GiveMode(g);
    g.playSound("cashreg.wav");
    if (!WriteRecordOrRefuse(g, rec)) return;

    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    ShowCarriedItems(g, rec);
    if (reward) {
        std::string message = reward->message;
        if (reward->afterName) message += rec.playerName.str() + reward->afterName;
        g.lblWORDS.setCaption(message);
    }
    g.lblEQ(23).setCaption(rec.exp.str());
    CloseBackpackList(g);
    const bool storeReward = reward && reward->flag >= 0;
    if (!storeReward && !give)
        g.lblWORDS.setCaption("You got " + PriceText(price) + " gold from the shopkeeper");
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(7).setCaption(give ? "GIVE" : "SELL");
    RefreshSkillButtons(g);
}

void ShowDropList(Game& g) {
    DisableSkillButtons(g);
    g.playSound("squeak.wav");
    g.lblWORDS.setCaption("Select the item you'd like to drop. Once you drop it, it's gone forever!");
    GameRecord rec;
    const int count = FillBackpack(g, rec);
    if (count <= 0) {
        // Nothing to drop: the list closes at once, and the skill buttons come back.
        if (count == 0) g.lblWORDS.setCaption("You don't have any items to drop!");
        g.lstBUY.setVisible(false);
        for (int i = 0; i <= 7; ++i) g.lblWALK(i).setEnabled(true);
        g.lblWALK(9).setEnabled(true);
        g.lblWALK(8).setCaption("DROP");
        RefreshSkillButtons(g);
        return;
    }
    g.lblSELL.setCaption("D");
}

void DropSelectedItem(Game& g) {
    // One click drops one item: the double-click that follows finds the list closed and
    // cannot take the next item with it.
    GameRecord rec;
    const int entry = SelectedEntry(g, rec, "D");
    if (entry < 0) return;
    const std::string item = rec.backpack[entry];
    rec.backpack[entry].clear();
    PackBackpack(rec);
    g.playSound("squeak2.wav");
    if (!WriteRecordOrRefuse(g, rec)) return;

    if (!GiveMode(g)) g.lblCOST.setCaption("1");
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " dropped: " + item);
    g.lblWALK(8).setCaption("DROP");
    ShowCarriedItems(g, rec);
    CloseBackpackList(g);
    for (int i = 0; i <= 7; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(9).setEnabled(true);
    g.lblWALK(7).setCaption(tk::ValInt(g.lblROOM.caption()) == 18 ? "GIVE" : "SELL");
    RefreshSkillButtons(g);
}

}  // namespace mg
