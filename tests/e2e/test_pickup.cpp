// Picking things up in the real window: the floor picture is clicked with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "combat/combat.h"
#include "e2e_util.h"
#include "game/record.h"
#include "toolkit/text.h"
#include "world/views.h"

namespace {

using e2e::Centre;
using e2e::ClickAt;

// The game on a directory of its own, so that its record files stay out of the build;
// the pictures and sounds are the generated ones, linked in.
struct PickupWindow : ::testing::Test {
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

    mg::GameRecord Record() {
        mg::GameRecord r;
        EXPECT_TRUE(mg::ReadGameRecord(tmp.path + "/gamefile", r));
        return r;
    }

    // The pixels of the floor picture's place, as a player sees them.
    std::vector<std::uint32_t> FloorPixels() {
        app->render();
        const SDL_Rect r = app->windowRect(app->game().picGETITEM);
        std::vector<std::uint32_t> out;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) out.push_back(app->pixel(x, y));
        return out;
    }
};

TEST_F(PickupWindow, TheForestGoldIsPickedUpByClickingItsPicture) {
    mg::Game& g = app->game();
    Press(g.lblWALK(1));   // from facing south round to the north, where the path goes on
    Press(g.lblWALK(1));
    ASSERT_EQ(g.lblDIR.caption(), "N");
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "1001");
    ASSERT_TRUE(g.picGETITEM.visible());
    const auto shown = FloorPixels();
    const int gold = Record().counters[mg::Gold];

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_NE(FloorPixels(), shown);   // the path shows where the gold lay
    EXPECT_EQ(g.lblGOLD.caption(), std::to_string(gold + 30));
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon found 30 gold pieces on the ground!");
    EXPECT_EQ(Record().counters[mg::ForestGoldTaken], 1);
}

TEST_F(PickupWindow, ARoomsItemIsPickedUpIntoTheBackpack) {
    mg::Game& g = app->game();
    // Stand in the town, west of the room where the trainee's sword lies.
    g.lblROOM.setCaption("21");
    g.lblDIR.setCaption("E");
    const mg::ViewCodes v = mg::LookUpViewCodes(21);
    g.lblN.setCaption(tk::Str(v.N));
    g.lblS.setCaption(tk::Str(v.S));
    g.lblE.setCaption(tk::Str(v.E));
    g.lblW.setCaption(tk::Str(v.W));
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblROOM.caption(), "22");
    ASSERT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(std::filesystem::path(g.picGETITEM.picturePath()).filename(), "getsword.bmp");

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Short Sword (12 EXP)");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.counters[mg::ItemTakenRoom22], 1);
    EXPECT_NE(std::find(r.backpack.begin(), r.backpack.end(), "Short Sword"), r.backpack.end());
}

TEST_F(PickupWindow, AMonstersLootIsPickedUpWhereItFell) {
    mg::Game& g = app->game();
    // What a killed Ant Warrior leaves at its best tier.
    mg::MonsterRecord m = mg::MonsterOfNumber(1);
    m.name = "Ant Warrior";
    ASSERT_TRUE(mg::WriteMonsterRecord(g, m));
    g.lblROOM.setCaption("60");
    g.form.window().setCaption("Cave of Evil Level 1");
    g.lblMODE.setCaption("GOLD3");
    g.showPicture(g.picGETITEM, "getsword.bmp");
    const auto before = FloorPixels();
    g.picGETITEM.setVisible(true);
    EXPECT_NE(FloorPixels(), before);

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(FloorPixels(), before);
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Short Sword");
    const mg::GameRecord r = Record();
    EXPECT_NE(std::find(r.backpack.begin(), r.backpack.end(), "Short Sword"), r.backpack.end());
}

}  // namespace
