// The Options menu: background music on and off, and quitting.
#include "shell/shell.h"
#include "toolkit/text.h"

namespace mg {

void mnuMusic_Click(Game& g) {
    if (g.mnuMusic.checked()) {
        g.MM2.setFileName("");
        g.mnuMusic.setChecked(false);
        return;
    }
    g.mnuMusic.setChecked(true);
    const long long room = tk::ValInt(g.lblROOM.caption());
    // A later match replaces the music an earlier one started.
    if (room == 1004) {
        g.MM2.setFileName(g.path("birds.wav"));
        g.MM2.setPlayCount(1);
    }
    if (room <= 46) {
        g.MM2.setFileName(g.path("Mapmusic.mid"));
        g.MM2.setPlayCount(100);
    }
    if (room >= 47 && room <= 999) {
        g.MM2.setFileName(g.path("cavemusic.mid"));
        g.MM2.setPlayCount(100);
    }
    if (room == 139 || room == 146 || room == 234) g.MM2.setFileName(g.path("fightmusic.mid"));
}

void mnurestart_Click(Game& g) {
    // Nothing is saved and nothing is asked.
    g.platform.quit();
}

}  // namespace mg
