#include "game/game.h"

namespace mg {

#define MG_INIT_ONE(n) , n(form.one(#n))
#define MG_INIT_ARRAY(n) , n(form.array(#n))
Game::Game(tk::Platform& p)
    : platform(p), form(p), designBuilt_((BuildDesign(form), true)) MG_SINGLE_CONTROLS(MG_INIT_ONE) MG_ARRAY_CONTROLS(MG_INIT_ARRAY) {}
#undef MG_INIT_ONE
#undef MG_INIT_ARRAY

void Game::playSound(const std::string& name) { MM1.setFileName(path(name)); }

void Game::showPicture(tk::Control& c, const std::string& name) {
    // Picture names can come from a record file; only files of the program directory
    // are shown.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        c.clearPicture();
        return;
    }
    c.loadPicture(path(name));
}

void Form_Load(Game& g) {
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setCaption("");
}

}  // namespace mg
