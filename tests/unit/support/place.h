// Standing the player somewhere without walking there.
#pragma once

#include <string>

#include "game/game.h"
#include "toolkit/text.h"
#include "world/views.h"

namespace testsupport {

// The room and facing in their registers, with the room's own view codes, as a step
// leaves them (no darkness).
inline void StandIn(mg::Game& g, int room, const std::string& facing) {
    g.lblROOM.setCaption(tk::Str(room));
    g.lblDIR.setCaption(facing);
    const mg::ViewCodes v = mg::LookUpViewCodes(room);
    g.lblN.setCaption(tk::Str(v.N));
    g.lblS.setCaption(tk::Str(v.S));
    g.lblE.setCaption(tk::Str(v.E));
    g.lblW.setCaption(tk::Str(v.W));
}

}  // namespace testsupport
