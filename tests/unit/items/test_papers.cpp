// Reading papers and maps from the backpack, and putting them away.
#include "equipment_fixture.h"

namespace {

using testsupport::EquipmentFixture;
using testsupport::PictureFile;

// Papers adds nothing to EquipmentFixture; it only names the suite.
class Papers : public EquipmentFixture {};

// Each legend joins its lines with fixed runs of spaces. Their total lengths are asserted as 274
// and 181, so a changed run fails before any caption is compared.
const std::string kTownLegend =
    "Blue areas = Shops" + std::string(30, ' ') + "Green area = Training Hall" + std::string(21, ' ') +
    "Purple area = Mossgrave Inn" + std::string(16, ' ') + "Brown Lines = Doors" + std::string(31, ' ') +
    "Red Lines = Secret Walls" + std::string(25, ' ') + "Stairs = Stairway to the Cave of Evil";
const std::string kCaveLegend = "Grey areas = Darkness Zones" + std::string(14, ' ') + "Brown Lines = Doors" +
                                std::string(31, ' ') + "Red Lines = Secret Walls" + std::string(25, ' ') +
                                "Stairs = Stairway to Mossgrave, 2nd level";

struct PaperCase {
    const char* item;
    const char* mode;
    const char* picture;
    std::string words;
};
// The modes include GOLD2 and WAITING, so reading must work in those modes just as it does in NO.
const PaperCase kPapers[] = {
        {"Mossgrave Map", "NO", "Map2.bmp", kTownLegend},
        {"Level 1 Map", "NO", "Map1.bmp", kCaveLegend},
        {"Level 2 Map", "NO", "Map7.bmp", "(Click on the paper to close it)"},
        {"Town Bulletin", "GOLD2", "Map3.bmp", "(Click on the paper to close it)"},
        {"Quest #1", "NO", "Map4.bmp", "(Click on the paper to close it)"},
        {"Quest #2", "WAITING", "Map5.bmp", "(Click on the paper to close it)"},
        {"Quest #3", "NO", "Map6.bmp", "(Click on the paper to close it)"},
};
class EachPaper : public Papers, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(EachPaper, ShowsItsPictureAndTextOutsideAFight) {
    ASSERT_EQ(kTownLegend.size(), 274u);
    ASSERT_EQ(kCaveLegend.size(), 181u);
    const PaperCase& c = GetParam();
    SCOPED_TRACE(c.item);
    // The paper sits between two other items, so the test does not depend on it being in the first
    // place.
    Open({"Red Potion", c.item, "Torch"});
    g.lblMODE.setCaption(c.mode);
    mg::GameRecord before = Record();
    before.damageBonus = 0;   // the click's first write holds it as a number
    ASSERT_TRUE(ClickCarried(c.item));
    EXPECT_TRUE(g.picSCREEN2.visible());
    EXPECT_EQ(PictureFile(g.picSCREEN2), c.picture);
    EXPECT_FALSE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWORDS.caption(), c.words);
    EXPECT_EQ(Sound(), "squeak.wav");
    // EXIT stays on the command bar but cannot be pressed while the paper is up.
    EXPECT_FALSE(g.lblWALK(3).enabled());
    EXPECT_EQ(g.lblWALK(3).caption(), "EXIT");
    EXPECT_EQ(Record(), before);   // the paper stays where it was
}
INSTANTIATE_TEST_SUITE_P(Items, EachPaper, ::testing::ValuesIn(kPapers));

// Closing the paper brings back all ten command buttons and the STUFF caption, so button 3 opens
// the sheet again.
TEST_F(Papers, ClickingThePaperPutsItAwayAndGivesTheCommandBarBack) {
    Open({"Town Bulletin"});
    ASSERT_TRUE(ClickCarried("Town Bulletin"));
    ASSERT_TRUE(Click("picSCREEN2"));
    EXPECT_FALSE(g.picSCREEN2.visible());
    EXPECT_FALSE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon rolls up the paper and puts it away.");
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(g.lblWALK(i).enabled()) << i;
    EXPECT_EQ(g.lblWALK(3).caption(), "STUFF");
    EXPECT_EQ(Sound(), "squeak2.wav");
    // The next STUFF opens the sheet again.
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_TRUE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblWALK(3).caption(), "EXIT");
}

// A paper opened while the monster's turn was due closes back into the fight: walking
// stays shut whether the monster's turn is still pending or the player's turn has come
// back meanwhile (then reading cost the turn, as the backpack does).
class PaperInAFight : public Papers, public ::testing::WithParamInterface<bool> {};

TEST_P(PaperInAFight, LeavesNoWayToWalkOff) {
    const bool turnCameBack = GetParam();
    Open({"Quest #2"});
    // Sets up the monster's turn: walking shut, WAITING mode and the enemy timer running.
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(false);
    g.lblMODE.setCaption("WAITING");
    g.tmrENEMY.setEnabled(true);
    ASSERT_TRUE(ClickCarried("Quest #2"));
    ASSERT_TRUE(g.picSCREEN2.visible());
    // Simulates the player's turn coming back while the paper is open: the timer is stopped and
    // the mode is FIGHT.
    if (turnCameBack) {
        g.tmrENEMY.setEnabled(false);
        g.lblMODE.setCaption("FIGHT");
    }
    ASSERT_TRUE(Click("picSCREEN2"));
    EXPECT_FALSE(g.picSCREEN2.visible());
    // In both cases buttons 0 to 2 stay shut and the enemy timer runs again. When the turn had
    // come back, skills 0 to 7 are also shut and the message says the turn was lost.
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(g.lblWALK(i).enabled()) << i;
    EXPECT_EQ(g.lblWALK(3).caption(), "STUFF");
    EXPECT_TRUE(g.tmrENEMY.enabled());
    if (turnCameBack) {
        EXPECT_EQ(g.lblWORDS.caption(), "You forfeit your turn for looking through your backpack.");
        for (int i = 0; i <= 7; ++i) EXPECT_FALSE(g.lblSKILL(i).enabled()) << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Items, PaperInAFight, ::testing::Bool());

}  // namespace
