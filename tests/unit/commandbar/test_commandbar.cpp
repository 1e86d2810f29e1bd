/*
 * Drives the lblWALK command bar through BarFixture and checks what each click leaves on the form.
 * It covers lists and screens that open with only their EXIT enabled and close back to the walking
 * bar, the list mode held in lblSELL, the character sheet, RUN and the forfeited turn in a fight,
 * and refusals when the game file cannot be read. Each test scripts its random numbers with Rolls
 * in the order the click draws them, and timed turns are stepped with platform.advance. Bar() and
 * Skills() give button states as digit strings indexed by button number, so "00000000010" is the
 * bar with only button 9 enabled.
 */
#include "bar_fixture.h"
#include "world/views.h"

namespace {

using barsupport::BarFixture;

// Adds two setups on top of BarFixture, a started fight and an emptied backpack, for the tests
// below.
class CommandBar : public BarFixture {
protected:
    // Lets a fight begin in room 50 facing east (view 2 ahead) with a Goblin.
    void StartFight() {
        Place(50, "E");
        // The first number is the encounter roll; at 80 or above a fight starts with view 2 ahead,
        // as the walking roll boundaries show. The second picks the Goblin of cave level 1.
        Rolls({90, 2});
        // A fatal assertion inside this void helper returns only from StartFight, so the calling
        // test carries on after it fails.
        ASSERT_TRUE(Click("lblWALK", 6));
        ASSERT_EQ(g.lblMODE.caption(), "FIGHT");
    }

    void EmptyBackpack() {
        // Reads the fixture's game file, blanks every backpack entry and writes it back, so SELL,
        // GIVE and DROP find nothing to list.
        mg::GameRecord r = Record();
        r.backpack.fill("");
        WriteRecord(r);
    }
};

// One row of the table below: walk into a room, check the walking bar, open with `button`, then
// close with the same button.
struct ListCase {
    const char* what;
    int from;             // the room walked in from, and the facing of that step
    const char* facing;
    const char* walking;  // the bar in the room before opening
    int button;           // the button that opens the list or screen
    const char* open;     // the bar while it is open
    int rows;             // rows of lstBUY while open (-1: not a list)
    const char* closed;   // the message after EXIT ("" for unchanged)
    const char* caption;  // the button's caption after EXIT
};

TEST_F(CommandBar, EachListAndScreenOpensWithOnlyItsExitAndClosesBackToWalking) {
    const ListCase cases[] = {
        {"BUY in the general store", 1, "E", kWalkingShop, 9, "00000000010", 54,
         "Please come again, and be safe out there!", "BUY"},
        {"SELL in the general store", 1, "E", kWalkingShop, 7, "00000001000", 4,
         "Well, if you don't want to sell anything more, maybe you'd like to buy something?", "SELL"},
        {"SELL in the wizard's shop", 24, "S", kWalkingShop, 7, "00000001000", 4,
         "Well, if you don't want to sell anything more, maybe you'd like to buy something?", "SELL"},
        {"BUY in the inn", 12, "S", kWalkingInn, 9, "00000000010", 3, "Please come again, and be safe out there!",
         "BUY"},
        {"BUY in the training hall", 17, "N", kWalkingShop, 9, "00000000010", 9,
         "Please come again, and be safe out there!", "BUY"},
        {"GIVE in the training hall", 17, "N", kWalkingShop, 7, "00000001000", 4,
         "This town could use more people like you, return again with more quest items!", "GIVE"},
        {"DROP on the forest path", 1000, "S", kWalking, 8, "00000000100", 4,
         "Daxon decided not to drop anything more.", "DROP"},
        {"SKILLS", 1000, "S", kWalking, 5, "00000100000", -1, "", "SKILLS"},
        {"STUFF", 1000, "S", kWalking, 3, "00010000000", -1, "", "STUFF"},
    };
    // Each case walks in again, so it starts from the bar of its own room and not from whatever
    // the case before left.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        WalkIn(c.from, c.facing);
        ASSERT_EQ(Bar(), c.walking);
        // Kept from before opening, so the check after EXIT can show that the button's caption
        // returns to what it was.
        const std::string caption = g.lblWALK(c.button).caption();
        // Overwritten first, so a message checked after EXIT must come from the close itself and
        // not from the walk-in.
        g.lblWORDS.setCaption("before");
        ASSERT_TRUE(Click("lblWALK", c.button));
        EXPECT_EQ(Bar(), c.open);
        EXPECT_EQ(g.lblWALK(c.button).caption(), "EXIT");
        // While any list or screen is open, every skill button is off.
        EXPECT_EQ(Skills(), "00000000");
        // SKILLS and STUFF are screens, not lists, so their row count is -1 and lstBUY is not
        // checked.
        if (c.rows >= 0) {
            EXPECT_TRUE(g.lstBUY.visible());
            EXPECT_EQ(g.lstBUY.listCount(), c.rows);
        }
        // The same button, now captioned EXIT, closes what it opened.
        ASSERT_TRUE(Click("lblWALK", c.button));
        EXPECT_EQ(Bar(), c.walking);
        EXPECT_EQ(g.lblWALK(c.button).caption(), c.caption);
        EXPECT_EQ(caption, c.caption);
        EXPECT_FALSE(g.lstBUY.visible());
        EXPECT_FALSE(g.picABILITIES.visible());
        EXPECT_FALSE(g.picEQScreen.visible());
        // lblSELL holds the list mode; once nothing is open it is back to N.
        EXPECT_EQ(g.lblSELL.caption(), "N");
        // An empty `closed` means this case does not check the message line.
        if (*c.closed) {
            EXPECT_EQ(g.lblWORDS.caption(), c.closed);
        }
    }
    EXPECT_EQ(g.lblCOST.caption(), "1");   // written by the give list's EXIT
}

TEST_F(CommandBar, ListsFillAndSetTheListMode) {
    WalkIn(17, "N");
    ASSERT_TRUE(Click("lblWALK", 9));
    const std::vector<std::string> hall = {"--- PRACTICE HALL -----", "Training", "Combat Skills", "Shield Skills",
                                           "Armor Skills", "-----------------------", "Quest #1", "Quest #2",
                                           "Quest #3"};
    // Nine rows, which matches the row count the table gives for BUY in the training hall.
    EXPECT_EQ(g.lstBUY.rows(), hall);
    EXPECT_EQ(Sound(), "squeak.wav");
    ASSERT_TRUE(Click("lblWALK", 9));

    // Button 7 in the training hall is GIVE; it sets list mode Y and lists the backpack rows.
    ASSERT_TRUE(Click("lblWALK", 7));
    EXPECT_EQ(g.lblWORDS.caption(), "Ah! And what quest item do you return to us this time, Daxon?");
    EXPECT_EQ(g.lblSELL.caption(), "Y");
    // The four items of the fixture's record, in slot order.
    const std::vector<std::string> pack = {"Town Bulletin", "Red Potion", "Red Potion", "Blue Potion"};
    EXPECT_EQ(g.lstBUY.rows(), pack);
    ASSERT_TRUE(Click("lblWALK", 7));

    // DROP lists the same backpack rows but sets list mode D.
    ASSERT_TRUE(Click("lblWALK", 8));
    EXPECT_EQ(g.lblWORDS.caption(), "Select the item you'd like to drop. Once you drop it, it's gone forever!");
    EXPECT_EQ(g.lblSELL.caption(), "D");
    EXPECT_EQ(g.lstBUY.rows(), pack);
    ASSERT_TRUE(Click("lblWALK", 8));

    WalkIn(12, "S");
    ASSERT_TRUE(Click("lblWALK", 9));
    EXPECT_EQ(g.lstBUY.rows(), (std::vector<std::string>{"---- INN SERVICES -----", "Rest", "Remove Curse"}));
    // Button 7 is hidden in the inn, so BUY is the only list there.
    EXPECT_FALSE(g.lblWALK(7).visible());
}

TEST_F(CommandBar, BuyOrSellDisablesDropUntilTheListCloses) {
    WalkIn(1, "E");
    ASSERT_TRUE(Click("lblWALK", 9));
    // While the BUY list is open, DROP (button 8) cannot be clicked.
    EXPECT_FALSE(g.lblWALK(8).enabled());
    ASSERT_TRUE(Click("lblWALK", 9));
    EXPECT_TRUE(g.lblWALK(8).enabled());
}

TEST_F(CommandBar, TheStealListClosesWithTheBuyExit) {
    WalkIn(1, "E");
    // What the Shoplift skill leaves: the steal list up and only EXIT to click.
    g.lstSTEAL.setVisible(true);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(false);
    g.lblWALK(9).setCaption("EXIT");
    g.lblWALK(9).setEnabled(true);
    EXPECT_EQ(Bar(), "00000000010");
    // The BUY button's EXIT also closes lstSTEAL, although lstBUY never opened here.
    ASSERT_TRUE(Click("lblWALK", 9));
    EXPECT_FALSE(g.lstSTEAL.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "Please come again, and be safe out there!");
    EXPECT_EQ(g.lblWALK(9).caption(), "BUY");
    EXPECT_EQ(Bar(), kWalkingShop);
}

TEST_F(CommandBar, EveryClickHidesTheStealListAndTheSignAndResetsTheListMode) {
    auto dirty = [&] {
        g.lstSTEAL.setVisible(true);
        g.lblDOOR.setVisible(true);
        g.lblSELL.setCaption("Y");
    };
    auto clean = [&](const char* what) {
        EXPECT_FALSE(g.lstSTEAL.visible()) << what;
        EXPECT_FALSE(g.lblDOOR.visible()) << what;
        EXPECT_EQ(g.lblSELL.caption(), "N") << what;
    };

    dirty();
    // The SAVE question will be answered No, so no SVgamefile may appear.
    platform.answerBox(false);
    ASSERT_TRUE(Click("lblWALK", 4));
    clean("SAVE answered No");
    EXPECT_FALSE(std::filesystem::exists(dir.file("SVgamefile")));

    // A click on a walking button while a list is open ends after the prelude: it reads
    // no file (the record is gone) and changes nothing else.
    WalkIn(1, "E");
    ASSERT_TRUE(Click("lblWALK", 9));
    // With the game file gone, any read would write a refusal into lblWORDS, so an unchanged
    // message shows that nothing was read.
    std::filesystem::remove(dir.file("gamefile"));
    g.lblWORDS.setCaption("list open");
    dirty();
    // Button 0 is disabled while the list is open, so the handler is called directly to run it
    // anyway.
    mg::lblWALK_Click(g, 0);
    clean("a locked click");
    EXPECT_EQ(g.lblWORDS.caption(), "list open");
    // Room 2 is where walking in from room 1 facing east lands; it must stay.
    EXPECT_EQ(g.lblROOM.caption(), "2");
    EXPECT_EQ(Bar(), "00000000010");
}

TEST_F(CommandBar, SaveAsksAndWritesTheSavedGame) {
    platform.answerBox(true);
    ASSERT_TRUE(Click("lblWALK", 4));
    EXPECT_TRUE(std::filesystem::exists(dir.file("SVgamefile")));
    // Exactly one message box: the save question.
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(CommandBar, AClickThatCannotReadTheRecordIsRefusedAndChangesNothing) {
    // Room 38 facing north shows a sign, which is set visible by hand so the refused click can be
    // seen to leave it.
    Place(38, "N");
    g.lblDOOR.setVisible(true);
    std::filesystem::remove(dir.file("gamefile"));
    // Turning right needs the record; with it missing, the click is refused before the turn and
    // the facing stays N.
    ASSERT_TRUE(Click("lblWALK", 2));
    EXPECT_EQ(g.lblWORDS.caption(), "The game file is missing, so nothing was done.");
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(g.lblDIR.caption(), "N");
    EXPECT_TRUE(g.lblDOOR.visible());
    // No random number was drawn.
    EXPECT_EQ(platform.scripted().asked.size(), 0u);

    // STUFF is refused the same way, and the equipment screen stays shut.
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_FALSE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWALK(3).caption(), "STUFF");
    EXPECT_EQ(Bar(), kWalking);
}

TEST_F(CommandBar, TheCharacterSheetShowsTheRecord) {
    mg::GameRecord r = Record();
    // Backpack entries with gaps: the sheet lists the carried items together from lblEQ 25 on, so
    // Red Potion at 25, Blue Potion at 26 and the rest, up to 38, empty.
    r.backpack = {"", "Red Potion", "", "Blue Potion"};
    r.leftHandItem = "Round Shield";
    r.headItem = "Helmet";
    r.weaponDamage = 3;
    r.armorBonus = 2;
    r.headArmor = 1;
    WriteRecord(r);
    // One enabled skill, to see that opening STUFF turns every skill off.
    g.lblSKILL(1).setCaption("Drink");
    g.lblSKILL(1).setEnabled(true);
    g.lblWORDS.setCaption("kept");
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_TRUE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "kept");   // STUFF keeps the message line
    EXPECT_EQ(Sound(), "squeak.wav");
    EXPECT_EQ(Skills(), "00000000");
    EXPECT_EQ(g.lblEQ(25).caption(), "Red Potion");
    EXPECT_EQ(g.lblEQ(26).caption(), "Blue Potion");
    EXPECT_EQ(g.lblEQ(27).caption(), "");
    EXPECT_EQ(g.lblEQ(38).caption(), "");
    EXPECT_EQ(g.lbldamage(0).caption(), "3");   // DamageBonus Empty counts as 0
    // The second damage label shows the same 3, since the bonus adds nothing.
    EXPECT_EQ(g.lbldamage(1).caption(), "3");
    EXPECT_EQ(g.lblEQ(0).caption(), "Daxon");
    EXPECT_EQ(g.lblEQ(1).caption(), "Male");
    EXPECT_EQ(g.lblEQ(4).caption(), "35%");
    EXPECT_EQ(g.lblEQ(6).caption(), "10%");
    EXPECT_EQ(g.lblEQ(7).caption(), "8%");
    EXPECT_EQ(g.lblEQ(10).caption(), "Helmet");
    EXPECT_EQ(g.lblEQ(11).caption(), "Round Shield");
    EXPECT_EQ(g.lblEQ(8).caption(), "");
    EXPECT_EQ(g.lblEQ(17).caption(), "30");
    EXPECT_EQ(g.lblEQ(18).caption(), "35");
    EXPECT_EQ(g.lblGOLD.caption(), "20");
}

TEST_F(CommandBar, ClosingTheEquipmentScreenOutsideAFightRefreshesTheDarkRoom) {
    mg::GameRecord r = Record();
    r.leftHandItem = "Torch";
    WriteRecord(r);
    Place(60, "N");
    // Stale view codes, so the refresh is seen to rewrite lblN from the room's view codes.
    for (auto* reg : {&g.lblN, &g.lblS, &g.lblE, &g.lblW}) reg->setCaption("99");
    g.lblSKILL(1).setCaption("Drink");
    ASSERT_TRUE(Click("lblWALK", 3));
    // The second click closes the screen; outside a fight this redraws the room and its torch
    // message.
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(g.lblWORDS.caption(), "Your torch lights up the darkness.");
    EXPECT_EQ(g.lblN.caption(), std::to_string(mg::LookUpViewCodes(60).N));
    EXPECT_EQ(Sound(), "squeak2.wav");
    // Drink comes back on skill button 1.
    EXPECT_EQ(Skills(), "01000000");
    EXPECT_EQ(g.lblWALK(3).caption(), "STUFF");
    EXPECT_EQ(Bar(), kWalking);
    // Outside a fight no enemy timer starts.
    EXPECT_FALSE(g.tmrENEMY.enabled());
}

TEST_F(CommandBar, ClosingTheEquipmentScreenInAFightForfeitsTheTurnAndHoldsRun) {
    StartFight();
    EXPECT_EQ(Bar(), kFight);
    // Opening the screen in a fight only hides the skills; the fight bar stays.
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(Bar(), kFight);   // opening leaves RUN alone
    EXPECT_EQ(Skills(), "00000000");
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(g.lblWORDS.caption(), "You forfeit your turn for looking through your backpack.");
    EXPECT_FALSE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWALK(3).caption(), "STUFF");
    EXPECT_EQ(Bar(), "00000000000");   // no escape while the monster's turn is pending
    EXPECT_EQ(Skills(), "00000000");

    // 1999 ms after the forfeit nothing has happened yet; the monster's turn falls due on the next
    // millisecond, at 2000.
    platform.advance(g.form, 1999);
    EXPECT_EQ(Bar(), "00000000000");
    Rolls({1, 50, 1});   // no violent blow, evasion 55 against the Goblin's 61, damage
    platform.advance(g.form, 1);   // the monster's turn
    EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
    // The monster's blow runs on tmrPLAYERHIT before the turn passes back.
    EXPECT_TRUE(g.tmrPLAYERHIT.enabled());
    EXPECT_EQ(Bar(), "00000000000");   // nor before the turn has come back
    platform.advance(g.form, 100);
    EXPECT_EQ(Bar(), "00000000000");
    // 2000 ms more, 4100 in all since the forfeit, brings the player's turn back with the fight
    // bar and both Punch buttons.
    platform.advance(g.form, 2000);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon's turn!");
    EXPECT_EQ(Bar(), kFight);
    EXPECT_EQ(Skills(), "11000000");   // Punch and Punch
}

TEST_F(CommandBar, ATurnThatCameBackBehindTheEquipmentScreenIsStillForfeitedWhole) {
    StartFight();
    ASSERT_TRUE(Click("lblWALK", 3));
    Rolls({11});   // RUN, still there behind the screen, fails
    // RUN fails and hands the turn to the monster while the screen stays open.
    ASSERT_TRUE(Click("lblWALK", 10));
    Rolls({1, 50, 1});   // the Goblin hits
    // 4100 ms covers the whole monster turn, as the test above times it.
    platform.advance(g.form, 4100);
    ASSERT_EQ(g.lblWORDS.caption(), "Daxon's turn!");
    ASSERT_TRUE(g.picEQScreen.visible());
    ASSERT_EQ(Skills(), "11000000");   // the turn came back with the screen open

    // Closing the screen still forfeits, even though the player's turn had already come back.
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_EQ(g.lblWORDS.caption(), "You forfeit your turn for looking through your backpack.");
    EXPECT_EQ(Skills(), "00000000");   // no blow of the player's beside the monster's turn
    // After the forfeit, skill 0 is refused and no damage timer starts.
    EXPECT_FALSE(Click("lblSKILL", 0));
    EXPECT_FALSE(g.tmrDAMAGE.enabled());

    Rolls({1, 50, 1});
    platform.advance(g.form, 4100);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon's turn!");
    EXPECT_EQ(Skills(), "11000000");
    // Every scripted roll was drawn: the failed RUN and two monster turns of three numbers each.
    EXPECT_EQ(platform.scripted().left(), 0u);
}

TEST_F(CommandBar, RunEndsTheFightOrPassesTheTurn) {
    StartFight();
    // A sign and a list mode left over, to show that RUN clears them like every click.
    g.lblDOOR.setVisible(true);
    g.lblSELL.setCaption("Y");
    Rolls({11});   // EvadePercent 5 + 5 x Level 1 = 10
    ASSERT_TRUE(Click("lblWALK", 10));
    EXPECT_FALSE(g.lblDOOR.visible());
    EXPECT_EQ(g.lblSELL.caption(), "N");
    EXPECT_EQ(g.lblWORDS.caption(), "Couldn't Run!");
    // WAITING marks the pending monster turn, with every bar button off.
    EXPECT_EQ(g.lblMODE.caption(), "WAITING");
    EXPECT_EQ(Bar(), "00000000000");
    EXPECT_TRUE(g.tmrENEMY.enabled());
    Rolls({1, 50, 1});   // the Goblin hits
    platform.advance(g.form, 4100);
    ASSERT_EQ(Bar(), kFight);

    // 10 is not above the evade sum of 10, so this RUN succeeds where 11 failed.
    Rolls({10});
    ASSERT_TRUE(Click("lblWALK", 10));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon ran away from the Goblin");
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    // The room's view is back: room 50 facing east shows 2.bmp.
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "2.bmp");
    EXPECT_EQ(Bar(), kWalking);
    EXPECT_EQ(Skills(), "00000000");
}

TEST_F(CommandBar, ClosingTheDropListBringsTheSkillsBack) {
    g.lblSKILL(2).setCaption("Heal");
    g.lblSKILL(3).setCaption("Life");
    g.lblSKILL(4).setCaption("Vanish");
    g.lblSKILL(1).setCaption("Drink");
    // Afterwards buttons 1 to 4 are on, one for each caption set above.
    mg::RefreshSkillButtons(g);
    ASSERT_EQ(Skills(), "01111000");
    ASSERT_TRUE(Click("lblWALK", 8));
    EXPECT_EQ(Skills(), "00000000");
    // Closing DROP brings back the same skill buttons that were on before it opened.
    ASSERT_TRUE(Click("lblWALK", 8));
    EXPECT_EQ(Skills(), "01111000");
}

TEST_F(CommandBar, AnEmptyBackpackClosesTheListAtOnceAndBringsTheSkillsBack) {
    EmptyBackpack();
    // Drink, so the skill row has one button to bring back.
    g.lblSKILL(1).setCaption("Drink");
    struct EmptyCase {
        int from;
        const char* facing;
        int button;
        const char* words;
        const char* caption;
        const char* bar;
    };
    const EmptyCase cases[] = {
        {1, "E", 7, "You don't have any items to sell!", "SELL", kWalkingShop},
        {17, "N", 7, "You don't have any quest items to give him!", "GIVE", kWalkingShop},
        {1000, "S", 8, "You don't have any items to drop!", "DROP", kWalking},
    };
    // An empty list closes at once: the button keeps its own caption, and only the message says
    // why.
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.words);
        WalkIn(c.from, c.facing);
        ASSERT_TRUE(Click("lblWALK", c.button));
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_FALSE(g.lstBUY.visible());
        EXPECT_EQ(g.lblWALK(c.button).caption(), c.caption);
        EXPECT_EQ(g.lblSELL.caption(), "N");
        EXPECT_EQ(Bar(), c.bar);
        EXPECT_EQ(Skills(), "01000000");
    }
}

}  // namespace
