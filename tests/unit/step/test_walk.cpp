// One step forward: exits by kind, the step's sounds and registers, music, shop
// buttons, and what the step does when the record cannot be used.
#include "../support/file_faults.h"
#include "step_fixture.h"

namespace {

using stepsupport::StepFixture;

class WalkStep : public StepFixture {};

struct ExitCase {
    bool lower;
    int room;
    const char* facing;
    const char* rp;          // lblRP
    int endRoom;             // where the player stands afterwards
    const char* sounds;      // every file MM1 was given, comma separated
    const char* words;       // lblWORDS afterwards
    const char* registers;   // N,S,E,W afterwards
};

const ExitCase kExits[] = {
    // plain
    {false, 1000, "S", "N", 1002, "movesound.wav", "", "100,100,101,101"},
    {false, 1004, "S", "N", 1, "movesound.wav", "Welcome to Mossgrave Castle, Town Area.", "34,20,36,18"},
    {false, 1, "N", "N", 1004, "movesound.wav", "", "100,104,102,103"},
    {false, 181, "N", "N", 185, "movesound.wav", "", "2,31,7,6"},
    {true, 185, "N", "N", 186, "movesound.wav", "", "2,2,5,5"},
    {true, 185, "S", "N", 181, "movesound.wav", "", "31,2,6,7"},
    // doors both ways
    {false, 1, "E", "N", 2, "opendoor.wav", "", "14,15,23,8"},
    {false, 2, "W", "N", 1, "doorslam.wav", "", "34,20,36,18"},
    {false, 4, "E", "N", 5, "opendoor.wav", "", "12,13,24,9"},
    {false, 5, "W", "N", 4, "opendoor.wav", "", "13,19,11,3"},
    {true, 187, "E", "N", 218, "opendoor.wav", "", "19,18,2,8"},
    {true, 218, "W", "N", 187, "doorslam.wav", "", "16,22,10,11"},
    // secret walls
    {false, 33, "W", "N", 34, "Badmove2.wav", "A secret wall!", "7,6,1,2"},
    {false, 34, "E", "N", 33, "Badmove2.wav", "A secret wall!", "2,2,5,5"},
    {true, 196, "N", "N", 271, "Badmove2.wav", "A secret wall!", "2,1,7,6"},
    // the mouse hole
    {false, 37, "N", "Y", 38, "movesound.wav", "You fit through the hole now!", "1,30,1,1"},
    {false, 37, "N", "N", 37, "punch3.wav", "Only a mouse could fit through that hole!", "29,4,3,7"},
    {false, 37, "N", "", 37, "punch3.wav", "", "29,4,3,7"},
    {false, 38, "S", "N", 38, "punch3.wav",
     "Only a mouse could fit through that hole! You better have a way to turn yourself into a mouse, or you're stuck!",
     "1,30,1,1"},
    {false, 38, "S", "Y", 37, "movesound.wav", "You fit through the hole now!", "29,4,3,7"},
    // walls; room 185 has no way north on the upper map
    {false, 1001, "E", "N", 1001, "punch3.wav", "", "101,100,101,101"},
    {false, 185, "N", "N", 185, "punch3.wav", "", "2,31,7,6"},
    {true, 273, "N", "N", 273, "punch3.wav", "", "1,2,6,7"},
    // into a dark zone without light
    {false, 57, "E", "N", 58, "opendoor.wav", "", "99,99,99,99"},
    {true, 187, "W", "N", 188, "opendoor.wav", "", "99,99,99,99"},
};

TEST_F(WalkStep, ExitsByKindPlayTheirSoundAndWriteTheRegisters) {
    for (const ExitCase& c : kExits) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.facing + (c.lower ? " lower" : " upper") + " rp=" + c.rp);
        Place(c.room, c.facing);
        g.lblRP.setCaption(c.rp);
        g.lblWORDS.setCaption("");
        platform.media.clear();
        const std::string before = FileBytes();
        c.lower ? mg::WalkForwardLower(g) : mg::WalkForwardUpper(g);

        EXPECT_EQ(Room(), c.endRoom);
        EXPECT_EQ(g.lblDIR.caption(), c.facing);
        std::string sounds;
        for (const std::string& s : Given("MM1")) sounds += (sounds.empty() ? "" : ",") + s;
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_EQ(Registers(), c.registers);
        EXPECT_EQ(FileBytes(), before);
    }
}

TEST_F(WalkStep, ABumpKeepsTheFloorPictureOfALitRoomAndHidesItInTheDark) {
    Place(22, "E");   // no exit east
    g.picGETITEM.setVisible(true);
    mg::WalkForwardUpper(g);
    EXPECT_TRUE(g.picGETITEM.visible());

    Place(66, "E");   // dark, no exit east
    g.lblN.setCaption("4");   // a bump does not write the registers
    mg::WalkForwardUpper(g);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblN.caption(), "4");
    EXPECT_EQ(Sound(), "punch3.wav");
}

struct MusicCase {
    int room;
    const char* facing;
    const char* music;   // "" when MM2 is given nothing
    int count;
};

TEST_F(WalkStep, RoomMusicStartsOnEnteringWhileTheMenuIsTicked) {
    const MusicCase cases[] = {
        {1003, "S", "birds.wav", 1},
        {1004, "E", "birds.wav", 1},   // a bump in 1004 starts it anew
        {3, "N", "Mapmusic.mid", 100},
        {45, "E", "Mapmusic.mid", 100},
        {46, "E", "cavemusic.mid", 100},
        {48, "W", "cavemusic.mid", 100},
        {1000, "S", "", 0},
        {2, "W", "Mapmusic.mid", 100},   // into room 1 through a door
    };
    g.mnuMusic.setChecked(true);
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.facing);
        Place(c.room, c.facing);
        platform.media.clear();
        mg::WalkForwardUpper(g);
        if (std::string(c.music).empty()) {
            EXPECT_TRUE(Given("MM2").empty());
            continue;
        }
        EXPECT_EQ(Given("MM2"), std::vector<std::string>{c.music});
        EXPECT_EQ(g.MM2.playCount(), c.count);
    }

    g.mnuMusic.setChecked(false);
    for (const MusicCase& c : cases) {
        Place(c.room, c.facing);
        platform.media.clear();
        mg::WalkForwardUpper(g);
        EXPECT_TRUE(Given("MM2").empty()) << c.room;
    }
}

TEST_F(WalkStep, TheLowerMapPlaysNoRoomMusic) {
    g.mnuMusic.setChecked(true);
    Place(185, "N");
    mg::WalkForwardLower(g);
    Place(186, "S");
    mg::WalkForwardLower(g);
    // Even standing in a room that has music above: the lower step bumps there and
    // gives the music player nothing.
    for (int room : {1004, 46, 1, 47}) {
        Place(room, "N");
        mg::WalkForwardLower(g);
        EXPECT_EQ(Sound(), "punch3.wav") << room;
    }
    EXPECT_TRUE(Given("MM2").empty());
}

struct ShopCase {
    int room;
    const char* facing;
    bool buy;
    const char* seven;   // caption of lblWALK(7) when shown, "" when hidden
};

TEST_F(WalkStep, ShopButtonsShowInShopRoomsAlsoAfterABump) {
    const ShopCase cases[] = {
        {1, "E", true, "SELL"},     // into the General Store
        {2, "E", true, "SELL"},     // bump facing the counter
        {2, "N", false, ""},        // bump facing a wall of the store
        {2, "W", false, ""},        // leaving the store
        {12, "S", true, ""},        // into the inn
        {13, "W", true, ""},        // bump in the inn
        {17, "N", true, "GIVE"},    // into the training hall
        {19, "E", true, "GIVE"},    // back into it from any side
        {18, "W", false, ""},       // further in
        {24, "S", true, "SELL"},    // the wizard's shop
        {34, "W", false, ""},       // room 35, before the black market's lock
    };
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.facing);
        Place(c.room, c.facing);
        g.lblWALK(9).setVisible(true);
        g.lblWALK(9).setCaption("EXIT");
        g.lblWALK(7).setVisible(true);
        g.lblWALK(7).setCaption("EXIT");
        mg::WalkForwardUpper(g);
        EXPECT_EQ(g.lblWALK(9).visible(), c.buy);
        if (c.buy) {
            EXPECT_EQ(g.lblWALK(9).caption(), "BUY");
        }
        EXPECT_EQ(g.lblWALK(7).visible(), std::string(c.seven) != "");
        if (std::string(c.seven) != "") {
            EXPECT_EQ(g.lblWALK(7).caption(), c.seven);
        }
    }
}

TEST_F(WalkStep, TheLowerMapShowsNoShopButtonsAndLeavesShopliftAlone) {
    g.lblSKILL(4).setCaption("Shoplift");
    g.lblSKILL(4).setEnabled(true);
    g.lblWALK(9).setVisible(true);
    Place(185, "N");
    mg::WalkForwardLower(g);
    EXPECT_FALSE(g.lblWALK(9).visible());
    EXPECT_TRUE(g.lblSKILL(4).enabled());

    // Standing in a shop room, the lower step only hides the buttons.
    for (int room : {2, 13, 18, 25, 36}) {
        Place(room, "E");
        g.lblWALK(9).setVisible(true);
        g.lblWALK(7).setVisible(true);
        mg::WalkForwardLower(g);
        EXPECT_FALSE(g.lblWALK(9).visible()) << room;
        EXPECT_FALSE(g.lblWALK(7).visible()) << room;
    }
}

TEST_F(WalkStep, AMoveDisablesShopliftAndTheSkillRoomsRecomputeIt) {
    // A move out of the shop leaves Shoplift disabled; a move into a shop room lets
    // the skill rules decide again.
    g.lblSKILL(4).setCaption("Shoplift");
    g.lblSKILL(4).setEnabled(true);
    Place(2, "W");
    mg::WalkForwardUpper(g);
    EXPECT_FALSE(g.lblSKILL(4).enabled());

    g.lblWALK(10).setVisible(true);   // the skill rules hide RUN outside a fight
    Place(1, "E");
    mg::WalkForwardUpper(g);
    EXPECT_FALSE(g.lblWALK(10).visible());

    // A bump never reaches the refresh.
    g.lblSKILL(4).setEnabled(true);
    Place(2, "N");
    mg::WalkForwardUpper(g);
    EXPECT_TRUE(g.lblSKILL(4).enabled());

    // Room 31 is no shop, but its rules offer Fix to a character with the hammer.
    g.lblSKILL(5).setCaption("Fix");
    g.lblSKILL(5).setEnabled(false);
    g.lblEQ(8).setCaption("Blacksmith Hammer");
    Place(30, "S");
    mg::WalkForwardUpper(g);
    ASSERT_EQ(Room(), 31);
    EXPECT_FALSE(g.lblSKILL(4).enabled());
    EXPECT_TRUE(g.lblSKILL(5).enabled());
}

TEST_F(WalkStep, AStepWithAnEffectCountsDownAndRewritesTheRecord) {
    Edit([](mg::GameRecord& r) {
        r.counters[mg::AttackBoostOn] = 1;
        r.counters[mg::AttackBoostSteps] = 3;
    });
    g.lblPP.setCaption("Y");
    g.lblWORDS.setCaption("");
    Place(33, "W");
    mg::WalkForwardUpper(g);
    EXPECT_EQ(Record().counters[mg::AttackBoostSteps], 2);
    EXPECT_EQ(g.lblPPcount.caption(), "2");
    EXPECT_EQ(g.lblWORDS.caption(), "A secret wall!");   // nothing ended: the step's message stays
}

TEST_F(WalkStep, AnUnreadableRecordStopsTheStepAfterTheMove) {
    Edit([](mg::GameRecord& r) {
        r.counters[mg::AttackBoostOn] = 1;
        r.counters[mg::AttackBoostSteps] = 3;
    });
    g.lblPP.setCaption("Y");
    const std::string good = FileBytes();
    // A record cut short is damaged: the step moves, and neither counts nor writes.
    ASSERT_TRUE(tk::WriteFileAtomic(dir.file("gamefile"), good.substr(0, good.size() / 2)));
    Place(1000, "S");
    mg::WalkForwardUpper(g);
    EXPECT_EQ(Room(), 1002);
    EXPECT_EQ(Sound(), "movesound.wav");
    EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be read, so this step stopped after the move.");
    EXPECT_EQ(FileBytes(), good.substr(0, good.size() / 2));
    EXPECT_EQ(g.lblPPcount.caption(), "0");

    std::filesystem::remove(dir.file("gamefile"));
    Place(21, "E");   // an item room: the floor picture cannot be known without the record
    g.lblPP.setCaption("N");
    mg::WalkForwardUpper(g);
    EXPECT_EQ(Room(), 22);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be read, so this step stopped after the move.");
    EXPECT_FALSE(std::filesystem::exists(dir.file("gamefile")));
}

TEST_F(WalkStep, ARecordThatCannotBeWrittenChangesNoEffect) {
    // The countdown's write fails: nothing of it is written, and the window shows none
    // of it.
    Edit([](mg::GameRecord& r) {
        r.counters[mg::AttackBoostOn] = 1;
        r.counters[mg::AttackBoostSteps] = 1;
    });
    g.lblPP.setCaption("Y");
    g.lblPPcount.setCaption("1");
    const std::string before = FileBytes();
    Place(1000, "S");
    testsupport::FileFaults faults;
    faults.failWrites = {1};
    mg::WalkForwardUpper(g);
    EXPECT_EQ(Room(), 1002);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(g.lblPP.caption(), "Y");
    EXPECT_EQ(g.lblPPcount.caption(), "1");
    EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be written, so this step stopped after the move.");
}

}  // namespace

namespace {

class WalkStepFiles : public stepsupport::StepFixture {};

TEST_F(WalkStepFiles, AStepWithNothingToDoNeverReadsTheRecord) {
    // Without the file any read would say so in the message line.
    std::filesystem::remove(dir.file("gamefile"));
    Place(1000, "S");
    mg::WalkForwardUpper(g);   // a move into a room with nothing lying there
    Place(1001, "W");
    mg::WalkForwardUpper(g);   // a bump in an item room
    EXPECT_EQ(g.lblWORDS.caption(), "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("gamefile")));
}

}  // namespace
