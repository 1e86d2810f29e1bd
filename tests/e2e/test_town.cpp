// The town's services in the real window: rows of the offer list and the steal list
// are double-clicked with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "e2e_util.h"
#include "game/record.h"
#include "toolkit/text.h"
#include "world/views.h"

namespace {

using e2e::Centre;
using e2e::ClickAt;

struct TownWindow : ::testing::Test {
    e2e::TempDir tmp;
    std::unique_ptr<sdlb::App> app;

    void SetUp() override {
        for (const auto& f : std::filesystem::directory_iterator(MG_GAME_DIR))
            if (f.is_regular_file()) std::filesystem::create_symlink(f.path(), tmp.path + "/" + f.path().filename().string());
        app = std::make_unique<sdlb::App>(tmp.path);
        ASSERT_TRUE(app->ok());
        app->step(0);
        mg::Game& g = app->game();
        Press(g.chkLIKE(5));   // Sneaky and Fast: the thief who learns Shoplift
        Press(g.chkLIKE(2));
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

    // Scrolls the row into sight and presses it twice, as a player does.
    void DoubleClickRow(tk::Control& list, const std::string& text) {
        const auto& rows = list.rows();
        const auto it = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(it, rows.end()) << text;
        const int row = static_cast<int>(it - rows.begin());
        list.setTopIndex(row);
        app->step(0);
        const SDL_Rect r = app->windowRect(list);
        const int rowH = list.rowHeightTwips() / 15;
        const int y = r.y + 2 + (row - list.topIndex()) * rowH + rowH / 2;
        ClickAt(*app, r.x + 20, y);
        ClickAt(*app, r.x + 20, y);
        ASSERT_EQ(list.text(), text);
    }

    void WalkInto(int from, const char* facing) {
        mg::Game& g = app->game();
        g.lblROOM.setCaption(tk::Str(from));
        g.lblDIR.setCaption(facing);
        const mg::ViewCodes v = mg::LookUpViewCodes(from);
        g.lblN.setCaption(tk::Str(v.N));
        g.lblS.setCaption(tk::Str(v.S));
        g.lblE.setCaption(tk::Str(v.E));
        g.lblW.setCaption(tk::Str(v.W));
        Press(g.lblWALK(0));
    }

    mg::GameRecord Record() {
        mg::GameRecord r;
        EXPECT_TRUE(mg::ReadGameRecord(tmp.path + "/gamefile", r));
        return r;
    }
    void Write(const mg::GameRecord& r) { ASSERT_TRUE(mg::WriteGameRecord(tmp.path + "/gamefile", r)); }
};

TEST_F(TownWindow, ACharacterBuysRestsTrainsHandsInSellsDropsAndSteals) {
    mg::Game& g = app->game();
    mg::GameRecord start = Record();
    start.level = 3;
    start.exp = 400;
    start.nextLevelExp = 312;
    start.hp = 10;
    start.counters[mg::Gold] = 1000;
    start.backpack = {"Human Skull", "Red Potion"};
    Write(start);

    WalkInto(1, "E");
    ASSERT_EQ(g.lblROOM.caption(), "2");
    Press(g.lblWALK(9));   // BUY
    DoubleClickRow(g.lstBUY, "Dagger");
    EXPECT_TRUE(g.picBUY.visible());
    EXPECT_EQ(g.lblUSE.caption(), "10 g");
    EXPECT_EQ(g.lblGOLD.caption(), "990");
    EXPECT_EQ(Record().backpack[2], "Dagger");
    Press(g.lblWALK(9));   // EXIT

    WalkInto(12, "S");
    ASSERT_EQ(g.lblROOM.caption(), "13");
    Press(g.lblWALK(9));
    DoubleClickRow(g.lstBUY, "Rest");
    EXPECT_EQ(Record().hp, Record().maxHp);
    EXPECT_EQ(g.lblGOLD.caption(), "985");
    Press(g.lblWALK(9));

    WalkInto(17, "N");
    ASSERT_EQ(g.lblROOM.caption(), "18");
    Press(g.lblWALK(9));
    DoubleClickRow(g.lstBUY, "Shield Skills");
    EXPECT_EQ(Record().counters[mg::ShieldSkillLevel], 1);
    DoubleClickRow(g.lstBUY, "Training");
    EXPECT_EQ(Record().level, mg::RecordValue(4));
    EXPECT_EQ(g.lblSKILL(4).caption(), "Shoplift");
    EXPECT_EQ(g.lblGOLD.caption(), "905");
    Press(g.lblWALK(9));
    Press(g.lblWALK(7));   // GIVE
    DoubleClickRow(g.lstBUY, "Human Skull");
    EXPECT_EQ(g.lblWORDS.caption(), "Thank you for returning this soldier's skull! (50 GOLD, 20 EXP)");
    EXPECT_EQ(g.lblGOLD.caption(), "955");

    WalkInto(1, "E");
    Press(g.lblWALK(7));   // SELL
    DoubleClickRow(g.lstBUY, "Red Potion");
    EXPECT_EQ(g.lblWORDS.caption(), "You got 12 gold from the shopkeeper");
    Press(g.lblWALK(8));   // DROP
    const SDL_Rect list = app->windowRect(g.lstBUY);
    ClickAt(*app, list.x + 20, list.y + 2 + g.lstBUY.rowHeightTwips() / 15 / 2);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon dropped: Dagger");
    EXPECT_FALSE(g.lstBUY.visible());

    // A thief of this level cannot fail the roll.
    mg::GameRecord r = Record();
    r.level = 50;
    r.sp = 40;
    Write(r);
    ASSERT_TRUE(g.lblSKILL(4).active());
    Press(g.lblSKILL(4));
    ASSERT_TRUE(g.lstSTEAL.visible());
    DoubleClickRow(g.lstSTEAL, "Fallen Souls");
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon stole the Fallen Souls!");
    EXPECT_FALSE(g.lstSTEAL.visible());
    EXPECT_EQ(Record().backpack[0], "Fallen Souls");
    EXPECT_EQ(g.lblGOLD.caption(), "967");
}

}  // namespace
