// The command bar: one handler for the eleven buttons lblWALK 0 to 10. It runs RUN
// and SAVE, opens and closes the shop, sell, give and drop lists, the abilities
// screen and the equipment screen, and hands every other click to the walking
// section. A button that has opened its list or screen reads "EXIT" until it closes
// it; which buttons can be clicked lives only in their Enabled and Visible flags.
#include <string>

#include "combat/combat.h"
#include "items/items.h"
#include "game/record.h"
#include "shell/shell.h"
#include "shell/walking.h"
#include "toolkit/text.h"
#include "town/town.h"
#include "world/step.h"

namespace mg {
namespace {

void EnableBar(Game& g, int from, int to, bool on) {
    for (int i = from; i <= to; ++i) g.lblWALK(i).setEnabled(on);
}

// The clicked button opens the offer list and becomes its way out.
void OpenList(Game& g, int button) {
    g.lstBUY.setVisible(true);
    g.lblWALK(button).setCaption("EXIT");
    EnableBar(g, 0, 7, false);
}

// The clicked button closes the shop, sell or give list.
void CloseList(Game& g, int button, const char* message, const char* caption) {
    g.lstBUY.setVisible(false);
    g.lblWORDS.setCaption(message);
    g.lblWALK(button).setCaption(caption);
    g.picBUY.setVisible(false);
    EnableBar(g, 0, 8, true);
    g.lblWALK(9).setEnabled(true);
}

constexpr const char* kComeAgain = "Please come again, and be safe out there!";
constexpr const char* kBuySomething =
    "Well, if you don't want to sell anything more, maybe you'd like to buy something?";
constexpr const char* kMoreQuestItems =
    "This town could use more people like you, return again with more quest items!";

// The rows of the command chain: the shop lists, the drop list and the abilities
// screen. Returns true when a row took the click.
bool CommandRow(Game& g, int index, long long room, int shop) {
    const std::string cap = g.lblWALK(index).caption();
    const auto sellOpen = [&] {
        OpenList(g, 7);
        g.lblWALK(9).setEnabled(false);
        ShowSellList(g);
    };
    const auto buyOpen = [&](void (*builder)(Game&)) {
        OpenList(g, 9);
        builder(g);
        g.playSound("squeak.wav");
    };

    if (index == 9 && cap == "EXIT" && shop == 1) return CloseList(g, 9, kComeAgain, "BUY"), true;
    if (index == 9 && cap == "BUY" && shop == 1) return buyOpen(ShowGeneralStoreList), true;
    if (index == 7 && cap == "SELL" && shop == 1) return sellOpen(), true;
    if (index == 7 && cap == "EXIT" && (shop == 1 || (shop == 2 && room != 18))) {
        CloseList(g, 7, kBuySomething, "SELL");
        g.lblSELL.setCaption("N");
        return true;
    }
    if (index == 7 && cap == "EXIT" && shop == 2 && room == 18) {
        CloseList(g, 7, kMoreQuestItems, "GIVE");
        g.lblSELL.setCaption("N");
        g.lblCOST.setCaption("1");
        return true;
    }
    if (index == 7 && cap == "SELL" && shop == 2 && room == 25) return sellOpen(), true;
    if (index == 7 && cap == "GIVE" && shop == 2 && room == 18) return sellOpen(), true;
    if (index == 9 && cap == "EXIT" && shop == 2) return CloseList(g, 9, kComeAgain, "BUY"), true;
    if (index == 9 && cap == "BUY" && shop == 2) {
        if (room == 13) return buyOpen(ShowInnList), true;
        if (room == 18) return buyOpen(ShowTrainingHallList), true;
        if (room == 25) return buyOpen(ShowWizardShopList), true;
        if (room == 36) return buyOpen(ShowBlackMarketList), true;
    }
    if (index == 7 && cap == "SELL" && shop == 2 && room == 36) return sellOpen(), true;
    if (index == 8 && cap == "DROP") {
        OpenList(g, 8);
        g.lblWALK(9).setEnabled(false);
        ShowDropList(g);
        return true;
    }
    if (index == 8 && cap == "EXIT") {
        g.lstBUY.setVisible(false);
        g.lblWALK(8).setCaption("DROP");
        EnableBar(g, 0, 7, true);
        g.lblWALK(9).setEnabled(true);
        g.lblWORDS.setCaption(g.lblNAME(0).caption() + " decided not to drop anything more.");
        RefreshSkillButtons(g);   // opening the list disabled the skill buttons
        return true;
    }
    if (index == 5 && !g.picABILITIES.visible()) {
        g.picABILITIES.setVisible(true);
        EnableBar(g, 0, 9, false);
        g.lblWALK(5).setEnabled(true);
        g.lblWALK(5).setCaption("EXIT");
        g.playSound("Squeak.wav");
        return true;
    }
    if (index == 5) {
        g.picABILITIES.setVisible(false);
        EnableBar(g, 0, 9, true);
        g.lblWALK(5).setCaption("SKILLS");
        g.playSound("Squeak2.wav");
        return true;
    }
    return false;
}

}  // namespace

void lblWALK_Click(Game& g, int index) {
    // Every click that gets past RUN, SAVE and the list lock needs the record; when it
    // cannot be read the click is refused before anything changes.
    const bool listLocked = g.lstBUY.visible() && index < 7;
    GameRecord record;
    if (index != 10 && index != 4 && !listLocked && !ReadRecordOrRefuse(g, record)) return;

    g.lstSTEAL.setVisible(false);
    const long long room = tk::ValInt(g.lblROOM.caption());
    const std::string facing = g.lblDIR.caption();
    g.lblDOOR.setVisible(false);
    g.lblSELL.setCaption("N");

    if (index == 10) return RunAway(g);
    if (index == 4) return SaveGame(g);

    int viewAhead = 0;
    if (facing == "N") viewAhead = static_cast<int>(tk::ValInt(g.lblN.caption()));
    if (facing == "S") viewAhead = static_cast<int>(tk::ValInt(g.lblS.caption()));
    if (facing == "E") viewAhead = static_cast<int>(tk::ValInt(g.lblE.caption()));
    if (facing == "W") viewAhead = static_cast<int>(tk::ValInt(g.lblW.caption()));

    int shop = 0;
    if (room == 2) shop = 1;
    if (room == 13 || room == 18 || room == 25 || room == 36) shop = 2;

    if (listLocked) return;

    if (index == 7 || index == 9) {
        g.lblWALK(8).setEnabled(false);
        RefreshSkillButtons(g);
    }

    if (CommandRow(g, index, room, shop)) return;

    if (index != 3) g.lblWORDS.setCaption("");

    tk::Control& stuff = g.lblWALK(3);
    if (index == 3 && stuff.caption() == "EXIT" && g.lblMODE.caption() == "FIGHT") return ForfeitTurnForBackpack(g);
    if (index == 3 && stuff.caption() == "EXIT") {
        stuff.setCaption("STUFF");
        RefreshDarkZoneView(g);
        g.playSound("squeak2.wav");
    }

    if (index == 3 && g.picEQScreen.visible()) {
        g.picEQScreen.setVisible(false);
        RefreshSkillButtons(g);
        EnableBar(g, 0, 2, true);
        EnableBar(g, 0, 8, true);
        g.lblWALK(9).setEnabled(true);
        return;
    }
    if (index == 3) {
        g.picEQScreen.setVisible(true);
        EnableBar(g, 0, 2, false);
        ShowCharacterSheet(g);
        EnableBar(g, 0, 8, false);
        g.lblWALK(9).setEnabled(false);
        stuff.setEnabled(true);
        stuff.setCaption("EXIT");
        return;
    }

    WalkingSection(g, index, facing, viewAhead, record);
}

}  // namespace mg
