// Binds the window's events to the game's handlers.
#include "shell/shell.h"

namespace mg {

void BindEvents(Game& g) {
    for (auto& [i, c] : g.chkLIKE.items()) c->onClick = [&g](int index) { chkLIKE_Click(g, index); };
    for (auto& [i, c] : g.optsex.items()) c->onClick = [&g](int index) { optsex_Click(g, index); };
    for (auto& [i, c] : g.cmbCREATE.items()) c->onClick = [&g](int index) { cmbCREATE_Click(g, index); };
    g.tmrCREATE.onTimer = [&g](int) { tmrCREATE_Timer(g); };
    g.mnuMusic.onClick = [&g](int) { mnuMusic_Click(g); };
    g.mnurestart.onClick = [&g](int) { mnurestart_Click(g); };
}

}  // namespace mg
