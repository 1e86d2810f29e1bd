// The window as it was designed: every control, its container, place, caption,
// font, colours and start state. One table; BuildDesign turns it into controls.
#include <string>
#include <vector>

#include "game/game.h"
#include "toolkit/platform.h"

namespace mg {
namespace {

using tk::Kind;

// Bits combined into Row::flags. Apply reads each one separately, so any combination is allowed.
enum Flag : unsigned {
    HIDDEN = 1u << 0,
    DISABLED = 1u << 1,
    BORDER = 1u << 2,
    TRANSP = 1u << 3,
    CENTER = 1u << 4,
    RIGHT = 1u << 5,
    CHECKED = 1u << 6,
    FORE = 1u << 7,   // fore colour given
    BACK = 1u << 8,   // back colour given
    SELECTED = 1u << 9,
};

// F_INHERIT is handled in Apply and copies the container's font. Every other id goes through
// FontOf.
enum FontId { F_INHERIT, F_DEFAULT, T12B, T12, T975B, T975, T9, T825B, T825, S975BU, S975B, S975, S12B, MSER975 };

// F_DEFAULT and F_INHERIT both fall to the default branch here, but Apply never passes F_INHERIT.
tk::Font FontOf(FontId id) {
    switch (id) {
    case T12B: return {"Tempus Sans ITC", 12, true, false};
    case T12: return {"Tempus Sans ITC", 12, false, false};
    case T975B: return {"Tempus Sans ITC", 9.75, true, false};
    case T975: return {"Tempus Sans ITC", 9.75, false, false};
    case T9: return {"Tempus Sans ITC", 9, false, false};
    case T825B: return {"Tempus Sans ITC", 8.25, true, false};
    case T825: return {"Tempus Sans ITC", 8.25, false, false};
    case S975BU: return {"MS Sans Serif", 9.75, true, true};
    case S975B: return {"MS Sans Serif", 9.75, true, false};
    case S975: return {"MS Sans Serif", 9.75, false, false};
    case S12B: return {"MS Sans Serif", 12, true, false};
    case MSER975: return {"MS Serif", 9.75, false, false};
    default: return {"MS Sans Serif", 8.25, false, false};
    }
}

// One control of the design. The index is -1 for a control standing alone, such as lblROOM, and a
// number where several controls share a name, such as Label4 0 to 6.
struct Row {
    Kind kind;
    const char* name;
    int index;
    // Otherwise the container is looked up by name and parentIndex among the controls already
    // added.
    const char* parent;   // nullptr: the window
    int parentIndex;
    // Left, top, width and height, passed to move in the same units as the window's 6630 x 5460.
    int l, t, w, h;
    const char* caption;
    FontId font;
    // Used only when FORE or BACK is set. Without those flags, Apply takes the container's colour
    // and these values are ignored.
    tk::Color fore, back;
    unsigned flags;
    const char* picture;   // stored picture, a file of the program directory
};

// Fills colour fields whose flag is not set. Apply never reads it there, so its value has no
// effect.
constexpr tk::Color kNone = 0;

// The order is the design's: later siblings lie above earlier ones, and windowed
// controls above labels, images and lines.
const Row kDesign[] = {
    // The play picture and the application form on it.
    {Kind::PictureBox, "picSCREEN", -1, nullptr, -1, 120, 120, 4110, 3285, "", F_DEFAULT, kNone, 0x000000, BORDER | BACK, "form_view.bmp"},
    {Kind::PictureBox, "picCREATE", -1, "picSCREEN", -1, 0, 0, 4095, 3255, "", F_DEFAULT, kNone, 0x00FFFF, BACK, nullptr},
    {Kind::Label, "Label4", 0, "picCREATE", -1, 0, 0, 4095, 375, "Application for Adventurer", T12B, 0x00FF00, kNone, FORE | CENTER | TRANSP, nullptr},
    {Kind::Label, "Label4", 1, "picCREATE", -1, 0, 360, 4095, 375, "Please answer these questions:", T12B, 0xC0C0C0, kNone, FORE | CENTER | TRANSP, nullptr},
    {Kind::Label, "Label4", 2, "picCREATE", -1, 0, 480, 4095, 375, "______________________________", T12B, 0x000000, kNone, FORE | TRANSP, nullptr},
    {Kind::Label, "Label4", 3, "picCREATE", -1, 0, 840, 1455, 375, "Your Name:", T12B, 0xC0C0C0, kNone, FORE | TRANSP, nullptr},
    {Kind::Label, "Label4", 4, "picCREATE", -1, 0, 1320, 3975, 375, "You Are a  :", T12B, 0xC0C0C0, kNone, FORE | TRANSP, nullptr},
    {Kind::Label, "Label4", 5, "picCREATE", -1, 0, 1800, 1455, 375, "You Are     :", T12B, 0xC0C0C0, kNone, FORE | TRANSP, nullptr},
    {Kind::Label, "Label4", 6, "picCREATE", -1, 120, 2040, 975, 375, "(Choose 2)", T975, 0x000000, kNone, FORE | TRANSP, nullptr},
    {Kind::Frame, "Frame1", 0, "picCREATE", -1, 1400, 1200, 2415, 615, "", F_DEFAULT, kNone, 0x000000, BACK, nullptr},
    {Kind::OptionButton, "optsex", 0, "Frame1", 0, 120, 120, 975, 375, "Boy", T12B, 0xFF0000, 0x000000, FORE | BACK | SELECTED, nullptr},
    {Kind::OptionButton, "optsex", 1, "Frame1", 0, 1320, 120, 975, 375, "Girl", T12B, 0xFF80FF, 0x000000, FORE | BACK, nullptr},
    {Kind::Frame, "Frame1", 1, "picCREATE", -1, 1400, 1800, 1215, 975, "", F_DEFAULT, kNone, 0x000000, BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 0, "Frame1", 1, 120, 120, 975, 255, "Strong", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 1, "Frame1", 1, 120, 360, 975, 255, "Smart", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 2, "Frame1", 1, 120, 600, 975, 255, "Fast", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::Frame, "Frame1", 2, "picCREATE", -1, 2640, 1800, 1215, 975, "", F_DEFAULT, kNone, 0x000000, BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 3, "Frame1", 2, 120, 120, 975, 255, "Creative", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 4, "Frame1", 2, 120, 360, 975, 255, "Tough", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::CheckBox, "chkLIKE", 5, "Frame1", 2, 120, 600, 975, 255, "Sneaky", T975, 0xC0C0C0, 0x000000, FORE | BACK, nullptr},
    {Kind::CommandButton, "cmbCREATE", 1, "picCREATE", -1, 80, 2760, 1095, 375, "Load Old", F_DEFAULT, kNone, 0x00C000, BACK, "form_loadbutton.bmp"},
    {Kind::PictureBox, "picSCREEN2", -1, "picSCREEN", -1, 0, 0, 4110, 3285, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BACK, nullptr},
    {Kind::PictureBox, "picGETITEM", -1, "picSCREEN", -1, 750, 2880, 2355, 375, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BACK, "form_getitem.bmp"},
    {Kind::Label, "lblSPELL", 0, "picSCREEN", -1, 0, 0, 2535, 255, "Protection", T975B, 0xFFFFFF, 0x000000, HIDDEN | FORE | BACK, nullptr},
    {Kind::Label, "lblSPELL", 1, "picSCREEN", -1, 0, 240, 2535, 255, "Protection", T975B, 0xFFFFFF, 0x000000, HIDDEN | FORE | BACK, nullptr},
    {Kind::Label, "lblDOOR", -1, "picSCREEN", -1, 1440, 1080, 1455, 495, "General Store", T9, 0x000000, kNone, HIDDEN | CENTER | TRANSP | FORE, nullptr},

    // The skills preview of the application.
    {Kind::PictureBox, "picSKILLS", -1, nullptr, -1, 4320, 120, 2175, 5175, "", F_DEFAULT, kNone, 0xB8D8E8, BORDER | BACK, nullptr},

    // The dark panel behind portrait, status and skill buttons; the message line.
    {Kind::Label, "Label2", -1, nullptr, -1, 4320, 120, 2175, 3255, "", F_DEFAULT, kNone, 0x000000, BORDER | BACK, nullptr},
    {Kind::Label, "lblWORDS", -1, nullptr, -1, 120, 3480, 4095, 1815,
     "Please fill out the adventurer's application, then select the CREATE key to finish.", T12, 0xFFFFFF, 0x000000,
     BORDER | FORE | BACK, nullptr},
    {Kind::TextBox, "Text1", -1, nullptr, -1, 1560, 960, 2415, 405, "Name", T12B, 0x00FFFF, 0x000000, FORE | BACK | BORDER, nullptr},
    {Kind::CommandButton, "cmbCREATE", 0, nullptr, -1, 240, 2520, 1095, 375, "Finshed New", F_DEFAULT, kNone, 0xFF8080, BACK, "form_newbutton.bmp"},

    // Portrait and its layers.
    {Kind::PictureBox, "picCHAR", 0, nullptr, -1, 4440, 240, 810, 930, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BORDER | BACK, "form_portrait.bmp"},
    {Kind::PictureBox, "picWEP", 0, "picCHAR", 0, 0, 30, 210, 870, "", F_DEFAULT, kNone, 0x000000, BACK, "form_rightarm.bmp"},
    {Kind::PictureBox, "picSHIELD", 0, "picCHAR", 0, 535, 30, 210, 870, "", F_DEFAULT, kNone, 0x000000, BACK, "form_leftarm.bmp"},
    {Kind::PictureBox, "picBODY", 0, "picCHAR", 0, 210, 310, 330, 525, "", F_DEFAULT, kNone, 0x000000, BACK, "form_body.bmp"},
    {Kind::PictureBox, "picHEAD", 0, "picCHAR", 0, 260, 0, 240, 330, "", F_DEFAULT, kNone, 0x000000, BACK, "form_head.bmp"},
    {Kind::PictureBox, "picINVIS", -1, "picCHAR", 0, 0, 0, 810, 1215, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BACK, "form_overlay.bmp"},

    // Status panel.
    {Kind::PictureBox, "picSTATUS", 0, nullptr, -1, 5280, 240, 1115, 950, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BORDER | BACK, nullptr},
    {Kind::Label, "lblNAME", 0, "picSTATUS", 0, 0, 15, 1095, 225, "Daxon", T975B, 0xFF8080, kNone, CENTER | FORE, nullptr},
    {Kind::Label, "lblNAME", 3, "picSTATUS", 0, 120, 240, 375, 195, "HP:", T975B, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblNAME", 6, "picSTATUS", 0, 120, 430, 375, 195, "SP:", T975B, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblHP", 0, "picSTATUS", 0, 600, 240, 495, 255, "145", T975B, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblMP", 0, "picSTATUS", 0, 600, 435, 495, 255, "44", T975B, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblNAME", 1, "picSTATUS", 0, 120, 675, 375, 300, "GD:", T825B, 0x80FFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblGOLD", -1, "picSTATUS", 0, 450, 675, 615, 195, "0", T825B, 0x80FFFF, kNone, CENTER | FORE, nullptr},

    // The command bar.
    {Kind::PictureBox, "picMOVE", -1, nullptr, -1, 4320, 3480, 2175, 1815, "", F_DEFAULT, kNone, 0x202020, HIDDEN | BORDER | BACK, nullptr},
    {Kind::Label, "lblWALK", 0, "picMOVE", -1, 720, 120, 615, 615, "Walk Forward", T825, 0xFFC0C0, 0x404040, CENTER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 1, "picMOVE", -1, 40, 480, 615, 615, "Turn Left", T825, 0xFFC0C0, 0x404040, CENTER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 2, "picMOVE", -1, 1440, 480, 615, 615, "Turn Right", T825, 0xFFC0C0, 0x404040, CENTER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 3, "picMOVE", -1, 120, 1200, 615, 255, "STUFF", T825, 0xFFC0C0, 0x404040, CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 4, "picMOVE", -1, 1320, 1200, 615, 255, "SAVE", T825, 0xFFC0C0, 0x404040, CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 5, "picMOVE", -1, 120, 1440, 615, 255, "SKILLS", T825, 0xFFC0C0, 0x404040, CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 6, "picMOVE", -1, 1320, 1440, 615, 255, "QUIT", T825, 0xFFC0C0, 0x404040, CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 7, "picMOVE", -1, 720, 960, 615, 255, "SELL", T825, 0x80FF80, 0x404040, HIDDEN | CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 8, "picMOVE", -1, 720, 1440, 615, 255, "DROP", T825, 0x8080FF, 0x404040, CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 9, "picMOVE", -1, 720, 1200, 615, 255, "BUY", T825, 0x00FFFF, 0x404040, HIDDEN | CENTER | BORDER | FORE | BACK, nullptr},
    {Kind::Label, "lblWALK", 10, "picMOVE", -1, 720, 720, 615, 255, "RUN", T825, 0xFF00FF, 0x404040, HIDDEN | CENTER | BORDER | FORE | BACK, nullptr},

    // The equipment and backpack screen.
    {Kind::PictureBox, "picEQScreen", -1, nullptr, -1, 120, 120, 4095, 5175, "", T12, 0x00FF00, 0x000000, HIDDEN | BORDER | FORE | BACK, nullptr},
    {Kind::PictureBox, "Picture1", -1, "picEQScreen", -1, 1560, 120, 1110, 360, "", F_DEFAULT, kNone, 0x000000, BACK, "form_damageframe.bmp"},
    {Kind::Label, "lbldamage", 0, "Picture1", -1, -50, 100, 495, 375, "0", T825B, 0xFFFFFF, kNone, CENTER | FORE | TRANSP, nullptr},
    {Kind::Label, "lbldamage", 1, "Picture1", -1, 620, 100, 495, 375, "0", T825B, 0xFFFFFF, kNone, CENTER | FORE | TRANSP, nullptr},

    // The abilities screen.
    {Kind::PictureBox, "picABILITIES", -1, nullptr, -1, 120, 120, 4095, 5175, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BORDER | BACK, nullptr},

    // The offer panel over the message line, and the two lists.
    {Kind::PictureBox, "picBUY", -1, nullptr, -1, 120, 3480, 4095, 1815, "", F_DEFAULT, kNone, 0x000000, HIDDEN | BORDER | BACK, nullptr},
    {Kind::Label, "lblwhat", -1, "picBUY", -1, 15, 0, 2700, 300, "item name", S12B, 0xFFC0C0, kNone, FORE, nullptr},
    {Kind::Label, "lblUSE", -1, "picBUY", -1, 2760, 0, 1215, 375, "Can't Use!", S975B, 0x0000FF, kNone, RIGHT | FORE, nullptr},
    {Kind::Label, "lblTYPE", 0, "picBUY", -1, 0, 240, 3975, 255, "Type: Weapon, Small Sword", S975, 0x80FF80, kNone, FORE, nullptr},
    {Kind::Label, "lblTYPE", 1, "picBUY", -1, 0, 600, 3975, 255, "Damage +2", S975, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblTYPE", 2, "picBUY", -1, 0, 785, 3975, 255, "Hit +5%", S975, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::Label, "lblTYPE", 3, "picBUY", -1, 0, 960, 3975, 255, "Double Damage Against Undead Monsters", S975, 0xFFFFFF, kNone, FORE, nullptr},
    {Kind::ListBox, "lstBUY", -1, nullptr, -1, 4320, 1200, 2175, 2220, "", MSER975, 0x00FF00, 0x000000, HIDDEN | FORE | BACK | BORDER, nullptr},
    {Kind::ListBox, "lstSTEAL", -1, nullptr, -1, 4320, 1200, 2175, 2340, "", MSER975, 0xFFFF80, 0x000000, HIDDEN | FORE | BACK | BORDER, nullptr},

    // Hidden registers.
    {Kind::Label, "lblMODE", -1, nullptr, -1, 0, 0, 100, 100, "CREATE", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblROOM", -1, nullptr, -1, 0, 0, 100, 100, "1000", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblDIR", -1, nullptr, -1, 0, 0, 100, 100, "S", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblN", -1, nullptr, -1, 0, 0, 100, 100, "100", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblS", -1, nullptr, -1, 0, 0, 100, 100, "100", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblE", -1, nullptr, -1, 0, 0, 100, 100, "101", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblW", -1, nullptr, -1, 0, 0, 100, 100, "101", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblSELL", -1, nullptr, -1, 0, 0, 100, 100, "N", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblCOST", -1, nullptr, -1, 0, 0, 100, 100, "0", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblSKL", -1, nullptr, -1, 0, 0, 100, 100, "", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblIP", -1, nullptr, -1, 0, 0, 100, 100, "N", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblRP", -1, nullptr, -1, 0, 0, 100, 100, "N", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblPP", -1, nullptr, -1, 0, 0, 100, 100, "N", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblGP", -1, nullptr, -1, 0, 0, 100, 100, "N", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblIPcount", -1, nullptr, -1, 0, 0, 100, 100, "0", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblRPcount", -1, nullptr, -1, 0, 0, 100, 100, "0", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblPPcount", -1, nullptr, -1, 0, 0, 100, 100, "0", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},
    {Kind::Label, "lblGPcount", -1, nullptr, -1, 0, 0, 100, 100, "0", F_DEFAULT, kNone, kNone, HIDDEN, nullptr},

    // The media players, outside the visible client area.
    {Kind::MediaPlayer, "MM1", -1, nullptr, -1, 0, 10000, 255, 135, "", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MediaPlayer, "MM2", -1, nullptr, -1, 960, 10000, 255, 150, "", F_DEFAULT, kNone, kNone, 0, nullptr},

    // Menus.
    {Kind::Menu, "mnuScore", -1, nullptr, -1, 0, 0, 0, 0, "&Score", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuKills", -1, "mnuScore", -1, 0, 0, 0, 0, "Kills:         none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuAttacks", -1, "mnuScore", -1, 0, 0, 0, 0, "Attacks:   none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuConnects", -1, "mnuScore", -1, 0, 0, 0, 0, "Connects:none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuAverage", -1, "mnuScore", -1, 0, 0, 0, 0, "Average: none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnudamage", -1, "mnuScore", -1, 0, 0, 0, 0, "Pain Inf:   none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuBest", -1, "mnuScore", -1, 0, 0, 0, 0, "Best Hit:   none", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::Menu, "mnuoptions", -1, nullptr, -1, 0, 0, 0, 0, "&Options", F_DEFAULT, kNone, kNone, 0, nullptr},
    {Kind::MenuItem, "mnuMusic", -1, "mnuoptions", -1, 0, 0, 0, 0, "&Background Music", F_DEFAULT, kNone, kNone, CHECKED | DISABLED, nullptr},
    {Kind::MenuItem, "mnurestart", -1, "mnuoptions", -1, 0, 0, 0, 0, "&Quit Game", F_DEFAULT, kNone, kNone, 0, nullptr},
};

// The alphabetical names shown as lblSskill 0 to 31. Indices 0 to 20 form the left column and 21
// to 31 the right, so Ironwill (21) heads the right column.
const char* const kSkillNames[32] = {
    "Backstab", "Barrier", "Berzerk", "Blade", "Blunt", "Break", "Bubble", "Burn", "Deadeye", "Death", "Double",
    "Drain Tap", "Evasive", "Explode", "Fix", "Focus", "Freeze", "Heal", "Headbutt", "Hit x2", "Holy Fire", "Ironwill",
    "Kick", "Life", "Pierce", "Shield", "Shoplift", "Steal", "Triple", "Vanish", "Vow", "Wrath"};

// The part of a Row that varies between equipment-screen labels. BuildDesign fills in the kind,
// the name lblEQ, picEQScreen as container and the FORE flag.
struct EqRow {
    int index, l, t, w, h;
    const char* caption;
    FontId font;
    tk::Color fore;
    unsigned flags;
};

// The equipment screen's labels (there is no index 2).
std::vector<EqRow> EquipmentLabels() {
    const tk::Color green = 0x00FF00, white = 0xFFFFFF;
    std::vector<EqRow> rows = {
        {0, 50, 0, 1575, 255, "Daxon", MSER975, 0xFFC0C0, 0},
        {1, 0, 240, 615, 255, "Male", T975B, green, RIGHT},
        {3, 3480, 10, 375, 255, "1", T975B, white, 0},
        {4, 3480, 840, 495, 255, "88%", T975B, white, 0},
        {5, 3480, 1080, 495, 255, "24%", T975B, white, 0},
        {6, 3480, 1560, 495, 255, "7%", T975B, white, 0},
        {7, 3480, 1320, 495, 255, "9%", T975B, white, 0},
        {8, 240, 1440, 2415, 255, "Broad Sword", MSER975, white, 0},
        {9, 240, 2640, 2415, 255, "Leather Garb", MSER975, white, 0},
        {10, 240, 840, 2415, 255, "Helmet", MSER975, white, 0},
        {11, 240, 2040, 2415, 255, "Round Shield    ", MSER975, white, 0},
        {12, 2880, 840, 495, 255, "Hit", T975B, green, 0},
        {13, 2880, 1080, 495, 255, "Evade", T975B, green, 0},
        {14, 2880, 1560, 495, 255, "Locks", T975B, green, 0},
        {15, 2880, 1320, 495, 255, "Resist", T975B, green, 0},
        {16, 2880, 10, 495, 255, "Level", T975B, green, 0},
        {17, 3480, 360, 495, 255, "145", T975B, white, 0},
        {18, 3480, 600, 495, 255, "45", T975B, white, 0},
        {19, 2880, 360, 495, 255, "Mhp", T975B, green, 0},
        {20, 2880, 600, 495, 255, "Msp", T975B, green, 0},
        {21, 50, 1800, 1335, 255, "Left Hand:", T975B, green, 0},
        {39, 50, 1200, 1575, 255, "Right Hand:", T975B, green, 0},
        {40, 50, 2400, 1575, 255, "Body:", T975B, green, 0},
        {41, 50, 600, 1575, 255, "Head:", T975B, green, 0},
        {22, 2880, 1920, 975, 255, "Experience:", T975B, green, 0},
        {42, 2880, 2400, 975, 255, "Next Level:", T975B, green, 0},
        {23, 3000, 2160, 735, 255, "0", T975B, white, RIGHT},
        {24, 3000, 2640, 735, 255, "0", T975B, white, RIGHT},
    };
    // The fourteen backpack lines, seven per column, 240 apart. Index 27 sits at top 3240 + 480 =
    // 3720, and the right column (32 to 38) starts again at 3240 with left 2280.
    for (int i = 25; i <= 31; ++i) rows.push_back({i, 0, 3240 + 240 * (i - 25), 1695, 255, "e) - Item", MSER975, green, 0});
    for (int i = 32; i <= 38; ++i) rows.push_back({i, 2280, 3240 + 240 * (i - 32), 1695, 255, "e) - Item", MSER975, green, 0});
    return rows;
}

// Applies a row to a control that has already been added. It reads the container's font and
// colours, so a container must be added and styled before its children, as the table order
// ensures.
void Apply(tk::Control& c, const Row& r, tk::Form& form) {
    c.move(r.l, r.t, r.w, r.h);
    c.setCaption(r.caption ? r.caption : "");
    // F_INHERIT copies whatever font the container has at this moment. A later change to the
    // container is not followed.
    if (r.font == F_INHERIT) {
        c.setFont(c.parent()->font());
    } else {
        c.setFont(FontOf(r.font));
    }
    // Without a colour of their own, controls take their container's colours.
    c.setForeColor((r.flags & FORE) ? r.fore : c.parent()->foreColor());
    c.setBackColor((r.flags & BACK) ? r.back : c.parent()->backColor());
    c.setVisible(!(r.flags & HIDDEN));
    // Timers skip setEnabled, so the DISABLED flag has no effect on a Timer row.
    if (c.kind() == Kind::Timer) {
    } else {
        c.setEnabled(!(r.flags & DISABLED));
    }
    c.setBorder(r.flags & BORDER);
    c.setTransparent(r.flags & TRANSP);
    // CENTER is tested first, so a row with both CENTER and RIGHT is centred.
    c.setAlignment((r.flags & CENTER) ? tk::Align::Center : (r.flags & RIGHT) ? tk::Align::Right : tk::Align::Left);
    c.setChecked(r.flags & CHECKED);
    // Only optsex 0 (Boy) carries SELECTED in the table.
    if (r.flags & SELECTED) {
        // The design's selected option: no Click at start-up.
        auto handler = std::move(c.onClick);
        c.setValue(1);
        c.onClick = std::move(handler);
    }
    // A stored picture is loaded from the program directory through the platform's path. Rows with
    // a null picture keep whatever the control has.
    if (r.picture) c.loadPicture(form.platform().path(r.picture));
}

// A null name gives nullptr, which the Row comment takes to mean the window. Otherwise find uses
// the name together with the index.
tk::Control* Parent(tk::Form& form, const char* name, int index) {
    if (!name) return nullptr;
    return form.find(name, index);
}

// Every line is called Line1 and takes the next index from the shared counter, so the indices stay
// unique across all groups. With the calls below they run from 0 to 55.
void AddLine(tk::Form& form, int& next, tk::Control* parent, int x1, int y1, int x2, int y2, tk::Color color) {
    tk::Control& l = form.add(Kind::Line, "Line1", next++, parent);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    l.setForeColor(color);
}

}  // namespace

// Styles the window first, then adds the table rows in order, then the generated groups and lines.
// Since later siblings lie above earlier ones, this order decides what covers what.
void BuildDesign(tk::Form& form) {
    tk::Control& w = form.window();
    w.setCaption("Mossgrave");
    // The window's size. The media players at top 10000 lie below its 5460 height.
    w.move(0, 0, 6630, 5460);
    w.setBackColor(0x808080);
    w.setForeColor(0x000000);
    w.loadPicture(form.platform().path("form_background.bmp"));

    // Parent looks a container up among controls already added, so each row's container must
    // appear earlier in kDesign than the row itself.
    for (const Row& r : kDesign) {
        tk::Control& c = form.add(r.kind, r.name, r.index, Parent(form, r.parent, r.parentIndex));
        Apply(c, r, form);
    }

    // The skills preview: the 32 skill names, all disabled.
    tk::Control& skills = form.one("picSKILLS");
    // Each row is built here and styled through the same Apply as the table rows. Wrath (31) lands
    // at left 1080, top 240 x 10 = 2400.
    for (int i = 0; i < 32; ++i) {
        // The first seven names (0 to 6, Backstab to Bubble) get the fore colour 0xFF0000 and the
        // rest 0x000000. All of them are disabled and transparent.
        Row r{Kind::Label, "lblSskill", i, "picSKILLS", -1, i <= 20 ? 0 : 1080, 240 * (i <= 20 ? i : i - 21), 2175, 255,
              kSkillNames[i], T975B, i <= 6 ? 0xFF0000u : 0x000000u, kNone, FORE | TRANSP | DISABLED, nullptr};
        Apply(form.add(Kind::Label, "lblSskill", i, &skills), r, form);
    }

    // The equipment screen's labels.
    tk::Control& eq = form.one("picEQScreen");
    // Only FORE and the row's own flags are set. Without BACK, each label takes picEQScreen's back
    // colour, 0x000000.
    for (const EqRow& e : EquipmentLabels()) {
        Row r{Kind::Label, "lblEQ", e.index, "picEQScreen", -1, e.l, e.t, e.w, e.h, e.caption, e.font, e.fore, kNone,
              FORE | e.flags, nullptr};
        Apply(form.add(Kind::Label, "lblEQ", e.index, &eq), r, form);
    }

    // The abilities screen.
    tk::Control& ab = form.one("picABILITIES");
    // The headings of the abilities screen. They are listed by position, not by index, so Combat
    // (6) appears between Shields (3) and Spellcraft (4).
    struct L1 { int i, l, t, w; const char* cap; };
    const L1 label1[] = {{0, 0, 0, 4095, "SKILLS:"},       {1, 0, 240, 1095, "Weapons :"},
                         {2, 0, 2520, 1095, "Armor     :"}, {3, 0, 3000, 1095, "Shields     :"},
                         {6, 0, 3600, 1095, "Combat   :"},  {4, 0, 4080, 1095, "Spellcraft  :"},
                         {5, 0, 4560, 1095, "Thief Skills:"}, {7, 3240, 0, 375, ""}};
    for (const L1& x : label1) {
        // Only heading 0 ("SKILLS:") is centred and gets the fore colour 0xFFC0C0. The others use
        // 0x00FF00.
        Row r{Kind::Label, "Label1", x.i, "picABILITIES", -1, x.l, x.t, x.w, 255, x.cap, S975BU,
              x.i == 0 ? 0xFFC0C0u : 0x00FF00u, 0x000000, FORE | BACK | (x.i == 0 ? CENTER : 0u), nullptr};
        Apply(form.add(Kind::Label, "Label1", x.i, &ab), r, form);
    }
    // Mastery labels: the first row 8, 9, 11, 12; the second 13, 10, 14, 15.
    const int row1[4] = {8, 9, 11, 12}, row2[4] = {13, 10, 14, 15};
    // Image1 indices by position. The second row reads 5, 2, 6, 7, and the icon file is named
    // after that index.
    const int icon1[4] = {0, 1, 3, 4}, icon2[4] = {5, 2, 6, 7};
    // The first icon of the top row sits at 360, 120 further left than the one below it at 480.
    // The other lefts match.
    const int lefts1[4] = {360, 1320, 2160, 3120}, lefts2[4] = {480, 1320, 2160, 3120};
    const int ablL[4] = {480, 1320, 2160, 3120};
    for (int k = 0; k < 4; ++k) {
        Row a{Kind::Label, "lblABLE", row1[k], "picABILITIES", -1, ablL[k], 1080, 615, 255, "0", T975B, 0x0000FF, kNone, FORE, nullptr};
        Apply(form.add(Kind::Label, "lblABLE", row1[k], &ab), a, form);
        Row b{Kind::Label, "lblABLE", row2[k], "picABILITIES", -1, ablL[k], 1920, 615, 255, "0", T975B, 0x0000FF, kNone, FORE, nullptr};
        Apply(form.add(Kind::Label, "lblABLE", row2[k], &ab), b, form);
    }
    // Each worded ability is 240 below its heading. Armor at 2520 pairs with 16 at 2760, Combat at
    // 3600 with 20 at 3840, and Thief Skills at 4560 with 19 at 4800.
    const struct { int i, t; } words[] = {{16, 2760}, {17, 3240}, {20, 3840}, {18, 4320}, {19, 4800}};
    for (auto w2 : words) {
        // Each starts with the caption "WUSS", in white, left of 1080 and 2775 wide.
        Row r{Kind::Label, "lblABLE", w2.i, "picABILITIES", -1, 1080, w2.t, 2775, 255, "WUSS", S975B, 0xFFFFFF, kNone, FORE, nullptr};
        Apply(form.add(Kind::Label, "lblABLE", w2.i, &ab), r, form);
    }
    for (int k = 0; k < 4; ++k) {
        // The icon file names carry the Image1 index: index 5 loads form_class5.bmp.
        std::string p1 = "form_class" + std::to_string(icon1[k]) + ".bmp";
        std::string p2 = "form_class" + std::to_string(icon2[k]) + ".bmp";
        Row a{Kind::Image, "Image1", icon1[k], "picABILITIES", -1, lefts1[k], 600, 480, 480, "", F_DEFAULT, kNone, kNone, 0, nullptr};
        tk::Control& ia = form.add(Kind::Image, "Image1", icon1[k], &ab);
        Apply(ia, a, form);
        // The picture is loaded after Apply because these rows carry no picture of their own.
        ia.loadPicture(form.platform().path(p1));
        Row b{Kind::Image, "Image1", icon2[k], "picABILITIES", -1, lefts2[k], 1440, 480, 480, "", F_DEFAULT, kNone, kNone, 0, nullptr};
        tk::Control& ib = form.add(Kind::Image, "Image1", icon2[k], &ab);
        Apply(ib, b, form);
        ib.loadPicture(form.platform().path(p2));
    }

    // The eight skill buttons on the window.
    const char* const skillCaps[8] = {"Talk", "Search", "Climb", "Flirt", "Stab", "Stab", "Stab", "Stab"};
    for (int i = 0; i < 8; ++i) {
        // Two columns of four buttons, 480 apart. Button 5 sits at left 5520, top 1320 + 480 =
        // 1800. All eight start hidden and disabled.
        Row r{Kind::Label, "lblSKILL", i, nullptr, -1, i < 4 ? 4440 : 5520, 1320 + 480 * (i % 4), 795, 375, skillCaps[i],
              T975, 0x00FF00, 0x404040, HIDDEN | DISABLED | CENTER | FORE | BACK, nullptr};
        Apply(form.add(Kind::Label, "lblSKILL", i, nullptr), r, form);
    }

    // Timers, all stopped.
    const struct { const char* name; int ms; } timers[] = {
        {"tmrCREATE", 200}, {"tmrDAMAGE", 100}, {"tmrENEMY", 2000}, {"tmrPLAYERHIT", 100}, {"tmrSTALL", 2000}};
    // Timers are not passed through Apply. Only their interval is set here.
    for (auto t : timers) form.add(Kind::Timer, t.name, -1, nullptr).setInterval(t.ms);
    // MM1 plays each file once, and MM2 repeats its file up to 100 times.
    form.one("MM1").setPlayCount(1);
    form.one("MM2").setPlayCount(100);

    // Decorative lines.
    int n = 0;
    const tk::Color white = 0xFFFFFF;
    // Around the status panel.
    AddLine(form, n, nullptr, 5250, 210, 6425, 210, white);
    AddLine(form, n, nullptr, 5250, 1220, 6425, 1220, white);
    AddLine(form, n, nullptr, 5250, 210, 5250, 1220, white);
    AddLine(form, n, nullptr, 6425, 210, 6425, 1220, white);
    // The equipment screen: between the slots, beside the numbers, round the backpack.
    tk::Color eqc = 0x00C000;
    // The rules fall between the slot groups. The one at 1155 lies under the Head item line (840 +
    // 255) and above Right Hand at 1200.
    AddLine(form, n, &eq, 0, 540, 2700, 540, eqc);
    AddLine(form, n, &eq, 0, 1155, 2700, 1155, eqc);
    AddLine(form, n, &eq, 0, 1755, 2700, 1755, eqc);
    AddLine(form, n, &eq, 0, 2355, 2700, 2355, eqc);
    // It stops where the slots and the numbers end: below them runs the screen's own
    // line (lblEQWORDS), across the whole sheet.
    AddLine(form, n, &eq, 2760, 0, 2760, 2895, eqc);
    // These lines frame the backpack. The top rule at 3180 is above the first item at 3240, the
    // bottom at 4960 is under the last item's end at 4680 + 255 = 4935, and the divider at 2190
    // runs between the columns.
    AddLine(form, n, &eq, 0, 3180, 4060, 3180, eqc);
    AddLine(form, n, &eq, 2190, 3180, 2190, 4960, eqc);
    AddLine(form, n, &eq, 0, 4960, 4060, 4960, eqc);
    // The command bar.
    tk::Control& mv = form.one("picMOVE");
    // A frame round each of the three walking buttons.
    const int bx[3] = {40, 720, 1440}, by[3] = {480, 120, 480};
    for (int k = 0; k < 3; ++k) {
        // Each frame runs from 30 outside the button's left and top edges to 15 outside its right
        // and bottom edges. For Turn Left that is 10, 450 to 670, 1110.
        int l = bx[k] - 30, t = by[k] - 30, r = bx[k] + 615 + 15, b = by[k] + 615 + 15;
        // RUN sits right under Walk Forward: that frame stays open above it.
        if (k == 1) b = 690;
        AddLine(form, n, &mv, l, t, r, t, white);
        if (k != 1) AddLine(form, n, &mv, l, b, r, b, white);
        AddLine(form, n, &mv, l, t, l, b, white);
        AddLine(form, n, &mv, r, t, r, b, white);
    }
    // A frame round each skill button.
    for (int i = 0; i < 8; ++i) {
        // The frame runs from 30 outside the button to 30 beyond its 795 x 375 size. Button 0 gets
        // 4410, 1290 to 5265, 1725.
        int l = (i < 4 ? 4440 : 5520) - 30, t = 1320 + 480 * (i % 4) - 30, r = l + 795 + 60, b = t + 375 + 60;
        AddLine(form, n, nullptr, l, t, r, t, white);
        AddLine(form, n, nullptr, l, b, r, b, white);
        AddLine(form, n, nullptr, l, t, l, b, white);
        AddLine(form, n, nullptr, r, t, r, b, white);
    }
    // This rule separates the mastery block, whose second row ends at 1920 + 255, from the Armor
    // heading at 2520.
    AddLine(form, n, &ab, 0, 2400, 4060, 2400, white);

    // The equipment screen covers the message line; what the message line says while it
    // is open is also shown on the sheet, in the one band free across it: between the
    // body slot and the backpack's rule, where it hides no item, takes no item's click
    // and crosses no rule. It is one line tall and lets the sheet show through; a
    // sentence too long for it has the player's name shortened, and what still does not
    // fit ends inside the band.
    Row eqWords{Kind::Label, "lblEQWORDS", -1, "picEQScreen", -1, 0, 2940, 4035, 180, "", T825, 0xFFFFFF, kNone,
                HIDDEN | FORE | TRANSP, nullptr};
    // The band runs from 2940 to 3120. That is below the Body item's end at 2640 + 255 = 2895,
    // where the vertical rule also stops, and above the backpack rule at 3180.
    Apply(form.add(Kind::Label, "lblEQWORDS", -1, &eq), eqWords, form);
    (void)skills;
}

}  // namespace mg
