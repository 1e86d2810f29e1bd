// The walking section of the command bar: every click the command branches let
// through plays the turn sound, may start a fight, ends a pending gold offer, steps
// or turns, and redraws the place.
#include "shell/walking.h"

#include <limits>

#include "combat/combat.h"
#include "game/record.h"
#include "toolkit/text.h"
#include "world/signs.h"
#include "world/step.h"

namespace mg {
namespace {

struct AreaRule {
    long long low, high;
    const char* name;
};

// Tested in order; the last match wins.
constexpr AreaRule kAreaRules[] = {
    {std::numeric_limits<long long>::min(), 46, "Mossgrave"},
    {18, 23, "Mossgrave Training Hall"},
    {13, 16, "Mossgrave Inn"},
    {2, 2, "Mossgrave General Store"},
    {25, 28, "The Wizard's Shop"},
    {38, 38, "Pack Rat's Room"},
    {36, 36, "Black Market Store"},
    {47, 184, "Cave of Evil Level 1"},
    {185, 300, "Cave of Evil Level 2"},
    {209, 209, "Blacksmith Storage Area"},
    {210, 210, "Evil Weapons Storage Area"},
    {1000, 1003, "Forest Path"},
    {1004, 1004, "Mossgrave Castle"},
    {137, 140, "Dragon Room"},
    {233, 235, "Squasher Bunker"},
};

// A greeting: the text before the name, whether the name follows, the text after it.
// Facing "" is room 22's sword greeting, shown in every facing while the sword lies there.
struct Greeting {
    int room;
    const char* facing;
    const char* before;
    bool name;
    const char* after;
};

constexpr Greeting kGreetings[] = {
    {2, "E", "Welcome to my store, ", true, ", where you'll find the best priced equipment around!"},
    {2, "W", "I also buy rare metals, if you find any in the cave. Maybe I can even make some weapons out of them!",
     false, ""},
    {13, "S", "This is my inn. I can offer some services for you today.", false, ""},
    {13, "N", "Don't get hurt, ", true, "!"},
    {18, "N", "Hello there ", true,
     ", I can train you to advance to higher levels when you have enough experience. I also can show you new "
     "skills at the right levels. All this comes at a price, however. Training isn't cheap!"},
    {18, "S", "Remember to return when you have more experience!", false, ""},
    {25, "S", "Ahh! Another potion is made! I sell powerful magic items, for the worthy adventurer!", false, ""},
    {25, "N", "A bit of magic can turn the tide of a fight gone arwy- keep that in mind, ", true, "!"},
    {36, "S", "Only fools or the rich dare visit my shop. Which are you?", false, ""},
    {36, "N", "", true, " feels as if the thief may flee at any moment.  I don't think he gets many visitors."},
    {38, "S", "This looks like the home of a pack rat. What a nice little home it is too.", false, ""},
    {47, "E", "", true, " has entered the Cave of Evil."},
    {46, "W", "", true, " is in the Mossgrave."},
    {31, "S",
     "This appears to be an anvil for blacksmithing. Only a few proud knights are able to blacksmith equipment.",
     false, ""},
    {22, "", "It appears that some trainee must have dropped this sword while practicing.", false, ""},
    {1001, "N",
     "This is a dead end. It seems that you were so determined to get to the castle, you forgot the way home! No "
     "turning back now, press onward!",
     false, ""},
    {1004, "N", "You take a breath of fresh air.", false, ""},
    {1004, "S",
     "Mossgrave Castle. A vast underground town that sits on a giant cavern maze. It is widely thought that the "
     "cause of the monsters comes from deep underground.",
     false, ""},
    {136, "N",
     "The air in this room is hot and you can smell a foul, reptillian stentch coming from the other side of the "
     "east door.",
     false, ""},
    {140, "E",
     "There is a huge scorch mark on the wall and floor here. In the midst of it, lies the ashes of a long-dead "
     "skeleton. It appears as if you were not the first to attempt to defeat this dragon, although you fared much "
     "better than this poor fellow.",
     false, ""},
    {185, "N", "It is very hot down here.", false, ""},
    {208, "E",
     "Great care has been taken to reinforce this door with a powerful lock. Someone doesn't want you in there... "
     "Or something out of there.",
     false, ""},
    {225, "E",
     "The sign of the Squashers, a reptilian army bent on destroying all evil insects that plague these caverns. "
     "The problem is, they are also bent on destroying Mossgrave too! They are also the enemy, be cautious!",
     false, ""},
    {259, "E", "You have stumbled across a Squasher storage room.", false, ""},
};

constexpr BossTrigger kBossTriggers[] = {
    {"234", 2, SquasherCommanderKilled},
    {"273", 1, CorporalBrickboneKilled},
    {"139", 202, DragonKilled},
    {"146", 2, GoblinKingKilled},
};

// The register holding the view code of a facing; null for no facing letter.
tk::Control* ViewRegister(Game& g, const std::string& facing) {
    if (facing == "N") return &g.lblN;
    if (facing == "S") return &g.lblS;
    if (facing == "E") return &g.lblE;
    if (facing == "W") return &g.lblW;
    return nullptr;
}

long long RoomNow(Game& g) { return tk::ValInt(g.lblROOM.caption()); }

}  // namespace

std::string TurnTable(const std::string& facing, int clickIndex) {
    struct Row {
        const char* facing;
        const char* left;
        const char* right;
    };
    static constexpr Row kRows[] = {{"N", "W", "E"}, {"W", "S", "N"}, {"S", "E", "W"}, {"E", "N", "S"}};
    if (clickIndex != 1 && clickIndex != 2) return facing;
    for (const Row& r : kRows)
        if (facing == r.facing) return clickIndex == 1 ? r.left : r.right;   // one turn per click
    return facing;
}

std::string AreaName(long long room) {
    std::string area;
    for (const AreaRule& r : kAreaRules)
        if (r.low <= room && room <= r.high) area = r.name;
    return area;
}

std::optional<std::string> RoomGreeting(long long room, const std::string& facing, const std::string& name,
                                        bool itemShown) {
    for (const Greeting& gr : kGreetings) {
        if (gr.room != room) continue;
        const bool applies = *gr.facing ? facing == gr.facing : itemShown;
        if (applies) return std::string(gr.before) + (gr.name ? name : "") + gr.after;
    }
    return std::nullopt;
}

const BossTrigger* FindBossTrigger(const std::string& roomCaption, int viewAhead, const GameRecord& record) {
    for (const BossTrigger& b : kBossTriggers)
        if (roomCaption == b.Room && viewAhead == b.ViewAhead && record.counters[b.KilledCounter] == 0) return &b;
    return nullptr;
}

void WalkingSection(Game& g, int index, const std::string& startFacing, int viewAhead, const GameRecord& record) {
    g.playSound("turnsound.wav");

    // The encounter roll: nothing comes for an invisible character or a mouse.
    g.dice().reseed();
    int roll = g.dice().roll(100);
    if (g.lblIP.caption() == "Y") roll = 0;
    if (g.lblRP.caption() == "Y") roll = 0;
    const std::string mode = g.lblMODE.caption();
    const bool notGold = mode.compare(0, 4, "GOLD") != 0;

    // A fight that starts ends the click, and so does one refused for a file that
    // could not be read or written. A roll in the room of a beaten boss starts none,
    // and the click then goes on as if nothing had been rolled.
    if (roll >= 80 && viewAhead == 2 && notGold && StartEncounter(g) != Encounter::Quiet) return;
    if (notGold && FindBossTrigger(g.lblROOM.caption(), viewAhead, record) && StartEncounter(g) != Encounter::Quiet)
        return;

    // Gold or loot left lying is gone once the player moves on.
    if (!notGold) {
        g.lblMODE.setCaption("NO");
        g.picGETITEM.setVisible(false);
    }

    // Walk Forward: three separate room-range tests, so one click can take two steps
    // (181 north ends in 186 through room 185; 1 north ends in 1003 through 1004).
    long long room = RoomNow(g);
    if (index == 0) {
        if (room <= 185) {
            WalkForwardUpper(g);
            room = RoomNow(g);
        }
        if (room >= 185 && room <= 999) {
            WalkForwardLower(g);
            room = RoomNow(g);
        }
        if (room >= 1000) {
            WalkForwardUpper(g);
            room = RoomNow(g);
        }
    }

    const std::string facing = TurnTable(startFacing, index);
    const tk::Control* reg = ViewRegister(g, facing);
    const std::string view = reg ? reg->caption() : "";
    const std::string name = g.lblNAME(0).caption();
    if (index == 1) g.lblWORDS.setCaption(name + " turns left.");
    if (index == 2) g.lblWORDS.setCaption(name + " turns right.");

    // The window caption: the area, with a facing mark while a compass-type item is
    // worn. The Runed Helmet's mark is a random letter.
    const std::string head = g.lblEQ(10).caption();
    int compass = 0;
    if (g.lblEQ(11).caption() == "Compass") compass = 1;
    if (head == "Dark Hood") compass = 1;
    if (head == "Ice Helmet") compass = 1;
    const std::string area = AreaName(room);
    if (head == "Runed Helmet") compass = 2;
    g.dice().reseed();
    std::string mark = facing;
    if (compass == 2) {
        static constexpr const char* kLetters[] = {"N", "S", "W", "E"};
        mark = kLetters[g.dice().roll(4) - 1];
    }
    g.form.window().setCaption(compass ? "(" + mark + ") " + area : area);

    g.showPicture(g.picSCREEN, view + ".bmp");
    g.lblDIR.setCaption(facing);

    if (auto greeting = RoomGreeting(room, facing, name, g.picGETITEM.visible())) g.lblWORDS.setCaption(*greeting);
    if (const DoorSign* sign = FindDoorSign(room, facing)) {
        g.lblDOOR.setCaption(sign->Text);
        g.lblDOOR.setVisible(true);
        g.lblDOOR.setLeft(sign->Left);
    }
}

}  // namespace mg
