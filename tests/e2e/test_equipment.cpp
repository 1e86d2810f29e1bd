// Dressing and undressing in the real window: the backpack and slot labels are clicked
// with the mouse, and the portrait shows what is worn.
#include <gtest/gtest.h>

#include <vector>

#include "../unit/support/full_disk.h"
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

// A take-off that cannot be written: the screen covers the message line, so the
// refusal must be readable on the sheet itself, and the potion stays in the hand.
TEST_F(EquipmentWindow, ARefusedTakeOffIsReadOnTheOpenScreen) {
    mg::Game& g = app->game();
    mg::GameRecord r = Record();
    r.leftHandItem = "Red Potion";
    r.backpack = {"Katana"};
    WriteRecord(r);
    Press(g.lblWALK(3));   // STUFF
    ASSERT_TRUE(g.picEQScreen.visible());

    // White writing: the sheet's own words are green.
    auto whiteInk = [&] {
        app->render();
        return e2e::CountIf(*app, app->windowRect(g.lblEQWORDS), [](std::uint32_t p) {
            const int red = p >> 16 & 0xFF, green = p >> 8 & 0xFF, blue = p & 0xFF;
            return red > 120 && blue > 120 && green > 120;
        });
    };
    ASSERT_EQ(whiteInk(), 0);
    const auto hand = Pixels(g.lblEQ(11));
    {
        testsupport::FullDisk full(0);
        Press(g.lblEQ(11));
    }
    EXPECT_GT(whiteInk(), 100);
    EXPECT_EQ(Pixels(g.lblEQ(11)), hand);
    EXPECT_EQ(Record().leftHandItem.str(), "Red Potion");

    Press(g.lblEQ(11));   // with room the same click takes it off
    EXPECT_EQ(whiteInk(), 0);
    EXPECT_NE(Pixels(g.lblEQ(11)), hand);
    EXPECT_EQ(Record().backpack[1], "Red Potion");
}

}  // namespace
