// Papers and maps read from the backpack, and putting them away again.
#include <string>

#include "game/game.h"
#include "game/skillbuttons.h"
#include "items/items.h"

namespace mg {
namespace {

enum class Legend { Town, Cave, CloseHint };

struct PaperRow {
    const char* item;
    const char* picture;
    Legend legend;
};

// Tested in this order; the names are distinct, so at most one row matches.
constexpr PaperRow kPapers[] = {
    {"Mossgrave Map", "Map2.bmp", Legend::Town},       {"Level 1 Map", "Map1.bmp", Legend::Cave},
    {"Level 2 Map", "Map7.bmp", Legend::CloseHint},    {"Town Bulletin", "Map3.bmp", Legend::CloseHint},
    {"Quest #1", "Map4.bmp", Legend::CloseHint},       {"Quest #2", "Map5.bmp", Legend::CloseHint},
    {"Quest #3", "Map6.bmp", Legend::CloseHint},
};

// The legends are one caption each; the runs of blanks make every entry wrap onto a
// line of its own in the message line.
std::string Blanks(int n) { return std::string(n, ' '); }

std::string LegendText(Legend legend) {
    switch (legend) {
        case Legend::Town:
            return "Blue areas = Shops" + Blanks(30) + "Green area = Training Hall" + Blanks(21) +
                   "Purple area = Mossgrave Inn" + Blanks(16) + "Brown Lines = Doors" + Blanks(31) +
                   "Red Lines = Secret Walls" + Blanks(25) + "Stairs = Stairway to the Cave of Evil";
        case Legend::Cave:
            return "Grey areas = Darkness Zones" + Blanks(14) + "Brown Lines = Doors" + Blanks(31) +
                   "Red Lines = Secret Walls" + Blanks(25) + "Stairs = Stairway to Mossgrave, 2nd level";
        case Legend::CloseHint: break;
    }
    return "(Click on the paper to close it)";
}

}  // namespace

bool ShowPaper(Game& g, const std::string& item) {
    if (g.lblMODE.caption() == "FIGHT") return false;
    for (const PaperRow& p : kPapers) {
        if (item != p.item) continue;
        g.showPicture(g.picSCREEN2, p.picture);
        g.picEQScreen.setVisible(false);
        g.lblWORDS.setCaption(LegendText(p.legend));
        g.picSCREEN2.setVisible(true);
        g.playSound("squeak.wav");
        g.lblWALK(3).setEnabled(false);
        return true;
    }
    return false;
}

void picSCREEN2_Click(Game& g) {
    g.picSCREEN2.setVisible(false);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " rolls up the paper and puts it away.");
    if (FightUnderWay(g)) {
        // A paper read in a fight closes back into the fight, never onto the open road:
        // on the player's own turn it costs the turn, as the backpack does; with the
        // monster's turn already under way the turn chain gives STUFF back.
        g.playSound("squeak2.wav");
        if (g.lblMODE.caption() == "FIGHT" && !FightTimerPending(g)) return ForfeitTurnForBackpack(g);
        g.lblWALK(3).setCaption("STUFF");
        return;
    }
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(3).setCaption("STUFF");
    g.playSound("squeak2.wav");
    RefreshSkillButtons(g);
}

}  // namespace mg
