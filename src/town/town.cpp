// The backpack lists behind the command bar's SELL, GIVE and DROP buttons, and the
// handlers of the offer and steal lists that come with buying, selling and stealing.
#include "town/town.h"

#include <string>

#include "game/backpack.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"

namespace mg {
namespace {

// Reads the record and puts the backpack's items into lstBUY; returns how many there
// are, or -1 when the record cannot be read (refused in lblWORDS).
int FillBackpack(Game& g, GameRecord& rec) {
    g.lstBUY.clear();
    if (!ReadRecordOrRefuse(g, rec)) return -1;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) g.lstBUY.addItem(item);
    return BackpackCount(rec);
}

}  // namespace

void ShowSellList(Game& g) {
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
    g.lblWALK(7).setEnabled(true);
    g.playSound("squeak.wav");
    GameRecord rec;
    const int count = FillBackpack(g, rec);
    const bool give = g.lblROOM.caption() == "18";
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

void ShowDropList(Game& g) {
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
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

// Buying, selling, dropping and stealing come with the town's services.
void DropSelectedItem(Game&) {}
void lstBUY_DblClick(Game&) {}
void lstSTEAL_Click(Game&) {}
void lstSTEAL_DblClick(Game&) {}

}  // namespace mg
