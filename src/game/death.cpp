#include "game/death.h"

#include "game/game.h"
#include "game/skillbuttons.h"

namespace mg {

namespace {
constexpr tk::Color kRed = 0x0000FF;   // &H000000FF
}

void PlayerDies(Game& g) {
    g.lblWORDS.setForeColor(kRed);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " was killed!");
    g.lblHP(0).setCaption("0");
    g.picINVIS.setVisible(true);
    g.showPicture(g.picINVIS, "rip.bmp");
    g.MM2.setFileName("");
    LeaveOnlyTheMenus(g);
}

void LeaveOnlyTheMenus(Game& g) {
    g.lstSTEAL.setVisible(false);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(false);
    DisableSkillButtons(g);
    // Nothing but the menu is left: the equipment screen, the floor picture, a paper
    // and the offer list would otherwise still rewrite the record.
    for (tk::Control* c : {&g.picEQScreen, &g.picGETITEM, &g.picSCREEN2, &g.lstBUY}) c->setEnabled(false);
    g.mnurestart.setEnabled(true);
}

}  // namespace mg
