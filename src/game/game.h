// The main window frmTavik: every control and the platform services. Every procedure
// of the game is a free function over this.
#pragma once

#include <string>

#include "toolkit/control.h"
#include "toolkit/platform.h"

namespace mg {

// Single controls, by their design names.
#define MG_SINGLE_CONTROLS(X)                                                                       \
    X(picSCREEN) X(picCREATE) X(Text1) X(picSKILLS) X(Label2) X(lblWORDS) X(picINVIS) X(picMOVE)    \
    X(picSCREEN2) X(picGETITEM) X(lblDOOR) X(picEQScreen) X(Picture1) X(picABILITIES) X(picBUY)     \
    X(lblwhat) X(lblUSE) X(lstBUY) X(lstSTEAL) X(lblGOLD) X(lblEQWORDS)                            \
    X(lblMODE) X(lblROOM) X(lblDIR) X(lblN) X(lblS) X(lblE) X(lblW) X(lblSELL) X(lblCOST) X(lblSKL) \
    X(lblIP) X(lblRP) X(lblPP) X(lblGP) X(lblIPcount) X(lblRPcount) X(lblPPcount) X(lblGPcount)      \
    X(tmrCREATE) X(tmrDAMAGE) X(tmrENEMY) X(tmrPLAYERHIT) X(tmrSTALL) X(MM1) X(MM2)                 \
    X(mnuScore) X(mnuKills) X(mnuAttacks) X(mnuConnects) X(mnuAverage) X(mnudamage) X(mnuBest)      \
    X(mnuoptions) X(mnuMusic) X(mnurestart)

// Control arrays (indices may have gaps: lblEQ has no 2, lblNAME is 0, 1, 3, 6).
#define MG_ARRAY_CONTROLS(X)                                                                       \
    X(Label4) X(Frame1) X(optsex) X(chkLIKE) X(cmbCREATE) X(lblSskill) X(picCHAR) X(picWEP)         \
    X(picSHIELD) X(picBODY) X(picHEAD) X(picSTATUS) X(lblNAME) X(lblHP) X(lblMP) X(lblSKILL)        \
    X(lblWALK) X(lblSPELL) X(lbldamage) X(lblEQ) X(Label1) X(lblABLE) X(Image1) X(lblTYPE) X(Line1)

// Builds every control of the window in its design state (no file read, no sound,
// no timer running). Pictures stored with the design are loaded from the program
// directory.
void BuildDesign(tk::Form& form);

class Game {
public:
    explicit Game(tk::Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    tk::Platform& platform;
    tk::Form form;
    bool designBuilt_;   // the design is built before the handles below are taken

#define MG_DECLARE_ONE(n) tk::Control& n;
#define MG_DECLARE_ARRAY(n) tk::ControlArray& n;
    MG_SINGLE_CONTROLS(MG_DECLARE_ONE)
    MG_ARRAY_CONTROLS(MG_DECLARE_ARRAY)
#undef MG_DECLARE_ONE
#undef MG_DECLARE_ARRAY

    tk::Dice& dice() { return platform.dice(); }
    // The full path of a file beside the executable (names matched without regard to case).
    std::string path(const std::string& name) const { return platform.path(name); }
    // Plays a sound effect on MM1, by file name.
    void playSound(const std::string& name);
    // Shows a picture file of the program directory in a picture control.
    void showPicture(tk::Control& c, const std::string& name);
};

// The design's start-up code: clears the eight skill button captions.
void Form_Load(Game& g);

}  // namespace mg
