// Dressing and undressing in the real window: the backpack and slot labels are clicked
// with the mouse, and the portrait shows what is worn.
#include <gtest/gtest.h>

#include <vector>

#include "play_fixture.h"

namespace {

struct EquipmentWindow : e2e::PlayWindow {};

TEST_F(EquipmentWindow, ACharacterIsDressedAndUndressedAndThePortraitShowsIt) {
    mg::Game& g = app->game();
    mg::GameRecord r = Record();
    r.backpack = {"Katana", "Chain Mail", "Helmet", "Round Shield"};
    WriteRecord(r);

    Press(g.lblWALK(3));   // STUFF
    ASSERT_TRUE(g.picEQScreen.visible());
    ASSERT_EQ(g.lblEQ(25).caption(), "Katana");
    tk::Control* layers[] = {&g.picWEP(0), &g.picBODY(0), &g.picHEAD(0), &g.picSHIELD(0)};
    std::vector<std::vector<std::uint32_t>> bare;
    for (tk::Control* l : layers) bare.push_back(Pixels(*l));
    const auto bareFace = Pixels(g.picCHAR(0));

    for (int i = 0; i < 4; ++i) Press(g.lblEQ(25));   // each wear moves the next item up
    EXPECT_EQ(g.lblEQ(8).caption(), "Katana");
    EXPECT_EQ(g.lblEQ(9).caption(), "Chain Mail");
    EXPECT_EQ(g.lblEQ(10).caption(), "Helmet");
    EXPECT_EQ(g.lblEQ(11).caption(), "Round Shield");
    EXPECT_EQ(g.lblEQ(25).caption(), "");
    for (int i = 0; i < 4; ++i) EXPECT_NE(Pixels(*layers[i]), bare[i]) << layers[i]->name();
    EXPECT_NE(Pixels(g.picCHAR(0)), bareFace);

    for (int slot : {8, 9, 10, 11}) Press(g.lblEQ(slot));
    for (int slot : {8, 9, 10, 11}) EXPECT_EQ(g.lblEQ(slot).caption(), "") << slot;
    EXPECT_EQ(g.lblEQ(25).caption(), "Katana");
    EXPECT_EQ(g.lblEQ(28).caption(), "Round Shield");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Pixels(*layers[i]), bare[i]) << layers[i]->name();
}

}  // namespace
