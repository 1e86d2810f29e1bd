// Dressing and undressing in the real window: the backpack and slot labels are clicked
// with the mouse, and the portrait shows what is worn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "e2e_util.h"
#include "game/record.h"

namespace {

using e2e::Centre;
using e2e::ClickAt;

struct EquipmentWindow : ::testing::Test {
    e2e::TempDir tmp;
    std::unique_ptr<sdlb::App> app;

    void SetUp() override {
        for (const auto& f : std::filesystem::directory_iterator(MG_GAME_DIR))
            if (f.is_regular_file()) std::filesystem::create_symlink(f.path(), tmp.path + "/" + f.path().filename().string());
        app = std::make_unique<sdlb::App>(tmp.path);
        ASSERT_TRUE(app->ok());
        app->step(0);
        mg::Game& g = app->game();
        Press(g.chkLIKE(4));
        Press(g.chkLIKE(1));
        g.Text1.setText("Daxon");
        const std::int64_t start = app->platform().nowMs();
        while (app->platform().nowMs() - start < 300) app->step(50);
        Press(g.cmbCREATE(0));
        ASSERT_EQ(g.lblMODE.caption(), "NO");
    }

    void Press(const tk::Control& c) {
        const SDL_Point p = Centre(app->windowRect(c));
        ClickAt(*app, p.x, p.y);
    }

    std::vector<std::uint32_t> Pixels(const tk::Control& c) {
        app->render();
        const SDL_Rect r = app->windowRect(c);
        std::vector<std::uint32_t> out;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) out.push_back(app->pixel(x, y));
        return out;
    }
};

TEST_F(EquipmentWindow, ACharacterIsDressedAndUndressedAndThePortraitShowsIt) {
    mg::Game& g = app->game();
    mg::GameRecord r;
    ASSERT_TRUE(mg::ReadGameRecord(tmp.path + "/gamefile", r));
    r.backpack = {"Katana", "Chain Mail", "Helmet", "Round Shield"};
    ASSERT_TRUE(mg::WriteGameRecord(tmp.path + "/gamefile", r));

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
