/*
 * Copies the record's timed-effect counters onto the window. For each effect whose on-counter is
 * exactly 1, it writes "Y" and the steps left into that effect's label pair. If invisibility or
 * mouse form is on, it then shows the matching portrait overlay.
 */
#include "game/effects.h"

#include <string>

#include "game/game.h"
#include "game/record.h"
#include "toolkit/text.h"

namespace mg {

void ShowTimedEffects(Game& g, const GameRecord& r) {
    const std::string sex = r.sex.str();
    const bool invisible = r.counters[InvisibleOn] == 1;
    const bool mouse = r.counters[MouseFormOn] == 1;
    if (r.counters[AttackBoostOn] == 1) {
        g.lblPP.setCaption("Y");
        g.lblPPcount.setCaption(tk::Str(r.counters[AttackBoostSteps]));
    }
    if (r.counters[DefenseBoostOn] == 1) {
        g.lblGP.setCaption("Y");
        g.lblGPcount.setCaption(tk::Str(r.counters[DefenseBoostSteps]));
    }
    if (invisible) {
        g.lblIP.setCaption("Y");
        g.lblIPcount.setCaption(tk::Str(r.counters[InvisibleSteps]));
    }
    if (mouse) {
        g.lblRP.setCaption("Y");
        g.lblRPcount.setCaption(tk::Str(r.counters[MouseFormSteps]));
    }
    if (invisible || mouse) {
        // Both effects on picks one combined overlay, invisibility alone picks a picture named by
        // the sex text followed by "invis.bmp", and mouse form alone picks its own picture.
        g.showPicture(g.picINVIS, invisible && mouse ? "invisrat.bmp" : invisible ? sex + "invis.bmp" : "Ratform.bmp");
        g.picINVIS.setVisible(true);
    }
}

}  // namespace mg
