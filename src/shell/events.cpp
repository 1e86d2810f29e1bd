// Binds the window's events to the game's handlers.
#include "combat/combat.h"
#include "items/items.h"
#include "items/pickup.h"
#include "shell/shell.h"
#include "town/town.h"

namespace mg {

// Connects every window event to its game handler: each element of an indexed control array gets a
// callback that passes its own index on, and timers, menus, lists and the floor pictures get
// theirs. Every lambda holds g by reference, so the Game must outlive the controls that keep these
// callbacks.
void BindEvents(Game& g) {
    for (auto& [i, c] : g.chkLIKE.items()) c->onClick = [&g](int index) { chkLIKE_Click(g, index); };
    for (auto& [i, c] : g.optsex.items()) c->onClick = [&g](int index) { optsex_Click(g, index); };
    for (auto& [i, c] : g.cmbCREATE.items()) c->onClick = [&g](int index) { cmbCREATE_Click(g, index); };
    g.tmrCREATE.onTimer = [&g](int) { tmrCREATE_Timer(g); };
    g.mnuMusic.onClick = [&g](int) { mnuMusic_Click(g); };
    g.mnurestart.onClick = [&g](int) { mnurestart_Click(g); };

    for (auto& [i, c] : g.lblWALK.items()) c->onClick = [&g](int index) { lblWALK_Click(g, index); };
    // "Shoplift" is the store's business: the click goes there before any fight action
    // reads a file.
    for (auto& [i, c] : g.lblSKILL.items())
        c->onClick = [&g](int index) {
            // The caption is read at click time, so whichever skill button shows "Shoplift" at
            // that moment goes to the store.
            if (g.lblSKILL(index).caption() == "Shoplift") return BeginSteal(g);
            lblSKILL_Click(g, index);
        };
    g.tmrDAMAGE.onTimer = [&g](int) { tmrDAMAGE_Timer(g); };
    g.tmrENEMY.onTimer = [&g](int) { tmrENEMY_Timer(g); };
    g.tmrPLAYERHIT.onTimer = [&g](int) { tmrPLAYERHIT_Timer(g); };
    g.tmrSTALL.onTimer = [&g](int) { tmrSTALL_Timer(g); };

    // Every caption set on lblWORDS runs this, which mirrors the message onto the equipment sheet
    // only while that sheet is visible.
    g.lblWORDS.onCaptionSet = [&g](int) { ShowWordsOnSheet(g); };
    for (auto& [i, c] : g.lblEQ.items()) c->onClick = [&g](int index) { lblEQ_Click(g, index); };
    g.picGETITEM.onClick = [&g](int) { picGETITEM_Click(g); };
    g.picSCREEN2.onClick = [&g](int) { picSCREEN2_Click(g); };

    g.lstBUY.onClick = [&g](int) { lstBUY_Click(g); };
    g.lstBUY.onDblClick = [&g](int) { lstBUY_DblClick(g); };
    g.lstSTEAL.onClick = [&g](int) { lstSTEAL_Click(g); };
    g.lstSTEAL.onDblClick = [&g](int) { lstSTEAL_DblClick(g); };
}

}  // namespace mg
