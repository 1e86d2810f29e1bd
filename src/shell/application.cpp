// The adventurer application: trait boxes, the skills preview, Boy or Girl.
#include <string>

#include "shell/shell.h"

namespace mg {
namespace {

// The skills each trait pair learns at levels 2 to 7, by preview code. Only used to
// light the preview labels; "Pray" has no label of its own.
const char* PreviewText(int code) {
    switch (code) {
    case 11: return "SKILLS: Vow, Blade, Heal, Fix, Ironwill, Double";
    case 21: return "SKILLS: Heal, Holy Fire, Pray, Life, Ironwill, Wrath";
    case 31: return "SKILLS: Shield, Evasive, Heal, Blunt, Blade, Pierce";
    case 12: return "SKILLS: Headbutt, Break, Focus, Berzerk, Double, Triple";
    case 22: return "SKILLS: Burn, Freeze, Bubble, Death, Barrier, Explode";
    case 32: return "SKILLS: Kick, Evasive, Pierce, Blunt, Blade, Hit x2";
    case 13: return "SKILLS: Kick, Drain Tap, Shield, Backstab, Steal, Double";
    case 23: return "SKILLS: Steal, Burn, Heal, Vanish, Freeze, Drain Tap";
    case 33: return "SKILLS: Steal, Backstab, Shoplift, Pierce, Evasive, Deadeye";
    default: return "";
    }
}

}  // namespace

void chkLIKE_Click(Game& g, int index) {
    // One box per group: the latest click wins. Unchecking from here raises Click
    // again, which finds at most one box per group and only re-arms the timer.
    int checked = 0;
    for (int i = 0; i <= 2; ++i) checked += g.chkLIKE(i).value() == 1;
    if (checked > 1) {
        for (int i = 0; i <= 2; ++i) g.chkLIKE(i).setValue(0);
        g.chkLIKE(index).setValue(1);
    }
    checked = 0;
    for (int i = 3; i <= 5; ++i) checked += g.chkLIKE(i).value() == 1;
    if (checked > 1) {
        for (int i = 3; i <= 5; ++i) g.chkLIKE(i).setValue(0);
        g.chkLIKE(index).setValue(1);
    }
    g.tmrCREATE.setEnabled(true);
}

void tmrCREATE_Timer(Game& g) {
    for (int i = 0; i <= 31; ++i) {
        g.lblSskill(i).setEnabled(false);
        g.lblSskill(i).setForeColor(0x00FF00);
    }
    int code = 0;
    if (g.chkLIKE(0).value() == 1) code = 10;
    if (g.chkLIKE(1).value() == 1) code = 20;
    if (g.chkLIKE(2).value() == 1) code = 30;
    if (g.chkLIKE(3).value() == 1) code += 1;
    if (g.chkLIKE(4).value() == 1) code += 2;
    if (g.chkLIKE(5).value() == 1) code += 3;
    g.lblWORDS.setCaption("");
    if (code < 11) {
        g.tmrCREATE.setEnabled(false);
        return;
    }
    const std::string text = PreviewText(code);
    for (int i = 0; i <= 31; ++i) {
        const std::string& name = g.lblSskill(i).caption();
        if (text.find(name) != std::string::npos) g.lblSskill(i).setEnabled(true);
    }
    g.lblWORDS.setCaption("Highlighted skills will be learned from this character");
    g.tmrCREATE.setEnabled(false);
}

void optsex_Click(Game& g, int index) {
    const char* letter = index == 0 ? "m" : "f";
    g.showPicture(g.picHEAD(0), std::string(letter) + "face.bmp");
    g.showPicture(g.picBODY(0), std::string(letter) + "body.bmp");
}

void cmbCREATE_Click(Game& g, int index) {
    if (index == 0) {
        CreateNewGame(g);
    } else {
        // LoadSavedGame hides the skills preview once the save has been read.
        LoadSavedGame(g);
    }
}

}  // namespace mg
