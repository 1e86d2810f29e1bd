// Locked doors: the lock roll with its room penalties and tools, the door trap, and
// death by a trap.
#include "game/death.h"
#include "toolkit/files.h"
#include "step_fixture.h"

namespace {

using stepsupport::StepFixture;

// Fixture for locked-door steps: Step runs the upper or lower map's forward walk, and SetHp sets
// the hit points in the record and on the HP label, so a test's damage check on either one starts
// from the same value.
class LockedDoor : public StepFixture {
protected:
    void Step(bool lower) { lower ? mg::WalkForwardLower(g) : mg::WalkForwardUpper(g); }
    // Both writes are needed because the trap tests compare Record().hp and lblHP(0) separately
    // after the step.
    void SetHp(int hp) {
        Edit([&](mg::GameRecord& r) { r.hp = hp; });
        g.lblHP(0).setCaption(tk::Str(hp));
    }
};

// One attempt on a locked door: where the player stands, the Locks caption, the left-hand item,
// the scripted lock roll, and the room the step should end in.
struct LockCase {
    bool lower;
    int room;
    const char* facing;
    const char* skl;    // lblSKL, the Locks percentage
    const char* tool;   // lblEQ(11), the left hand
    // The door opens when roll <= Locks + tool bonus - room penalty; e.g. in room 208 with Locks
    // 40 and Lockpicks, 40 + 25 - 30 = 35, so 35 opens.
    int roll;
    int behind;         // the room behind the door; 0 when the lock holds
};

// The rows pin the bonuses and penalties by their boundary pairs: in room 35 Lockpicks with Locks
// 0 opens on 25 and fails on 26, so the bonus is 25; Skeleton Key with 30 opens on 40, so it adds
// 10; in room 136, 40 opens only up to 25, so the penalty is 15.
const LockCase kLocks[] = {
    {false, 35, "S", "40", "", 40, 36},              // a tie opens
    {false, 35, "S", "40", "", 41, 0},
    {false, 35, "S", "0", "Lockpicks", 25, 36},
    {false, 35, "S", "0", "Lockpicks", 26, 0},
    {false, 35, "S", "30", "Skeleton Key", 40, 36},
    {false, 35, "S", "30", "Skeleton Key", 41, 0},
    {false, 35, "S", "30", "lockpicks", 31, 0},      // names are compared with case
    {false, 7, "E", "", "", 1, 0},                   // an empty Locks caption counts 0
    {false, 7, "E", "12%", "", 12, 11},              // the number the caption begins with
    {false, 136, "E", "40", "", 25, 137},            // +15 in front of the Dragon Room
    {false, 136, "E", "40", "", 26, 0},
    {false, 136, "E", "40", "Lockpicks", 50, 137},
    {false, 103, "N", "40", "", 40, 110},
    {false, 110, "S", "40", "", 40, 103},            // locked from both sides
    {true, 206, "S", "40", "", 40, 207},             // no penalty on the lower map's default
    {true, 207, "E", "40", "", 30, 209},             // +10
    {true, 207, "E", "40", "", 31, 0},
    {true, 208, "E", "40", "", 10, 210},             // +30
    {true, 208, "E", "40", "", 11, 0},
    {true, 208, "E", "40", "Lockpicks", 35, 210},
    {true, 199, "W", "40", "", 40, 198},
};

TEST_F(LockedDoor, TheRollAgainstLocksWithPenaltyAndToolDecides) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.facing + " skl=" + c.skl + " tool=" + c.tool +
                     " roll=" + std::to_string(c.roll));
        Place(c.room, c.facing);
        // Taken before the step so a failed attempt can be shown to leave N,S,E,W unchanged.
        const std::string registers = Registers();
        g.lblSKL.setCaption(c.skl);
        g.lblEQ(11).setCaption(c.tool);
        // Cleared so Given("MM1") holds only this step's sounds.
        platform.media.clear();
        platform.scripted().push(c.roll);
        // A failure makes a second roll for the trap; 3 is above the 1 or 2 that springs it.
        if (!c.behind) platform.scripted().push(3);   // the trap stays quiet
        const std::string before = FileBytes();
        Step(c.lower);

        // Checks the roll count: one for an opened door, two for a failure with a quiet trap.
        EXPECT_EQ(platform.scripted().left(), 0u);
        EXPECT_EQ(Given("MM1"), std::vector<std::string>{"Badmove.wav"});
        if (c.behind) {
            EXPECT_EQ(Room(), c.behind);
            EXPECT_EQ(g.lblWORDS.caption(), "Daxon opens the locked door!");
            // The expected north register is computed for the room behind by passing its view
            // codes through that map's dark zones, as the step does.
            const auto zones = c.lower ? mg::LowerDarkZones() : mg::UpperDarkZones();
            const mg::ViewCodes v = mg::ApplyDarkness(c.behind, zones, false, mg::LookUpViewCodes(c.behind)).codes;
            EXPECT_EQ(g.lblN.caption(), tk::Str(v.N));
        } else {
            EXPECT_EQ(Room(), c.room);
            EXPECT_EQ(Registers(), registers);
            EXPECT_EQ(g.lblWORDS.caption(), "Daxon failed to open the locked door.");
            // A failed attempt whose trap stays quiet writes nothing to the game file.
            EXPECT_EQ(FileBytes(), before);
        }
    }
}

TEST_F(LockedDoor, EveryAttemptRollsAgainAndAFailureHidesTheShopButtons) {
    Place(35, "S");
    g.lblSKL.setCaption("50");
    g.lblWALK(9).setVisible(true);
    // Three steps use five rolls: 90 fails against 50 with trap roll 7, then 51 fails with 4, then
    // 50 ties and opens.
    platform.scripted().push({90, 7, 51, 4, 50});
    Step(false);
    EXPECT_EQ(Room(), 35);
    // The failure hides BUY even though it was shown before the step.
    EXPECT_FALSE(g.lblWALK(9).visible());
    Step(false);
    EXPECT_EQ(Room(), 35);
    Step(false);
    EXPECT_EQ(Room(), 36);   // the Black Market
    EXPECT_TRUE(g.lblWALK(9).visible());
    EXPECT_EQ(g.lblWALK(7).caption(), "SELL");
    EXPECT_EQ(platform.scripted().left(), 0u);
}

// A trap's damage is one roll of a die with `die` sides, times `multiplier`.
struct TrapCase {
    bool lower;
    int room;
    const char* facing;
    int die;
    int multiplier;
};

TEST_F(LockedDoor, ASprungTrapHurtsByTheRoomOfTheDoor) {
    const TrapCase cases[] = {
        {false, 7, "E", 4, 1},    {false, 29, "S", 6, 1},   {false, 35, "S", 10, 1},  {false, 103, "W", 6, 1},
        {false, 103, "N", 6, 1},  {false, 110, "S", 6, 1},  {false, 120, "E", 5, 2},  {false, 136, "E", 7, 2},
        {false, 171, "S", 6, 1},  {false, 172, "S", 6, 1},  {false, 173, "S", 6, 1},  {false, 174, "N", 10, 1},
        {true, 198, "E", 9, 1},   {true, 199, "W", 9, 1},   {true, 206, "S", 9, 1},   {true, 207, "E", 8, 2},
        {true, 208, "E", 15, 2},  {true, 228, "E", 9, 1},   {true, 230, "E", 9, 1},   {true, 237, "E", 9, 1},
        {true, 246, "S", 9, 1},   {true, 249, "S", 9, 1},   {true, 254, "E", 9, 1},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.facing);
        SetHp(100);
        Place(c.room, c.facing);
        g.lblSKL.setCaption("0");
        platform.media.clear();
        platform.scripted().asked.clear();
        // 100 fails against Locks 0, 2 springs the trap, and the damage roll is the die's top
        // face.
        platform.scripted().push({100, 2, c.die});   // the worst of the trap's die
        Step(c.lower);
        const int damage = c.die * c.multiplier;
        // `asked` records the range of each roll: 100 for the lock, 7 for the trap, then the die
        // size; e.g. room 208 asks 15, and 15 x 2 = 30 damage leaves 70.
        EXPECT_EQ(platform.scripted().asked, (std::vector<int>{100, 7, c.die}));
        EXPECT_EQ(Record().hp, mg::RecordValue(100 - damage));
        EXPECT_EQ(g.lblHP(0).caption(), tk::Str(100 - damage));
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon failed to open the locked door        and set off a trap, taking " +
                                            tk::Str(damage) + " damage!");
        EXPECT_EQ(Given("MM1"), (std::vector<std::string>{"Badmove.wav", "punch3.wav"}));
        EXPECT_EQ(Room(), c.room);
    }
}

TEST_F(LockedDoor, OnlyARollOfOneOrTwoSpringsTheTrap) {
    SetHp(20);
    g.lblSKL.setCaption("0");
    // Trap rolls 1 through 7 each follow a failed lock roll of 100; only 1 and 2 spring the trap.
    for (int trap = 1; trap <= 7; ++trap) {
        SCOPED_TRACE(trap);
        Place(29, "S");
        const std::string before = FileBytes();
        platform.scripted().push({100, trap});
        // The damage roll is scripted only for a sprung trap, or the left() check would fail.
        if (trap <= 2) platform.scripted().push(1);
        Step(false);
        EXPECT_EQ(platform.scripted().left(), 0u);
        if (trap <= 2) {
            // A sprung trap rewrites the record with the lowered hit points.
            EXPECT_NE(FileBytes(), before);
        } else {
            EXPECT_EQ(FileBytes(), before);
            EXPECT_EQ(g.lblWORDS.caption(), "Daxon failed to open the locked door.");
        }
    }
    // Two sprung traps dealt 1 each: 20 - 2 = 18.
    EXPECT_EQ(Record().hp, mg::RecordValue(18));
}

TEST_F(LockedDoor, ATrapThatTakesTheLastHitPointsKills) {
    for (int hp : {6, 5}) {   // exactly 0, and below 0
        SCOPED_TRACE(hp);
        SetHp(hp);
        // Everything is enabled, and the restart menu disabled, beforehand, so the checks show
        // that death itself changes them.
        for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
        for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(true);
        g.mnurestart.setEnabled(false);
        g.picINVIS.setVisible(false);
        Place(29, "S");
        platform.media.clear();
        // The die roll of 6 takes 6 hit points, leaving 0 or -1.
        platform.scripted().push({100, 1, 6});
        Step(false);
        EXPECT_EQ(Record().hp, mg::RecordValue(hp));   // the record is not written
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon was killed!");
        EXPECT_EQ(g.lblWORDS.foreColor(), 0x0000FFu);
        // The label shows 0 even when the hit points fall below 0.
        EXPECT_EQ(g.lblHP(0).caption(), "0");
        EXPECT_TRUE(g.picINVIS.visible());
        EXPECT_EQ(testsupport::PictureFile(g.picINVIS), "rip.bmp");
        EXPECT_EQ(Given("MM2"), std::vector<std::string>{""});
        for (int i = 0; i <= 10; ++i) EXPECT_FALSE(g.lblWALK(i).enabled()) << i;
        for (int i = 0; i <= 7; ++i) EXPECT_FALSE(g.lblSKILL(i).enabled()) << i;
        EXPECT_TRUE(g.mnurestart.enabled());
        EXPECT_EQ(Room(), 29);
    }
}

TEST_F(LockedDoor, ATrapWithoutARecordHurtsNobodyAndSaysSo) {
    std::filesystem::remove(dir.file("gamefile"));
    Place(35, "S");
    g.lblSKL.setCaption("0");
    // The lock fails and the trap springs, but the damage has no record to go into.
    platform.scripted().push({100, 1});
    Step(false);
    EXPECT_EQ(g.lblWORDS.caption(), "The game file is missing, so nothing was done.");
    // The step does not create a new game file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("gamefile")));
    // Nobody died, so the walking buttons stay enabled.
    EXPECT_TRUE(g.lblWALK(0).enabled());
}

TEST_F(LockedDoor, DeathHidesTheStealListAndLeavesTheViewAlone) {
    g.lstSTEAL.setVisible(true);
    g.showPicture(g.picSCREEN, "2.bmp");
    // The death message takes the hero's name from this caption.
    g.lblNAME(0).setCaption("Mira");
    mg::PlayerDies(g);
    EXPECT_FALSE(g.lstSTEAL.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "2.bmp");
    EXPECT_EQ(g.lblWORDS.caption(), "Mira was killed!");
}

TEST_F(LockedDoor, AfterDeathOnlyTheMenuCanBeClicked) {
    // The equipment screen open and an item lying in the room when the hero dies.
    g.picEQScreen.setVisible(true);
    g.lblEQ(25).setCaption("Red Potion");
    g.picGETITEM.setVisible(true);
    g.lstBUY.setVisible(true);
    g.lstBUY.addItem("Dagger");
    std::string before, after;
    // Read before the death so the later clicks can be shown to write nothing.
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), before));
    mg::PlayerDies(g);
    // Click returns false when the control does not take the click; lblEQ(8) is tried as well as
    // the item slot.
    EXPECT_FALSE(Click("lblEQ", 25));
    EXPECT_FALSE(Click("lblEQ", 8));
    EXPECT_FALSE(Click("picGETITEM"));
    EXPECT_FALSE(hl::PressRow(g.form, "lstBUY", 0));
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), after));
    EXPECT_EQ(after, before);
    // The restart menu is the one control still taking clicks.
    EXPECT_TRUE(hl::ClickMenu(g.form, "mnurestart"));
}

}  // namespace
