/*
 * Checks walking through BarFixture: turning and stepping, the area name in the window caption,
 * random and boss encounters, door signs and greetings. Each click draws its random numbers from
 * Rolls in order, the encounter roll first, and most cases assert afterwards that every scripted
 * number was used. TurnTable and AreaName are called directly. The other tests click lblWALK
 * buttons in a placed room and read back the labels, the picture file and the media events the
 * click leaves.
 */
#include <algorithm>

#include "bar_fixture.h"
#include "shell/walking.h"
#include "toolkit/files.h"

namespace {

using barsupport::BarFixture;

class Walking : public BarFixture {
protected:
    int MoveSounds() const {
        // Counts movesound.wav events on player MM1 by file name alone, so the directory part of
        // the played path does not matter.
        return static_cast<int>(std::count_if(platform.media.begin(), platform.media.end(), [](const hl::MediaEvent& e) {
            return e.player == "MM1" && std::filesystem::path(e.file).filename() == "movesound.wav";
        }));
    }
};

TEST(TurnTable, LeftRunsNWSEAndRightRunsNESW) {
    std::string left = "N", right = "N", lefts, rights;
    // Four turns either way bring the facing back to N, so each string ends in N.
    for (int i = 0; i < 4; ++i) {
        left = mg::TurnTable(left, 1);
        right = mg::TurnTable(right, 2);
        lefts += left;
        rights += right;
    }
    EXPECT_EQ(lefts, "WSEN");
    EXPECT_EQ(rights, "ESWN");
    EXPECT_EQ(mg::TurnTable("E", 0), "E");   // Walk Forward and the fall-through clicks keep it
    EXPECT_EQ(mg::TurnTable("E", 6), "E");
}

TEST(AreaName, TheLastMatchingRuleWins) {
    const std::pair<long long, const char*> cases[] = {
        {1, "Mossgrave"}, {46, "Mossgrave"}, {17, "Mossgrave"}, {18, "Mossgrave Training Hall"},
        {23, "Mossgrave Training Hall"}, {13, "Mossgrave Inn"}, {16, "Mossgrave Inn"}, {2, "Mossgrave General Store"},
        {25, "The Wizard's Shop"}, {28, "The Wizard's Shop"}, {38, "Pack Rat's Room"}, {36, "Black Market Store"},
        {47, "Cave of Evil Level 1"}, {184, "Cave of Evil Level 1"}, {136, "Cave of Evil Level 1"},
        {137, "Dragon Room"}, {140, "Dragon Room"}, {185, "Cave of Evil Level 2"}, {273, "Cave of Evil Level 2"},
        {209, "Blacksmith Storage Area"}, {210, "Evil Weapons Storage Area"}, {233, "Squasher Bunker"},
        {235, "Squasher Bunker"}, {236, "Cave of Evil Level 2"}, {1000, "Forest Path"}, {1003, "Forest Path"},
        {1004, "Mossgrave Castle"}, {301, ""}, {1005, ""},
    };
    // Rooms 301 and 1005 match no rule and give an empty name.
    for (auto [room, area] : cases) EXPECT_EQ(mg::AreaName(room), area) << room;
}

TEST_F(Walking, TurnLeftTurnsShowsTheViewAndSaysSo) {
    Place(50, "N");
    // 1 is far below the encounter threshold, so the turn goes ahead without a fight.
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_EQ(g.lblDIR.caption(), "W");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "2.bmp");   // room 50 seen facing west
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon turns left.");
    // The window caption carries the area of the room.
    EXPECT_EQ(g.form.window().caption(), "Cave of Evil Level 1");
    EXPECT_EQ(g.lblROOM.caption(), "50");
    // The turn sound is the first media event of the click.
    EXPECT_EQ(platform.media.front().file, g.path("turnsound.wav"));

    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 2));
    EXPECT_EQ(g.lblDIR.caption(), "N");
    // Back to north, room 50 shows view 5.
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "5.bmp");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon turns right.");
}

TEST_F(Walking, QuitOnlyRedrawsThePlace) {
    Place(1004, "S");
    g.lblWORDS.setCaption("old words");
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 6));
    EXPECT_EQ(g.lblROOM.caption(), "1004");
    EXPECT_EQ(g.lblDIR.caption(), "S");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "104.bmp");
    EXPECT_EQ(g.form.window().caption(), "Mossgrave Castle");
    EXPECT_EQ(Sound(), "turnsound.wav");
    // Nothing asks the platform to quit; the click only redraws the room and its description.
    EXPECT_FALSE(platform.quitRequested);
    EXPECT_EQ(g.lblWORDS.caption(),
              "Mossgrave Castle. A vast underground town that sits on a giant cavern maze. It is widely thought that "
              "the cause of the monsters comes from deep underground.");
}

struct RollCase {
    const char* what;
    const char* ip;
    const char* rp;
    const char* mode;
    const char* facing;   // in room 50: N and S show view 5, E and W view 2
    int roll;
    bool fight;
};

TEST_F(Walking, EncounterRollBoundaries) {
    const RollCase cases[] = {
        {"79 with view 2 ahead", "N", "N", "NO", "E", 79, false},
        {"80 with view 2 ahead", "N", "N", "NO", "E", 80, true},
        {"100 with view 5 ahead", "N", "N", "NO", "N", 100, false},
        {"invisible", "Y", "N", "NO", "E", 100, false},
        {"a mouse", "N", "Y", "NO", "W", 100, false},
        {"a fight stance does not hide", "N", "BARRIER", "NO", "E", 80, true},
        {"a gold mode is pending", "N", "N", "GOLD", "E", 100, false},
        {"a loot mode is pending", "N", "N", "GOLD3", "E", 100, false},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.what);
        Place(50, c.facing);
        g.lblIP.setCaption(c.ip);
        g.lblRP.setCaption(c.rp);
        g.lblMODE.setCaption(c.mode);
        // A GOLD mode comes with its pick-up picture up, so the click can be seen to take it down.
        g.picGETITEM.setVisible(std::string(c.mode).starts_with("GOLD"));
        Rolls({c.roll});
        // A fight draws a second number, the monster.
        if (c.fight) Rolls({2});   // the monster of cave level 1: a Goblin
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_EQ(platform.scripted().left(), 0u);
        if (c.fight) {
            EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
            EXPECT_EQ(g.lblWORDS.caption(), "Here comes a Goblin!");
            EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblin.bmp");
            EXPECT_EQ(Bar(), kFight);
            // Leave the fight again for the next case.
            g.lblMODE.setCaption("NO");
            // Re-enables the bar and hides RUN (button 10), undoing what the fight set, before the
            // next case.
            for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
            g.lblWALK(10).setVisible(false);
        } else {
            EXPECT_EQ(g.lblMODE.caption(), "NO");
            EXPECT_FALSE(g.picGETITEM.visible());
            EXPECT_EQ(Bar(), kWalking);
            // With no fight the room's view shows: in room 50, 5 facing N and 2 facing E or W.
            EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), std::string(c.facing == std::string("N") ? "5" : "2") + ".bmp");
        }
    }
}

TEST_F(Walking, AFightThatStartsStopsTheTurn) {
    Place(50, "E");
    Rolls({85, 6});   // an Ogre Ant
    ASSERT_TRUE(Click("lblWALK", 1));
    // The fight takes the click: the facing stays E and no turn happens.
    EXPECT_EQ(g.lblDIR.caption(), "E");
    EXPECT_EQ(g.lblWORDS.caption(), "Here comes an Ogre Ant!");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Antman.bmp");
    EXPECT_EQ(Sound(), "MOANROAR.wav");
    std::string mfile;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("MFILE"), mfile));
    // The Ogre Ant's line is written to MFILE in the record format: quoted texts, whole numbers
    // and CR LF.
    EXPECT_EQ(mfile, "\"Ogre Ant\",32,70,13,1,16,15,22,17,\"Crush\",\"Antman\",\"MOAN\"\r\n");
}

struct BossCase {
    // killedCounter is the counter that marks this boss beaten.
    int room;
    const char* facing;
    int killedCounter;
    const char* announcement;
};

TEST_F(Walking, EachBossComesWhenItsDoorIsAheadEvenForTheInvisible) {
    const BossCase cases[] = {
        {234, "E", mg::SquasherCommanderKilled, "Here comes a Squasher Commander!"},
        {273, "N", mg::CorporalBrickboneKilled, "Here comes a Corporal Brickbone!"},
        {139, "W", mg::DragonKilled, "Here comes a Dragon!"},
        {146, "W", mg::GoblinKingKilled, "Here comes a Goblin King!"},
    };
    for (const BossCase& c : cases) {
        SCOPED_TRACE(c.announcement);
        // Reset for each case: a previous fight left lblMODE at FIGHT and the bar disabled.
        g.lblMODE.setCaption("NO");
        for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(true);
        Place(c.room, c.facing);
        // Invisible, which stops random fights but not a boss.
        g.lblIP.setCaption("Y");
        Rolls({1});   // the encounter roll only: a boss needs no roll
        // Button 2 turns right; the boss comes before the turn, so the facing is kept.
        ASSERT_TRUE(Click("lblWALK", 2));
        EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
        EXPECT_EQ(g.lblWORDS.caption(), c.announcement);
        EXPECT_EQ(g.lblDIR.caption(), c.facing);
        EXPECT_EQ(platform.scripted().left(), 0u);

        // Facing another way, no boss comes.
        g.lblMODE.setCaption("NO");
        for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(true);
        // From S, turning right ends at W with no boss.
        Place(c.room, "S");
        Rolls({1});
        ASSERT_TRUE(Click("lblWALK", 2));
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_EQ(g.lblDIR.caption(), "W");

        // Once beaten, the boss never comes again.
        SetCounter(c.killedCounter, 1);
        Place(c.room, c.facing);
        Rolls({1});
        // Button 6 keeps the facing, and with the boss beaten the click neither fights nor says
        // anything.
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_EQ(g.lblWORDS.caption(), "");
    }
}

TEST_F(Walking, ARandomFightThatCannotStartInABeatenBossRoomDoesNotSwallowTheClick) {
    SetCounter(mg::GoblinKingKilled, 1);
    Place(146, "E");   // view 2 ahead
    // 95 would start a random fight with view 2 ahead, but none may start in a beaten boss room,
    // so the click turns as usual and no monster is drawn.
    Rolls({95});
    ASSERT_TRUE(Click("lblWALK", 2));
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_EQ(g.lblDIR.caption(), "S");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon turns right.");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "5.bmp");
    // No monster was written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("MFILE")));
}

TEST_F(Walking, AFightRefusedForItsMonsterFileEndsTheClickWithItsSentence) {
    std::filesystem::create_directory(dir.file("MFILE"));   // cannot be replaced by a file
    Place(60, "N");   // view 2 ahead
    // 95 starts a fight and 1 picks its monster; writing MFILE then fails and the refusal takes
    // the whole click.
    Rolls({95, 1});
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_EQ(Sound(), "badmove3.wav");
    // Some refusal sentence, not the turn message.
    EXPECT_NE(g.lblWORDS.caption(), "");
    EXPECT_NE(g.lblWORDS.caption(), "Daxon turns left.");
    EXPECT_EQ(g.lblDIR.caption(), "N");   // no turn after the refusal
    EXPECT_EQ(g.lblMODE.caption(), "NO");
}

TEST_F(Walking, AClickInAGoldModeEndsTheOffer) {
    Place(60, "N");
    g.lblMODE.setCaption("GOLD1");
    g.picGETITEM.setVisible(true);
    Rolls({1});
    // The click ends the gold offer and still turns left.
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblDIR.caption(), "W");
}

TEST_F(Walking, DoubleSteps) {
    struct StepCase {
        int from;
        const char* facing;
        int to;
        int moves;
    };
    const StepCase cases[] = {
        {181, "N", 186, 2},    // upper map to 185, then the lower map on
        {1, "N", 1003, 2},     // the town gate to 1004, then the forest path again
        {185, "N", 186, 1},    // the upper map bumps, the lower map steps
        {185, "S", 181, 1},    // upper map only: 181 is below 185
        {185, "E", 185, 0},    // two bumps
        {1004, "S", 1, 1},
        {1003, "S", 1004, 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + c.facing);
        // Cleared for each case so MoveSounds counts only this walk-in.
        platform.media.clear();
        WalkIn(c.from, c.facing);
        EXPECT_EQ(g.lblROOM.caption(), std::to_string(c.to));
        EXPECT_EQ(g.lblDIR.caption(), c.facing);
        EXPECT_EQ(MoveSounds(), c.moves);
        // The caption follows the room reached, not the room left.
        EXPECT_EQ(g.form.window().caption(), mg::AreaName(c.to));
    }
}

TEST_F(Walking, CompassMarkInTheWindowCaption) {
    Place(50, "W");
    // A compass in lblEQ 11 puts the facing in brackets before the area name.
    g.lblEQ(11).setCaption("Compass");
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 6));
    EXPECT_EQ(g.form.window().caption(), "(W) Cave of Evil Level 1");

    // Either head item gives the same mark without a compass.
    for (const char* head : {"Dark Hood", "Ice Helmet"}) {
        g.lblEQ(11).setCaption("");
        g.lblEQ(10).setCaption(head);
        Rolls({1});
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_EQ(g.form.window().caption(), "(W) Cave of Evil Level 1") << head;
    }

    // The Runed Helmet draws its letter anew on every click, whatever the facing and
    // whatever else is worn.
    g.lblEQ(11).setCaption("Compass");
    g.lblEQ(10).setCaption("Runed Helmet");
    // The second number, 1 to 4, picks N, S, W or E in that order, whatever the real facing W.
    const std::pair<int, const char*> draws[] = {{1, "(N) "}, {2, "(S) "}, {3, "(W) "}, {4, "(E) "}};
    for (auto [roll, mark] : draws) {
        Rolls({1, roll});
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_EQ(g.form.window().caption(), std::string(mark) + "Cave of Evil Level 1");
    }

    // Items that give no mark leave the plain area name.
    g.lblEQ(10).setCaption("Helmet");
    g.lblEQ(11).setCaption("Round Shield");
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 6));
    EXPECT_EQ(g.form.window().caption(), "Cave of Evil Level 1");
}

TEST_F(Walking, DoorSignsShowUntilTheNextClick) {
    struct SignCase {
        int room;
        const char* facing;
        const char* text;
        int left;
    };
    const SignCase cases[] = {
        {1, "N", "Castle Exit", 1240},
        {35, "S", "Keep Out", 1200},
        {187, "N", "<- To lower levels        Squasher Fort ->", 1250},
        {136, "E", "Danger!", 1400},
        {222, "N", "For flying bugs..", 1200},
    };
    for (const SignCase& c : cases) {
        Place(c.room, c.facing);
        Rolls({1});
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_TRUE(g.lblDOOR.visible()) << c.text;
        EXPECT_EQ(g.lblDOOR.caption(), c.text);
        // Each sign has its own left offset.
        EXPECT_EQ(g.lblDOOR.left(), c.left) << c.text;
    }

    // Room 38: the sign facing north, gone after a turn, the greeting facing south.
    Place(38, "E");
    // One encounter roll for each of the three clicks below.
    Rolls({1, 1, 1});
    // From E, a left turn faces N, where the sign shows.
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_TRUE(g.lblDOOR.visible());
    EXPECT_EQ(g.lblDOOR.caption(), "Home Squeak Home");
    EXPECT_EQ(g.lblDOOR.left(), 1150);
    // Facing W the sign is gone; one more left turn faces S, where the pack rat greeting shows.
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_FALSE(g.lblDOOR.visible());
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_FALSE(g.lblDOOR.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "This looks like the home of a pack rat. What a nice little home it is too.");
}

TEST_F(Walking, GreetingsReplaceTheTurnMessage) {
    struct GreetingCase {
        int room;
        const char* facing;
        const char* words;
    };
    const GreetingCase cases[] = {
        {2, "E", "Welcome to my store, Daxon, where you'll find the best priced equipment around!"},
        {36, "N", "Daxon feels as if the thief may flee at any moment.  I don't think he gets many visitors."},
        {47, "E", "Daxon has entered the Cave of Evil."},
        {185, "N", "It is very hot down here."},
        {259, "E", "You have stumbled across a Squasher storage room."},
        {2, "N", ""},
    };
    for (const GreetingCase& c : cases) {
        Place(c.room, c.facing);
        Rolls({1});
        ASSERT_TRUE(Click("lblWALK", 6));
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
    }

    Place(13, "E");
    Rolls({1});
    // From E, a left turn faces N into the inn's greeting, which replaces the turn message.
    ASSERT_TRUE(Click("lblWALK", 1));
    EXPECT_EQ(g.lblWORDS.caption(), "Don't get hurt, Daxon!");

    // Room 208 facing east shows its sign and its greeting at once.
    Place(208, "E");
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 6));
    EXPECT_EQ(g.lblDOOR.caption(), "DO NOT OPEN");
    EXPECT_TRUE(g.lblDOOR.visible());
    EXPECT_EQ(g.lblWORDS.caption(),
              "Great care has been taken to reinforce this door with a powerful lock. Someone doesn't want you in "
              "there... Or something out of there.");
}

TEST_F(Walking, TheTraineesSwordIsGreetedInEveryFacingWhileItLies) {
    const std::string sword = "It appears that some trainee must have dropped this sword while practicing.";
    Place(22, "N");
    // The pick-up picture stands for the sword still lying there.
    g.picGETITEM.setVisible(true);
    // Four right turns cover every facing.
    for (int turn = 0; turn < 4; ++turn) {
        Rolls({1});
        ASSERT_TRUE(Click("lblWALK", 2));
        EXPECT_EQ(g.lblWORDS.caption(), sword) << g.lblDIR.caption();
    }
    // Once the sword is gone, the ordinary turn message is back.
    g.picGETITEM.setVisible(false);
    Rolls({1});
    ASSERT_TRUE(Click("lblWALK", 2));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon turns right.");
}

}  // namespace
